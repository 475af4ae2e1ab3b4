#pragma once

#include "core/domain/attachment.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>
#include <memory>

class QNetworkReply;

namespace ostrelo {

class PhotoBytesStore;

// Makes one attachment's photo available to the engine's photo images: bytes in memory at
// once, a photo in the local data file read from it off the user-interface thread, a stored
// photo's link downloaded first. `key` names the photo for the image provider
// (empty while there is nothing to show); `failed` says that there never will be (no bytes,
// no usable link, or the download failed).
class PhotoLoader : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QVariant attachment READ attachment WRITE setAttachment NOTIFY attachmentChanged)
    Q_PROPERTY(QString key READ key NOTIFY stateChanged)
    Q_PROPERTY(bool failed READ failed NOTIFY stateChanged)
public:
    explicit PhotoLoader(QObject* parent = nullptr);
    ~PhotoLoader() override;

    QVariant attachment() const { return m_attachment; }
    void setAttachment(const QVariant& attachment);
    QString key() const { return m_key; }
    bool failed() const { return m_failed; }

    void classBegin() override {}
    void componentComplete() override;

    // Only links that cannot be redirected to somewhere unexpected by their text: https, or
    // plain http on this machine.
    static bool isAllowedLink(const QUrl& url);

signals:
    void attachmentChanged();
    void stateChanged();

private:
    void load();
    void download(const QUrl& url, const QString& key);
    void readFromStore(const QString& link, const QString& key);
    void releaseCurrent();
    void setState(QString key, bool failed);

    QVariant m_attachment;
    bool m_complete = false;
    std::shared_ptr<PhotoBytesStore> m_store;
    QString m_key;
    bool m_failed = false;
    QPointer<QNetworkReply> m_reply;
    int m_reading = 0; // the read from the data file whose answer counts
};

} // namespace ostrelo
