/*
 * Reads and writes receipts through the hosted service's tables and its photo storage. A read
 * fetches the rows, signs the links of all their photos in one go and then builds the receipts;
 * the watched query repeats this whole read. Writes run step by step, each awaited before the
 * next, and a step that throws ends the call there.
 */
#include "features/receipts/data/supabase_receipts_repository.h"

#include "core/data/service/attachment_sync.h"
#include "core/data/service/watch_query.h"
#include "core/data/service/write_aware_client.h"
#include "features/receipts/data/receipt_rows.h"

namespace ostrelo {

const QString SupabaseReceiptsRepository::kPhotoBucket = QStringLiteral("receipt-photos");

namespace {
const QString kReceipts = QStringLiteral("receipts");
const QString kPhotos = QStringLiteral("receipt_photos");

QCoro::Task<QList<Receipt>> fetchReceipts(std::shared_ptr<ServiceClient> rest,
                                          std::shared_ptr<const Clock> clock) {
    RestQuery query;
    query.select(receiptSelect());
    // The id settles the order among receipts of the same date, which the date alone leaves open.
    query.order(QStringLiteral("receipt_date")).order(QStringLiteral("id"), true, std::nullopt);
    QCoro::Task<QJsonArray> selecting = rest->selectAll(kReceipts, query);
    const QJsonArray rows = co_await selecting;

    // The links can be requested only now, because the paths come from the rows just read.
    QCoro::Task<QHash<QString, QString>> signing =
        signedUrls(SupabaseReceiptsRepository::kPhotoBucket, rest, receiptPhotoPaths(rows));
    const QHash<QString, QString> links = co_await signing;

    // Taken once, so that all photos falling back to it in this read get the same time.
    const QDateTime now = clock->now();
    QList<Receipt> receipts;
    receipts.reserve(rows.size());
    for (const QJsonValue& row : rows)
        receipts.append(receiptFromRow(row.toObject(), links, now));
    co_return receipts;
}
} // namespace

SupabaseReceiptsRepository::SupabaseReceiptsRepository(std::shared_ptr<SupabaseClient> client,
                                                       std::shared_ptr<const Clock> clock)
    : m_client(std::move(client))
    , m_clock(std::move(clock)) {}

Stream<QList<Receipt>> SupabaseReceiptsRepository::watchAll() {
    auto rest = m_client->rest();
    auto clock = m_clock;
    // The query holds its own references to the client and the clock instead of `this`. Both
    // tables are named because a changed photo row alters the list just as a changed receipt does.
    return watchQuery<QList<Receipt>>(m_client->realtime(),
                                      [rest, clock] { return fetchReceipts(rest, clock); },
                                      {kReceipts, kPhotos});
}

QCoro::Task<Receipt> SupabaseReceiptsRepository::save(Receipt receipt) {
    auto rest = m_client->rest();
    const QJsonObject row = receiptToRow(receipt);
    // The receipt is written before its photos, whose rows refer to it by `receipt_id`. Upserting
    // lets the same call serve new and edited receipts.
    QCoro::Task<QJsonArray> upserting =
        rest->insert(kReceipts, QJsonArray{row}, WriteOptions::upserting());
    co_await upserting;
    QCoro::Task<QList<Attachment>> syncing = syncAttachments(
        kPhotoBucket, rest, QStringLiteral("receipt_id"), receipt.id, receipt.photos, kPhotos);
    const QList<Attachment> photos = co_await syncing;
    ReceiptChanges changes;
    changes.photos = photos;
    co_return receipt.copyWith(changes);
}

QCoro::Task<void> SupabaseReceiptsRepository::remove(QString id) {
    auto rest = m_client->rest();
    QCoro::Task<QJsonArray> selecting =
        rest->selectAll(kPhotos, RestQuery()
                                     .select(QStringLiteral("id,storage_path"))
                                     .eq(QStringLiteral("receipt_id"), id)
                                     .order(QStringLiteral("id"), true, std::nullopt));
    const QJsonArray rows = co_await selecting;
    QStringList paths;
    for (const QJsonValue& row : rows)
        if (const QString path = row[QLatin1String("storage_path")].toString(); !path.isEmpty())
            paths << path;
    // The files go before the receipt's row: if removing them fails, the row is still there and a
    // second attempt can find the paths again. A receipt without photos skips the storage call.
    if (!paths.isEmpty()) {
        QCoro::Task<void> removing = m_client->storage().remove(kPhotoBucket, paths);
        co_await removing;
    }
    QCoro::Task<QJsonArray> deleting =
        rest->remove(kReceipts, RestQuery().eq(QStringLiteral("id"), id));
    co_await deleting;
}

} // namespace ostrelo
