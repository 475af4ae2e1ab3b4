/*
 * Declares the registry entries for sites: the repository, the list of all sites, one site by id
 * and the controller for actions. Readers get `AsyncValue`s, so they must handle more states than
 * a plain value.
 */
#pragma once

#include "core/reactive/async_value.h"
#include "core/reactive/registry.h"
#include "features/sites/data/sites_controller.h"
#include "features/sites/data/sites_repository.h"
#include "features/sites/domain/site.h"

#include <memory>
#include <optional>

namespace ostrelo {

extern const SourceDef<std::shared_ptr<SitesRepository>> sitesRepository;
extern const SourceDef<AsyncValue<QList<Site>>> allSites;
extern const SourceFamily<AsyncValue<std::optional<Site>>, QString> siteStream;
extern const SourceDef<std::shared_ptr<SitesController>> sitesController;

} // namespace ostrelo
