#pragma once

#include "features/offers/domain/offer.h"

#include <QDate>
#include <QList>

namespace ostrelo {

// The offer of the demonstration data, filed in the month of `today`: "offer-1" for a house,
// two unpriced positions and the stored price of 4,850.
QList<Offer> demoOffers(QDate today);

} // namespace ostrelo
