/*
 * Defines the source that supplies printing through a shared DialogPrintService, with the Kept
 * lifetime.
 */
#include "core/print/print_sources.h"

#include "core/print/dialog_print_service.h"

namespace ostrelo {

const SourceDef<std::shared_ptr<PrintService>> printService(
    QStringLiteral("printService"), Lifetime::Kept,
    [](Ref&) -> std::shared_ptr<PrintService> { return std::make_shared<DialogPrintService>(); });

} // namespace ostrelo
