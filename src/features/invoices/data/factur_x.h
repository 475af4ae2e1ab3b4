#pragma once

#include "features/invoices/domain/e_invoice.h"

#include <QByteArray>
#include <QString>

namespace ostrelo {

// The name of the XML inside the hybrid PDF: "factur-x.xml", or "xrechnung.xml" for XRechnung.
QString facturXFileName(EInvoiceProfile profile);

// A Factur-X / ZUGFeRD invoice: the invoice's PDF/A-1b (as `writePdf` writes it with
// `PdfKind::ArchivalA1b`) turned into PDF/A-3b with the CII XML inside. The XML is embedded
// as an associated file of the document (`/AF`, relationship "Alternative") and in its file
// names; the XMP metadata says PDF/A-3 and carries the Factur-X fields with their extension
// schema; the dates stay the PDF's own; the file is PDF 1.7. Throws `Failure` when the PDF
// cannot be read or is no PDF/A-1b.
QByteArray facturXPdf(const QByteArray& pdfA1b, const QByteArray& xml, EInvoiceProfile profile);

} // namespace ostrelo
