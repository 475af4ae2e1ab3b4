#pragma once

#include <QLoggingCategory>

namespace ostrelo {
// The developer log: failures of sources and a few named background failures. Nothing in it
// is shown to the user. Enable with QT_LOGGING_RULES="ostrelo.dev=true".
Q_DECLARE_LOGGING_CATEGORY(lcDev)
} // namespace ostrelo
