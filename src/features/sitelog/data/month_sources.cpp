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

} // namespace ostrelo
