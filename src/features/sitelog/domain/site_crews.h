#pragma once

#include "features/entries/domain/work_entry.h"
#include "features/sites/domain/site.h"

#include <QDate>
#include <QList>
#include <QStringList>

namespace ostrelo {

// One site's month on the foreman's console: who worked there, how long and how often.
struct SiteCrew {
    Site site;
    QStringList workers; // distinct worker names (trimmed, blank ones skipped), sorted
    int minutes = 0;     // the summed totalMinutes of the site's entries
    int entries = 0;     // the number of the site's entries
    QDate lastDay;       // the latest entry date; invalid without entries

    friend bool operator==(const SiteCrew&, const SiteCrew&) = default;
};

// The sites of `year`/`month` with their crews, from all their entries whatever the entries'
// own dates; the latest worked first (sites without entries last), ties by name.
QList<SiteCrew> crewsOfMonth(int year, int month, const QList<Site>& sites,
                             const QList<WorkEntry>& entries);

// The console's filter: a crew is shown when no person is chosen or the person is in its crew,
// and when the trimmed, lower-cased search text is empty or found in the lower-cased site
// name and worker names joined by blanks.
struct CrewFilter {
    QString search; // as typed
    QString person; // empty: everybody

    bool isActive() const { return !search.trimmed().isEmpty() || !person.isEmpty(); }
    bool shows(const SiteCrew& crew) const;
};

// Every worker name of the crews, once each, sorted.
QStringList crewPeople(const QList<SiteCrew>& crews);

} // namespace ostrelo
