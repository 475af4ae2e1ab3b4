#pragma once

#include "features/receipts/domain/receipt.h"

#include <QByteArray>

namespace ostrelo {

// The receipts for the bookkeeper as a CSV file in the dialect of `language` (see
// CsvDialect): a header row, then one row per receipt in the given order with its date
// (ISO 8601), kind, description, supplier, gross amount, VAT rate, VAT part, net amount and
// note.
QByteArray receiptsCsv(const QList<Receipt>& receipts, const QString& language);

// "receipts-2026-11.csv".
QString receiptsCsvFileName(int year, int month);

} // namespace ostrelo
