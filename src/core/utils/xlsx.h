#pragma once

#include "core/utils/sheet.h"

#include <QByteArray>

namespace ostrelo {

// The rows as an Office Open XML workbook (.xlsx) with one sheet named `sheetName`: the first
// row bold (the headings), each cell of its type (see SheetCell), which a spreadsheet opens
// without an import dialog in any locale. Throws Failure when it cannot be written.
QByteArray xlsxDocument(const QString& sheetName, const QList<SheetRow>& rows);

// The spreadsheet's name beside a CSV file's: "hours-2026-11.csv" → "hours-2026-11.xlsx" (a
// path keeps its folder).
QString xlsxFileName(QString csvName);

} // namespace ostrelo
