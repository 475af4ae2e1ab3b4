#pragma once

#include "features/invoices/domain/invoice.h"

#include <QJsonObject>
#include <QString>

namespace ostrelo {

// The wire form of the service's `invoices` and `invoice_positions` rows. Reading is lenient:
// numbers may come as JSON numbers or as decimal texts; missing values take their defaults.
// The customer name comes from the embedded `customers(display_name)`, the positions from the
// embedded `invoice_positions`, sorted by `position`.
Invoice invoiceFromRow(const QJsonObject& row);
QJsonObject invoiceToRow(const Invoice& invoice);
InvoicePosition invoicePositionFromRow(const QJsonObject& row);
QJsonObject invoicePositionToRow(const InvoicePosition& position, const QString& invoiceId,
                                 int index);

} // namespace ostrelo
