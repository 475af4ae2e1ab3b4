#pragma once

#include "core/print/print_service.h"
#include "core/reactive/registry.h"

#include <memory>

namespace ostrelo {

// The platform's printing (the print dialog on the desktop); tests override it.
extern const SourceDef<std::shared_ptr<PrintService>> printService;

} // namespace ostrelo
