/*
 * Keeps the quote list in step with its source, the period and the search. A change to one of them
 * ends in refresh, which filters the quotes, builds the cards and recomputes count and sum in one
 * pass before shownChanged announces them together. Deleting goes through the controller, and the
 * list then changes only when the source reports it.
 */
#include "features/offers/presentation/offers_view_model.h"

#include "core/l10n/texts.h"
#include "core/utils/formatting.h"
#include "core/widgets/assign_notify.h"
#include "features/offers/data/offers_sources.h"

namespace ostrelo {

OffersViewModel::OffersViewModel(QObject* parent)
    : ViewModel(parent) {
    m_rows.setEquality(std::equal_to<>());
}

void OffersViewModel::attach(Registry& registry) {
    m_clock = registry.read(appClock);
    m_controller = ControllerHandle<OffersController>(registry, offersController);
    if (m_controller)
        connect(m_controller.get(), &Controller::stateChanged, this, &OffersViewModel::busyChanged);
    // The retry holds a plain pointer, so the registry must outlive its use.
    m_status.setRetry([registry = &registry] { registry->invalidate(allOffers); });
    m_offers = registry.watch(allOffers);
    m_offers.onChange([this] { refresh(); });
    refresh();
}

void OffersViewModel::setPeriod(int period) {
    // Clamping keeps an index from QML within the enum: -1 becomes 0, and a number above
    // Period::All becomes Period::All.
    const Period wanted = Period(qBound(0, period, int(Period::All)));
    if (wanted == m_period)
        return;
    m_period = wanted;
    emit periodChanged();
    refresh();
}

void OffersViewModel::setSearch(const QString& search) {
    if (assignNotify(this, m_search, search, &OffersViewModel::searchChanged))
        refresh();
}

QString OffersViewModel::countText() const {
    return Texts::current().count(QT_TRANSLATE_N_NOOP("Texts", "%n quotes"), m_count);
}

QString OffersViewModel::sumText() const {
    return formatPrice(m_sum);
}

QString OffersViewModel::emptyText() const {
    const Texts texts = Texts::current();
    return m_hasOffers
               ? texts.text(QT_TRANSLATE_NOOP("Texts", "Nothing found. Adjust the filters."))
               : texts.text(QT_TRANSLATE_NOOP("Texts", "No quote for this month yet."));
}

void OffersViewModel::remove(const QString& offerId) {
    if (m_controller && !offerId.isEmpty())
        m_controller->remove(offerId);
}

void OffersViewModel::refresh() {
    // The setters may run before attach. They then only store their value, and the refresh at the
    // end of attach applies it.
    if (!m_offers.isValid() || !m_clock)
        return;
    // A list that failed to load says so (the status, with "Retry"); it is not "empty".
    const auto value = asyncValueOf(m_offers);
    m_status.show(value);
    const QList<Offer> all = value.valueOrNone().value_or(QList<Offer>{});
    const QList<Offer> shown = shownOffers(all, m_period, m_search, m_clock->today());
    QList<OfferCard> cards;
    cards.reserve(shown.size());
    double sum = 0;
    for (const Offer& offer : shown) {
        cards.append(offerCard(offer));
        sum += offer.total();
    }
    m_rows.setItems(cards);
    m_count = int(shown.size());
    m_sum = sum;
    // Taken from the unfiltered list, so that emptyText can tell filters that hide everything from
    // having no quotes.
    m_hasOffers = !all.isEmpty();
    emit shownChanged();
}

} // namespace ostrelo
