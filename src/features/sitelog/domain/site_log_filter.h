#pragma once

#include "features/entries/domain/work_entry.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace ostrelo {

// The filter of the site log: a free search text and one selected person (empty for none).
struct SiteLogFilter {
    QString search;
    QString person;

    // A filter is active when the trimmed search text is not empty or a person is chosen.
    bool isActive() const { return !search.trimmed().isEmpty() || !person.isEmpty(); }
};

// Whether `entry` passes the filter: with a person chosen, one of its shifts must have
// exactly that worker name; then, with a search text, the entry's description, each shift's
// worker name and note, and every custom value (in the map's order), joined by single blanks
// and lower-cased, must contain the trimmed, lower-cased search text.
bool siteLogMatches(const WorkEntry& entry, const SiteLogFilter& filter);

// The people of the filter bar: the distinct worker names of all entries, trimmed, without
// blank ones, in plain character order.
QStringList siteLogPeople(const QList<WorkEntry>& entries);

} // namespace ostrelo
