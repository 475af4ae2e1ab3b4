#pragma once

#include <QString>
#include <QtGlobal>

namespace ostrelo {

// The money arithmetic of business documents (offers, invoices and receipts).
//
// Amounts, quantities, prices and percentages are kept as doubles (as they are stored and
// typed), but every computation is exact decimal arithmetic: a double counts as the decimal
// its shortest representation shows (10.03 is ten euros three, not the binary fraction
// nearest to it), and each result is rounded to whole cents with halves away from zero, as
// on paper (0.87 € at 20 % holds 0.145 € VAT, which is 0.15 €).
//
// Input that cannot be meant is made harmless before it is used, so that no total is ever NaN
// or infinite and every amount stays a whole number of cents:
// - a quantity, price or percentage that is NaN or infinite counts as 0;
// - quantities and unit prices are limited to ±maxQuantity and ±maxUnitPrice and taken to six
//   decimals (as the e-invoice states them);
// - discounts and VAT rates are limited to 0 … 100 % and taken to six decimals;
// - every rounded amount is limited to ±maxAmount (a thousand billion euros).
// The stored values are never changed; documents print the limited ones.

// An amount in whole cents.
using Cents = qint64;

// The VAT rate of lines that come without one (a quote's lines carry none).
inline constexpr double standardVatRate = 20;

inline constexpr double maxQuantity = 1e9;
inline constexpr double maxUnitPrice = 1e9;
inline constexpr double maxAmount = 1e12;

double boundedQuantity(double quantity);
double boundedUnitPrice(double unitPrice);
double boundedPercent(double percent); // discounts and VAT rates

// The decimal that `amount` shows, rounded to whole cents (halves away from zero) and limited
// to ±maxAmount; NaN and infinities count as 0.
Cents toCents(double amount);
// The double nearest to a whole number of cents (it prints as exactly that decimal).
double fromCents(Cents amount);
// fromCents(toCents(amount)).
double cents(double amount);

// quantity × unit price, exactly, rounded to cents (with the limits above).
Cents lineAmount(double quantity, double unitPrice);
// amount × percent ÷ 100, exactly, rounded to cents; the percentage is bounded to 0 … 100.
Cents percentOf(Cents amount, double percent);
// The VAT contained in a gross amount at `ratePercent`: gross × rate ÷ (100 + rate), exactly,
// rounded to cents; 0 for a rate that is not above 0.
Cents vatContained(Cents gross, double ratePercent);
// amount × part ÷ whole, rounded to cents (halves away from zero); 0 when whole is 0.
Cents shareOf(Cents amount, Cents part, Cents whole);
// An amount limited to ±maxAmount.
Cents boundedAmount(Cents amount);

// A quantity, price or percentage as the arithmetic takes it (six decimals, halves away from
// zero), written with a point and as many decimals as it has, at least `leastDecimals`
// ("1.5", "18.50", "0.000002").
QString exactDecimalText(double value, int leastDecimals);
// A VAT rate as the arithmetic takes it, in millionths of a percent: rates that are one to
// six decimals are one rate.
qint64 percentKey(double percent);

} // namespace ostrelo
