/*
 * Decides entry by entry what the site log shows and gathers the names its filter bar offers.
 * siteLogMatches() checks the chosen person first and the search text after that, so an entry must
 * pass both; a blank filter lets every entry through.
 */
#include "features/sitelog/domain/site_log_filter.h"

#include <QSet>
#include <algorithm>

namespace ostrelo {

bool siteLogMatches(const WorkEntry& entry, const SiteLogFilter& filter) {
    if (!filter.person.isEmpty()) {
        const bool worked =
            std::any_of(entry.shifts.cbegin(), entry.shifts.cend(), [&](const WorkerShift& shift) {
                return shift.workerName == filter.person;
            });
        if (!worked)
            return false;
    }
    const QString needle = filter.search.trimmed().toLower();
    if (needle.isEmpty())
        return true;
    QStringList parts;
    // One part for the description, two for each shift and one for each custom value: 2 shifts and
    // 3 values make 1 + 4 + 3 = 8.
    parts.reserve(1 + 2 * entry.shifts.size() + entry.customValues.size());
    parts << entry.description;
    for (const WorkerShift& shift : entry.shifts)
        parts << shift.workerName << shift.note;
    for (auto it = entry.customValues.cbegin(); it != entry.customValues.cend(); ++it)
        parts << it.value();
    // Joined, the parts form one text, so a search can run from the end of one part into the next.
    return parts.join(QLatin1Char(' ')).toLower().contains(needle);
}

QStringList siteLogPeople(const QList<WorkEntry>& entries) {
    QSet<QString> seen;
    QStringList people;
    for (const WorkEntry& entry : entries)
        for (const WorkerShift& shift : entry.shifts) {
            const QString name = shift.workerName.trimmed();
            if (!name.isEmpty() && !seen.contains(name)) {
                seen.insert(name);
                people << name;
            }
        }
    std::sort(people.begin(), people.end()); // plain character (UTF-16 code unit) order
    return people;
}

} // namespace ostrelo
