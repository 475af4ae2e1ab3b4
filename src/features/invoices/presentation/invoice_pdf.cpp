#include "features/invoices/presentation/invoice_pdf.h"

#include "features/documents/data/document_mail.h"
#include "features/invoices/domain/invoice_document.h"

namespace ostrelo {

DocumentPdf invoicePdf(const QString& language, const Invoice& invoice,
                       const std::optional<Customer>& customer, const Company& company) {
    return documentPdf(invoiceDocument(language, invoice, customer), company, customer, language,
                       documentFileName(QStringLiteral("rechnung"), invoice.number));
}

} // namespace ostrelo
