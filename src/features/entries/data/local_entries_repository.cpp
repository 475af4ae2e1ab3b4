/*
 * Keeps work entries in one table that starts from the demo entries and is read and written
 * through the codec of entryRecords. Both watch methods derive from the table's stream, and saving
 * and removing act on that same table.
 */
#include "features/entries/data/local_entries_repository.h"

#include "features/entries/data/demo_entries.h"
#include "features/entries/data/entry_rows.h"

#include <algorithm>

namespace ostrelo {

// The table's initializer already uses m_clock, so m_clock must stay declared before m_table in
// the class.
LocalEntriesRepository::LocalEntriesRepository(std::shared_ptr<const Clock> clock,
                                               const LocalData& data)
    : m_clock(std::move(clock))
    , m_table(data.seed(demoEntries(m_clock->today())), data.store, entryRecords()) {}

Stream<QList<WorkEntry>> LocalEntriesRepository::watchAll() {
    return m_table.watch();
}

Stream<QList<WorkEntry>> LocalEntriesRepository::watchEntriesForSite(const QString& siteId) {
    return m_table.watch().map([siteId](const QList<WorkEntry>& entries) {
        QList<WorkEntry> ofSite;
        for (const WorkEntry& entry : entries)
            if (entry.siteId == siteId)
                ofSite.append(entry);
        // Stable, so entries of the same day keep their order in the table.
        std::stable_sort(ofSite.begin(), ofSite.end(),
                         [](const WorkEntry& a, const WorkEntry& b) { return a.date < b.date; });
        return ofSite;
    });
}

QCoro::Task<WorkEntry> LocalEntriesRepository::save(WorkEntry entry, bool /*notify*/) {
    // The caller gets this stamped copy back, with the same time the table holds.
    WorkEntry stored = entry;
    stored.updatedAt = m_clock->now();
    m_table.upsert([id = stored.id](const WorkEntry& row) { return row.id == id; }, stored);
    co_return stored;
}

QCoro::Task<void> LocalEntriesRepository::remove(QString id) {
    m_table.remove([&id](const WorkEntry& row) { return row.id == id; });
    co_return;
}

QCoro::Task<void> LocalEntriesRepository::deleteForSite(QString siteId) {
    m_table.remove([&siteId](const WorkEntry& row) { return row.siteId == siteId; });
    co_return;
}

void LocalEntriesRepository::dispose() {
    m_table.dispose();
}

} // namespace ostrelo
