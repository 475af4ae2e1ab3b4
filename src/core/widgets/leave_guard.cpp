/*
 * Keeps one owner and at most one held request. leave() fills the request; an answer, a change of
 * owner, a release or the owner's destruction empties it, so a request is not carried over to
 * another owner.
 */
#include "core/widgets/leave_guard.h"

namespace ostrelo {

void LeaveGuard::engage(QObject* owner) {
    // Engaging again with the same owner keeps its held request and adds no second destroyed
    // connection.
    if (m_owner == owner)
        return;
    if (m_owner)
        disconnect(m_owner, &QObject::destroyed, this, nullptr);
    m_owner = owner;
    m_pending = {};
    if (owner)
        connect(owner, &QObject::destroyed, this, [this] {
            // QPointer has already cleared m_owner when destroyed is emitted, so only the request
            // is left to drop.
            m_pending = {};
            emit engagedChanged();
        });
    emit engagedChanged();
}

void LeaveGuard::release(QObject* owner) {
    if (!owner || m_owner != owner)
        return;
    disconnect(owner, &QObject::destroyed, this, nullptr);
    m_owner = nullptr;
    m_pending = {};
    emit engagedChanged();
}

void LeaveGuard::leave(std::function<void()> go) {
    if (!go)
        return;
    if (!m_owner) {
        go();
        return;
    }
    m_pending = std::move(go);
    emit leaveRequested(m_owner);
}

void LeaveGuard::proceed() {
    // The request is taken out and the owner let go before go() runs, so a leave() inside it is
    // not held again.
    auto go = std::exchange(m_pending, {});
    if (m_owner) {
        disconnect(m_owner, &QObject::destroyed, this, nullptr);
        m_owner = nullptr;
        emit engagedChanged();
    }
    if (go)
        go();
}

void LeaveGuard::stay() {
    m_pending = {};
}

const SourceDef<std::shared_ptr<LeaveGuard>> leaveGuard(QStringLiteral("leaveGuard"),
                                                        Lifetime::Kept, [](Ref&) {
                                                            return std::make_shared<LeaveGuard>();
                                                        });

} // namespace ostrelo
