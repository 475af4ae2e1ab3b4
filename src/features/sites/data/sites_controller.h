#pragma once

#include "core/reactive/controller.h"
#include "features/entries/data/entries_repository.h"
#include "features/sites/data/sites_repository.h"
#include "features/sites/domain/site.h"

#include <memory>

namespace ostrelo {

// The site actions of the screens (save from the site menu, delete).
class SitesController : public Controller {
    Q_OBJECT
public:
    SitesController(std::shared_ptr<SitesRepository> repository,
                    std::shared_ptr<EntriesRepository> entries);

    QCoro::Task<bool> save(Site site);
    // Deletes every entry of the site first, then the site.
    QCoro::Task<bool> remove(QString siteId);

private:
    std::shared_ptr<SitesRepository> m_repository;
    std::shared_ptr<EntriesRepository> m_entries;
};

} // namespace ostrelo
