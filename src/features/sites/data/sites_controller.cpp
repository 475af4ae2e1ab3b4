#include "features/sites/data/sites_controller.h"

namespace ostrelo {

SitesController::SitesController(std::shared_ptr<SitesRepository> repository)
    : m_repository(std::move(repository)) {}

// These forward to run() without being coroutines themselves: g++ 12 destroys a temporary
// std::function twice when it is built inside a co_await expression.
QCoro::Task<bool> SitesController::save(Site site) {
    return run([repository = m_repository, site]() -> QCoro::Task<void> {
        co_await repository->save(site);
    });
}

QCoro::Task<bool> SitesController::remove(QString siteId) {
    return run([repository = m_repository, siteId]() -> QCoro::Task<void> {
        co_await repository->remove(siteId);
    });
}

} // namespace ostrelo
