#pragma once

#include "features/documents/domain/document_money.h"
#include "features/invoices/domain/invoice.h"

#include <QList>
#include <utility>

namespace ostrelo {

// The totals of an invoice, with the money arithmetic of business documents
// (`features/documents/domain/document_money.h`) at exactly the steps named below.
struct PositionAmounts {
    double amount = 0;   // cents(quantity × unit price)
    double discount = 0; // cents(amount × line discount ÷ 100)
    double net = 0;      // cents(amount − discount)
};
PositionAmounts positionAmounts(const InvoicePosition& position);

struct InvoiceTotals {
    double subtotal = 0; // cents(sum of the line nets)
    double discount = 0; // the invoice discount: cents(subtotal × discount ÷ 100)
    double net = 0;      // cents(subtotal − discount)
    double vatTotal = 0; // 0 for a small business
    // VAT per rate in the order the rates first occur; rate 0 and small businesses add none.
    QList<std::pair<double, double>> vatByRate;
    double gross = 0; // cents(net + vatTotal)

    friend bool operator==(const InvoiceTotals&, const InvoiceTotals&) = default;
};
// How the VAT total is formed. `OfLines`: cents(sum of all lines' contributions), as the
// printed invoice has it, where the amounts per rate can add up to a cent more or less.
// `OfRates`: the sum of the amounts per rate, so that the VAT lines add up to the total, as
// EN 16931 requires of an electronic invoice (rule BR-CO-14).
enum class VatTotal { OfLines, OfRates };
InvoiceTotals invoiceTotals(const Invoice& invoice, VatTotal rule = VatTotal::OfLines);

} // namespace ostrelo
