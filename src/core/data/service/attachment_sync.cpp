/*
 * Brings a record's stored photos in line with a given list, and makes signed links for stored
 * paths. syncAttachments compares the rows of the child table with the list by id, removes what
 * the list lacks, then handles the remaining photos one by one. An exception on the way ends it
 * with the earlier steps already done on the service. signedUrls instead catches failures chunk by
 * chunk and returns what it has.
 */
#include "core/data/service/attachment_sync.h"

#include "core/data/row_reading.h"
#include "core/data/service/service_error.h"
#include "core/observers/logging.h"

namespace ostrelo {

QCoro::Task<QList<Attachment>> syncAttachments(QString bucket,
                                               std::shared_ptr<ServiceClient> client,
                                               QString parentColumn, QString parentId,
                                               QList<Attachment> attachments, QString childTable,
                                               ExtraPhotoColumns extraColumns) {
    StorageClient storage(client);

    RestQuery existing;
    existing.select(QStringLiteral("id,storage_path")).eq(parentColumn, parentId);
    QCoro::Task<QJsonArray> selecting = client->select(childTable, existing);
    const QJsonArray rows = co_await selecting;

    QSet<QString> keptIds;
    for (const Attachment& attachment : attachments)
        keptIds.insert(attachment.id);
    QStringList staleIds;
    QStringList stalePaths;
    for (const QJsonValue& row : rows) {
        const QString id = row[QLatin1String("id")].toString();
        if (keptIds.contains(id))
            continue;
        staleIds << id;
        const QString path = row[QLatin1String("storage_path")].toString();
        if (!path.isEmpty())
            stalePaths << path;
    }
    if (!staleIds.isEmpty()) {
        // Objects go before their rows. If this removal throws, the rows still hold the paths, and
        // the next run finds them again.
        if (!stalePaths.isEmpty()) {
            QCoro::Task<void> removing = storage.remove(bucket, stalePaths);
            co_await removing;
        }
        RestQuery stale;
        stale.in(QStringLiteral("id"), staleIds);
        QCoro::Task<QJsonArray> deleting = client->remove(childTable, stale);
        co_await deleting;
    }

    QList<Attachment> stored;
    stored.reserve(attachments.size());
    for (const Attachment& attachment : attachments) {
        // A known path is kept; a new photo "a7" of parent "r1" gets "r1/a7.jpg".
        const QString path = attachment.storagePath.value_or(
            parentId + QLatin1Char('/') + attachment.id + QStringLiteral(".jpg"));
        // A photo that already has a path is not uploaded again; only its row is written.
        if (!attachment.storagePath && attachment.hasBytes()) {
            QCoro::Task<void> uploading =
                storage.upload(bucket, path, *attachment.bytes, QByteArrayLiteral("image/jpeg"));
            co_await uploading;
        }
        QJsonObject row{{QStringLiteral("id"), attachment.id},
                        {parentColumn, parentId},
                        {QStringLiteral("storage_path"), path},
                        {QStringLiteral("captured_at"), row::timestampText(attachment.capturedAt)}};
        // Inserted last, so an extra column with the name of a standard one replaces its value.
        if (extraColumns) {
            const QJsonObject extra = extraColumns(attachment);
            for (auto it = extra.begin(); it != extra.end(); ++it)
                row.insert(it.key(), it.value());
        }
        WriteOptions upsert;
        upsert.upsert = true;
        // Written after the upload, so a failed upload leaves no new row. The upsert lets a
        // repeated run write the same id again.
        QCoro::Task<QJsonArray> upserting = client->insert(childTable, QJsonArray{row}, upsert);
        co_await upserting;
        stored << attachment.withStoragePath(path);
    }
    co_return stored;
}

QCoro::Task<QHash<QString, QString>>
signedUrls(QString bucket, std::shared_ptr<ServiceClient> client, QStringList paths) {
    // One request per chunk the service accepts; a chunk that fails loses only its own links.
    QHash<QString, QString> links;
    links.reserve(paths.size());
    StorageClient storage(client);
    // mid() shortens the last chunk to what is left, and an empty list sends no request.
    for (qsizetype start = 0; start < paths.size(); start += StorageClient::maxPathsPerRequest) {
        const QStringList chunk = paths.mid(start, StorageClient::maxPathsPerRequest);
        try {
            QCoro::Task<QHash<QString, QUrl>> signing = storage.signedUrls(bucket, chunk, 3600);
            const QHash<QString, QUrl> signedChunk = co_await signing;
            for (auto it = signedChunk.cbegin(); it != signedChunk.cend(); ++it)
                links.insert(it.key(), it.value().toString());
        } catch (const std::exception&) {
            qCWarning(lcDev) << "signing urls failed" << errorText(std::current_exception());
        }
    }
    co_return links;
}

} // namespace ostrelo
