#pragma once

#include "features/documents/domain/document_money.h"
#include "features/invoices/domain/invoice.h"

#include <QList>
#include <utility>

namespace ostrelo {

// The totals of an invoice, with the exact money arithmetic of business documents
// (`features/documents/domain/document_money.h`): each amount below is rounded to cents once,
// at the step named. The screen, the list sums, the printed invoice and its e-invoice all take
// their figures from here (the rule of EN 16931).
struct PositionAmounts {
    double amount = 0;   // quantity × unit price
    double discount = 0; // amount × line discount ÷ 100
    double net = 0;      // amount − discount
};
PositionAmounts positionAmounts(const InvoicePosition& position);

// The lines of one VAT rate (all lines of a small business form one group at rate 0).
struct VatGroup {
    double rate = 0;
    double lines = 0;     // Σ line nets
    double allowance = 0; // its share of the invoice discount
    double basis = 0;     // lines − allowance
    double vat = 0;       // basis × rate ÷ 100

    friend bool operator==(const VatGroup&, const VatGroup&) = default;
};

struct InvoiceTotals {
    double subtotal = 0; // Σ line nets
    double discount = 0; // the invoice discount: subtotal × discount ÷ 100
    double net = 0;      // subtotal − discount
    // The rates in the order they first occur. The invoice discount is shared out in
    // proportion to their lines, in whole cents that add up to it (the remainder goes to the
    // group with the largest lines).
    QList<VatGroup> groups;
    // VAT per rate above 0, in the order of the groups; none for a small business.
    QList<std::pair<double, double>> vatByRate;
    double vatTotal = 0; // Σ VAT of the rates
    double gross = 0;    // net + vatTotal

    friend bool operator==(const InvoiceTotals&, const InvoiceTotals&) = default;
};
InvoiceTotals invoiceTotals(const Invoice& invoice);

} // namespace ostrelo
