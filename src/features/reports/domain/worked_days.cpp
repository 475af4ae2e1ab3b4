/*
 * Picks one employee's shifts out of the work entries and adds them up. workedDays makes a flat
 * row per matching shift, so two shifts on one date give two rows. summarizeWorkedDays goes
 * through such rows once, and its site order follows theirs: with rows from workedDays, the site
 * worked most recently comes first.
 */
#include "features/reports/domain/worked_days.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <cmath>

namespace ostrelo {

QList<WorkedDay> workedDays(const QString& employeeId, const QString& employeeName,
                            const QList<WorkEntry>& entries, Period period, QDate today,
                            const QList<Site>& sites, const std::optional<DateSpan>& span) {
    const QString nameKey = employeeName.trimmed().toLower();
    QHash<QString, QString> siteNames;
    for (const Site& site : sites)
        siteNames.insert(site.id, site.name);

    QList<WorkedDay> rows;
    for (const WorkEntry& entry : entries) {
        // A span replaces the period entirely; `today` matters just for the period.
        const bool kept = span ? entry.date >= span->start && entry.date <= span->end
                               : periodContains(period, entry.date, today);
        if (!kept)
            continue;
        for (const WorkerShift& shift : entry.shifts) {
            // A link decides alone, whatever name the shift carries; the name counts just for
            // unlinked shifts. An empty id or a blank name matches nothing, so unlinked shifts
            // without a name are not picked up.
            const bool his =
                shift.employeeId
                    ? !employeeId.isEmpty() && *shift.employeeId == employeeId
                    : !nameKey.isEmpty() && shift.workerName.trimmed().toLower() == nameKey;
            if (!his)
                continue;
            WorkedDay day;
            day.date = entry.date;
            day.siteId = entry.siteId;
            day.siteName = siteNames.value(entry.siteId);
            day.startMinutes = shift.startMinutes;
            day.endMinutes = shift.endMinutes;
            day.breakMinutes = shift.breakMinutes;
            day.workedMinutes = shift.minutes();
            day.note = shift.note.trimmed().isEmpty() ? entry.description : shift.note;
            rows << day;
        }
    }
    // Stable, so shifts of the same date stay in the order of the entries and of the shifts within
    // them.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const WorkedDay& a, const WorkedDay& b) { return a.date > b.date; });
    return rows;
}

WorkedSummary summarizeWorkedDays(const QList<WorkedDay>& rows) {
    WorkedSummary summary;
    QSet<QDate> dates;
    QHash<QString, qsizetype> siteIndex;
    for (const WorkedDay& row : rows) {
        summary.totalMinutes += row.workedMinutes;
        summary.breakMinutes += row.breakMinutes;
        dates.insert(row.date);
        auto found = siteIndex.constFind(row.siteId);
        if (found == siteIndex.constEnd()) {
            // The size before the append is the index the new site gets: 0 for the first, 1 for
            // the second. Sites are told apart by id, so two unknown ones stay separate although
            // both names are empty.
            found = siteIndex.insert(row.siteId, summary.perSite.size());
            summary.perSite << WorkedSummary::SiteTotal{row.siteId, row.siteName, 0};
        }
        summary.perSite[*found].minutes += row.workedMinutes;
    }
    summary.days = int(dates.size());
    summary.sites = int(summary.perSite.size());
    // Divides by dates, not shifts: 1001 minutes over two dates are 500.5 and round to 501.
    summary.averageMinutes =
        summary.days > 0 ? int(std::lround(double(summary.totalMinutes) / summary.days)) : 0;
    return summary;
}

} // namespace ostrelo
