#pragma once

#include "features/documents/domain/document_money.h"
#include "features/invoices/domain/invoice.h"
#include "features/offers/domain/offer.h"

namespace ostrelo {

// A new invoice drafted from a quote: `blank` (a new invoice with its id, number, dates,
// footer and small-business flag) with the quote's customer, one line per quote line (the
// title and, on a new line, the description; quantity, unit and unit price; the standard VAT
// rate, no discount; a fresh id each) and the quote's number as the reference. A quote whose
// lines carry no price (its total is its stored price) adds that price as one lump-sum line,
// so the invoice does not lose the amount the customer was offered. The quote is not changed.
Invoice invoiceFromOffer(const Offer& offer, const Invoice& blank);

} // namespace ostrelo
