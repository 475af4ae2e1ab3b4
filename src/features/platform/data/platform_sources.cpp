/*
 * Provides a kept source whose stream is made from a single empty string, without consulting other
 * sources.
 */
#include "features/platform/data/platform_sources.h"

namespace ostrelo {

const SourceDef<AsyncValue<QString>> platformViewingCompany =
    streamSource<QString>(QStringLiteral("platformViewingCompany"), Lifetime::Kept,
                          [](Ref&) { return Stream<QString>::single(QString()); });

} // namespace ostrelo
