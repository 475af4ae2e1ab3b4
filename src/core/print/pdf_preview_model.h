#pragma once

#include "core/print/print_service.h"
#include "core/print/render_job.h"

#include <QBuffer>
#include <QObject>
#include <QPageLayout>
#include <QPointer>
#include <QSizeF>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <memory>

class QPdfDocument;

namespace ostrelo {

// What the PDF preview shows: the pages of a Printable rendered as a PDF, off the
// user-interface thread, for the chosen page format ("A4": A4 with 2 cm margins, "Letter":
// 612 × 792 points with 1-inch margins). The finished PDF is loaded into `document` (Qt
// PDF), whose pages `PdfPageView` items show; `pageCount` and `pageSize(i)` (points) follow
// it. `job` is the rendering under way (progress, cancel).
class PdfPreviewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant printable READ printable WRITE setPrintable NOTIFY printableChanged)
    Q_PROPERTY(QString format READ format WRITE setFormat NOTIFY formatChanged)
    Q_PROPERTY(QStringList formats READ formats CONSTANT)
    Q_PROPERTY(int pageCount READ pageCount NOTIFY documentChanged)
    Q_PROPERTY(ostrelo::RenderJob* job READ job NOTIFY jobChanged)
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)

public:
    explicit PdfPreviewModel(QObject* parent = nullptr);
    ~PdfPreviewModel() override;

    QVariant printable() const { return m_printable; }
    void setPrintable(const QVariant& value);
    QString format() const { return m_format; }
    void setFormat(const QString& value);
    static QStringList formats() { return {QStringLiteral("A4"), QStringLiteral("Letter")}; }
    int pageCount() const;
    // A page's size in points (empty outside the document).
    Q_INVOKABLE QSizeF pageSize(int page) const;
    QPdfDocument* document() const { return m_pdf.get(); }
    RenderJob* job() const { return m_job; }
    QString error() const { return m_error; }

    // The page format of a preview format's name (A4 for anything unknown).
    static QPageLayout pageFormat(const QString& name);

    // Renders again (e.g. after an error).
    Q_INVOKABLE void reload();

signals:
    void printableChanged();
    void formatChanged();
    void documentChanged();
    void jobChanged();
    void errorChanged();
    // The PDF now shown.
    void rendered(const QByteArray& pdf);

private:
    void show(const QByteArray& pdf);

    QVariant m_printable;
    QString m_format = QStringLiteral("A4");
    QPointer<RenderJob> m_job;
    QString m_error;
    QByteArray m_bytes;
    std::unique_ptr<QBuffer> m_buffer;
    std::unique_ptr<QPdfDocument> m_pdf;
};

} // namespace ostrelo
