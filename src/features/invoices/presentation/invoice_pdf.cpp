/*
 * Builds the PDF of an invoice by turning it into a business document and handing that to
 * documentPdf() with its company, customer and language; the proof takes the same path but marks
 * the document first.
 */
#include "features/invoices/presentation/invoice_pdf.h"

#include "features/documents/data/document_mail.h"
#include "features/documents/domain/printed_texts.h"
#include "features/invoices/domain/invoice_document.h"

namespace ostrelo {

DocumentPdf invoicePdf(const QString& language, const Invoice& invoice,
                       const std::optional<Customer>& customer, const Company& company) {
    return documentPdf(invoiceDocument(language, invoice, customer), company, customer, language,
                       documentFileName(QStringLiteral("rechnung"), invoice.number));
}

DocumentPdf invoiceProofPdf(const QString& language, const Invoice& invoice,
                            const std::optional<Customer>& customer, const Company& company) {
    BusinessDocument document = invoiceDocument(language, invoice, customer);
    // Must be set before the document is moved into documentPdf() below.
    document.proofMark = printedText(PrintedText::ProofMark, language);
    return documentPdf(std::move(document), company, customer, language,
                       documentFileName(QStringLiteral("entwurf"), invoice.number));
}

} // namespace ostrelo
