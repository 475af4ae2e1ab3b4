/*
 * Groups work entries by site and lists the sites of one month or of all months. siteActivities()
 * runs first: its crew names are what monthSiteList() searches besides the site names, so with an
 * empty map the search finds site names only. An entry belongs to its site whatever its own date
 * is. crewInitials() stands alone and only turns a name into letters.
 */
#include "features/sitelog/domain/month_site_list.h"

#include <algorithm>
#include <vector>

namespace ostrelo {

QHash<QString, SiteActivity> siteActivities(const QList<WorkEntry>& entries,
                                            const QSet<QString>* onlySites) {
    // One pass groups the entries by site, keeping the order in which they came.
    QHash<QString, std::vector<const WorkEntry*>> bySite;
    for (const WorkEntry& entry : entries) {
        if (onlySites && !onlySites->contains(entry.siteId))
            continue;
        // The groups hold pointers into `entries`, which stays unchanged until this function
        // returns; none of them reach the result.
        bySite[entry.siteId].push_back(&entry);
    }
    QHash<QString, SiteActivity> activities;
    activities.reserve(bySite.size());
    for (auto it = bySite.begin(); it != bySite.end(); ++it) {
        const auto& group = it.value();
        SiteActivity activity;
        QSet<QString> seen;
        for (const WorkEntry* entry : group) {
            ++activity.entryCount;
            activity.minutes += entry->totalMinutes();
            // The latest date wins whatever the order of the entries. An invalid date is ignored
            // here, though its entry still counts and adds its minutes.
            if (entry->date.isValid() &&
                (!activity.lastWorked.isValid() || entry->date > activity.lastWorked))
                activity.lastWorked = entry->date;
            for (const WorkerShift& shift : entry->shifts) {
                const QString name = shift.workerName.trimmed();
                if (name.isEmpty() || seen.contains(name))
                    continue;
                seen.insert(name);
                activity.crew.append(name);
            }
        }
        activities.insert(it.key(), std::move(activity));
    }
    return activities;
}

namespace {

bool matchesSearch(const Site& site, const QString& needle,
                   const QHash<QString, SiteActivity>& activities) {
    if (site.name.toLower().contains(needle))
        return true;
    const auto activity = activities.constFind(site.id);
    if (activity == activities.cend())
        return false;
    return std::any_of(activity->crew.cbegin(), activity->crew.cend(),
                       [&needle](const QString& name) { return name.toLower().contains(needle); });
}

} // namespace

QList<Site> monthSiteList(const QList<Site>& sites, const MonthSiteQuery& query,
                          const QHash<QString, SiteActivity>& activities) {
    const QString needle = query.search.trimmed().toLower();
    QList<Site> listed;
    for (const Site& site : sites) {
        if (!query.allMonths && (site.year != query.year || site.month != query.month))
            continue;
        if (!needle.isEmpty() && !matchesSearch(site, needle, activities))
            continue;
        listed.append(site);
    }
    std::stable_sort(listed.begin(), listed.end(), [](const Site& a, const Site& b) {
        // Year and month become one running number: January 2027 is 24325 and December 2026 is
        // 24324, so January 2027 is listed first.
        return a.year * 12 + a.month > b.year * 12 + b.month;
    });
    return listed;
}

QString crewInitials(const QString& name) {
    // simplified() trims and turns each run of whitespace into one blank, so a tab between two
    // names also splits them.
    const QStringList words = name.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return QStringLiteral("?");
    QString initials;
    for (const QString& word : words.mid(0, 2)) {
        // One character, both halves of a surrogate pair when it is one.
        const int length = word.size() > 1 && word.at(0).isHighSurrogate() ? 2 : 1;
        initials += word.left(length);
    }
    return initials.toUpper();
}

} // namespace ostrelo
