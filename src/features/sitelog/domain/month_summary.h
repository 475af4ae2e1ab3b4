#pragma once

#include "features/entries/domain/work_entry.h"
#include "features/sites/domain/site.h"

#include <QList>
#include <QMap>
#include <QMetaType>

namespace ostrelo {

// What one month of the site log adds up to: its work entries, their minutes and its sites.
struct MonthSummary {
    Q_GADGET
    Q_PROPERTY(int entryCount MEMBER entryCount CONSTANT)
    Q_PROPERTY(int minutes MEMBER minutes CONSTANT)
    Q_PROPERTY(int siteCount MEMBER siteCount CONSTANT)
public:
    int entryCount = 0; // number of work entries
    int minutes = 0;    // their summed totalMinutes, never rounded
    int siteCount = 0;  // number of sites

    // All three at 0.
    static MonthSummary empty() { return MonthSummary{}; }
    bool isEmpty() const { return entryCount == 0 && minutes == 0 && siteCount == 0; }

    friend bool operator==(const MonthSummary&, const MonthSummary&) = default;
};

// Month (1 to 12) → its summary; a month without sites has no key.
using MonthSummaries = QMap<int, MonthSummary>;

// The summaries of the months of `year`: each site of that year counts in its month, and each
// entry of such a site counts under the site's month, whatever the entry's own date. Entries
// of other sites (other years, unknown sites) are not counted.
MonthSummaries summarizeMonths(int year, const QList<Site>& sites, const QList<WorkEntry>& entries);

} // namespace ostrelo

Q_DECLARE_METATYPE(ostrelo::MonthSummary)
