/*
 * Defines the source of the application's clock, a SystemClock handed out as pointer to const, so
 * readers cannot change it.
 */
#include "core/utils/clock.h"

namespace ostrelo {

const SourceDef<std::shared_ptr<const Clock>> appClock(QStringLiteral("appClock"), Lifetime::Kept,
                                                       [](Ref&) -> std::shared_ptr<const Clock> {
                                                           return std::make_shared<SystemClock>();
                                                       });

} // namespace ostrelo
