/*
 * Writes documents into PDF files through a RenderJob. Both print calls record the requested name,
 * fix the target path on the calling thread and give the job two functions, one for the pages and
 * one that writes the file. The writer returns an empty array for success and nothing when
 * cancelled; it throws when the file cannot be written, which the job reports as failed.
 */
#include "core/print/pdf_file_print_service.h"

#include "core/print/render_job.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace ostrelo {

PdfFilePrintService::PdfFilePrintService(QString folder, QPageLayout format)
    : m_folder(std::move(folder))
    , m_format(std::move(format)) {}

QString PdfFilePrintService::filePath(const QString& documentName) const {
    // Only the last part of the name: a name never leads out of the folder.
    QString name = QFileInfo(documentName).fileName();
    // "a/b.pdf" has become "b.pdf", but "" and "a/" leave nothing, and "." or ".." would name a
    // folder.
    if (name.isEmpty() || name == QLatin1String("..") || name == QLatin1String("."))
        name = QStringLiteral("document");
    if (!name.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        name += QStringLiteral(".pdf");
    return QDir(m_folder).filePath(name);
}

RenderJob* PdfFilePrintService::print(const QString& documentName, PageComposer compose,
                                      QObject* parent) {
    m_names << documentName;
    const QString path = filePath(documentName);
    auto* job = new RenderJob(parent);
    // Format and path are captured by value, so the worker never reads the service's members.
    job->start([compose = std::move(compose), format = m_format] { return compose(format); },
               [path](const LaidOutDocument& document,
                      const RenderControl& control) -> std::optional<QByteArray> {
                   const std::optional<QByteArray> pdf = writePdf(document, control);
                   // Checked again after the last page, so that a late cancel leaves no file
                   // behind.
                   if (!pdf || control.cancelled())
                       return std::nullopt;
                   // QSaveFile replaces the target only in commit(), so a failed or short write
                   // keeps an existing file as it was.
                   QSaveFile file(path);
                   if (!file.open(QIODevice::WriteOnly) || file.write(*pdf) != pdf->size() ||
                       !file.commit())
                       throw std::runtime_error(
                           QStringLiteral("cannot write %1").arg(path).toStdString());
                   return QByteArray();
               });
    return job;
}

RenderJob* PdfFilePrintService::printPdf(const QString& documentName, QByteArray pdf,
                                         QObject* parent) {
    m_names << documentName;
    const QString path = filePath(documentName);
    auto* job = new RenderJob(parent);
    const QSizeF size = m_format.fullRect(QPageLayout::Point).size();
    // The job lays out a document before it writes, so it gets one with only a page size, which
    // the writer ignores.
    job->start(
        [size] { return PageDocument{QString(), size, {}, {}, {}, {}}; },
        [path, pdf](const LaidOutDocument&,
                    const RenderControl& control) -> std::optional<QByteArray> {
            if (control.cancelled())
                return std::nullopt;
            QSaveFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size() || !file.commit())
                throw std::runtime_error(QStringLiteral("cannot write %1").arg(path).toStdString());
            return QByteArray();
        });
    return job;
}

} // namespace ostrelo
