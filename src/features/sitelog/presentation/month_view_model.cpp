/*
 * Turns the watched sites, entries, yearly summaries and permission flag into the texts and cards
 * of the month overview. attach() picks the current month, subscribes to the sources and runs the
 * first refresh. Source changes schedule a later refresh, while the setters and a language change
 * call refresh() directly. Each refresh rebuilds every derived text and the whole card list from
 * the sources' current values, then emits one shared signal.
 */
#include "features/sitelog/presentation/month_view_model.h"

#include "core/l10n/texts.h"
#include "core/preferences/preferences_sources.h"
#include "core/utils/formatting.h"
#include "features/auth/data/auth_sources.h"
#include "features/entries/data/entries_sources.h"
#include "features/sitelog/data/month_sources.h"
#include "features/sitelog/domain/month_site_list.h"
#include "features/sites/data/sites_sources.h"

namespace ostrelo {

MonthViewModel::MonthViewModel(QObject* parent)
    : ViewModel(parent) {
    // Cards are compared through their defaulted operator==, so a difference in any displayed
    // field counts as a change.
    m_cards.setEquality(std::equal_to<>());
}

MonthViewModel::~MonthViewModel() = default;

void MonthViewModel::attach(Registry& registry) {
    // Kept as a bare pointer, here and in the retry callback, so the registry must outlive their
    // use. It also marks the object as attached: refresh() and setMonth() do nothing while it is
    // null.
    m_registry = &registry;
    // "Retry" reads the sites and entries again.
    m_status.setRetry([registry = &registry] {
        registry->invalidate(allSites);
        registry->invalidate(allEntries);
    });
    m_clock = registry.read(appClock);
    m_locale = registry.read(localeController);
    m_today = m_clock->today();
    // The year has to be set before watchSummaries() below, which uses it as the key of the
    // summaries.
    m_year = m_today.year();
    m_month = m_today.month();
    m_sites = registry.watch(allSites);
    m_entries = registry.watch(allEntries);
    m_canManage = registry.watch(ostrelo::canManageTeam);
    m_sites.onChange([this] { m_refreshSoon.schedule(); });
    m_entries.onChange([this] { m_refreshSoon.schedule(); });
    m_canManage.onChange([this] { m_refreshSoon.schedule(); });
    connect(m_locale.get(), &LocaleController::languageChanged, this, &MonthViewModel::refresh);
    watchSummaries();
    refresh();
}

void MonthViewModel::watchSummaries() {
    // Summaries are keyed by year, so another year means another handle, and the change callback
    // must be registered again on it.
    m_summaries = m_registry->watch(monthSummaries(m_year));
    m_summaries.onChange([this] { m_refreshSoon.schedule(); });
}

void MonthViewModel::setSearch(const QString& search) {
    if (search == m_search)
        return;
    m_search = search;
    refresh();
}

void MonthViewModel::setMonth(int year, int month) {
    // A month such as 13 gives an invalid date and leaves the selection as it is.
    const QDate first(year, month, 1);
    if (!first.isValid() || !m_registry)
        return;
    const QDate today = m_clock->today();
    // Comparing first days caps the choice at the current month: with today at 20 May 2024, a
    // request for August 2024 becomes 1 May 2024.
    const QDate chosen = std::min(first, QDate(today.year(), today.month(), 1));
    if (chosen.year() == m_year && chosen.month() == m_month)
        return;
    const bool yearChanged = chosen.year() != m_year;
    m_year = chosen.year();
    m_month = chosen.month();
    // One year's summaries are looked up by month in refresh(), so moving within a year keeps the
    // subscription.
    if (yearChanged)
        watchSummaries();
    refresh();
}

void MonthViewModel::toggleAllMonths() {
    m_allMonths = !m_allMonths;
    refresh();
}

void MonthViewModel::refresh() {
    // This run already covers whatever a pending scheduled call would have done.
    m_refreshSoon.cancel();
    if (!m_registry)
        return;
    const Texts texts = Texts::current();
    const QString language = texts.language();
    // Read again on each refresh so the current year and month can move past midnight; the
    // selected month stays put.
    m_today = m_clock->today();

    const auto sites = asyncValueOf(m_sites);
    const auto entries = asyncValueOf(m_entries);
    const QList<Site> allSiteRows = sites.valueOrNone().value_or(QList<Site>{});
    const QList<WorkEntry> entryRows = entries.valueOrNone().value_or(QList<WorkEntry>{});

    // The activity of the sites that can be listed (all, or those of the month).
    QSet<QString> candidates;
    for (const Site& site : allSiteRows)
        if (m_allMonths || (site.year == m_year && site.month == m_month))
            candidates.insert(site.id);
    const auto activities = siteActivities(entryRows, &candidates);

    const QList<Site> listed = monthSiteList(
        allSiteRows, MonthSiteQuery{m_allMonths, m_year, m_month, m_search}, activities);
    QList<MonthSiteCard> cards;
    cards.reserve(listed.size());
    for (const Site& site : listed) {
        // A site without activity gets a null pointer, which the card shows as zero entries. The
        // pointer refers into the local activities, so it is used only within this loop.
        const auto activity = activities.constFind(site.id);
        cards.append(
            monthSiteCard(site, activity == activities.cend() ? nullptr : &*activity, texts));
    }
    m_cards.setItems(cards);

    m_monthLabel = monthYearLabelFor(language, m_year, m_month);
    m_sitesText = texts.count(QT_TRANSLATE_N_NOOP("Texts", "%n sites"), int(listed.size()));
    const MonthSummary summary = m_summaries.isValid()
                                     ? m_summaries.value().value(m_month, MonthSummary::empty())
                                     : MonthSummary::empty();
    // The summary covers a single month, so its totals would not match a list of all months.
    m_showMonthTotals = !m_allMonths && summary.entryCount >= 1;
    m_entriesText = texts.count(QT_TRANSLATE_N_NOOP("Texts", "%n entries"), summary.entryCount);
    m_minutesText = formatHoursMinutes(summary.minutes, texts);
    m_canManageTeam = m_canManage.isValid() && m_canManage.value();
    m_emptyMessage = m_canManageTeam
                         ? texts.text(QT_TRANSLATE_NOOP(
                               "Texts", "No site for this month yet. Tap “New site” to begin."))
                         : texts.text(QT_TRANSLATE_NOOP(
                               "Texts", "The admin has not opened a site for this month yet."));
    // When both reads have failed, the sites' error is the one reported.
    const ErrorInfo* error = sites.hasError()     ? &sites.error()
                             : entries.hasError() ? &entries.error()
                                                  : nullptr;
    // Only the sites decide whether there is a value: the list can appear while entries are still
    // loading, with cards showing zero entries.
    m_status.set(sites.hasValue(), sites.isLoading() || entries.isLoading(), error);
    emit changed();
}

} // namespace ostrelo
