#pragma once

namespace ostrelo {

// The money arithmetic of business documents (offers and invoices).
//
// cents(x): x × 100 rounded to the nearest integer (halves away from zero), divided by 100.
// Every amount is rounded with it at exactly the places the documents' rules name.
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

} // namespace ostrelo
