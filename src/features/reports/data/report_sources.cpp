/*
 * Defines the registry source for the site report printer, created without reading any other
 * source.
 */
#include "features/reports/data/report_sources.h"

namespace ostrelo {

const SourceDef<std::shared_ptr<const SiteReportPrinter>>
    siteReportPrinter(QStringLiteral("siteReportPrinter"), Lifetime::Kept,
                      [](Ref&) { return std::make_shared<const SiteReportPrinter>(); });

} // namespace ostrelo
