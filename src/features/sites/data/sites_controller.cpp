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
    // The entries go first: a site is never deleted while entries still point to it.
    return run([repository = m_repository, entries = m_entries, siteId]() -> QCoro::Task<void> {
        QCoro::Task<void> clearing = entries->deleteForSite(siteId);
        co_await std::move(clearing);
        QCoro::Task<void> removing = repository->remove(siteId);
        co_await std::move(removing);
    });
}

} // namespace ostrelo
