/*
 * Builds one fixed sample invoice whose number and dates follow the given day, so the
 * demonstration data stays in the current month.
 */
#include "features/invoices/data/demo_invoices.h"

#include "features/customers/domain/customer.h"

namespace ostrelo {

QList<Invoice> demoInvoices(QDate today) {
    Invoice invoice;
    invoice.id = QStringLiteral("invoice-1");
    // For a day in 2025 this gives "2025-0001".
    invoice.number = QStringLiteral("%1-0001").arg(today.year());
    invoice.customerId = QStringLiteral("customer-1");
    // The name is taken from the demo customer with the same id, so the two sets of data agree.
    // Without a match it keeps its default.
    for (const Customer& customer : demoCustomers())
        if (customer.id == *invoice.customerId)
            invoice.customerName = customer.companyName;
    invoice.status = InvoiceStatus::Sent;
    // Days 6 and 20 exist in every month, so both dates are valid, and they lie the 14 payment
    // days apart.
    invoice.date = QDate(today.year(), today.month(), 6);
    invoice.dueDate = QDate(today.year(), today.month(), 20);
    invoice.isSmallBusiness = false;
    invoice.headerText = QStringLiteral(
        "Sehr geehrte Damen und Herren,\nfür die ausgeführten Malerarbeiten erlauben wir uns "
        "wie folgt zu berechnen:");
    invoice.footerText = QStringLiteral("Zahlbar innerhalb von 14 Tagen ohne Abzug.");
    invoice.createdByName = QStringLiteral("Admin");
    invoice.paymentDays = 14;
    invoice.discountPercent = 0;
    invoice.design = DocumentDesign::standard();

    InvoicePosition walls;
    walls.id = QStringLiteral("ipos-1");
    walls.description = QStringLiteral("Innenwände streichen, zweifach");
    walls.quantity = 240;
    walls.unit = QStringLiteral("m²");
    walls.unitPrice = 18.50;
    walls.vatRate = 20;
    InvoicePosition covering;
    covering.id = QStringLiteral("ipos-2");
    covering.description = QStringLiteral("Abdecken und Schutzmaßnahmen");
    covering.quantity = 1;
    covering.unit = QStringLiteral("pauschal");
    covering.unitPrice = 850.00;
    covering.vatRate = 20;
    // Net 240 × 18.50 + 850.00 = 5290.00. With 20 % VAT (1058.00) that makes 6348.00.
    invoice.positions = {walls, covering};
    return {invoice};
}

} // namespace ostrelo
