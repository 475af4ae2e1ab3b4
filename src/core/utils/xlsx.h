#pragma once

#include "core/utils/sheet.h"

#include <QByteArray>

namespace ostrelo {

// The rows as an Office Open XML workbook (.xlsx) with one sheet named `sheetName`: the first
// row bold (the headings), each cell of its type (see SheetCell), which a spreadsheet opens
// without an import dialog in any locale. Throws Failure when it cannot be written.
QByteArray xlsxDocument(const QString& sheetName, const QList<SheetRow>& rows);

} // namespace ostrelo
