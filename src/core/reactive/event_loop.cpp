#include "core/reactive/event_loop.h"

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QThread>

namespace ostrelo {

namespace {
// A receiver living in the calling thread; queued calls to it run in FIFO order.
QObject* receiverForThisThread() {
    thread_local QPointer<QObject> receiver;
    if (!receiver) {
        receiver = new QObject;
        // Deleted with the thread (or with the application for the main thread).
        if (QThread* thread = QThread::currentThread())
            QObject::connect(thread, &QThread::finished, receiver.data(), &QObject::deleteLater);
        if (auto* app = QCoreApplication::instance();
            app && app->thread() == QThread::currentThread())
            receiver->setParent(app);
    }
    return receiver;
}
} // namespace

void postToEventLoop(std::function<void()> task) {
    QMetaObject::invokeMethod(receiverForThisThread(), std::move(task), Qt::QueuedConnection);
}

} // namespace ostrelo
