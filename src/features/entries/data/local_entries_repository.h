#pragma once

#include "core/data/in_memory_table.h"
#include "core/data/store/local_data.h"
#include "core/utils/clock.h"
#include "features/entries/data/entries_repository.h"

#include <memory>

namespace ostrelo {

// Work entries in memory (and in the local store when there is one), starting with the demo
// entries around the clock's today. A site's entries come oldest first.
class LocalEntriesRepository final : public EntriesRepository {
public:
    explicit LocalEntriesRepository(std::shared_ptr<const Clock> clock, const LocalData& data = {});

    Stream<QList<WorkEntry>> watchAll() override;
    Stream<QList<WorkEntry>> watchEntriesForSite(const QString& siteId) override;
    // Stamps `updatedAt` with the clock's now.
    QCoro::Task<WorkEntry> save(WorkEntry entry, bool notify = false) override;
    QCoro::Task<void> remove(QString id) override;
    QCoro::Task<void> deleteForSite(QString siteId) override;
    void dispose() override;

private:
    std::shared_ptr<const Clock> m_clock;
    InMemoryTable<WorkEntry> m_table;
};

} // namespace ostrelo
