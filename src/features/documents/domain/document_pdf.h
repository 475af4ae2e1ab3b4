#pragma once

#include "core/print/page_blocks.h"
#include "core/print/page_painter.h"
#include "core/print/print_service.h"
#include "features/company/domain/company.h"
#include "features/customers/domain/customer.h"
#include "features/documents/domain/business_document.h"
#include "features/documents/domain/document_style.h"

#include <QByteArray>
#include <QMetaType>
#include <QPageLayout>
#include <functional>
#include <optional>

namespace ostrelo {

class RenderJob;

// A business document ready to print: the document, who sends and who receives it, the
// column headings, the PDF's file name and how numbers are written.
struct DocumentPdf {
    BusinessDocument document;
    Company company;
    std::optional<Customer> customer;
    DocumentColumns columns;
    QString fileName;                      // e.g. "rechnung-RE-2026-001.pdf"
    std::function<QString(double)> money;  // formatPrice
    std::function<QString(double)> number; // the locale's decimal pattern

    // The pages of the document in `format`'s page size; the margins are always those of
    // DocumentStyle::pdfMargins(), whatever `format` says.
    PageDocument pages(const QPageLayout& format) const;
    // The on-screen sheet: one page at least as tall as A4, in `style`'s measures.
    PageDocument sheet(const DocumentStyle& style) const;
    // The PDF of the document (its title is the document's title).
    QByteArray build(const QPageLayout& format, PdfKind kind = PdfKind::Plain) const;
    // Hands the file name and the pages to the print service, which asks for the page format
    // and prints. The job shows progress and can be cancelled; nullptr when the user cancelled.
    RenderJob* printIt(PrintService& service) const;
    // The file name and the pages for any format: what the print service and the PDF
    // preview take.
    Printable printable() const;
};

// The document worded and numbered in `language` (de, en or sq): the columns of that
// language, money with formatPriceFor and other numbers with formatDecimalFor.
DocumentPdf documentPdf(BusinessDocument document, Company company,
                        std::optional<Customer> customer, const QString& language,
                        QString fileName);

// The A4 page format (595.28 × 841.89 points) with the document margins.
QPageLayout a4Format();

} // namespace ostrelo

Q_DECLARE_METATYPE(ostrelo::DocumentPdf)
