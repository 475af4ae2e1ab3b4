/*
 * Serves every read from one in-memory table, seeded with the demo offer of the clock's month.
 * Both watches derive from that table, so a save or removal reaches the full list and the month
 * lists alike.
 */
#include "features/offers/data/local_offers_repository.h"

#include "features/offers/data/demo_offers.h"
#include "features/offers/data/offer_rows.h"

#include <algorithm>

namespace ostrelo {

LocalOffersRepository::LocalOffersRepository(const Clock& clock, const LocalData& data)
    : m_table(data.seed(demoOffers(clock.today())), data.store, offerRecords()) {}

Stream<QList<Offer>> LocalOffersRepository::watchAll() {
    return m_table.watch();
}

Stream<QList<Offer>> LocalOffersRepository::watchOffersForMonth(int year, int month) {
    return m_table.watch().map([year, month](const QList<Offer>& offers) {
        QList<Offer> ofMonth;
        for (const Offer& offer : offers)
            if (offer.year == year && offer.month == month)
                ofMonth.append(offer);
        // Stable, so offers of the same date keep the table's order among themselves.
        std::stable_sort(ofMonth.begin(), ofMonth.end(),
                         [](const Offer& a, const Offer& b) { return a.date < b.date; });
        return ofMonth;
    });
}

QCoro::Task<Offer> LocalOffersRepository::save(Offer offer) {
    // The predicate holds its own copy of the id, so the match does not depend on `offer`, which
    // is handed over in the same call.
    m_table.upsert([id = offer.id](const Offer& row) { return row.id == id; }, offer);
    co_return offer;
}

QCoro::Task<void> LocalOffersRepository::remove(QString id) {
    m_table.remove([&id](const Offer& row) { return row.id == id; });
    co_return;
}

void LocalOffersRepository::dispose() {
    m_table.dispose();
}

} // namespace ostrelo
