#pragma once

#include "core/reactive/controller.h"
#include "features/sites/data/sites_repository.h"
#include "features/sites/domain/site.h"

#include <memory>

namespace ostrelo {

// The site actions of the screens (save from the site menu). Deleting a site takes its
// entries with it, so it is an action of the entries (`EntriesController::removeSite`).
class SitesController : public Controller {
    Q_OBJECT
public:
    explicit SitesController(std::shared_ptr<SitesRepository> repository);

    QCoro::Task<bool> save(Site site);

private:
    std::shared_ptr<SitesRepository> m_repository;
};

} // namespace ostrelo
