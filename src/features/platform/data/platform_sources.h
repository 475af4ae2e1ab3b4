#pragma once

#include "core/reactive/async_value.h"
#include "core/reactive/registry.h"

#include <QString>

namespace ostrelo {

// The name of the company a platform operator is looking into; empty otherwise. The local
// backend has no platform operators looking anywhere, so it stays empty there.
extern const SourceDef<AsyncValue<QString>> platformViewingCompany;

} // namespace ostrelo
