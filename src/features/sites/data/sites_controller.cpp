/*
 * Passes a save on to the repository through `runOn`, whose bool is the caller's only result.
 */
#include "features/sites/data/sites_controller.h"

namespace ostrelo {

SitesController::SitesController(std::shared_ptr<SitesRepository> repository)
    : m_repository(std::move(repository)) {}

QCoro::Task<bool> SitesController::save(Site site) {
    return runOn(m_repository, &SitesRepository::save, site);
}

} // namespace ostrelo
