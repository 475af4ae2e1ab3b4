/*
 * Builds a fixed sample list of one quote with two positions, dated by the given day so that it
 * falls in that day's month.
 */
#include "features/offers/data/demo_offers.h"

namespace ostrelo {

QList<Offer> demoOffers(QDate today) {
    Offer offer;
    offer.id = QStringLiteral("offer-1");
    offer.year = today.year();
    offer.month = today.month();
    // Day 4 exists in every month; when `today` is the 1st to 3rd, the quote is dated slightly
    // ahead.
    offer.date = QDate(today.year(), today.month(), 4);
    offer.title = QStringLiteral("Einfamilienhaus Lindenweg 3");
    offer.price = 4850;
    offer.createdByName = QStringLiteral("Admin");

    OfferPosition facade;
    facade.id = QStringLiteral("pos-1");
    facade.title = QStringLiteral("Fassadenanstrich");
    facade.description = QStringLiteral("Fassade reinigen, grundieren und zweifach streichen");
    OfferPosition windows;
    windows.id = QStringLiteral("pos-2");
    windows.title = QStringLiteral("Fensterläden");
    windows.description = QStringLiteral("Fensterläden schleifen und lackieren");
    offer.positions = {facade, windows};
    return {offer};
}

} // namespace ostrelo
