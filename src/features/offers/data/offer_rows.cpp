/*
 * Translates offers to and from JSON in two forms: the rows exchanged with the service and the
 * records of the local store. Both build on the same row functions. A record starts as a service
 * row, has the trimmed or calculated fields overwritten with the offer's own values, and gains
 * customer name, positions and photos. Reading goes in layers: first the offer with its positions,
 * then the photos with their links, and for a record also each photo's own url and bytes. Ids and
 * numbers are checked strictly, while optional texts fall back quietly.
 */
#include "features/offers/data/offer_rows.h"

#include "core/data/row_reading.h"
#include "core/reactive/error_info.h"

#include <QJsonArray>
#include <algorithm>
#include <cmath>

namespace ostrelo {

namespace {

// A missing key, a null and a value of another type all give the fallback.
QString textOr(const QJsonObject& row, const char* key, const QString& fallback = QString()) {
    const QJsonValue value = row.value(QLatin1String(key));
    return value.isString() ? value.toString() : fallback;
}

double strictNumber(const QJsonObject& row, const char* key, double fallback) {
    const QJsonValue value = row.value(QLatin1String(key));
    if (value.isUndefined() || value.isNull())
        return fallback;
    if (!value.isDouble())
        throw Failure(QStringLiteral("offer row: %1 is not a number").arg(QLatin1String(key)));
    return value.toDouble();
}

// There is no fallback here: a missing, null or text value throws, since an offer cannot be filed
// without its year and month.
int requiredInt(const QJsonObject& row, const char* key) {
    const QJsonValue value = row.value(QLatin1String(key));
    if (!value.isDouble())
        throw Failure(QStringLiteral("offer row: %1 is missing").arg(QLatin1String(key)));
    return int(value.toInteger());
}

// Takes both text and numeric ids and gives text, so a numeric 17 becomes "17". Used for offers
// and positions alike.
QString idText(const QJsonValue& value) {
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return QString::number(value.toInteger());
    throw Failure(QStringLiteral("offer row: id is missing"));
}

} // namespace

// Leaves the photos empty; the overload that takes links adds them. A date that cannot be read
// becomes an invalid QDate instead of a failure.
Offer offerFromRow(const QJsonObject& row) {
    Offer offer;
    offer.id = idText(row.value(QLatin1String("id")));
    offer.year = requiredInt(row, "year");
    offer.month = requiredInt(row, "month");
    offer.date = row::dateFromWire(row.value(QLatin1String("offer_date"))).value_or(QDate());
    offer.number = textOr(row, "number");
    offer.title = textOr(row, "title");
    offer.price = strictNumber(row, "price", 0);
    offer.createdByName = textOr(row, "created_by_name");
    const QJsonValue customerId = row.value(QLatin1String("customer_id"));
    if (customerId.isString())
        offer.customerId = customerId.toString();
    // A missing or null `customers` reads as an empty object, so the name ends up empty without a
    // check at each step.
    offer.customerName = row.value(QLatin1String("customers"))
                             .toObject()
                             .value(QLatin1String("display_name"))
                             .toString();

    // OfferPosition does not carry its index, so each one is paired with it until the list is
    // sorted. Rows that arrive with indexes 2, 0, 1 end up as 0, 1, 2.
    QList<std::pair<double, OfferPosition>> positions;
    for (const QJsonValue& value : row.value(QLatin1String("offer_positions")).toArray()) {
        const QJsonObject p = value.toObject();
        OfferPosition position;
        position.id = idText(p.value(QLatin1String("id")));
        const QJsonValue title = p.value(QLatin1String("title"));
        if (!title.isString())
            throw Failure(QStringLiteral("offer row: a position has no title"));
        position.title = title.toString();
        position.description = textOr(p, "description");
        position.quantity = strictNumber(p, "quantity", 1);
        position.unit = textOr(p, "unit", QStringLiteral("Stk"));
        position.unitPrice = strictNumber(p, "unit_price", 0);
        const QJsonValue index = p.value(QLatin1String("position"));
        positions.append({index.isDouble() ? index.toDouble() : 0.0, position});
    }
    // Stable, so positions with equal indexes, or with none (which count as 0), keep the order in
    // which they arrived.
    std::stable_sort(positions.begin(), positions.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [index, position] : positions)
        offer.positions.append(position);
    return offer;
}

// The price sent is total(), not the `price` field, and number and title are trimmed. An offer
// without a customer sends an explicit null for `customer_id` instead of leaving the key out. The
// customer's name is not part of the row.
QJsonObject offerToRow(const Offer& offer) {
    return QJsonObject{
        {QStringLiteral("id"), offer.id},
        {QStringLiteral("year"), offer.year},
        {QStringLiteral("month"), offer.month},
        {QStringLiteral("offer_date"), row::dateToWire(offer.date)},
        {QStringLiteral("number"), offer.number.trimmed()},
        {QStringLiteral("title"), offer.title.trimmed()},
        {QStringLiteral("price"), offer.total()},
        {QStringLiteral("created_by_name"), offer.createdByName},
        {QStringLiteral("customer_id"),
         offer.customerId ? QJsonValue(*offer.customerId) : QJsonValue(QJsonValue::Null)},
    };
}

QJsonObject offerPositionToRow(const OfferPosition& position, const QString& offerId, int index) {
    return QJsonObject{
        {QStringLiteral("id"), position.id},
        {QStringLiteral("offer_id"), offerId},
        {QStringLiteral("title"), position.title.trimmed()},
        {QStringLiteral("description"), position.description},
        {QStringLiteral("quantity"), position.quantity},
        {QStringLiteral("unit"), position.unit.trimmed()},
        {QStringLiteral("unit_price"), position.unitPrice},
        {QStringLiteral("position"), index},
    };
}

// The list index becomes the `position` column, by which offerFromRow sorts, so the order survives
// a write and a read.
QJsonArray offerPositionRows(const Offer& offer) {
    QJsonArray rows;
    for (qsizetype i = 0; i < offer.positions.size(); ++i)
        rows.append(offerPositionToRow(offer.positions.at(i), offer.id, int(i)));
    return rows;
}

// The names here must match the keys that offerFromRow reads. A column dropped from this text
// would not always fail: a missing `unit_price`, for instance, would read as 0.
QString offerSelect() {
    return QStringLiteral(
        "id,year,month,offer_date,number,title,price,created_by_name,customer_id,"
        "customers(display_name),offer_positions(id,title,description,position,quantity,unit,"
        "unit_price),offer_photos(id,storage_path,captured_at)");
}

// Photos without a storage path are skipped, so the result can be shorter than the number of
// photos; links are therefore matched by path and not by index.
QStringList offerPhotoPaths(const QJsonArray& rows) {
    QStringList paths;
    for (const QJsonValue& offer : rows)
        for (const QJsonValue& photo : offer[QLatin1String("offer_photos")].toArray())
            if (const auto path =
                    row::optionalText(photo.toObject(), QLatin1StringView("storage_path")))
                paths << *path;
    return paths;
}

Offer offerFromRow(const QJsonObject& data, const QHash<QString, QString>& links,
                   const QDateTime& now) {
    Offer offer = offerFromRow(data);
    for (const QJsonValue& value : data.value(QLatin1String("offer_photos")).toArray()) {
        const QJsonObject photo = value.toObject();
        Attachment attachment;
        attachment.id = row::requiredText(photo, QLatin1StringView("id"), "offer_photos");
        attachment.capturedAt =
            row::timestamp(photo, QLatin1StringView("captured_at")).value_or(now);
        attachment.storagePath = row::optionalText(photo, QLatin1StringView("storage_path"));
        attachment.caption = row::text(photo, QLatin1StringView("caption"));
        if (attachment.storagePath) {
            // A path with no entry in `links` leaves the url unset, and the photo is still kept.
            const auto link = links.constFind(*attachment.storagePath);
            if (link != links.constEnd())
                attachment.url = *link;
        }
        offer.photos.append(std::move(attachment));
    }
    return offer;
}

RecordCodec<Offer> offerRecords() {
    const auto encode = [](const Offer& offer) {
        StoredRecord record{offer.id, offerToRow(offer), {}};
        // Puts back what offerToRow trimmed or calculated: the texts with their blanks and the
        // `price` field in place of total(). Without this, an offer read back could differ from
        // the one saved.
        record.data.insert(QStringLiteral("number"), offer.number);
        record.data.insert(QStringLiteral("title"), offer.title);
        record.data.insert(QStringLiteral("price"), offer.price);
        // Nested as in the service's embedded read, so offerFromRow finds the name in the same
        // place.
        record.data.insert(QStringLiteral("customers"),
                           QJsonObject{{QStringLiteral("display_name"), offer.customerName}});
        QJsonArray positions = offerPositionRows(offer);
        // The rows were built in list order, so index i is the same position in both lists. The
        // row is changed as a copy and must be assigned back.
        for (qsizetype i = 0; i < positions.size(); ++i) {
            QJsonObject position = positions.at(i).toObject();
            position.insert(QStringLiteral("title"), offer.positions.at(i).title);
            position.insert(QStringLiteral("unit"), offer.positions.at(i).unit);
            positions[i] = position;
        }
        record.data.insert(QStringLiteral("offer_positions"), positions);
        QJsonArray photos;
        for (const Attachment& photo : offer.photos) {
            photos.append(QJsonObject{
                {QStringLiteral("id"), photo.id},
                {QStringLiteral("captured_at"), row::timestampText(photo.capturedAt)},
                {QStringLiteral("caption"), photo.caption},
                {QStringLiteral("storage_path"), row::textOrNull(photo.storagePath)},
                {QStringLiteral("url"), row::textOrNull(photo.url)},
            });
            // The bytes go beside the JSON under the photo's id, which is how decode finds them
            // again; a photo without bytes gets no entry.
            if (photo.bytes)
                record.blobs.insert(photo.id, *photo.bytes);
        }
        record.data.insert(QStringLiteral("offer_photos"), photos);
        return record;
    };
    // The time of a photo whose stored time cannot be read: when the offers were loaded.
    const auto decode = [loaded = QDateTime::currentDateTime()](const StoredRecord& record) {
        Offer offer = offerFromRow(record.data, {}, loaded);
        const QJsonArray photos = record.data.value(QLatin1String("offer_photos")).toArray();
        // offerFromRow appends one photo per array element, so index i pairs a photo with its
        // JSON. It was given no links, so the url is taken from the record itself.
        for (qsizetype i = 0; i < offer.photos.size() && i < photos.size(); ++i) {
            Attachment& photo = offer.photos[i];
            photo.url = row::optionalText(photos.at(i).toObject(), QLatin1StringView("url"));
            const auto bytes = record.blobs.constFind(photo.id);
            if (bytes != record.blobs.constEnd())
                photo.bytes = *bytes;
        }
        return offer;
    };
    return RecordCodec<Offer>{QStringLiteral("offers"), [](const Offer& offer) { return offer.id; },
                              encode, decode};
}

} // namespace ostrelo
