#pragma once

#include "features/entries/domain/work_entry.h"

#include <QHash>

namespace ostrelo {

// Totals over several entries: sums of the entries' minutes, never rounded.
int totalMinutesOf(const QList<WorkEntry>& entries);
// Site id → the minutes of its entries; a site without entries has no key.
QHash<QString, int> totalMinutesBySite(const QList<WorkEntry>& entries);

} // namespace ostrelo
