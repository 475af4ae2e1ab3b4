/*
 * Builds the quote's document with the company's footer and small-business flag, then combines it
 * with company, customer, language and a file name based on the quote number.
 */
#include "features/offers/presentation/offer_pdf.h"

#include "features/documents/data/document_mail.h"
#include "features/offers/domain/offer_document.h"

namespace ostrelo {

DocumentPdf offerPdf(const QString& language, const Offer& offer,
                     const std::optional<Customer>& customer, const Company& company) {
    return documentPdf(
        offerDocument(language, offer, customer, company.invoiceFooter, company.isSmallBusiness),
        company, customer, language, documentFileName(QStringLiteral("angebot"), offer.number));
}

} // namespace ostrelo
