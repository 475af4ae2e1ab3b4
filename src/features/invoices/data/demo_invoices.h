#pragma once

#include "features/invoices/domain/invoice.h"

#include <QDate>
#include <QList>

namespace ostrelo {

// The invoice of the demonstration data, in the month of `today`: "invoice-1", sent to the
// demo customer "customer-1", with a painting and a lump-sum position.
QList<Invoice> demoInvoices(QDate today);

} // namespace ostrelo
