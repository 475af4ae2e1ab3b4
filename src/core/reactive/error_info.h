#pragma once

#include <QString>
#include <exception>
#include <stdexcept>

namespace ostrelo {

// An error as it travels through streams, sources and controllers: the exception itself, a
// readable text and the stack at the place the error was raised (or first seen).
struct ErrorInfo {
    std::exception_ptr exception;
    QString text;
    QString stack;

    bool isNull() const { return !exception; }

    // Wraps the exception that is being handled (call inside a catch block).
    static ErrorInfo fromCurrent();
    static ErrorInfo from(std::exception_ptr exception);
    template <typename E> static ErrorInfo make(E error) {
        try {
            throw std::move(error);
        } catch (...) {
            return fromCurrent();
        }
    }

    [[noreturn]] void rethrow() const;
};

// The application's own exception type. It records the stack where it was constructed, so
// that the developer log shows where a failure started rather than where it was caught.
class Failure : public std::runtime_error {
public:
    explicit Failure(const QString& message);
    const QString& message() const { return m_message; }
    const QString& stack() const { return m_stack; }

private:
    QString m_message;
    QString m_stack;
};

// The readable text of any exception: Failure's message, what() of a std::exception, or a
// generic text for anything else.
QString errorText(const std::exception_ptr& exception);

// The current call stack, one frame a line.
QString captureStack(int skipFrames = 1);

} // namespace ostrelo
