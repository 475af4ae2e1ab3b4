/*
 * Defines the developer log category and writes a source's failure to it as one warning.
 */
#include "core/observers/source_logger.h"

#include "core/observers/logging.h"

namespace ostrelo {

Q_LOGGING_CATEGORY(lcDev, "ostrelo.dev", QtWarningMsg)

void SourceLogger::didFail(const QString& name, const ErrorInfo& error) {
    const QString source = name.isEmpty() ? QStringLiteral("source") : name;
    // Without noquote, QDebug would quote the strings and escape the line breaks in the stack.
    qCWarning(lcDev).noquote() << source + QStringLiteral(" failed") << '\n'
                               << error.text << '\n'
                               << error.stack;
}

} // namespace ostrelo
