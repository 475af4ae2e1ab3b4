/*
 * Builds the requests for files in buckets and sends them through the shared ServiceClient, which
 * throws for anything but 2xx, so an await that returns means success. Names in a URL pass through
 * objectPath, while those in a JSON body go as they are. remove and signedUrls send long lists in
 * batches, one after another: a failure stops the rest, but earlier batches have already taken
 * effect.
 */
#include "core/data/service/storage_client.h"

#include <QJsonDocument>

namespace ostrelo {

namespace {

QByteArray json(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace

StorageClient::StorageClient(std::shared_ptr<ServiceClient> client)
    : m_client(std::move(client)) {}

QString StorageClient::objectPath(const QString& path) {
    QStringList segments;
    // Split before encoding, because toPercentEncoding would turn the separating slashes into %2F
    // as well.
    for (const QString& segment : path.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        segments << QString::fromLatin1(QUrl::toPercentEncoding(segment));
    return segments.join(QLatin1Char('/'));
}

QCoro::Task<void> StorageClient::upload(QString bucket, QString path, QByteArray bytes,
                                        QByteArray contentType) {
    HttpRequest post = m_client->request("POST", QStringLiteral("/storage/v1/object/") +
                                                     objectPath(bucket + QLatin1Char('/') + path));
    post.addHeader("Content-Type", contentType);
    // Caches may keep the file for an hour, so a replaced file can still show its old bytes that
    // long.
    post.addHeader("Cache-Control", "max-age=3600");
    post.addHeader("x-upsert", "true");
    post.body = std::move(bytes);
    QCoro::Task<HttpResponse> sending = m_client->send(std::move(post));
    co_await sending;
}

QCoro::Task<void> StorageClient::remove(QString bucket, QStringList paths) {
    // 2,500 paths go as 1,000, 1,000 and 500, as mid() stops at the end of the list; an empty list
    // sends nothing.
    for (qsizetype start = 0; start < paths.size(); start += maxPathsPerRequest) {
        HttpRequest del =
            m_client->request("DELETE", QStringLiteral("/storage/v1/object/") + objectPath(bucket));
        del.addHeader("Content-Type", "application/json");
        del.body = json({{QStringLiteral("prefixes"),
                          QJsonArray::fromStringList(paths.mid(start, maxPathsPerRequest))}});
        QCoro::Task<HttpResponse> sending = m_client->send(std::move(del));
        co_await sending;
    }
}

QCoro::Task<QHash<QString, QUrl>> StorageClient::signedUrls(QString bucket, QStringList paths,
                                                            int expiresIn) {
    QHash<QString, QUrl> links;
    for (qsizetype start = 0; start < paths.size(); start += maxPathsPerRequest) {
        HttpRequest post = m_client->request("POST", QStringLiteral("/storage/v1/object/sign/") +
                                                         objectPath(bucket));
        post.addHeader("Content-Type", "application/json");
        post.body = json({{QStringLiteral("expiresIn"), expiresIn},
                          {QStringLiteral("paths"),
                           QJsonArray::fromStringList(paths.mid(start, maxPathsPerRequest))}});
        QCoro::Task<HttpResponse> sending = m_client->send(std::move(post));
        const HttpResponse response = co_await sending;
        const QUrl base = m_client->settings().url;
        for (const QJsonValue& item : jsonBody(response.body).toArray()) {
            const QJsonObject entry = item.toObject();
            const QString signedPath = entry.value(QLatin1String("signedURL")).toString();
            // The error field must be present and null: a missing one reads as undefined, for
            // which isNull() is false, and the entry is skipped.
            if (signedPath.isEmpty() || !entry.value(QLatin1String("error")).isNull())
                continue;
            // The link's path starts at the root and replaces the base's own path when resolved,
            // so that path is put in front again. With base path "/api/" and signed path
            // "/object/x" the link's path is "/api/storage/v1/object/x"; without the chop it would
            // have a double slash.
            QString basePath = base.path();
            if (basePath.endsWith(QLatin1Char('/')))
                basePath.chop(1);
            QUrl link = base.resolved(
                QUrl(basePath + QStringLiteral("/storage/v1") + signedPath, QUrl::TolerantMode));
            // Keyed by the path as the service repeats it, so callers look links up by path and
            // must expect gaps.
            links.insert(entry.value(QLatin1String("path")).toString(), link);
        }
    }
    co_return links;
}

QCoro::Task<QByteArray> StorageClient::download(QString bucket, QString path) {
    HttpRequest get = m_client->request("GET", QStringLiteral("/storage/v1/object/") +
                                                   objectPath(bucket + QLatin1Char('/') + path));
    QCoro::Task<HttpResponse> sending = m_client->send(std::move(get));
    const HttpResponse response = co_await sending;
    co_return response.body;
}

} // namespace ostrelo
