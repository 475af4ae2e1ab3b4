#pragma once

#include "features/company/domain/company.h"
#include "features/customers/domain/customer.h"
#include "features/documents/domain/document_pdf.h"
#include "features/offers/domain/offer.h"

#include <optional>

namespace ostrelo {

// The quote ready to print, preview or mail, worded in `language`, closed with the company's
// invoice footer, as "angebot-<number>.pdf".
DocumentPdf offerPdf(const QString& language, const Offer& offer,
                     const std::optional<Customer>& customer, const Company& company);

} // namespace ostrelo
