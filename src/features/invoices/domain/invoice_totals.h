#pragma once

#include "features/invoices/domain/invoice.h"

#include <QList>
#include <utility>

namespace ostrelo {

// The money arithmetic of invoices and offers.
//
// cents(x): x × 100 rounded to the nearest integer (halves away from zero), divided by 100.
// Every amount is rounded with it at exactly the places the rules below name.
//
// Input that cannot be meant is made harmless before it is used, so that no total is ever NaN
// or infinite and every amount stays a whole number of cents:
// - a quantity, price or percentage that is NaN or infinite counts as 0;
// - quantities and unit prices are limited to ±maxQuantity and ±maxUnitPrice;
// - discounts and VAT rates are limited to 0 … 100 %;
// - every rounded amount is limited to ±maxAmount (a thousand billion euros).
// The stored values are never changed; documents print the limited ones.
double cents(double amount);

inline constexpr double maxQuantity = 1e9;
inline constexpr double maxUnitPrice = 1e9;
inline constexpr double maxAmount = 1e12;

double boundedQuantity(double quantity);
double boundedUnitPrice(double unitPrice);
double boundedPercent(double percent); // discounts and VAT rates
// cents(x), limited to ±maxAmount (NaN counts as 0).
double boundedCents(double amount);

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
InvoiceTotals invoiceTotals(const Invoice& invoice);

} // namespace ostrelo
