/*
 * Turns tables into CSV bytes for spreadsheets. Typed rows are first turned into text cells and
 * number cells, then go through the same writer as plain rows. That writer neutralises each cell,
 * quotes it where needed and joins the cells with the dialect's separator.
 */
#include "core/utils/csv.h"

#include <QLocale>
#include <cmath>

namespace ostrelo {

CsvDialect CsvDialect::forLanguage(const QString& language) {
    if (language == QLatin1String("en"))
        return CsvDialect{QLatin1Char(','), QLatin1Char('.')};
    // Every language other than "en" gets this form; the decimal comma is why the separator is a
    // semicolon.
    return CsvDialect{QLatin1Char(';'), QLatin1Char(',')};
}

QString CsvDialect::number(double value, int decimals) const {
    // Infinity and NaN have no form a spreadsheet reads as a number, so they are written as 0.
    if (!std::isfinite(value))
        value = 0;
    QString text = QLocale::c().toString(value, 'f', decimals);
    // -0.004 with two decimals gives "-0.00": three zeros plus the minus and the point make all
    // five characters, so the minus goes. "-0.05" has only two zeros and keeps it.
    if (text.startsWith(QLatin1Char('-')) && text.count(QLatin1Char('0')) + 2 == text.size())
        text.remove(0, 1); // no "-0.00"
    if (decimalPoint != QLatin1Char('.'))
        text.replace(QLatin1Char('.'), decimalPoint);
    return text;
}

QString neutralisedCell(const CsvCell& cell) {
    // Number cells pass unchanged, so "-5,00" keeps its minus and stays a number.
    if (cell.number || cell.text.isEmpty())
        return cell.text;
    switch (cell.text.front().unicode()) {
    case '=':
    case '+':
    case '-':
    case '@':
    case '\t':
    case '\r':
        return QLatin1Char('\'') + cell.text;
    default:
        return cell.text;
    }
}

QByteArray csvDocument(const QList<CsvRow>& rows, const CsvDialect& dialect) {
    QString out;
    for (const CsvRow& row : rows) {
        for (qsizetype i = 0; i < row.size(); ++i) {
            if (i > 0)
                out += dialect.separator;
            // Neutralise first, so that an added apostrophe ends up inside the quotes.
            QString cell = neutralisedCell(row.at(i));
            if (cell.contains(dialect.separator) || cell.contains(QLatin1Char('"')) ||
                cell.contains(QLatin1Char('\n')) || cell.contains(QLatin1Char('\r'))) {
                // Double the inner quotes before adding the outer ones, or those would be doubled
                // too: a;"b" becomes "a;""b""".
                cell.replace(QLatin1String("\""), QLatin1String("\"\""));
                cell = QLatin1Char('"') + cell + QLatin1Char('"');
            }
            out += cell;
        }
        out += QLatin1String("\r\n");
    }
    // An empty table still gives these three bytes.
    return QByteArray("\xEF\xBB\xBF") + out.toUtf8();
}

QByteArray csvDocument(const QList<SheetRow>& rows, const CsvDialect& dialect) {
    QList<CsvRow> table;
    table.reserve(rows.size());
    for (const SheetRow& row : rows) {
        CsvRow cells;
        cells.reserve(row.size());
        for (const SheetCell& cell : row) {
            switch (cell.kind) {
            case SheetCell::Kind::Empty:
                // An empty cell is still written, so that the cells after it keep their columns.
                cells << CsvCell::of({});
                break;
            case SheetCell::Kind::Text:
                cells << CsvCell::of(cell.text);
                break;
            case SheetCell::Kind::Number:
                cells << CsvCell::numeric(dialect.number(cell.number, cell.decimals));
                break;
            case SheetCell::Kind::Date:
                cells << CsvCell::numeric(cell.date.toString(Qt::ISODate));
                break;
            case SheetCell::Kind::Time: {
                // Brings any minute count into one day, negative ones too: -30 becomes 1410, or
                // 23:30, and 1500 becomes 60, or 01:00.
                const int minutes = ((cell.minutes % 1440) + 1440) % 1440;
                cells << CsvCell::numeric(QStringLiteral("%1:%2")
                                              .arg(minutes / 60, 2, 10, QLatin1Char('0'))
                                              .arg(minutes % 60, 2, 10, QLatin1Char('0')));
                break;
            }
            }
        }
        table << std::move(cells);
    }
    return csvDocument(table, dialect);
}

} // namespace ostrelo
