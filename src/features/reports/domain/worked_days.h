#pragma once

#include "core/utils/period.h"
#include "features/entries/domain/work_entry.h"
#include "features/sites/domain/site.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace ostrelo {

// One shift an employee worked, derived from a work entry.
struct WorkedDay {
    QDate date;
    QString siteId;
    QString siteName; // empty when the site is unknown
    int startMinutes = 0;
    int endMinutes = 0;
    int breakMinutes = 0;
    int workedMinutes = 0; // across midnight when the end is not after the start; never < 0
    QString note;          // the shift's note, or the entry's description when it is blank
    friend bool operator==(const WorkedDay&, const WorkedDay&) = default;
};

// A chosen span of days, both ends included.
struct DateSpan {
    QDate start;
    QDate end;
    friend bool operator==(const DateSpan&, const DateSpan&) = default;
};

// The shifts of one employee in the period (as seen on `today`) or, when given, the span:
// shifts linked to his id, and unlinked shifts under his name (trimmed, ignoring case); a
// shift linked to another employee is never his. Newest date first.
QList<WorkedDay> workedDays(const QString& employeeId, const QString& employeeName,
                            const QList<WorkEntry>& entries, Period period, QDate today,
                            const QList<Site>& sites, const std::optional<DateSpan>& span);

// The figures over a list of worked days.
struct WorkedSummary {
    struct SiteTotal {
        QString siteId;
        QString siteName;
        int minutes = 0;
    };
    int totalMinutes = 0;
    int days = 0;           // distinct dates
    int sites = 0;          // distinct site ids
    int averageMinutes = 0; // per day, to the nearest minute; 0 without days
    int breakMinutes = 0;
    QList<SiteTotal> perSite; // in the order each site first occurs
};

WorkedSummary summarizeWorkedDays(const QList<WorkedDay>& rows);

} // namespace ostrelo
