#pragma once

#include "core/reactive/controller.h"
#include "features/entries/data/entries_repository.h"
#include "features/entries/domain/work_entry.h"
#include "features/sites/data/sites_repository.h"

#include <functional>
#include <memory>
#include <optional>

namespace ostrelo {

// The entry actions of the screens: delete, duplicate onto another day, and delete a site
// with its entries (where sites and entries meet, so it lives with the entries).
class EntriesController : public Controller {
    Q_OBJECT
public:
    // `authorName` gives the name a duplicate is authored under at the moment it is made.
    EntriesController(std::shared_ptr<EntriesRepository> repository,
                      std::shared_ptr<SitesRepository> sites, std::function<QString()> authorName);

    QCoro::Task<bool> remove(QString entryId);
    // Deletes every entry of the site first, then the site; when deleting the entries fails
    // the site stays.
    QCoro::Task<bool> removeSite(QString siteId);
    // Stores `entry.duplicateFor(day, author)` (without notification); gives the stored
    // entry, or nothing when saving failed (the state then holds the failure).
    QCoro::Task<std::optional<WorkEntry>> duplicate(WorkEntry entry, QDate day);

    // The author of a duplicate: the trimmed device or account identity when it is not
    // empty, else the signed-in user's full name, else nobody.
    static QString authorFor(const QString& identityName, const QString& userFullName);

private:
    std::shared_ptr<EntriesRepository> m_repository;
    std::shared_ptr<SitesRepository> m_sites;
    std::function<QString()> m_authorName;
};

} // namespace ostrelo
