#pragma once

#include "core/reactive/registry.h"
#include "features/sitelog/domain/month_summary.h"

namespace ostrelo {

// The month summaries of a year (month 1–12 → summary; months without sites have no key),
// from the current `allSites` and `allEntries` (each empty while it has no value). Keyed by
// the year; disposed when unwatched. Used by the month overview, the dashboard and the home
// hub.
extern const SourceFamily<MonthSummaries, int> monthSummaries;

} // namespace ostrelo
