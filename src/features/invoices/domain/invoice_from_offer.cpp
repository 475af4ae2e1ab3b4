/*
 * Drafts an invoice from a quote by copying its lines, customer and number onto a prepared blank
 * invoice. The blank supplies all other fields, and neither argument is altered.
 */
#include "features/invoices/domain/invoice_from_offer.h"

#include "core/data/ids.h"

#include <QStringList>

namespace ostrelo {

Invoice invoiceFromOffer(const Offer& offer, const Invoice& blank) {
    QList<InvoicePosition> lines;
    double linesTotal = 0;
    // An empty title or description is left out before joining, so no stray line break remains; a
    // line with neither keeps an empty description.
    for (const OfferPosition& position : offer.positions) {
        QStringList parts;
        if (const QString title = position.title.trimmed(); !title.isEmpty())
            parts << title;
        if (const QString description = position.description.trimmed(); !description.isEmpty())
            parts << description;
        InvoicePosition line;
        line.id = newId();
        line.description = parts.join(QLatin1Char('\n'));
        line.quantity = position.quantity;
        line.unit = position.unit;
        line.unitPrice = position.unitPrice;
        line.vatRate = standardVatRate;
        line.discountPercent = 0;
        lines.append(line);
        linesTotal += position.amount();
    }
    // Two lines at 0 with a quote total of 500 gain a third line, 1 "pauschal" at 500. If the
    // lines already add up to 300, nothing is added, since the amount would otherwise be charged
    // twice.
    if (linesTotal <= 0 && offer.total() > 0) {
        InvoicePosition lumpSum;
        lumpSum.id = newId();
        lumpSum.description = offer.title.trimmed();
        lumpSum.quantity = 1;
        lumpSum.unit = QStringLiteral("pauschal");
        lumpSum.unitPrice = offer.total();
        lumpSum.vatRate = standardVatRate;
        lines.append(lumpSum);
    }
    Invoice invoice = blank.withPositions(lines).withReference(offer.number.trimmed());
    if (offer.customerId)
        invoice = invoice.withCustomer(*offer.customerId, offer.customerName);
    else
        invoice = invoice.withoutCustomer();
    return invoice;
}

} // namespace ostrelo
