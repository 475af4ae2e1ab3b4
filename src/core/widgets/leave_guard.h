#pragma once

#include "core/reactive/registry.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

namespace ostrelo {

// Holds navigation back while a screen has unsaved work. A screen engages the guard while it
// is dirty; every navigation through the screens and the shell then asks first: the guard
// keeps the request and tells its owner (leaveRequested), which asks the user and answers with
// proceed() (the kept navigation is carried out and the guard let go) or stay(). A guard whose
// owner is destroyed no longer holds anything. Redirects of the router are never held.
class LeaveGuard : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Makes `owner` the one that is asked (replacing any other); release() lets go, but only
    // for the owner that engaged it.
    void engage(QObject* owner);
    void release(QObject* owner);
    bool isEngaged() const { return !m_owner.isNull(); }
    QObject* owner() const { return m_owner; }

    // Carries out `go` at once while nobody holds the guard; otherwise keeps it (replacing an
    // earlier kept request) and emits leaveRequested.
    void leave(std::function<void()> go);
    bool hasPendingLeave() const { return bool(m_pending); }
    // The owner's answers to leaveRequested.
    void proceed();
    void stay();

signals:
    void leaveRequested(QObject* owner);
    void engagedChanged();

private:
    QPointer<QObject> m_owner;
    std::function<void()> m_pending;
};

// The application's one guard.
extern const SourceDef<std::shared_ptr<LeaveGuard>> leaveGuard;

} // namespace ostrelo
