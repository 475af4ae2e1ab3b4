#pragma once

#include "core/reactive/error_info.h"
#include "core/reactive/registry.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <qcoro/qcorotask.h>
#include <tuple>
#include <type_traits>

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

protected:
    // An action that is one repository operation: runs `operation` on `repository` with
    // `args` (converted to the operation's parameter types), discarding what it returns.
    // Actions are written as
    //     QCoro::Task<bool> AuthController::signIn(QString email, QString password) {
    //         return runOn(m_repository, &AuthRepository::signIn, email, password);
    //     }
    // without being coroutines themselves. The repository and the arguments are held by
    // value until the operation ends, and its task is a named local before it is awaited:
    // g++ 12 may destroy a temporary twice when it is created inside a co_await expression.
    template <typename Object, typename Class, typename Result, typename... Params,
              typename... Args>
    QCoro::Task<bool> runOn(std::shared_ptr<Object> repository,
                            QCoro::Task<Result> (Class::*operation)(Params...), Args... args) {
        static_assert(std::is_base_of_v<Class, Object>, "the operation is not one of the object's");
        return run([repository = std::move(repository), operation,
                    values = std::tuple<std::remove_cvref_t<Params>...>(
                        std::move(args)...)]() -> QCoro::Task<void> {
            QCoro::Task<Result> task = std::apply(
                [&](const auto&... value) { return ((*repository).*operation)(value...); }, values);
            co_await std::move(task);
        });
    }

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

// What a view model holds of a controller: the handle that keeps its source alive, and the
// controller itself.
template <typename C> class ControllerHandle {
public:
    ControllerHandle() = default;
    ControllerHandle(Registry& registry, const SourceDef<std::shared_ptr<C>>& source)
        : m_handle(registry.watch(source))
        , m_controller(m_handle.value()) {}

    explicit operator bool() const { return m_controller != nullptr; }
    C* get() const { return m_controller.get(); }
    C* operator->() const { return m_controller.get(); }
    // A shared reference, for a coroutine that must keep the controller while it awaits.
    std::shared_ptr<C> shared() const { return m_controller; }

private:
    SourceHandle<std::shared_ptr<C>> m_handle;
    std::shared_ptr<C> m_controller;
};

// Makes a controller owned by a shared pointer that deletes it from the event loop.
template <typename C, typename... Args> std::shared_ptr<C> makeController(Args&&... args) {
    return std::shared_ptr<C>(new C(std::forward<Args>(args)...),
                              [](C* controller) { controller->deleteLater(); });
}

} // namespace ostrelo
