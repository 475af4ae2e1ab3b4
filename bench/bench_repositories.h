/*
 * Serves sites and entries from one InMemoryTable per repository, which the constructor fills. The
 * watch methods hand out that table's stream, mapped to a single site where an id is given. Saving
 * upserts by row id into the same table the streams are taken from, whereas removing and deleting
 * finish at once and leave the rows in place.
 */
#pragma once

// Sites and entries repositories over in-memory tables that start with generated rows, for
// the benchmarks that run the application's screens over large data.
#include "core/data/in_memory_table.h"
#include "features/entries/data/entries_repository.h"
#include "features/sites/data/sites_repository.h"

namespace ostrelo::bench {

// Repositories over tables that start with the generated rows.
class BenchSites final : public SitesRepository {
public:
    explicit BenchSites(QList<Site> rows)
        : m_table(std::move(rows)) {}
    Stream<QList<Site>> watchAll() override { return m_table.watch(); }
    Stream<std::optional<Site>> watchSite(const QString& id) override {
        // The id is captured by value because the mapped stream can outlive the caller's string.
        return m_table.watch().map([id](const QList<Site>& sites) -> std::optional<Site> {
            for (const Site& site : sites)
                if (site.id == id)
                    return site;
            return std::nullopt;
        });
    }
    // Answers empty without looking into the table, so even a stored site is not found.
    QCoro::Task<std::optional<Site>> findByName(QString, int, int) override {
        co_return std::nullopt;
    }
    QCoro::Task<Site> save(Site site) override {
        m_table.upsert([id = site.id](const Site& row) { return row.id == id; }, site);
        co_return site;
    }
    QCoro::Task<void> remove(QString) override { co_return; }
    void dispose() override { m_table.dispose(); }

private:
    InMemoryTable<Site> m_table;
};

class BenchEntries final : public EntriesRepository {
public:
    explicit BenchEntries(QList<WorkEntry> rows)
        : m_table(std::move(rows)) {}
    Stream<QList<WorkEntry>> watchAll() override { return m_table.watch(); }
    Stream<QList<WorkEntry>> watchEntriesForSite(const QString& siteId) override {
        // Keeps the table's order; a site without entries gives an empty list.
        return m_table.watch().map([siteId](const QList<WorkEntry>& entries) {
            QList<WorkEntry> ofSite;
            for (const WorkEntry& entry : entries)
                if (entry.siteId == siteId)
                    ofSite.append(entry);
            return ofSite;
        });
    }
    // The flag is ignored, and the entry comes back exactly as it was passed in.
    QCoro::Task<WorkEntry> save(WorkEntry entry, bool) override {
        m_table.upsert([id = entry.id](const WorkEntry& row) { return row.id == id; }, entry);
        co_return entry;
    }
    QCoro::Task<void> remove(QString) override { co_return; }
    QCoro::Task<void> deleteForSite(QString) override { co_return; }
    void dispose() override { m_table.dispose(); }
    // Stores a changed entry as a save would.
    void store(const WorkEntry& changed) {
        // Does the same upsert as save but is no coroutine, so the caller has no task to await.
        m_table.upsert([&](const WorkEntry& row) { return row.id == changed.id; }, changed);
    }

private:
    InMemoryTable<WorkEntry> m_table;
};

} // namespace ostrelo::bench
