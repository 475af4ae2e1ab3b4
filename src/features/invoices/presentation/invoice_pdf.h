#pragma once

#include "features/company/domain/company.h"
#include "features/customers/domain/customer.h"
#include "features/documents/domain/document_pdf.h"
#include "features/invoices/domain/invoice.h"

#include <optional>

namespace ostrelo {

// The invoice ready to print or preview, worded in `language`, as "rechnung-<number>.pdf".
DocumentPdf invoicePdf(const QString& language, const Invoice& invoice,
                       const std::optional<Customer>& customer, const Company& company);

// A draft printed to be checked: the invoice marked on every page as no invoice, as
// "entwurf-<number>.pdf". Printing it changes nothing.
DocumentPdf invoiceProofPdf(const QString& language, const Invoice& invoice,
                            const std::optional<Customer>& customer, const Company& company);

} // namespace ostrelo
