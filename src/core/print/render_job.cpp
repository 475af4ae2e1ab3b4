/*
 * Runs layout and painting on a single print thread and brings the results back to the job's own
 * thread. The worker posts each page to pageDone() and finally the outcome to end(), which emits
 * the closing signal. Cancelling sets a shared atomic flag that the worker checks; the other state
 * is changed only on the job's thread and needs no lock.
 */
#include "core/print/render_job.h"

#include "core/print/print_fonts.h"

#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <exception>

namespace ostrelo {

namespace {
// Print work runs one job at a time, beside (not in) the pool of the image preparation.
QThreadPool& printPool() {
    static QThreadPool* pool = [] {
        auto* p = new QThreadPool;
        p->setMaxThreadCount(1);
        p->setObjectName(QStringLiteral("print"));
        return p;
    }();
    return *pool;
}
} // namespace

RenderJob::RenderJob(QObject* parent)
    : QObject(parent) {}

RenderJob::~RenderJob() {
    // The flag is set first to keep the wait short. The wait is needed because the worker posts
    // its calls to this object.
    m_cancel->store(true);
    m_future.waitForFinished();
}

void RenderJob::start(std::function<PageDocument()> compose, Paint paint) {
    if (m_started)
        return;
    // Stays set after the end, unlike m_running, so a second start is ignored.
    m_started = true;
    m_running = true;
    emit runningChanged();
    // The fonts are registered here, on the user-interface thread; the worker only uses them.
    printFonts();
    const std::shared_ptr<std::atomic_bool> cancel = m_cancel;
    m_future = QtConcurrent::run(&printPool(), [this, cancel, compose = std::move(compose),
                                                paint = std::move(paint)] {
        std::optional<QByteArray> result;
        QString error;
        try {
            const LaidOutDocument laidOut = layOut(compose(), cancel.get());
            // A cancelled layout may be incomplete, so it is not painted.
            if (!cancel->load()) {
                RenderControl control;
                control.cancel = cancel.get();
                control.onPage = [this](int done, int total) {
                    QMetaObject::invokeMethod(
                        this, [this, done, total] { pageDone(done, total); }, Qt::QueuedConnection);
                };
                result = paint(laidOut, control);
            }
        } catch (const std::exception& e) {
            // An exception leaving the worker would skip the call to end(), and the job would stay
            // running.
            error = QString::fromUtf8(e.what());
        } catch (...) {
            error = QStringLiteral("printing failed");
        }
        // Posted last on each path, so it arrives after the page reports.
        QMetaObject::invokeMethod(
            this, [this, result = std::move(result), error] { end(result, error); },
            Qt::QueuedConnection);
    });
}

void RenderJob::startPdf(std::function<PageDocument()> compose) {
    start(std::move(compose), [](const LaidOutDocument& document, const RenderControl& control) {
        return writePdf(document, control);
    });
}

void RenderJob::cancel() {
    if (m_running)
        m_cancel->store(true);
}

void RenderJob::pageDone(int done, int total) {
    if (!m_running)
        return;
    m_pagesDone = done;
    m_pageCount = total;
    emit progressChanged();
}

void RenderJob::end(std::optional<QByteArray> result, const QString& error) {
    m_running = false;
    emit runningChanged();
    // Cancelling wins over any outcome: a PDF completed just before the flag was seen is not
    // delivered.
    if (m_cancel->load())
        emit cancelled();
    else if (!error.isEmpty())
        emit failed(error);
    else if (!result)
        emit failed(QStringLiteral("printing failed"));
    else
        emit finished(*result);
    // A job without a parent has no owner to delete it; deleteLater() waits until this call has
    // returned.
    if (!parent())
        deleteLater();
}

} // namespace ostrelo
