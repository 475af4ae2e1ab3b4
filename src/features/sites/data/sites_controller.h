#pragma once

#include "core/reactive/controller.h"
#include "features/sites/data/sites_repository.h"
#include "features/sites/domain/site.h"

#include <memory>

namespace ostrelo {

// The site actions of the screens (save from the site menu, delete).
class SitesController : public Controller {
    Q_OBJECT
public:
    explicit SitesController(std::shared_ptr<SitesRepository> repository);

    QCoro::Task<bool> save(Site site);
    QCoro::Task<bool> remove(QString siteId);

private:
    std::shared_ptr<SitesRepository> m_repository;
};

} // namespace ostrelo
