#pragma once

#include "core/utils/sheet.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace ostrelo {

// One cell of a CSV table: text as given, or a number this application wrote (never taken
// from outside input).
struct CsvCell {
    QString text;
    bool number = false;

    static CsvCell of(QString text) { return CsvCell{std::move(text), false}; }
    static CsvCell numeric(QString text) { return CsvCell{std::move(text), true}; }
};

using CsvRow = QList<CsvCell>;

// How a spreadsheet of a language reads CSV: German and Albanian ";" with a decimal comma,
// English "," with a decimal point.
struct CsvDialect {
    QChar separator = QLatin1Char(';');
    QChar decimalPoint = QLatin1Char(',');

    static CsvDialect forLanguage(const QString& language);
    // `value` with two decimals (or `decimals`), the dialect's decimal mark and no grouping.
    QString number(double value, int decimals = 2) const;
};

// A text cell as written: a text starting with "=", "+", "-", "@", a tab or a carriage
// return gets a leading apostrophe, so that no spreadsheet runs it as a formula; numbers are
// left as they are.
QString neutralisedCell(const CsvCell& cell);

// The table as a CSV file: UTF-8 with a byte-order mark, rows ended by CR LF, a cell quoted
// (its quotes doubled) when it holds the separator, a quote or a line break.
QByteArray csvDocument(const QList<CsvRow>& rows, const CsvDialect& dialect);
// A typed table as CSV: texts as text cells; numbers with their decimals and dates (ISO 8601)
// and times of day ("07:30") as number cells.
QByteArray csvDocument(const QList<SheetRow>& rows, const CsvDialect& dialect);

} // namespace ostrelo
