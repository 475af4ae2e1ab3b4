#pragma once

#include "features/customers/domain/customer.h"
#include "features/documents/domain/business_document.h"
#include "features/offers/domain/offer.h"

#include <QString>
#include <optional>

namespace ostrelo {

// The quote as it is printed, worded in `language` (de, en or sq; German for anything else).
// `closingText` is the company's invoice footer.
BusinessDocument offerDocument(const QString& language, const Offer& offer,
                               const std::optional<Customer>& customer, const QString& closingText,
                               bool smallBusiness = false);

} // namespace ostrelo
