/*
 * Brings one attachment's photo into the engine's byte store and publishes the key under which it
 * can be shown. load() tries the attachment's own bytes, a copy already downloaded, the local
 * store and last the network. A non-empty m_key stands for one holding in the store, which
 * releaseCurrent() gives back before the next load. An empty key without failure means that
 * loading is still under way.
 */
#include "core/widgets/photo_loader.h"

#include "core/data/image_preparation.h"
#include "core/data/store/local_store.h"
#include "core/widgets/photo_bytes_store.h"
#include "core/widgets/photo_image_provider.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQmlEngine>
#include <QThreadPool>

namespace ostrelo {

PhotoLoader::PhotoLoader(QObject* parent)
    : QObject(parent) {}

PhotoLoader::~PhotoLoader() {
    // Without this the store would go on counting a holder that no longer exists.
    releaseCurrent();
}

void PhotoLoader::setAttachment(const QVariant& attachment) {
    if (attachment == m_attachment)
        return;
    m_attachment = attachment;
    emit attachmentChanged();
    // Before completion the attachment is only remembered; componentComplete() then loads it once,
    // when the store is known.
    if (m_complete)
        load();
}

void PhotoLoader::componentComplete() {
    m_complete = true;
    // Without an engine the store is null, and load() reports a failure.
    m_store = PhotoImageProvider::storeFor(qmlEngine(this));
    load();
}

bool PhotoLoader::isAllowedLink(const QUrl& url) {
    if (!url.isValid() || url.host().isEmpty())
        return false;
    if (url.scheme() == QLatin1String("https"))
        return true;
    const QString host = url.host();
    return url.scheme() == QLatin1String("http") &&
           (host == QLatin1String("localhost") || host == QLatin1String("127.0.0.1") ||
            host == QLatin1String("::1"));
}

void PhotoLoader::releaseCurrent() {
    if (m_reply) {
        // Disconnected first, because abort() emits finished and its handler would report a
        // failure for a photo that is no longer wanted.
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
    m_reply = nullptr;
    // Makes a store read that is still running out of date: its result carries the old number and
    // is ignored.
    ++m_reading;
    // m_key still names the released photo afterwards, so load() must follow with setState() on
    // each path.
    if (m_store && !m_key.isEmpty())
        m_store->release(m_key);
}

void PhotoLoader::setState(QString key, bool failed) {
    if (key == m_key && failed == m_failed)
        return;
    m_key = std::move(key);
    m_failed = failed;
    emit stateChanged();
}

void PhotoLoader::load() {
    releaseCurrent();
    if (!m_store || !m_attachment.canConvert<Attachment>()) {
        setState({}, true);
        return;
    }
    const Attachment photo = m_attachment.value<Attachment>();
    // The plain key is for bytes the attachment carries. Bytes from a link or the local store get
    // a suffix, because the store keeps the first holder's bytes and would otherwise mix the
    // sources.
    const QString key = photo.id.isEmpty() ? QStringLiteral("-") : photo.id;
    if (photo.hasBytes()) {
        m_store->retain(key, *photo.bytes);
        setState(key, false);
        return;
    }
    // A stored photo another image already downloaded.
    const QString linkKey = key + QStringLiteral("@link");
    // Checking and retaining are one locked step, so the bytes cannot go in between.
    if (m_store->retainExisting(linkKey)) {
        setState(linkKey, false);
        return;
    }
    if (LocalStore::partOf(photo.urlText())) {
        const QString storeKey = key + QStringLiteral("@store");
        if (m_store->retainExisting(storeKey)) {
            setState(storeKey, false);
            return;
        }
        // Shows the loading state before the read starts, so the old, released key is not used
        // meanwhile.
        setState({}, false);
        readFromStore(photo.urlText(), storeKey);
        return;
    }
    const QUrl url(photo.urlText());
    if (!isAllowedLink(url)) {
        setState({}, true);
        return;
    }
    setState({}, false);
    download(url, linkKey);
}

void PhotoLoader::readFromStore(const QString& link, const QString& key) {
    // Remembers which load this read belongs to; the lambda on the pool thread must not touch the
    // loader itself.
    const int reading = m_reading;
    QPointer<PhotoLoader> self(this);
    QThreadPool::globalInstance()->start([self, link, key, reading] {
        const auto part = LocalStore::partOf(link);
        QByteArray bytes = part ? LocalStore::readPart(*part) : QByteArray();
        // Back on the user-interface thread; a loader that moved on or is gone ignores it.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, key, reading, bytes = std::move(bytes)] {
                if (!self || self->m_reading != reading)
                    return;
                if (bytes.isEmpty()) {
                    self->setState({}, true);
                    return;
                }
                // Retained before the key is published, so that the image provider finds the bytes
                // when the image asks for them.
                self->m_store->retain(key, bytes);
                self->setState(key, false);
            },
            Qt::QueuedConnection);
    });
}

void PhotoLoader::download(const QUrl& url, const QString& key) {
    QQmlEngine* engine = qmlEngine(this);
    QNetworkAccessManager* network = engine ? engine->networkAccessManager() : nullptr;
    if (!network) {
        setState({}, true);
        return;
    }
    QNetworkRequest request(url);
    // Follows redirects, but not from https down to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    m_reply = network->get(request);
    // Never hold more than the largest photo worth showing.
    connect(m_reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64) {
        // Aborting emits finished with an error, so the handler below clears m_reply and sets the
        // failed state.
        if (received > imageLimits::maxFileBytes && m_reply)
            m_reply->abort();
    });
    connect(m_reply, &QNetworkReply::finished, this, [this, key] {
        // Cleared first, so a later releaseCurrent() does not abort a finished reply; deletion is
        // deferred because the reply is still emitting its signal.
        QNetworkReply* reply = m_reply;
        m_reply = nullptr;
        if (!reply)
            return;
        reply->deleteLater();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply->error() != QNetworkReply::NoError || status >= 400) {
            setState({}, true);
            return;
        }
        m_store->retain(key, reply->readAll());
        setState(key, false);
    });
}

} // namespace ostrelo
