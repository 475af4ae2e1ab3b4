/*
 * Defines the source whose initial value has no store and demonstration rows.
 */
#include "core/data/store/local_data.h"

namespace ostrelo {

const SourceDef<LocalData> localData(QStringLiteral("localData"), Lifetime::Kept,
                                     [](Ref&) { return LocalData{}; });

} // namespace ostrelo
