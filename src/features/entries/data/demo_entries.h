#pragma once

#include "features/entries/domain/work_entry.h"

namespace ostrelo {

// The local backend's entries at start: yesterday on the first demo site with two shifts,
// three days ago on the second with one; every worker is a demo employee, named and linked.
QList<WorkEntry> demoEntries(QDate today);

} // namespace ostrelo
