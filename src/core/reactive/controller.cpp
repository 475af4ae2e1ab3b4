/*
 * Runs an action coroutine and turns its course into the controller's status, catching what it
 * throws and returning success as a bool.
 */
#include "core/reactive/controller.h"

namespace ostrelo {

Controller::Controller(QObject* parent)
    : QObject(parent) {}

void Controller::dispose() {
    m_disposed = true;
}

void Controller::setState(Status status, ErrorInfo error) {
    m_status = status;
    m_error = std::move(error);
    emit stateChanged();
}

QCoro::Task<bool> Controller::run(std::function<QCoro::Task<void>()> action) {
    QPointer<Controller> self(this);
    if (!m_disposed)
        setState(Status::Busy, {});
    ErrorInfo failure;
    try {
        // Called inside the try, so an exception thrown before any task exists also counts as a
        // failure.
        QCoro::Task<void> running = action();
        co_await std::move(running);
    } catch (...) {
        failure = ErrorInfo::fromCurrent();
    }
    // The controller may have been disposed or deleted while the action ran.
    if (self && !self->m_disposed)
        self->setState(failure.isNull() ? Status::Idle : Status::Failed, failure);
    // Reads the local failure, not a member, since the controller may be gone.
    co_return failure.isNull();
}

} // namespace ostrelo
