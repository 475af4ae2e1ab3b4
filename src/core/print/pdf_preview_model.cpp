#include "core/print/pdf_preview_model.h"

#include "core/print/render_job.h"

#include <QDir>

namespace ostrelo {

PdfPreviewModel::PdfPreviewModel(QObject* parent)
    : QObject(parent) {}

PdfPreviewModel::~PdfPreviewModel() {
    delete m_job; // stops the worker before the model goes
}

void PdfPreviewModel::setPrintable(const QVariant& value) {
    m_printable = value;
    emit printableChanged();
    reload();
}

void PdfPreviewModel::setFormat(const QString& value) {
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
    m_job->startPdf(
        [compose = printable.compose, format = pageFormat(m_format)] { return compose(format); });
    emit jobChanged();
}

void PdfPreviewModel::show(const QByteArray& pdf) {
    // A new file each time, so that the viewer sees a new source and loads it.
    auto file = std::make_unique<QTemporaryFile>(
        QStringLiteral("%1/preview-XXXXXX.pdf").arg(QDir::tempPath()));
    if (!file->open() || file->write(pdf) != pdf.size() || !file->flush()) {
        m_error = file->errorString();
        emit errorChanged();
        return;
    }
    m_previousFile = std::move(m_file); // still open in the viewer until it loads the new one
    m_file = std::move(file);
    m_source = QUrl::fromLocalFile(m_file->fileName());
    emit sourceChanged();
    emit rendered(pdf);
}

} // namespace ostrelo
