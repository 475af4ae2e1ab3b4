#pragma once

#include "async_value.h"
#include "registry.h"
#include "site.h"
#include "sites_controller.h"
#include "sites_repository.h"

#include <memory>
#include <optional>

namespace ostrelo {

extern const SourceDef<std::shared_ptr<SitesRepository>> sitesRepository;
extern const SourceDef<AsyncValue<QList<Site>>> allSites;
extern const SourceFamily<AsyncValue<std::optional<Site>>, QString> siteStream;
extern const SourceDef<std::shared_ptr<SitesController>> sitesController;

} // namespace ostrelo
