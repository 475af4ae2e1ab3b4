/*
 * Does the arithmetic and the copying behind a quote. Line amounts are summed in cents, the sum
 * becomes the net, and VAT and gross follow from that net. The `with…` methods leave their object
 * alone and return a changed copy, so a caller has to use the result. Untitled lines are dropped
 * before the price to store is computed, so their amounts do not count in it.
 */
#include "features/offers/domain/offer.h"

#include "core/data/ids.h"
#include "core/reactive/error_info.h"
#include "core/utils/document_number.h"
#include "features/documents/domain/document_money.h"

#include <QJsonArray>
#include <algorithm>
#include <cmath>

namespace ostrelo {

OfferPosition OfferPosition::empty() {
    OfferPosition position;
    position.id = newId();
    return position;
}

double OfferPosition::amount() const {
    return fromCents(lineAmount(quantity, unitPrice));
}

double Offer::total() const {
    Cents sum = 0;
    // The bound is applied after each addition, so the running sum is back within the limits
    // before the next line is added.
    for (const OfferPosition& position : positions)
        sum = boundedAmount(sum + lineAmount(position.quantity, position.unitPrice));
    // Lines of 100 and -100 sum to 0, so the stored price is returned, not 0.
    if (sum > 0)
        return fromCents(sum);
    // A stored price that cannot be meant is no price.
    return cents(price);
}

OfferTotals offerTotals(const Offer& offer, bool smallBusiness) {
    const Cents net = toCents(offer.total());
    const double rate = smallBusiness ? 0.0 : standardVatRate;
    const Cents vat = percentOf(net, rate);
    return OfferTotals{fromCents(net), rate, fromCents(vat), fromCents(boundedAmount(net + vat))};
}

namespace {
template <typename F> Offer changed(const Offer& offer, F change) {
    Offer copy = offer;
    change(copy);
    return copy;
}
} // namespace

Offer Offer::withCustomer(std::optional<QString> id, QString name) const {
    return changed(*this, [&](Offer& o) {
        o.customerId = std::move(id);
        o.customerName = std::move(name);
    });
}
Offer Offer::withoutCustomer() const {
    return withCustomer(std::nullopt, QString());
}
Offer Offer::withDate(QDate value) const {
    return changed(*this, [&](Offer& o) { o.date = value; });
}
Offer Offer::withPhotos(QList<Attachment> value) const {
    return changed(*this, [&](Offer& o) { o.photos = std::move(value); });
}
Offer Offer::withPositions(QList<OfferPosition> value) const {
    return changed(*this, [&](Offer& o) { o.positions = std::move(value); });
}
Offer Offer::withTitle(QString value) const {
    return changed(*this, [&](Offer& o) { o.title = std::move(value); });
}

Offer newOffer(int year, int month, QDate today, QString number, QString authorName) {
    Offer offer;
    offer.id = newId();
    offer.year = year;
    offer.month = month;
    // With today on 17 May, the folder May of the same year keeps the 17th, while the folder April
    // gets 1 April.
    offer.date = today.year() == year && today.month() == month ? today : QDate(year, month, 1);
    offer.number = std::move(number);
    offer.createdByName = std::move(authorName);
    offer.positions = {OfferPosition::empty()};
    return offer;
}

bool hasTitledPosition(const Offer& offer) {
    return std::any_of(offer.positions.begin(), offer.positions.end(),
                       [](const OfferPosition& p) { return !p.title.trimmed().isEmpty(); });
}

Offer offerToSave(const Offer& offer) {
    QList<OfferPosition> kept;
    // Taken by value, so trimming the title does not touch the caller's offer.
    for (OfferPosition position : offer.positions) {
        position.title = position.title.trimmed();
        if (!position.title.isEmpty())
            kept.append(position);
    }
    Offer saved = offer.withPositions(kept);
    // When the kept lines sum to 0 or less, `total()` falls back to the price copied from `offer`,
    // so that price stays.
    saved.price = saved.total();
    return saved;
}

QString proposedOfferNumber(const QList<Offer>& offers, int year) {
    QStringList numbers;
    for (const Offer& offer : offers)
        numbers << offer.number;
    return nextDocumentNumber(numbers, QStringLiteral("AN-"), year);
}

} // namespace ostrelo
