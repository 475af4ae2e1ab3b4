#pragma once

#include "features/customers/domain/customer.h"
#include "features/documents/domain/business_document.h"
#include "features/invoices/domain/invoice.h"

#include <QString>
#include <optional>

namespace ostrelo {

// The invoice as it is printed, worded in `language` (de, en or sq; German for anything
// else), with the totals of the invoice arithmetic.
BusinessDocument invoiceDocument(const QString& language, const Invoice& invoice,
                                 const std::optional<Customer>& customer);

} // namespace ostrelo
