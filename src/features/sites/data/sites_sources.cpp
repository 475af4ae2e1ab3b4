/*
 * Registers the sites feature's sources. The repository source holds two factories, one building
 * on the local store and clock, the other on the hosted service's client. The streams and the
 * controller reach the repository only through `sitesRepository`, so they work unchanged with
 * either implementation.
 */
#include "features/sites/data/sites_sources.h"

#include "core/data/repository_source.h"
#include "core/data/store/local_data.h"
#include "core/utils/clock.h"
#include "features/sites/data/local_sites_repository.h"
#include "features/sites/data/supabase_sites_repository.h"

namespace ostrelo {

const SourceDef<std::shared_ptr<SitesRepository>> sitesRepository =
    repositorySource<SitesRepository>(
        QStringLiteral("sitesRepository"),
        [](Ref& ref) {
            return std::make_shared<LocalSitesRepository>(*ref.watch(appClock),
                                                          ref.watch(localData));
        },
        [](Ref& ref) {
            return std::make_shared<SupabaseSitesRepository>(ref.watch(supabaseClient));
        });

const SourceDef<AsyncValue<QList<Site>>> allSites =
    streamSource<QList<Site>>(QStringLiteral("allSites"), Lifetime::AutoDispose,
                              [](Ref& ref) { return ref.watch(sitesRepository)->watchAll(); });

// Keyed by site id, so watchers of different sites get separate streams; an id without a site
// yields an empty optional, not an error.
const SourceFamily<AsyncValue<std::optional<Site>>, QString> siteStream =
    streamFamily<std::optional<Site>, QString>(
        QStringLiteral("siteStream"), [](Ref& ref, const QString& siteId) {
            return ref.watch(sitesRepository)->watchSite(siteId);
        });

const SourceDef<std::shared_ptr<SitesController>> sitesController =
    controllerSource<SitesController>(QStringLiteral("sitesController"), [](Ref& ref) {
        return makeController<SitesController>(ref.watch(sitesRepository));
    });

} // namespace ostrelo
