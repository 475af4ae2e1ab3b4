#pragma once

#include "core/utils/sheet.h"
#include "features/receipts/domain/receipt.h"

#include <QByteArray>

namespace ostrelo {

// The receipts for the bookkeeper as a CSV file in the dialect of `language` (see
// CsvDialect): a header row, then one row per receipt in the given order with its date
// (ISO 8601), kind, description, supplier, gross amount, VAT rate, VAT part, net amount and
// note.
QByteArray receiptsCsv(const QList<Receipt>& receipts, const QString& language);
// The same table as a spreadsheet (.xlsx) with typed cells: the date as a date, amounts and
// the rate as numbers, texts as texts.
QByteArray receiptsXlsx(const QList<Receipt>& receipts, const QString& language);
// The table both are made of, in `language`.
QList<SheetRow> receiptsSheet(const QList<Receipt>& receipts, const QString& language);

// "receipts-2026-11.csv".
QString receiptsCsvFileName(int year, int month);

} // namespace ostrelo
