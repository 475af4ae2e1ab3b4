#pragma once

#include "core/reactive/error_info.h"
#include "core/reactive/stream.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <exception>
#include <optional>
#include <qcoro/qcorotask.h>
#include <stdexcept>
#include <type_traits>

namespace ostrelo {

// Runs the event loop until `task` has finished and returns its result or rethrows its
// error. For the command line and tests only: screens never block on a task.
// (QCoro::waitFor of this QCoro version never returns when the task throws.)
template <typename T> T waitForTask(QCoro::Task<T>&& task, int timeoutMs = 30000) {
    std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> result;
    std::exception_ptr error;
    bool done = false;
    auto runner = [&]() -> QCoro::Task<void> {
        try {
            if constexpr (std::is_void_v<T>) {
                co_await std::move(task);
                result.emplace(true);
            } else {
                result.emplace(co_await std::move(task));
            }
        } catch (...) {
            error = std::current_exception();
        }
        done = true;
    };
    auto running = runner();
    QDeadlineTimer deadline(timeoutMs);
    while (!done && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    if (!done)
        throw std::runtime_error("task did not finish in time");
    if (error)
        std::rethrow_exception(error);
    if constexpr (!std::is_void_v<T>)
        return std::move(*result);
}

// Runs the event loop until `stream` delivers its first value and returns it; throws its
// first error as a Failure. For the command line and tests only, like waitForTask.
template <typename T> T waitForFirst(const Stream<T>& stream, int timeoutMs = 30000) {
    std::optional<T> value;
    std::optional<ErrorInfo> error;
    Subscription subscription = stream.listen(
        [&value](const T& v) {
            if (!value)
                value.emplace(v);
        },
        [&error](const ErrorInfo& e) {
            if (!error)
                error.emplace(e);
        });
    QDeadlineTimer deadline(timeoutMs);
    while (!value && !error && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    subscription.cancel();
    if (value)
        return std::move(*value);
    if (error)
        throw Failure(error->text);
    throw std::runtime_error("no value in time");
}

} // namespace ostrelo
