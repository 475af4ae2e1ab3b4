/*
 * Builds ready-made print data: a company, a logo, invoices of fixed or chosen length, and a PDF
 * made from them. The builders return fresh values and share no state, so a caller can alter a
 * result without touching the next one. The long invoice starts from the worked example, and the
 * PDF helper turns an invoice into a document first and then hands that document, with company and
 * customer, to the PDF step.
 */
#pragma once

#include "features/company/domain/company.h"
#include "features/customers/domain/customer.h"
#include "features/documents/domain/document_pdf.h"
#include "features/invoices/domain/invoice.h"
#include "features/invoices/domain/invoice_document.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

namespace fixtures {

using namespace ostrelo;

// A company with every letterhead and footer field filled, without a logo.
inline Company printCompany() {
    Company c;
    c.name = QStringLiteral("Keller Bau GmbH");
    c.street = QStringLiteral("Werkstraße 7");
    c.postalCode = QStringLiteral("71634");
    c.city = QStringLiteral("Ludwigsburg");
    c.country = QStringLiteral("Deutschland");
    c.email = QStringLiteral("buero@kellerbau.example");
    c.phone = QStringLiteral("+49 7141 12345");
    c.website = QStringLiteral("www.kellerbau.example");
    c.vatId = QStringLiteral("DE123456789");
    c.taxNumber = QStringLiteral("71/123/45678");
    c.bankName = QStringLiteral("Kreissparkasse Ludwigsburg");
    c.iban = QStringLiteral("DE12 6045 0050 0000 1234 56");
    c.bic = QStringLiteral("SOLADES1LBG");
    c.invoiceFooter = QStringLiteral("Geschäftsführer: Max Keller");
    return c;
}

// A small PNG logo: a blue square with a white bar.
inline QByteArray logoPng() {
    // A new QImage holds undefined pixels, so the fill must come before the bar is painted. The
    // bar covers x 10 to 110 and y 25 to 35 of the 120 by 60 image.
    QImage image(120, 60, QImage::Format_ARGB32);
    image.fill(QColor(0x24, 0x54, 0xDA));
    // The painter is a temporary that ends with this statement, so painting is finished before the
    // image is encoded below.
    QPainter(&image).fillRect(10, 25, 100, 10, Qt::white);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The seeded invoice of the local backend: 240 m² at 18.50 and one lump sum at 850.00, both
// at 20 % VAT.
inline Invoice workedExampleInvoice() {
    // The positions come to 240 × 18.50 = 4440.00 and 850.00, so 5290.00 net; 20 % VAT is 1058.00
    // and the gross 6348.00. The due date is 14 days after the invoice date, matching the footer
    // text.
    Invoice invoice;
    invoice.id = QStringLiteral("invoice-1");
    invoice.number = QStringLiteral("2026-0001");
    invoice.customerId = QStringLiteral("customer-1");
    invoice.customerName = QStringLiteral("Hausverwaltung Berger GmbH");
    invoice.status = InvoiceStatus::Sent;
    invoice.date = QDate(2026, 12, 6);
    invoice.dueDate = QDate(2026, 12, 20);
    invoice.headerText = QStringLiteral("Malerarbeiten im Stiegenhaus, Mariahilfer Straße 12");
    invoice.footerText = QStringLiteral("Zahlbar innerhalb von 14 Tagen ohne Abzug.");
    invoice.createdByName = QStringLiteral("Admin");
    InvoicePosition walls;
    walls.id = QStringLiteral("ipos-1");
    walls.description = QStringLiteral("Wände und Decken streichen, zweifach");
    walls.quantity = 240;
    walls.unit = QStringLiteral("m²");
    walls.unitPrice = 18.5;
    walls.vatRate = 20;
    InvoicePosition lump;
    lump.id = QStringLiteral("ipos-2");
    lump.description = QStringLiteral("Abdeck- und Schutzarbeiten");
    lump.quantity = 1;
    lump.unit = QStringLiteral("pauschal");
    lump.unitPrice = 850;
    lump.vatRate = 20;
    invoice.positions = {walls, lump};
    return invoice;
}

// An invoice of `count` numbered positions ("Position 001", …).
inline Invoice longInvoice(int count) {
    // Head data, texts and number come from the worked example; just the positions are replaced. A
    // count of zero or less leaves the list empty.
    Invoice invoice = workedExampleInvoice();
    invoice.positions.clear();
    for (int i = 1; i <= count; ++i) {
        InvoicePosition p;
        p.id = QStringLiteral("p%1").arg(i);
        // Padded to three digits, so 7 gives "Position 007"; from 1000 on the number simply grows
        // wider.
        p.description =
            QStringLiteral("Position %1 Spachteln und Schleifen").arg(i, 3, 10, QLatin1Char('0'));
        // The quantity equals the position number, so amounts differ from row to row: position 4
        // is 4 × 12.50 = 50.00.
        p.quantity = i;
        p.unit = QStringLiteral("m²");
        p.unitPrice = 12.5;
        invoice.positions << p;
    }
    return invoice;
}

// The customer is the first demo customer, whatever customerId the invoice holds, so the demo list
// must not be empty. The language goes to both steps, while the file name keeps its German prefix
// in every language, as in "rechnung-2026-0001.pdf".
inline DocumentPdf invoicePdfFor(const Invoice& invoice, const Company& company,
                                 const QString& language = QStringLiteral("de")) {
    const Customer customer = demoCustomers().first();
    return documentPdf(invoiceDocument(language, invoice, customer), company, customer, language,
                       QStringLiteral("rechnung-%1.pdf").arg(invoice.number));
}

} // namespace fixtures
