#pragma once

#include "features/offers/domain/offer.h"

#include <QJsonObject>
#include <QString>

namespace ostrelo {

// The wire form of the service's `offers` and `offer_positions` rows (photos travel through
// the photo synchronisation and are not part of the row). `price`, `quantity` and
// `unit_price` must be JSON numbers when present; a row that breaks this, or lacks `id`,
// `year` or `month`, fails with a Failure.
Offer offerFromRow(const QJsonObject& row);
QJsonObject offerToRow(const Offer& offer);
QJsonObject offerPositionToRow(const OfferPosition& position, const QString& offerId, int index);

} // namespace ostrelo
