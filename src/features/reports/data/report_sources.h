#pragma once

#include "core/reactive/registry.h"
#include "features/reports/domain/site_report.h"

#include <memory>

namespace ostrelo {

// The site report's printer (stateless, one for the application).
extern const SourceDef<std::shared_ptr<const SiteReportPrinter>> siteReportPrinter;

} // namespace ostrelo
