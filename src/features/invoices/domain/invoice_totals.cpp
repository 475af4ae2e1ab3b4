/*
 * Computes the amounts of a position and of a whole invoice in cents and converts them to euros
 * only for the result. Each line is settled to cents first, then summed into the subtotal and into
 * one group per VAT rate. The invoice discount is spread over those groups before VAT is taken on
 * each group's remaining basis. Keeping this order makes the group figures add up to the net, VAT
 * and gross shown.
 */
#include "features/invoices/domain/invoice_totals.h"

#include <algorithm>
#include <cstdlib>

namespace ostrelo {

namespace {

struct ExactAmounts {
    Cents amount = 0;
    Cents discount = 0;
    Cents net = 0;
};

// The percentage is taken of the line amount already in cents: 3 at 10.00 with 10 % gives 30.00,
// 3.00 and 27.00.
ExactAmounts exactAmounts(const InvoicePosition& position) {
    ExactAmounts amounts;
    amounts.amount = lineAmount(position.quantity, position.unitPrice);
    amounts.discount = percentOf(amounts.amount, position.discountPercent);
    amounts.net = boundedAmount(amounts.amount - amounts.discount);
    return amounts;
}

struct ExactGroup {
    double rate = 0;
    qint64 key = 0; // the rate as the arithmetic takes it
    Cents lines = 0;
    Cents allowance = 0;
};

} // namespace

PositionAmounts positionAmounts(const InvoicePosition& position) {
    const ExactAmounts amounts = exactAmounts(position);
    return PositionAmounts{fromCents(amounts.amount), fromCents(amounts.discount),
                           fromCents(amounts.net)};
}

InvoiceTotals invoiceTotals(const Invoice& invoice) {
    QList<ExactGroup> groups;
    Cents subtotal = 0;
    for (const InvoicePosition& position : invoice.positions) {
        const Cents net = exactAmounts(position).net;
        subtotal = boundedAmount(subtotal + net);
        const double rate = invoice.isSmallBusiness ? 0.0 : boundedPercent(position.vatRate);
        const qint64 key = percentKey(rate);
        // Rates are matched by their integer key, not as doubles, and groups keep the order in
        // which their rates first appear.
        auto it = std::find_if(groups.begin(), groups.end(),
                               [key](const ExactGroup& group) { return group.key == key; });
        if (it == groups.end()) {
            groups.append(ExactGroup{rate, key, 0, 0});
            // Appending may move the list's storage, so the iterator is taken anew.
            it = groups.end() - 1;
        }
        it->lines = boundedAmount(it->lines + net);
    }
    const Cents discount = percentOf(subtotal, invoice.discountPercent);
    const Cents net = boundedAmount(subtotal - discount);

    // Groups of 33.34, 33.33 and 33.33 with 10 % off share a discount of 10.00 as 3.33 each, one
    // cent short. The largest group takes that cent, so the allowances add up to the discount
    // exactly.
    if (discount != 0 && !groups.isEmpty()) {
        Cents shared = 0;
        qsizetype largest = 0;
        for (qsizetype i = 0; i < groups.size(); ++i) {
            groups[i].allowance = shareOf(discount, groups[i].lines, subtotal);
            shared += groups[i].allowance;
            // Sizes compare by absolute value, so the negative lines of a cancellation pick the
            // same group as the original; on a tie the first group stays.
            if (std::abs(groups[i].lines) > std::abs(groups[largest].lines))
                largest = i;
        }
        groups[largest].allowance += discount - shared;
    }

    InvoiceTotals totals;
    totals.subtotal = fromCents(subtotal);
    totals.discount = fromCents(discount);
    totals.net = fromCents(net);
    Cents vatTotal = 0;
    for (const ExactGroup& group : groups) {
        const Cents basis = boundedAmount(group.lines - group.allowance);
        const Cents vat = percentOf(basis, group.rate);
        vatTotal = boundedAmount(vatTotal + vat);
        totals.groups.append(VatGroup{group.rate, fromCents(group.lines),
                                      fromCents(group.allowance), fromCents(basis),
                                      fromCents(vat)});
        // A 0 % group is still reported in groups with its basis, but adds no row to vatByRate.
        if (group.key != 0)
            totals.vatByRate.append({group.rate, fromCents(vat)});
    }
    totals.vatTotal = fromCents(vatTotal);
    // Gross is built from the rounded parts: net 150.00, with 20 % on 100.00 and 10 % on 50.00,
    // gives 25.00 VAT and 175.00.
    totals.gross = fromCents(boundedAmount(net + vatTotal));
    return totals;
}

} // namespace ostrelo
