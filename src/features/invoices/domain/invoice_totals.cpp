#include "features/invoices/domain/invoice_totals.h"

#include <algorithm>
#include <cmath>

namespace ostrelo {

PositionAmounts positionAmounts(const InvoicePosition& position) {
    PositionAmounts amounts;
    amounts.amount =
        boundedCents(boundedQuantity(position.quantity) * boundedUnitPrice(position.unitPrice));
    amounts.discount =
        boundedCents(amounts.amount * boundedPercent(position.discountPercent) / 100.0);
    amounts.net = boundedCents(amounts.amount - amounts.discount);
    return amounts;
}

InvoiceTotals invoiceTotals(const Invoice& invoice, VatTotal rule) {
    InvoiceTotals totals;
    QList<double> nets;
    nets.reserve(invoice.positions.size());
    double sum = 0;
    for (const InvoicePosition& position : invoice.positions) {
        nets.append(positionAmounts(position).net);
        sum += nets.last();
    }
    totals.subtotal = boundedCents(sum);
    totals.discount =
        boundedCents(totals.subtotal * boundedPercent(invoice.discountPercent) / 100.0);
    totals.net = boundedCents(totals.subtotal - totals.discount);

    if (!invoice.isSmallBusiness) {
        double vatSum = 0;
        for (qsizetype i = 0; i < invoice.positions.size(); ++i) {
            const double rate = boundedPercent(invoice.positions[i].vatRate);
            const double share = totals.subtotal == 0 ? 0.0 : nets[i] / totals.subtotal;
            const double contribution = (nets[i] - totals.discount * share) * rate / 100.0;
            vatSum += contribution;
            if (rate == 0)
                continue;
            auto it = std::find_if(totals.vatByRate.begin(), totals.vatByRate.end(),
                                   [rate](const auto& entry) { return entry.first == rate; });
            if (it == totals.vatByRate.end())
                totals.vatByRate.append({rate, boundedCents(contribution)});
            else
                it->second = boundedCents(it->second + contribution);
        }
        totals.vatTotal = boundedCents(vatSum);
        if (rule == VatTotal::OfRates) {
            double ofRates = 0;
            for (const auto& [rate, vat] : totals.vatByRate)
                ofRates = boundedCents(ofRates + vat);
            totals.vatTotal = ofRates;
        }
    }
    totals.gross = boundedCents(totals.net + totals.vatTotal);
    return totals;
}

} // namespace ostrelo
