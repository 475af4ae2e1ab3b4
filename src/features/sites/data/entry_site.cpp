#include "features/sites/data/entry_site.h"

#include "core/data/ids.h"

namespace ostrelo {

// Awaited tasks and their arguments are named locals: g++ 12 may destroy a temporary that is
// created inside a co_await expression twice.
QCoro::Task<Site> resolveEntrySite(std::shared_ptr<SitesRepository> repository,
                                   EntrySiteRequest request) {
    const QString name = request.typedName.trimmed();
    if (request.openedSite) {
        const Site site = *request.openedSite;
        if (!request.canManageSites)
            co_return site; // a worker cannot rename a site by typing
        if (site.name.compare(name, Qt::CaseInsensitive) == 0)
            co_return site;
        const Site renamed = site.copyWith(name);
        QCoro::Task<Site> saving = repository->save(renamed);
        const Site saved = co_await std::move(saving);
        co_return saved;
    }
    QCoro::Task<std::optional<Site>> finding =
        repository->findByName(name, request.year, request.month);
    const std::optional<Site> found = co_await std::move(finding);
    if (found)
        co_return *found;
    const Site created{newId(), name, request.year, request.month};
    QCoro::Task<Site> saving = repository->save(created);
    const Site saved = co_await std::move(saving);
    co_return saved;
}

} // namespace ostrelo
