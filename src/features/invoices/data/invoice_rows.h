#pragma once

#include "core/data/store/stored_record.h"
#include "features/invoices/domain/invoice.h"

#include <QJsonArray>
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
// The `invoice_positions` rows of an invoice, numbered 0 … n−1 in list order.
QJsonArray invoicePositionRows(const Invoice& invoice);
// The select of a full read: the invoice's columns, the customer's name and the positions.
QString invoiceSelect();

// Invoices as the local store keeps them: one record per invoice, its positions and the
// customer's name embedded as the service's select gives them, every text as typed; so an
// invoice and its positions are written in one transaction.
RecordCodec<Invoice> invoiceRecords();

} // namespace ostrelo
