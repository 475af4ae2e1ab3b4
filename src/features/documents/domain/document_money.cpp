/*
 * Turns amounts, quantities and rates held as doubles into whole cents by integer arithmetic.
 * scaledDecimal() reads a double's printed digits into a 128-bit integer, the public functions
 * multiply and divide those integers, dividedRounded() rounds the quotient, and limited() caps it
 * before it narrows to Cents. NaN and infinities become 0 before any digit is read. No state is
 * kept between calls.
 */
#include "features/documents/domain/document_money.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace ostrelo {

namespace {

using Wide = __int128;

constexpr int kInputPlaces = 6;
constexpr Cents kMaxCents = Cents(maxAmount) * 100;
// No value that reaches the arithmetic is larger; it keeps every product within 128 bits.
constexpr double kLargestInput = 1e15;

// std::clamp() hands NaN back unchanged, since every comparison with NaN is false, so this has to
// run before each clamp of a double.
double finiteOrZero(double value) {
    return std::isfinite(value) ? value : 0.0;
}

constexpr Wide powerOfTen(int exponent) {
    Wide result = 1;
    for (int i = 0; i < exponent; ++i)
        result *= 10;
    return result;
}

// numerator ÷ denominator (denominator > 0), halves away from zero.
Wide dividedRounded(Wide numerator, Wide denominator) {
    // Integer division cuts towards zero, so the sign is set aside and put back: 145 / 10 gives
    // (145 + 5) / 10 = 15, and -145 gives -15.
    const bool negative = numerator < 0;
    const Wide magnitude = negative ? -numerator : numerator;
    // A remainder of at least half the denominator rounds the magnitude up.
    const Wide quotient = (magnitude + denominator / 2) / denominator;
    return negative ? -quotient : quotient;
}

// The decimal that `value` shows (its shortest representation, which reads back as the same
// double), scaled by 10^places and rounded there with halves away from zero.
Wide scaledDecimal(double value, int places) {
    value = std::clamp(finiteOrZero(value), -kLargestInput, kLargestInput);
    // Fixed notation of the tiniest doubles runs to more than 320 characters; 400 holds any
    // clamped value.
    char text[400];
    const auto [end, error] =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    if (error != std::errc())
        return 0;
    const char* p = text;
    const bool negative = *p == '-';
    if (negative)
        ++p;
    Wide whole = 0;
    for (; p != end && *p != '.'; ++p)
        whole = whole * 10 + (*p - '0');
    if (p != end)
        ++p; // the point
    int taken = 0;
    for (; p != end && taken < places; ++p, ++taken)
        whole = whole * 10 + (*p - '0');
    // Fewer decimals than asked for are filled up: 1.5 at six places collects 15 and becomes
    // 1500000.
    for (; taken < places; ++taken)
        whole *= 10;
    // The first dropped digit alone decides the rounding: 10.035 at two places collects 1003,
    // meets the 5 and gives 1004.
    if (p != end && *p >= '5')
        whole += 1;
    return negative ? -whole : whole;
}

// The clamp happens in 128 bits, because narrowing to 64 bits first could wrap a large result
// around.
Cents limited(Wide amount) {
    return Cents(std::clamp<Wide>(amount, -kMaxCents, kMaxCents));
}

} // namespace

double boundedQuantity(double quantity) {
    return std::clamp(finiteOrZero(quantity), -maxQuantity, maxQuantity);
}

double boundedUnitPrice(double unitPrice) {
    return std::clamp(finiteOrZero(unitPrice), -maxUnitPrice, maxUnitPrice);
}

double boundedPercent(double percent) {
    return std::clamp(finiteOrZero(percent), 0.0, 100.0);
}

Cents toCents(double amount) {
    return limited(scaledDecimal(amount, 2));
}

double fromCents(Cents amount) {
    // Integer cents up to ±10^14 are exact in a double; one division gives the nearest double
    // to the decimal, which prints as it.
    return double(amount) / 100.0;
}

double cents(double amount) {
    return fromCents(toCents(amount));
}

// Both factors carry 10^6, so the product carries 10^12 and dividing by 10^10 leaves cents. 1.5 ×
// 0.33 is 1500000 × 330000 = 495000000000, which is 49.5 cents and rounds to 50.
Cents lineAmount(double quantity, double unitPrice) {
    const Wide q = scaledDecimal(boundedQuantity(quantity), kInputPlaces);
    const Wide p = scaledDecimal(boundedUnitPrice(unitPrice), kInputPlaces);
    return limited(dividedRounded(q * p, powerOfTen(2 * kInputPlaces - 2)));
}

Cents percentOf(Cents amount, double percent) {
    const Wide rate = scaledDecimal(boundedPercent(percent), kInputPlaces);
    return limited(dividedRounded(Wide(amount) * rate, 100 * powerOfTen(kInputPlaces)));
}

Cents vatContained(Cents gross, double ratePercent) {
    const Wide rate = scaledDecimal(boundedPercent(ratePercent), kInputPlaces);
    if (rate <= 0)
        return 0;
    // The rate is in millionths of a percent, so 100 % is 10^8 here. 87 cents at 20 % is 87 ×
    // 20000000 / 120000000 = 14.5, rounded to 15.
    return limited(dividedRounded(Wide(gross) * rate, 100 * powerOfTen(kInputPlaces) + rate));
}

Cents shareOf(Cents amount, Cents part, Cents whole) {
    if (whole == 0)
        return 0;
    Wide numerator = Wide(amount) * part;
    Wide denominator = whole;
    // dividedRounded() needs a positive denominator, so a negative whole passes its sign to the
    // numerator.
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    return limited(dividedRounded(numerator, denominator));
}

Cents boundedAmount(Cents amount) {
    return limited(amount);
}

QString exactDecimalText(double value, int leastDecimals) {
    const Wide scaled = scaledDecimal(value, kInputPlaces);
    const bool negative = scaled < 0;
    Wide magnitude = negative ? -scaled : scaled;
    QString digits;
    // The loop runs at least once so that zero yields a digit. Padding to seven digits then
    // guarantees one before the point: 2 becomes 0000002 and is split into 0 and 000002.
    do {
        digits.prepend(QLatin1Char(char('0' + int(magnitude % 10))));
        magnitude /= 10;
    } while (magnitude > 0);
    while (digits.size() <= kInputPlaces)
        digits.prepend(QLatin1Char('0'));
    QString whole = digits.left(digits.size() - kInputPlaces);
    QString fraction = digits.right(kInputPlaces);
    const int least = std::clamp(leastDecimals, 0, kInputPlaces);
    while (fraction.size() > least && fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    const bool zero = scaled == 0;
    return (negative && !zero ? QStringLiteral("-") : QString()) + whole +
           (fraction.isEmpty() ? QString() : QLatin1Char('.') + fraction);
}

// The bound keeps the key at or below 100000000. 19.9999999 rounds to the same key as 20, so both
// fall under one rate.
qint64 percentKey(double percent) {
    return qint64(scaledDecimal(boundedPercent(percent), kInputPlaces));
}

} // namespace ostrelo
