/*
 * Turns exceptions into a readable text plus a stack trace, taking the stack a Failure recorded at
 * construction or, for other types, capturing one where the exception is wrapped.
 */
#include "core/reactive/error_info.h"

#include <QStringList>
#include <execinfo.h>

namespace ostrelo {

QString captureStack(int skipFrames) {
    constexpr int maxFrames = 48;
    void* frames[maxFrames];
    const int count = ::backtrace(frames, maxFrames);
    // Null when memory runs out; the raw addresses are then listed in hex instead.
    char** symbols = ::backtrace_symbols(frames, count);
    QStringList lines;
    // Frame 0 is this function, hence the + 1: with skipFrames = 1 the list starts at frame 2, the
    // caller's caller.
    for (int i = skipFrames + 1; i < count; ++i)
        lines << (symbols ? QString::fromLocal8Bit(symbols[i])
                          : QStringLiteral("0x%1").arg(quintptr(frames[i]), 0, 16));
    ::free(symbols);
    return lines.join(QLatin1Char('\n'));
}

Failure::Failure(const QString& message)
    : std::runtime_error(message.toStdString())
    , m_message(message)
    , m_stack(captureStack(1)) {}

QString errorText(const std::exception_ptr& exception) {
    if (!exception)
        return {};
    try {
        std::rethrow_exception(exception);
    } catch (const Failure& failure) {
        return failure.message();
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
        return QStringLiteral("Unknown error");
    }
}

ErrorInfo ErrorInfo::from(std::exception_ptr exception) {
    ErrorInfo info;
    info.exception = exception;
    info.text = errorText(exception);
    try {
        std::rethrow_exception(exception);
    } catch (const Failure& failure) {
        info.stack = failure.stack();
    } catch (...) {
        // Skips from() and fromCurrent() as well, so the trace begins at the code handling the
        // exception.
        info.stack = captureStack(2);
    }
    return info;
}

ErrorInfo ErrorInfo::fromCurrent() {
    return from(std::current_exception());
}

void ErrorInfo::rethrow() const {
    if (exception)
        std::rethrow_exception(exception);
    // With no exception stored, only the text carries over; the new Failure records its own stack
    // here.
    throw Failure(text.isEmpty() ? QStringLiteral("Unknown error") : text);
}

} // namespace ostrelo
