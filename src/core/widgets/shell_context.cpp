/*
 * Defines the shell context source with a recipe that throws instead of returning null, so a
 * forgotten override cannot pass for an empty shell.
 */
#include "core/widgets/shell_context.h"

#include "core/reactive/error_info.h"

namespace ostrelo {

const SourceDef<std::shared_ptr<ShellContext>>
    shellContext(QStringLiteral("shellContext"), Lifetime::Kept,
                 [](Ref&) -> std::shared_ptr<ShellContext> {
                     throw Failure(QStringLiteral("shellContext must be overridden by the "
                                                  "application at start-up"));
                 });

} // namespace ostrelo
