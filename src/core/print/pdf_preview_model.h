#pragma once

#include "core/print/print_service.h"
#include "core/print/render_job.h"

#include <QObject>
#include <QPageLayout>
#include <QPointer>
#include <QStringList>
#include <QTemporaryFile>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace ostrelo {

// What the PDF preview shows: the pages of a Printable rendered as a PDF, off the
// user-interface thread, for the chosen page format ("A4": A4 with 2 cm margins, "Letter":
// 612 × 792 points with 1-inch margins). `source` is the finished PDF (a file the model
// keeps while it lives), `job` the rendering under way (progress, cancel).
class PdfPreviewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant printable READ printable WRITE setPrintable NOTIFY printableChanged)
    Q_PROPERTY(QString format READ format WRITE setFormat NOTIFY formatChanged)
    Q_PROPERTY(QStringList formats READ formats CONSTANT)
    Q_PROPERTY(QUrl source READ source NOTIFY sourceChanged)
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
    QUrl source() const { return m_source; }
    RenderJob* job() const { return m_job; }
    QString error() const { return m_error; }

    // The page format of a preview format's name (A4 for anything unknown).
    static QPageLayout pageFormat(const QString& name);

    // Renders again (e.g. after an error).
    Q_INVOKABLE void reload();

signals:
    void printableChanged();
    void formatChanged();
    void sourceChanged();
    void jobChanged();
    void errorChanged();
    // The PDF of the current source, once written.
    void rendered(const QByteArray& pdf);

private:
    void show(const QByteArray& pdf);

    QVariant m_printable;
    QString m_format = QStringLiteral("A4");
    QUrl m_source;
    QPointer<RenderJob> m_job;
    QString m_error;
    std::unique_ptr<QTemporaryFile> m_file, m_previousFile;
};

} // namespace ostrelo
