/*
 * Builds the crew list of one month and filters it. crewsOfMonth() collects the ids of the month's
 * sites, has siteActivities() total the entries of just those sites, and joins the totals back to
 * the sites. The worker lists it fills are what CrewFilter::shows() and crewPeople() read, so a
 * name taken from crewPeople() matches as a person without further trimming.
 */
#include "features/sitelog/domain/site_crews.h"

#include "features/sitelog/domain/month_site_list.h"

#include <QSet>
#include <algorithm>

namespace ostrelo {

QList<SiteCrew> crewsOfMonth(int year, int month, const QList<Site>& sites,
                             const QList<WorkEntry>& entries) {
    QSet<QString> ofMonth;
    for (const Site& site : sites)
        if (site.year == year && site.month == month)
            ofMonth.insert(site.id);
    const auto activities = siteActivities(entries, &ofMonth);

    QList<SiteCrew> crews;
    crews.reserve(ofMonth.size());
    for (const Site& site : sites) {
        if (site.year != year || site.month != month)
            continue;
        // A site without entries keeps these blanks: no workers, zero totals and an invalid last
        // day.
        SiteCrew crew{site, {}, 0, 0, {}};
        if (const auto found = activities.constFind(site.id); found != activities.cend()) {
            crew.workers = found->crew;
            crew.workers.sort();
            crew.minutes = found->minutes;
            crew.entries = found->entryCount;
            crew.lastDay = found->lastWorked;
        }
        crews.append(std::move(crew));
    }
    // An invalid date sorts before every valid one, so sites without entries come last.
    std::stable_sort(crews.begin(), crews.end(), [](const SiteCrew& a, const SiteCrew& b) {
        // With one invalid date, the valid one goes first whichever side it is on, which keeps the
        // order strict as the sort requires. Two invalid dates are equal and go on to the names.
        if (a.lastDay != b.lastDay)
            return a.lastDay.isValid() && (!b.lastDay.isValid() || a.lastDay > b.lastDay);
        return a.site.name < b.site.name;
    });
    return crews;
}

bool CrewFilter::shows(const SiteCrew& crew) const {
    // The person must equal a whole name, while the search below matches any part of the text.
    if (!person.isEmpty() && !crew.workers.contains(person))
        return false;
    const QString needle = search.trimmed().toLower();
    if (needle.isEmpty())
        return true;
    const QString haystack =
        (crew.site.name + QLatin1Char(' ') + crew.workers.join(QLatin1Char(' '))).toLower();
    return haystack.contains(needle);
}

QStringList crewPeople(const QList<SiteCrew>& crews) {
    QSet<QString> seen;
    QStringList people;
    for (const SiteCrew& crew : crews)
        for (const QString& name : crew.workers)
            if (!seen.contains(name)) {
                seen.insert(name);
                people.append(name);
            }
    people.sort();
    return people;
}

} // namespace ostrelo
