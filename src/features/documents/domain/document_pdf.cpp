/*
 * Joins a business document with its sender, recipient and formatters and turns it into pages, PDF
 * bytes or a print job. Each route goes through composeDocument(); what differs is the style
 * handed to it and who lays the result out. documentPdf() fills the struct, including the two
 * formatter functions.
 */
#include "features/documents/domain/document_pdf.h"

#include "core/print/page_layout.h"
#include "core/print/page_painter.h"
#include "core/print/print_fonts.h"
#include "core/print/print_service.h"
#include "core/utils/formatting.h"
#include "features/documents/domain/document_composition.h"

namespace ostrelo {

// pdf() returns a shared constant, so the page size is set on a copy and cannot leak into later
// documents.
PageDocument DocumentPdf::pages(const QPageLayout& format) const {
    DocumentStyle style = DocumentStyle::pdf();
    style.sheetSize = format.fullRect(QPageLayout::Point).size();
    style.sheetPadding = DocumentStyle::pdfMargins();
    return composeDocument(*this, style);
}

PageDocument DocumentPdf::sheet(const DocumentStyle& style) const {
    PageDocument sheet = composeDocument(*this, style);
    sheet.singleSheet = true;
    return sheet;
}

QByteArray DocumentPdf::build(const QPageLayout& format, PdfKind kind) const {
    printFonts();
    // A failed write comes back as an empty byte array, which callers have to check for.
    return writePdf(layOut(pages(format)), {}, kind).value_or(QByteArray());
}

RenderJob* DocumentPdf::printIt(PrintService& service) const {
    Printable job = printable();
    return service.print(job.name, std::move(job.compose));
}

Printable DocumentPdf::printable() const {
    // The function may run after this object is gone, so it holds its own copy of the document
    // rather than `this`.
    const DocumentPdf copy = *this;
    return Printable{fileName, [copy](const QPageLayout& format) { return copy.pages(format); }};
}

DocumentPdf documentPdf(BusinessDocument document, Company company,
                        std::optional<Customer> customer, const QString& language,
                        QString fileName) {
    DocumentPdf pdf;
    pdf.document = std::move(document);
    pdf.company = std::move(company);
    pdf.customer = std::move(customer);
    pdf.columns = documentColumns(language);
    pdf.fileName = std::move(fileName);
    // The formatters capture the language by value and stay usable after this call returns.
    pdf.money = [language](double value) { return formatPriceFor(language, value); };
    pdf.number = [language](double value) { return formatDecimalFor(language, value); };
    return pdf;
}

QPageLayout a4Format() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, DocumentStyle::pdfMargins(),
                       QPageLayout::Point);
}

} // namespace ostrelo
