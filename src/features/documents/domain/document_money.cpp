#include "features/documents/domain/document_money.h"

#include <algorithm>
#include <cmath>

namespace ostrelo {

namespace {
double finiteOrZero(double value) {
    return std::isfinite(value) ? value : 0.0;
}
} // namespace

double cents(double amount) {
    return std::round(amount * 100.0) / 100.0;
}

double boundedQuantity(double quantity) {
    return std::clamp(finiteOrZero(quantity), -maxQuantity, maxQuantity);
}

double boundedUnitPrice(double unitPrice) {
    return std::clamp(finiteOrZero(unitPrice), -maxUnitPrice, maxUnitPrice);
}

double boundedPercent(double percent) {
    return std::clamp(finiteOrZero(percent), 0.0, 100.0);
}

double boundedCents(double amount) {
    if (std::isnan(amount))
        return 0.0;
    return std::clamp(cents(std::clamp(amount, -maxAmount, maxAmount)), -maxAmount, maxAmount);
}

} // namespace ostrelo
