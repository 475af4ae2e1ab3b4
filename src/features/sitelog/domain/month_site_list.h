#pragma once

#include "features/entries/domain/work_entry.h"
#include "features/sites/domain/site.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QSet>
#include <QStringList>
#include <optional>

namespace ostrelo {

// What a site's work entries say about it on the month overview.
struct SiteActivity {
    // The distinct worker names (trimmed, blank ones skipped) in order of first appearance,
    // the entries taken in the order they were delivered (the hosted service delivers the
    // newest first).
    QStringList crew;
    QDate lastWorked; // the latest entry date; invalid without entries
    int entryCount = 0;
    int minutes = 0; // the sum of the entries' totalMinutes

    friend bool operator==(const SiteActivity&, const SiteActivity&) = default;
};

// Site id → its activity, from all entries in one pass; a site without entries has no key.
// With `onlySites`, entries of other sites are skipped.
QHash<QString, SiteActivity> siteActivities(const QList<WorkEntry>& entries,
                                            const QSet<QString>* onlySites = nullptr);

// What the month overview lists.
struct MonthSiteQuery {
    bool allMonths = false;
    int year = 0;
    int month = 0;
    QString search; // as typed
};

// The month overview's list: the sites of the selected month (all of them with `allMonths`);
// when the trimmed, lower-cased search text is not empty, those whose lower-cased name
// contains it, or the lower-cased name of one of their crew (`activities`); sorted by the
// sites' month, newest first, sites of one month in the order given (stable).
QList<Site> monthSiteList(const QList<Site>& sites, const MonthSiteQuery& query,
                          const QHash<QString, SiteActivity>& activities = {});

// The letters of a crew bubble: the first letters of the first two words of the name, in
// capitals ("Lena Brandt" → "LB", "milan" → "M"); "?" for a blank name.
QString crewInitials(const QString& name);

} // namespace ostrelo
