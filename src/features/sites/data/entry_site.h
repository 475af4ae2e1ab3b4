#pragma once

#include "features/sites/data/sites_repository.h"
#include "features/sites/domain/site.h"

#include <optional>
#include <qcoro/qcorotask.h>

namespace ostrelo {

// What the entry editor knows when it saves: the typed site name, its month, the site it was
// opened on (that site's current value, if it still exists) and whether the user may manage
// sites.
struct EntrySiteRequest {
    QString typedName;
    int year = 0;
    int month = 0;
    std::optional<Site> openedSite;
    bool canManageSites = false;
};

// Finds or creates the site an entry is saved under:
// - opened on a site: a worker keeps it unchanged; a name equal ignoring case keeps it;
//   another name renames it;
// - otherwise the month's site of that name, or a new site with a new id.
QCoro::Task<Site> resolveEntrySite(std::shared_ptr<SitesRepository> repository,
                                   EntrySiteRequest request);

} // namespace ostrelo
