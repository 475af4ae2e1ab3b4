#pragma once

#include "core/data/service/service_client.h"

#include <QHash>
#include <QStringList>

namespace ostrelo {

// Files in the service's buckets: upload (replacing), remove many, signed links, download.
class StorageClient {
public:
    explicit StorageClient(std::shared_ptr<ServiceClient> client);

    // The most paths one removal or signing request may name.
    static constexpr int maxPathsPerRequest = 1000;

    // Stores the bytes under the path, replacing what was there.
    QCoro::Task<void> upload(QString bucket, QString path, QByteArray bytes,
                             QByteArray contentType = QByteArrayLiteral("image/jpeg"));
    // Removes the objects; paths that do not exist are ignored.
    QCoro::Task<void> remove(QString bucket, QStringList paths);
    // Links that work without signing in, for `expiresIn` seconds; paths the service refused
    // to sign are left out.
    QCoro::Task<QHash<QString, QUrl>> signedUrls(QString bucket, QStringList paths,
                                                 int expiresIn = 3600);
    QCoro::Task<QByteArray> download(QString bucket, QString path);

    // "a//b c/" → "a/b%20c": no empty segments, each segment percent-encoded.
    static QString objectPath(const QString& path);

private:
    std::shared_ptr<ServiceClient> m_client;
};

} // namespace ostrelo
