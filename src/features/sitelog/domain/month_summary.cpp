#include "features/sitelog/domain/month_summary.h"

#include <QHash>
#include <array>

namespace ostrelo {

MonthSummaries summarizeMonths(int year, const QList<Site>& sites,
                               const QList<WorkEntry>& entries) {
    // 1. Every site of the year → its month; 2. count the sites.
    QHash<QString, int> monthOfSite;
    monthOfSite.reserve(sites.size());
    std::array<MonthSummary, 12> months{};
    std::array<bool, 12> hasSite{};
    for (const Site& site : sites) {
        if (site.year != year || site.month < 1 || site.month > 12)
            continue;
        monthOfSite.insert(site.id, site.month);
        ++months[site.month - 1].siteCount;
        hasSite[site.month - 1] = true;
    }
    // 3. Entries of those sites, under the site's month.
    if (!monthOfSite.isEmpty()) {
        for (const WorkEntry& entry : entries) {
            const auto it = monthOfSite.constFind(entry.siteId);
            if (it == monthOfSite.cend())
                continue;
            MonthSummary& summary = months[*it - 1];
            ++summary.entryCount;
            summary.minutes += entry.totalMinutes();
        }
    }
    // 4. Months without sites have no key.
    MonthSummaries result;
    for (int month = 1; month <= 12; ++month)
        if (hasSite[month - 1])
            result.insert(month, months[month - 1]);
    return result;
}

} // namespace ostrelo
