#pragma once

#include "core/reactive/stream.h"
#include "features/entries/domain/work_entry.h"

#include <qcoro/qcorotask.h>

namespace ostrelo {

class EntriesRepository {
public:
    virtual ~EntriesRepository() = default;

    // Every entry of the company.
    virtual Stream<QList<WorkEntry>> watchAll() = 0;
    virtual Stream<QList<WorkEntry>> watchEntriesForSite(const QString& siteId) = 0;
    // Stores the entry and returns it as stored. `notify` asks the service to announce a new
    // entry; the local backend has nobody to tell.
    virtual QCoro::Task<WorkEntry> save(WorkEntry entry, bool notify = false) = 0;
    virtual QCoro::Task<void> remove(QString id) = 0;
    // Every entry of the site (before the site itself is deleted).
    virtual QCoro::Task<void> deleteForSite(QString siteId) = 0;
    virtual void dispose() = 0;
};

} // namespace ostrelo
