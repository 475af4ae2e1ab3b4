/*
 * Keeps the console's state in step with its sources. `attach` takes the clock and the locale,
 * fixes the month and subscribes; a source change schedules a refresh, while a filter or language
 * change runs one at once. `refresh` then rebuilds the greeting, tiles, filtered crews and load
 * status from what the handles hold and ends in one `changed`. It does nothing before `attach`.
 */
#include "features/home/presentation/foreman_console_view_model.h"

#include "core/l10n/texts.h"
#include "core/preferences/preferences_sources.h"
#include "core/utils/formatting.h"
#include "features/auth/data/auth_sources.h"
#include "features/entries/data/entries_sources.h"
#include "features/home/presentation/home_texts.h"
#include "features/sitelog/data/month_sources.h"
#include "features/sitelog/presentation/crew_card.h"
#include "features/sites/data/sites_sources.h"

namespace ostrelo {

ForemanConsoleViewModel::ForemanConsoleViewModel(QObject* parent)
    : ViewModel(parent) {}

ForemanConsoleViewModel::~ForemanConsoleViewModel() = default;

// The month is taken from the clock once, here, and both the subscriptions and `refresh` use it,
// so the label, the summary and the crews speak of the same month.
void ForemanConsoleViewModel::attach(Registry& registry) {
    // Retry reloads the two sources whose loading and errors `refresh` reports to `m_status`. The
    // lambda keeps the registry's address, so the registry has to outlive any retry.
    m_status.setRetry([registry = &registry] {
        registry->invalidate(allSites);
        registry->invalidate(allEntries);
    });
    m_clock = registry.read(appClock);
    m_locale = registry.read(localeController);
    const QDate today = m_clock->today();
    m_month = QDate(today.year(), today.month(), 1);
    // Sources can change in quick succession; they share one scheduled refresh instead of
    // rebuilding the console for each change.
    const auto later = [this] { m_refreshSoon.schedule(); };
    m_user = registry.watch(currentUser);
    m_sites = registry.watch(allSites);
    m_entries = registry.watch(allEntries);
    // The summaries come for a whole year; `refresh` picks this month's out of them.
    m_summaries = registry.watch(monthSummaries(m_month.year()));
    m_crewSource = registry.watch(siteCrews(CrewMonth{m_month.year(), m_month.month()}));
    m_team = registry.watch(myTeam);
    m_pending = registry.watch(pendingTeam);
    m_user.onChange(later);
    m_sites.onChange(later);
    m_entries.onChange(later);
    m_summaries.onChange(later);
    m_crewSource.onChange(later);
    m_team.onChange(later);
    m_pending.onChange(later);
    // A new language changes none of the sources, yet the labels are translated inside `refresh`,
    // so it needs its own trigger.
    connect(m_locale.get(), &LocaleController::languageChanged, this,
            &ForemanConsoleViewModel::refresh);
    refresh();
}

// The same text again is ignored, so a field that writes its value back after `changed` does not
// start another rebuild.
void ForemanConsoleViewModel::setSearch(const QString& search) {
    if (search == m_filter.search)
        return;
    m_filter.search = search;
    refresh();
}

// The choice lasts only if the name is among `m_people`; otherwise the refresh below clears it
// again.
void ForemanConsoleViewModel::setPerson(const QString& person) {
    if (person == m_filter.person)
        return;
    m_filter.person = person;
    refresh();
}

void ForemanConsoleViewModel::clearFilters() {
    m_filter = CrewFilter{};
    refresh();
}

// Steps build on each other: crews first, then the people in them, then the check of the chosen
// person, then the filtered cards and their count.
void ForemanConsoleViewModel::refresh() {
    // A direct call does the work of a scheduled one, so the pending run is dropped.
    m_refreshSoon.cancel();
    // No clock means `attach` has not run. A filter set that early is kept and applies at the
    // first real refresh.
    if (!m_clock)
        return;
    const Texts texts = Texts::current();
    const auto user = m_user.isValid() ? m_user.value() : std::nullopt;
    m_greeting = homeGreeting(user, texts);
    m_isOwner = user && user->isCompanyOwner;
    m_monthLabel = monthYearLabelFor(texts.language(), m_month.year(), m_month.month());

    m_allCrews = m_crewSource.isValid() ? m_crewSource.value() : QList<SiteCrew>{};
    // A month missing from the year's summaries shows as zero hours and entries.
    const MonthSummary summary =
        m_summaries.isValid() ? m_summaries.value().value(m_month.month(), MonthSummary::empty())
                              : MonthSummary::empty();
    const int team = m_team.isValid() ? int(m_team.value().size()) : 0;
    const int pending = m_pending.isValid() ? int(m_pending.value().size()) : 0;
    // The sites tile counts all crews of the month, whatever the filter hides. The requests tile
    // is accented only while someone waits: 0 gives no tone, 2 gives "accent".
    m_tiles = {
        statTile(QStringLiteral("hours"), QStringLiteral("schedule"),
                 texts.text(QT_TRANSLATE_NOOP("Texts", "Hours")),
                 formatHoursMinutes(summary.minutes, texts), QStringLiteral("accent"), true),
        statTile(QStringLiteral("entries"), QStringLiteral("list"),
                 texts.text(QT_TRANSLATE_NOOP("Texts", "Entries")),
                 QString::number(summary.entryCount), {}, true),
        statTile(QStringLiteral("sites"), QStringLiteral("construction"),
                 texts.text(QT_TRANSLATE_NOOP("Texts", "Sites")),
                 QString::number(m_allCrews.size()), {}, true),
        statTile(QStringLiteral("team"), QStringLiteral("groups"),
                 texts.text(QT_TRANSLATE_NOOP("Texts", "My team")), QString::number(team), {},
                 true),
        statTile(QStringLiteral("requests"), QStringLiteral("person_add"),
                 texts.text(QT_TRANSLATE_NOOP("Texts", "Request access")), QString::number(pending),
                 pending > 0 ? QStringLiteral("accent") : QString(), true),
    };

    // A person no crew of the month has any more is not kept chosen.
    m_people = crewPeople(m_allCrews);
    // Must come after `m_people` is rebuilt and before the filter runs, or the cards would be
    // filtered by a name the list no longer offers. An empty crew list clears the choice too.
    if (!m_filter.person.isEmpty() && !m_people.contains(m_filter.person))
        m_filter.person.clear();
    m_crews.clear();
    for (const SiteCrew& crew : std::as_const(m_allCrews))
        if (m_filter.shows(crew))
            m_crews.append(crewCard(crew, texts));
    // The shown count fills %1 and the total %2, so a translation may put them in either order.
    m_countText = texts.text(QT_TRANSLATE_NOOP("Texts", "%1 of %2"))
                      .arg(m_crews.size())
                      .arg(m_allCrews.size());

    const auto sites = asyncValueOf(m_sites);
    const auto entries = asyncValueOf(m_entries);
    // When both fail, the sites' error is the one shown. The pointer borrows from the locals
    // above, so it is handed over while they still exist.
    const ErrorInfo* error = sites.hasError()     ? &sites.error()
                             : entries.hasError() ? &entries.error()
                                                  : nullptr;
    // Content counts as loaded once sites and entries both have a value; one of them loading is
    // enough for the loading state.
    m_status.set(sites.hasValue() && entries.hasValue(), sites.isLoading() || entries.isLoading(),
                 error);
    emit changed();
}

} // namespace ostrelo
