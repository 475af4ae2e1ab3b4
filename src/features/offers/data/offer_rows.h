#pragma once

#include "core/data/store/stored_record.h"
#include "features/offers/domain/offer.h"

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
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
// The `offer_positions` rows of an offer, numbered 0 … n−1 in list order.
QJsonArray offerPositionRows(const Offer& offer);

// The select of a full read: the offer's columns, the customer's name, positions and photos.
QString offerSelect();
// The storage paths of the photos of every row of such a read, in order.
QStringList offerPhotoPaths(const QJsonArray& rows);
// An offer from a row of that read, its photos from the embedded `offer_photos` with the
// signed link of their path (none when it was not signed) and `now` as the time of a photo
// whose stored time cannot be read.
Offer offerFromRow(const QJsonObject& row, const QHash<QString, QString>& links,
                   const QDateTime& now);

// Offers as the local store keeps them: one record per offer with its positions and photos
// embedded and every text as typed, each photo's bytes a part named by the photo's id; so an
// offer is written with its positions and photos in one transaction.
RecordCodec<Offer> offerRecords();

} // namespace ostrelo
