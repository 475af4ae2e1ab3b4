#pragma once

#include "core/reactive/registry.h"

namespace ostrelo {

// The registry's observer: writes "{name} failed" with the error and its stack to the
// developer log whenever a source fails. Nothing else is logged.
class SourceLogger final : public SourceObserver {
public:
    void didFail(const QString& name, const ErrorInfo& error) override;
};

} // namespace ostrelo
