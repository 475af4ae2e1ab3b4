/*
 * Picks the quotes a list shows and flattens a quote into the texts of its card. shownOffers works
 * on whole quotes so that a caller can still sum their totals, and offerCard then turns one of
 * them into plain display values. Neither function keeps state.
 */
#include "features/offers/presentation/offer_list_items.h"

#include "core/utils/formatting.h"

#include <algorithm>

namespace ostrelo {

QList<Offer> shownOffers(const QList<Offer>& offers, Period period, const QString& search,
                         QDate today) {
    // A search of blanks only becomes an empty needle, which switches the text test off.
    const QString needle = search.trimmed().toLower();
    QList<Offer> shown;
    for (const Offer& offer : offers) {
        if (!periodContains(period, offer.date, today))
            continue;
        // Joining both texts lets one search span them: "bad hub" finds the title "Bad" of
        // customer "Huber".
        if (!needle.isEmpty() &&
            !(offer.title + QLatin1Char(' ') + offer.customerName).toLower().contains(needle))
            continue;
        shown.append(offer);
    }
    // The stable sort keeps quotes of the same date in their incoming order, so they don't swap
    // places between refreshes.
    std::stable_sort(shown.begin(), shown.end(),
                     [](const Offer& a, const Offer& b) { return a.date > b.date; });
    return shown;
}

OfferCard offerCard(const Offer& offer) {
    OfferCard card;
    card.id = offer.id;
    card.day = offer.date.isValid() ? QString::number(offer.date.day()) : QString();
    card.title = offer.title;
    const bool titled = !offer.title.trimmed().isEmpty();
    const bool hasCustomer = !offer.customerName.trimmed().isEmpty();
    card.heading = titled        ? offer.title
                   : hasCustomer ? offer.customerName
                                 : weekdayName(offer.date);
    QStringList details;
    if (!offer.number.trimmed().isEmpty())
        details << offer.number;
    details << formatShortDate(offer.date);
    // Without a title the customer is already the heading, so it isn't repeated here.
    if (titled && hasCustomer)
        details << offer.customerName;
    card.details = details.join(QStringLiteral(" · "));
    card.totalText = formatPrice(offer.total());
    for (const OfferPosition& position : offer.positions) {
        card.positionTitles << position.title;
        if (const QString description = position.description.trimmed(); !description.isEmpty())
            card.descriptions << position.title + QStringLiteral(": ") + description;
    }
    card.photos = toVariantList(offer.photos);
    return card;
}

} // namespace ostrelo
