// Spreadsheets in the Office Open XML format (.xlsx), in a module of its own: the library
// that writes them is loaded when the first one is made, not at every start. The application
// finds the module beside itself (see core/utils/modules.h).
#include <QDate>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <algorithm>
#include <xlsxwriter.h>

namespace {

// A sheet name as the format allows it: at most 31 characters, none of []:*?/\ .
std::string sheetNameOf(const QString& name) {
    QString plain = name;
    plain.replace(QRegularExpression(QStringLiteral("[\\[\\]:*?/\\\\]")), QStringLiteral(" "));
    plain = plain.trimmed().left(31);
    return (plain.isEmpty() ? QStringLiteral("Sheet") : plain).toStdString();
}

} // namespace

// Writes `rows` (an array of rows, each an array of cells {"k": kind, "v": value, "p":
// decimals}; kind "s" a text, "n" a number, "d" an ISO date, "t" minutes of a day, anything
// else empty) as a workbook with one sheet to `path`: the first row bold (the headings),
// texts as texts, numbers with their decimals, dates as dates, times of day as times. False,
// with `error`, when the library refused.
extern "C" Q_DECL_EXPORT bool ostreloWriteXlsx(const QJsonArray& rows, const QString& sheetName,
                                               const QString& path, QString& error) {
    const std::string file = path.toStdString();
    lxw_workbook* workbook = workbook_new(file.c_str());
    if (!workbook) {
        error = QStringLiteral("the workbook cannot be created");
        return false;
    }
    const std::string name = sheetNameOf(sheetName);
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, name.c_str());
    if (!sheet) {
        workbook_close(workbook);
        error = QStringLiteral("the sheet cannot be added");
        return false;
    }
    lxw_format* heading = workbook_add_format(workbook);
    format_set_bold(heading);
    lxw_format* date = workbook_add_format(workbook);
    format_set_num_format(date, "yyyy-mm-dd");
    lxw_format* time = workbook_add_format(workbook);
    format_set_num_format(time, "hh:mm");
    QHash<int, lxw_format*> numbers;
    const auto numberFormat = [&](int decimals) {
        decimals = std::clamp(decimals, 0, 10);
        if (!numbers.contains(decimals)) {
            lxw_format* format = workbook_add_format(workbook);
            const std::string pattern =
                decimals == 0 ? std::string("0") : "0." + std::string(size_t(decimals), '0');
            format_set_num_format(format, pattern.c_str());
            numbers.insert(decimals, format);
        }
        return numbers.value(decimals);
    };

    lxw_error result = LXW_NO_ERROR;
    for (qsizetype r = 0; r < rows.size() && result == LXW_NO_ERROR; ++r) {
        const auto row = lxw_row_t(r);
        const QJsonArray cells = rows[r].toArray();
        for (qsizetype c = 0; c < cells.size() && result == LXW_NO_ERROR; ++c) {
            const QJsonObject cell = cells[c].toObject();
            const QString kind = cell.value(QLatin1String("k")).toString();
            const QJsonValue value = cell.value(QLatin1String("v"));
            const auto column = lxw_col_t(c);
            if (kind == QLatin1String("s")) {
                const std::string text = value.toString().toStdString();
                result = worksheet_write_string(sheet, row, column, text.c_str(),
                                                r == 0 ? heading : nullptr);
            } else if (kind == QLatin1String("n")) {
                result =
                    worksheet_write_number(sheet, row, column, value.toDouble(),
                                           numberFormat(cell.value(QLatin1String("p")).toInt(2)));
            } else if (kind == QLatin1String("d")) {
                const QDate day = QDate::fromString(value.toString(), Qt::ISODate);
                if (day.isValid()) {
                    lxw_datetime moment{day.year(), day.month(), day.day(), 0, 0, 0};
                    result = worksheet_write_datetime(sheet, row, column, &moment, date);
                }
            } else if (kind == QLatin1String("t")) {
                // A time of day is the fraction of a day it has gone.
                const int minutes = ((value.toInt() % 1440) + 1440) % 1440;
                result = worksheet_write_number(sheet, row, column, minutes / 1440.0, time);
            }
        }
    }
    const lxw_error closed = workbook_close(workbook);
    if (result == LXW_NO_ERROR)
        result = closed;
    if (result != LXW_NO_ERROR) {
        error = QString::fromUtf8(lxw_strerror(result));
        return false;
    }
    return true;
}
