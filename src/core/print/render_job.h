#pragma once

#include "core/print/page_layout.h"
#include "core/print/page_painter.h"

#include <QByteArray>
#include <QFuture>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

namespace ostrelo {

// Long print work off the user-interface thread: lays a document out and paints its pages on
// a worker thread, reports each page, and stops when cancelled.
//
// QML sees: `running`, `pagesDone`, `pageCount`, `progress` (0 to 1), `cancel()`, and the
// signals `finished(pdf)` (the PDF bytes; empty for a print), `cancelled()` and
// `failed(message)`. Exactly one of the three ends every started job.
class RenderJob : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Render jobs are started by the print and preview services")
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)
    Q_PROPERTY(int pagesDone READ pagesDone NOTIFY progressChanged)
    Q_PROPERTY(int pageCount READ pageCount NOTIFY progressChanged)
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)

public:
    // Paints the laid-out document: the PDF bytes, an empty array for a printer, or nothing
    // when cancelled. Runs on the worker thread.
    using Paint =
        std::function<std::optional<QByteArray>(const LaidOutDocument&, const RenderControl&)>;

    explicit RenderJob(QObject* parent = nullptr);
    // Cancels the work and waits for the worker to stop (within a page).
    ~RenderJob() override;

    // Starts the work: `compose` and `paint` run on a worker thread. A job runs once.
    void start(std::function<PageDocument()> compose, Paint paint);
    // The document as a PDF.
    void startPdf(std::function<PageDocument()> compose);

    bool running() const { return m_running; }
    int pagesDone() const { return m_pagesDone; }
    int pageCount() const { return m_pageCount; }
    double progress() const { return m_pageCount > 0 ? double(m_pagesDone) / m_pageCount : 0; }

    // Stops the work; `cancelled` follows (nothing is delivered).
    Q_INVOKABLE void cancel();

signals:
    void runningChanged();
    void progressChanged();
    void finished(const QByteArray& pdf);
    void cancelled();
    void failed(const QString& message);

private:
    void pageDone(int done, int total);
    void end(std::optional<QByteArray> result, const QString& error);

    std::shared_ptr<std::atomic_bool> m_cancel = std::make_shared<std::atomic_bool>(false);
    QFuture<void> m_future;
    bool m_running = false;
    bool m_started = false;
    int m_pagesDone = 0;
    int m_pageCount = 0;
};

} // namespace ostrelo
