#pragma once

#include "core/reactive/error_info.h"
#include "core/reactive/registry.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <qcoro/qcorotask.h>

namespace ostrelo {

// Runs actions for screens and keeps their state: idle, busy, or failed with the error.
// An action never throws to its caller; the result says whether it succeeded.
class Controller : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool busy READ isBusy NOTIFY stateChanged)
    Q_PROPERTY(bool failed READ hasFailed NOTIFY stateChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY stateChanged)
public:
    enum class Status { Idle, Busy, Failed };

    explicit Controller(QObject* parent = nullptr);

    Status status() const { return m_status; }
    bool isBusy() const { return m_status == Status::Busy; }
    bool hasFailed() const { return m_status == Status::Failed; }
    const ErrorInfo& error() const { return m_error; }
    QString errorText() const { return m_error.text; }

    // Marks the controller as no longer in use: running actions still finish, but store
    // nothing. Its source calls this when it is disposed.
    void dispose();
    bool isDisposed() const { return m_disposed; }

    // Sets busy, awaits the action, stores idle or the failure (only while in use) and
    // returns true on success, false on failure.
    QCoro::Task<bool> run(std::function<QCoro::Task<void>()> action);

signals:
    void stateChanged();

private:
    void setState(Status status, ErrorInfo error);

    Status m_status = Status::Idle;
    ErrorInfo m_error;
    bool m_disposed = false;
};

// A source holding a controller; disposing the source disposes the controller, and the
// object itself is deleted from the event loop once nothing refers to it.
template <typename C>
SourceDef<std::shared_ptr<C>> controllerSource(QString name,
                                               std::function<std::shared_ptr<C>(Ref&)> create) {
    return SourceDef<std::shared_ptr<C>>(std::move(name), Lifetime::AutoDispose,
                                         [create = std::move(create)](Ref& ref) {
                                             std::shared_ptr<C> controller = create(ref);
                                             ref.onDispose([controller] { controller->dispose(); });
                                             return controller;
                                         });
}

// Makes a controller owned by a shared pointer that deletes it from the event loop.
template <typename C, typename... Args> std::shared_ptr<C> makeController(Args&&... args) {
    return std::shared_ptr<C>(new C(std::forward<Args>(args)...),
                              [](C* controller) { controller->deleteLater(); });
}

} // namespace ostrelo
