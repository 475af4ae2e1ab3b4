/*
 * Filters the list of all quotes down to one customer's and turns them into display rows. A new
 * customer id and a change of the list both end in `refresh()`, which rebuilds the rows from
 * scratch.
 */
#include "features/offers/presentation/customer_quotes_view_model.h"

#include "core/utils/formatting.h"
#include "features/offers/data/offers_sources.h"

#include <algorithm>

namespace ostrelo {

CustomerQuotesViewModel::CustomerQuotesViewModel(QObject* parent)
    : ViewModel(parent) {
    m_rows.setEquality(std::equal_to<>());
}

void CustomerQuotesViewModel::attach(Registry& registry) {
    m_status.setRetry([registry = &registry] { registry->invalidate(allOffers); });
    m_offers = registry.watch(allOffers);
    m_offers.onChange([this] { refresh(); });
    refresh();
}

void CustomerQuotesViewModel::setCustomerId(const QString& id) {
    if (id == m_customerId)
        return;
    m_customerId = id;
    emit customerIdChanged();
    refresh();
}

void CustomerQuotesViewModel::refresh() {
    // The id may be set before `attach()`; it is then only kept, and the `refresh()` at the end of
    // `attach()` uses it.
    if (!m_offers.isValid())
        return;
    const auto value = asyncValueOf(m_offers);
    m_status.show(value);
    QList<Offer> theirs;
    // An empty id matches nothing, so quotes without a customer never show up here.
    for (const Offer& offer : value.valueOrNone().value_or(QList<Offer>{}))
        if (!m_customerId.isEmpty() && offer.customerId == m_customerId)
            theirs.append(offer);
    // Stable, so quotes of the same date keep their order from `allOffers`.
    std::stable_sort(theirs.begin(), theirs.end(),
                     [](const Offer& a, const Offer& b) { return a.date > b.date; });
    QList<CustomerQuoteRow> rows;
    for (const Offer& offer : theirs)
        rows.append(CustomerQuoteRow{offer.id, offer.title, offer.number,
                                     formatShortDate(offer.date), formatPrice(offer.total())});
    m_rows.setItems(rows);
}

} // namespace ostrelo
