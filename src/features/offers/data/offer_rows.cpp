#include "features/offers/data/offer_rows.h"

#include "core/data/row_reading.h"
#include "core/reactive/error_info.h"

#include <QJsonArray>
#include <algorithm>
#include <cmath>

namespace ostrelo {

namespace {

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

int requiredInt(const QJsonObject& row, const char* key) {
    const QJsonValue value = row.value(QLatin1String(key));
    if (!value.isDouble())
        throw Failure(QStringLiteral("offer row: %1 is missing").arg(QLatin1String(key)));
    return int(value.toInteger());
}

QString idText(const QJsonValue& value) {
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return QString::number(value.toInteger());
    throw Failure(QStringLiteral("offer row: id is missing"));
}

} // namespace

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
    offer.customerName = row.value(QLatin1String("customers"))
                             .toObject()
                             .value(QLatin1String("display_name"))
                             .toString();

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
    std::stable_sort(positions.begin(), positions.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [index, position] : positions)
        offer.positions.append(position);
    return offer;
}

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

} // namespace ostrelo
