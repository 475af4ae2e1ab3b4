#pragma once

#include "core/data/service/supabase_client.h"
#include "core/utils/clock.h"
#include "features/entries/data/entries_repository.h"

namespace ostrelo {

// Work entries in the hosted service: `entries` with their `entry_shifts` and
// `entry_photos` rows, the photo files in the bucket `entry-photos`. The entries of a site
// arrive newest first.
class SupabaseEntriesRepository final : public EntriesRepository {
public:
    SupabaseEntriesRepository(std::shared_ptr<SupabaseClient> client,
                              std::shared_ptr<const Clock> clock);

    Stream<QList<WorkEntry>> watchAll() override;
    Stream<QList<WorkEntry>> watchEntriesForSite(const QString& siteId) override;
    // The entry row with its shifts in one transaction (the procedure `save_entry`), then
    // its photos; then, when asked, the service is told of the new entry without waiting for
    // it. A failing entry save changes nothing; a failure in the photos leaves the entry with
    // its shifts stored; saving again repeats every step.
    QCoro::Task<WorkEntry> save(WorkEntry entry, bool notify = false) override;
    // The photo files go before the row; the service removes shifts and photo rows with it.
    QCoro::Task<void> remove(QString id) override;
    QCoro::Task<void> deleteForSite(QString siteId) override;
    void dispose() override {}

    static const QString kPhotoBucket;

private:
    Stream<QList<WorkEntry>> watch(std::optional<QString> siteId);
    QCoro::Task<void> removePhotoFiles(QString entryId);

    std::shared_ptr<SupabaseClient> m_client;
    std::shared_ptr<const Clock> m_clock;
};

} // namespace ostrelo
