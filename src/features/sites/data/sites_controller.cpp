#include "features/sites/data/sites_controller.h"

namespace ostrelo {

SitesController::SitesController(std::shared_ptr<SitesRepository> repository,
                                 std::shared_ptr<EntriesRepository> entries)
    : m_repository(std::move(repository))
    , m_entries(std::move(entries)) {}

QCoro::Task<bool> SitesController::save(Site site) {
    return runOn(m_repository, &SitesRepository::save, site);
}

QCoro::Task<bool> SitesController::remove(QString siteId) {
    return run([repository = m_repository, entries = m_entries, siteId]() -> QCoro::Task<void> {
        co_await entries->deleteForSite(siteId);
        co_await repository->remove(siteId);
    });
}

} // namespace ostrelo
