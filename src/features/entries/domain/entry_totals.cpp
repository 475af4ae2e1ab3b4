/*
 * Adds up entry minutes, over a whole list or per site.
 */
#include "features/entries/domain/entry_totals.h"

namespace ostrelo {

int totalMinutesOf(const QList<WorkEntry>& entries) {
    int total = 0;
    for (const WorkEntry& entry : entries)
        total += entry.totalMinutes();
    return total;
}

QHash<QString, int> totalMinutesBySite(const QList<WorkEntry>& entries) {
    // The first access to a site id inserts 0, so adding needs no check for the key.
    QHash<QString, int> bySite;
    for (const WorkEntry& entry : entries)
        bySite[entry.siteId] += entry.totalMinutes();
    return bySite;
}

} // namespace ostrelo
