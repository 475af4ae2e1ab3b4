/*
 * Turns a Printable into a loaded PDF document. A new printable or format leads to reload(), which
 * drops the job under way and starts another, whose finished signal calls show() to load the bytes
 * and swap the document in. Until that succeeds, the previous document stays in place, also after
 * an error.
 */
#include "core/print/pdf_preview_model.h"

#include "core/print/render_job.h"

#include <QPdfDocument>

namespace ostrelo {

PdfPreviewModel::PdfPreviewModel(QObject* parent)
    : QObject(parent) {}

PdfPreviewModel::~PdfPreviewModel() {
    delete m_job;  // stops the worker before the model goes
    m_pdf.reset(); // before the buffer it reads
}

void PdfPreviewModel::setPrintable(const QVariant& value) {
    m_printable = value;
    emit printableChanged();
    reload();
}

void PdfPreviewModel::setFormat(const QString& value) {
    // The fallback comes before the comparison, so an unknown name while "A4" is set changes
    // nothing and renders nothing.
    const QString format = formats().contains(value) ? value : QStringLiteral("A4");
    if (format == m_format)
        return;
    m_format = format;
    emit formatChanged();
    reload();
}

QPageLayout PdfPreviewModel::pageFormat(const QString& name) {
    if (name == QLatin1String("Letter"))
        return QPageLayout(
            QPageSize(QSizeF(612, 792), QPageSize::Point, QString(), QPageSize::ExactMatch),
            QPageLayout::Portrait, QMarginsF(72, 72, 72, 72), QPageLayout::Point);
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 20, 20, 20),
                       QPageLayout::Millimeter);
}

void PdfPreviewModel::reload() {
    // Deleting the job cancels it, waits for its worker and discards its queued calls, so no
    // result for older settings can arrive later. The QPointer becomes null by itself, and the
    // early return below thus announces that there is no job.
    delete m_job;
    if (!m_error.isEmpty()) {
        m_error.clear();
        emit errorChanged();
    }
    if (!m_printable.canConvert<Printable>() || !m_printable.value<Printable>().compose) {
        emit jobChanged();
        return;
    }
    const Printable printable = m_printable.value<Printable>();
    m_job = new RenderJob(this);
    connect(m_job, &RenderJob::finished, this, &PdfPreviewModel::show);
    connect(m_job, &RenderJob::failed, this, [this](const QString& message) {
        m_error = message;
        emit errorChanged();
    });
    // The worker gets its own copies of the composer and the page format, independent of later
    // changes to the model.
    m_job->startPdf(
        [compose = printable.compose, format = pageFormat(m_format)] { return compose(format); });
    emit jobChanged();
}

void PdfPreviewModel::show(const QByteArray& pdf) {
    // The pages read from memory; the viewer's items take the new document at once.
    auto bytes = pdf;
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
    auto document = std::make_unique<QPdfDocument>();
    document->load(buffer.get());
    // Returning here drops the new document and its buffer; the members still hold the previous
    // ones.
    if (document->status() != QPdfDocument::Status::Ready) {
        m_error = QStringLiteral("the PDF could not be read");
        emit errorChanged();
        return;
    }
    auto oldDocument = std::move(m_pdf);
    auto oldBuffer = std::move(m_buffer);
    m_bytes = std::move(bytes);
    m_buffer = std::move(buffer);
    m_pdf = std::move(document);
    // The members are already replaced, so handlers that ask for the document or its page count
    // get the new one.
    emit documentChanged();
    emit rendered(m_bytes);
}

int PdfPreviewModel::pageCount() const {
    return m_pdf ? m_pdf->pageCount() : 0;
}

QSizeF PdfPreviewModel::pageSize(int page) const {
    return m_pdf && page >= 0 && page < m_pdf->pageCount() ? m_pdf->pagePointSize(page) : QSizeF();
}

} // namespace ostrelo
