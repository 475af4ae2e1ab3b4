// Spreadsheets in the Office Open XML format (.xlsx), in a module of its own: the library
// that writes them is loaded when the first one is made, not at every start. The application
// finds the module beside itself (see core/utils/modules.h).
#include "core/utils/sheet.h"

#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <xlsxwriter.h>

using ostrelo::SheetCell;
using ostrelo::SheetRow;

namespace {

// A sheet name as the format allows it: at most 31 characters, none of []:*?/\ .
std::string sheetNameOf(const QString& name) {
    QString plain = name;
    plain.replace(QRegularExpression(QStringLiteral("[\\[\\]:*?/\\\\]")), QStringLiteral(" "));
    plain = plain.trimmed().left(31);
    return (plain.isEmpty() ? QStringLiteral("Sheet") : plain).toStdString();
}

} // namespace

// Writes `rows` as a workbook with one sheet to `path`: the first row bold (the headings),
// texts as texts, numbers with their decimals, dates as dates, times of day as times. False,
// with `error`, when the library refused.
extern "C" Q_DECL_EXPORT bool ostreloWriteXlsx(const QList<SheetRow>& rows,
                                               const QString& sheetName, const QString& path,
                                               QString& error) {
    const std::string file = path.toStdString();
    lxw_workbook* workbook = workbook_new(file.c_str());
    if (!workbook) {
        error = QStringLiteral("the workbook cannot be created");
        return false;
    }
    const std::string name = sheetNameOf(sheetName);
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, name.c_str());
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
        for (qsizetype c = 0; c < rows[r].size() && result == LXW_NO_ERROR; ++c) {
            const SheetCell& cell = rows[r][c];
            const auto column = lxw_col_t(c);
            switch (cell.kind) {
            case SheetCell::Kind::Empty:
                break;
            case SheetCell::Kind::Text: {
                const std::string text = cell.text.toStdString();
                result = worksheet_write_string(sheet, row, column, text.c_str(),
                                                r == 0 ? heading : nullptr);
                break;
            }
            case SheetCell::Kind::Number:
                result = worksheet_write_number(sheet, row, column, cell.number,
                                                numberFormat(cell.decimals));
                break;
            case SheetCell::Kind::Date: {
                if (!cell.date.isValid())
                    break;
                lxw_datetime value{cell.date.year(), cell.date.month(), cell.date.day(), 0, 0, 0};
                result = worksheet_write_datetime(sheet, row, column, &value, date);
                break;
            }
            case SheetCell::Kind::Time:
                // A time of day is the fraction of a day it has gone.
                result = worksheet_write_number(
                    sheet, row, column, double(((cell.minutes % 1440) + 1440) % 1440) / 1440.0,
                    time);
                break;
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
