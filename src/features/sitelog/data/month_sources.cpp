/*
 * Derives the summaries of a year and the crews of a month from the watched lists of sites and
 * entries, so a change in either list computes them again; a list without a value counts as empty.
 */
#include "features/sitelog/data/month_sources.h"

#include "features/entries/data/entries_sources.h"
#include "features/sites/data/sites_sources.h"

namespace ostrelo {

const SourceFamily<MonthSummaries, int>
    monthSummaries(QStringLiteral("monthSummaries"), [](Ref& ref, const int& year) {
        const auto sites = ref.watch(allSites).valueOrNone().value_or(QList<Site>{});
        const auto entries = ref.watch(allEntries).valueOrNone().value_or(QList<WorkEntry>{});
        return summarizeMonths(year, sites, entries);
    });

// Tells the months of siteCrews apart; the month is not padded, so March 2024 gives "2024-3".
QString sourceKey(const CrewMonth& key) {
    return QStringLiteral("%1-%2").arg(key.year).arg(key.month);
}

const SourceFamily<QList<SiteCrew>, CrewMonth>
    siteCrews(QStringLiteral("siteCrews"), [](Ref& ref, const CrewMonth& key) {
        const auto sites = ref.watch(allSites).valueOrNone().value_or(QList<Site>{});
        const auto entries = ref.watch(allEntries).valueOrNone().value_or(QList<WorkEntry>{});
        return crewsOfMonth(key.year, key.month, sites, entries);
    });

} // namespace ostrelo
