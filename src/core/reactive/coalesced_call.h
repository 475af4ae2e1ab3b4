#pragma once

#include <QObject>
#include <functional>
#include <memory>

namespace ostrelo {

// Runs a call once on the next turn of the event loop, however often it was scheduled before
// then: several sources that change together cause one refresh. Cancelling (or running the
// call directly and cancelling) drops the scheduled run.
class CoalescedCall {
public:
    CoalescedCall(QObject* context, std::function<void()> call)
        : m_context(context)
        , m_call(std::move(call)) {}

    void schedule() {
        if (std::exchange(m_pending, true))
            return;
        QMetaObject::invokeMethod(
            m_context,
            [this] {
                if (std::exchange(m_pending, false))
                    m_call();
            },
            Qt::QueuedConnection);
    }
    void cancel() { m_pending = false; }

private:
    QObject* m_context;
    std::function<void()> m_call;
    bool m_pending = false;
};

} // namespace ostrelo
