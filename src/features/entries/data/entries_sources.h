#pragma once

#include "core/reactive/async_value.h"
#include "core/reactive/registry.h"
#include "features/entries/data/entries_controller.h"
#include "features/entries/data/entries_repository.h"
#include "features/entries/domain/work_entry.h"

#include <memory>

namespace ostrelo {

extern const SourceDef<std::shared_ptr<EntriesRepository>> entriesRepository;
extern const SourceDef<AsyncValue<QList<WorkEntry>>> allEntries;
// A site's entries, in the repository's order.
extern const SourceFamily<AsyncValue<QList<WorkEntry>>, QString> siteEntriesStream;
// The minutes of all of a site's entries; 0 while its entries are not known.
extern const SourceFamily<int, QString> siteTotalMinutes;
extern const SourceDef<std::shared_ptr<EntriesController>> entriesController;

} // namespace ostrelo
