#pragma once

#include "core/reactive/registry.h"
#include "features/sitelog/domain/month_summary.h"
#include "features/sitelog/domain/site_crews.h"

namespace ostrelo {

// The month summaries of a year (month 1–12 → summary; months without sites have no key),
// from the current `allSites` and `allEntries` (each empty while it has no value). Keyed by
// the year; disposed when unwatched. Used by the month overview, the dashboard and the home
// hub.
extern const SourceFamily<MonthSummaries, int> monthSummaries;

// A calendar month as a source key.
struct CrewMonth {
    int year = 0;
    int month = 1;
    friend bool operator==(const CrewMonth&, const CrewMonth&) = default;
};
QString sourceKey(const CrewMonth& key);

// The sites of a month with their crews (`crewsOfMonth`), from the current
// `allSites` and `allEntries` (each empty while it has no value).
extern const SourceFamily<QList<SiteCrew>, CrewMonth> siteCrews;

} // namespace ostrelo
