/*
 * Reads, stores and deletes work entries in the hosted service. Watching turns one fetch into a
 * stream over three tables: each fetch reads the pages of rows, parses them, then puts signed
 * links on the photos. Saving goes in a fixed order, the entry with its shifts first, then the
 * photos, then the optional announcement, so a failed step stops those after it. Deleting goes the
 * other way round: the photo files are looked up through their rows and removed while those rows
 * still exist, and the entries follow.
 */
#include "features/entries/data/supabase_entries_repository.h"

#include "core/data/service/attachment_sync.h"
#include "core/data/service/watch_query.h"
#include "core/data/service/write_aware_client.h"
#include "core/observers/logging.h"
#include "features/entries/data/entry_rows.h"

namespace ostrelo {

const QString SupabaseEntriesRepository::kPhotoBucket = QStringLiteral("entry-photos");

namespace {
const QString kEntries = QStringLiteral("entries");
const QString kShifts = QStringLiteral("entry_shifts");
const QString kPhotos = QStringLiteral("entry_photos");
const QString kSaveEntry = QStringLiteral("save_entry");

// Takes the client, the clock and the site id by value, so the coroutine keeps its own copies
// while it is suspended and needs no living repository. An empty site id reads the entries of
// every site.
QCoro::Task<QList<WorkEntry>> fetchEntries(std::shared_ptr<ServiceClient> rest,
                                           std::shared_ptr<const Clock> clock,
                                           std::optional<QString> siteId) {
    RestQuery query;
    query.select(entrySelect());
    if (siteId)
        query.eq(QStringLiteral("site_id"), *siteId);
    // Many entries can share one work date. The id as second key makes the order total, so paging
    // can neither repeat nor drop a row between two pages.
    query.order(QStringLiteral("work_date")).order(QStringLiteral("id"), true, std::nullopt);
    QCoro::Task<QList<QByteArray>> selecting = rest->selectAllRaw(kEntries, query);
    const QList<QByteArray> pages = co_await selecting;

    // Read straight from the answers' bytes; then the photos get their signed links.
    QList<WorkEntry> entries;
    row::TimestampReader times;
    // One reading of the clock serves all pages, so every entry of a fetch is parsed against the
    // same moment.
    const QDateTime now = clock->now();
    for (const QByteArray& page : pages)
        entries.append(entriesFromJson(page, now, times));
    // The paths of all pages are gathered first, so the links are asked for in one call rather
    // than page by page.
    QCoro::Task<QHash<QString, QString>> signing =
        signedUrls(SupabaseEntriesRepository::kPhotoBucket, rest, photoPaths(entries));
    const QHash<QString, QString> links = co_await signing;
    linkPhotos(entries, links);
    co_return entries;
}
} // namespace

SupabaseEntriesRepository::SupabaseEntriesRepository(std::shared_ptr<SupabaseClient> client,
                                                     std::shared_ptr<const Clock> clock)
    : m_client(std::move(client))
    , m_clock(std::move(clock)) {}

// The lambda captures the client, clock and site id instead of this, so it can be run again later
// without touching the repository. Shifts and photos are named beside the entries because a change
// in either alters the list too.
Stream<QList<WorkEntry>> SupabaseEntriesRepository::watch(std::optional<QString> siteId) {
    auto rest = m_client->rest();
    auto clock = m_clock;
    return watchQuery<QList<WorkEntry>>(
        m_client->realtime(), [rest, clock, siteId] { return fetchEntries(rest, clock, siteId); },
        {kEntries, kShifts, kPhotos});
}

Stream<QList<WorkEntry>> SupabaseEntriesRepository::watchAll() {
    return watch(std::nullopt);
}

Stream<QList<WorkEntry>> SupabaseEntriesRepository::watchEntriesForSite(const QString& siteId) {
    return watch(siteId);
}

QCoro::Task<WorkEntry> SupabaseEntriesRepository::save(WorkEntry entry, bool notify) {
    auto rest = m_client->rest();
    const auto& session = m_client->auth().session();
    // Without a session the row is built with no author.
    const std::optional<QString> author =
        session ? std::optional<QString>(session->userId()) : std::nullopt;

    // The entry and its shifts in one transaction of the service: a failure leaves the
    // entry as it was stored before, never without its people.
    const QJsonObject parameters{{QStringLiteral("entry"), entryToRow(entry, author)},
                                 {QStringLiteral("shifts"), shiftRows(entry)}};
    QCoro::Task<QJsonValue> saving = rest->rpc(kSaveEntry, parameters);
    // A failure is thrown here, so neither the photos nor the announcement are reached.
    co_await saving;
    // A procedure call is no write the open lists hear of by themselves.
    refreshOpenLists();

    // Photo rows point to the entry by entry_id, so the entry has to be stored before them, also
    // when it is new.
    QCoro::Task<QList<Attachment>> syncing = syncAttachments(
        kPhotoBucket, rest, QStringLiteral("entry_id"), entry.id, entry.photos, kPhotos);
    const QList<Attachment> photos = co_await syncing;

    if (notify) {
        // Nobody waits for the announcement; its failure only reaches the developer log.
        rest->invoke(QStringLiteral("notify-entry"),
                     QJsonObject{{QStringLiteral("entryId"), entry.id}})
            .then([rest](const QJsonValue&) {},
                  [rest](const std::exception& error) {
                      qCWarning(lcDev) << "protocol mail failed" << error.what();
                  });
    }

    // The caller gets back its own entry, not one read again: only the photos as synced and the
    // time of the local clock are replaced.
    WorkEntryChanges stored;
    stored.photos = photos;
    stored.updatedAt = m_clock->now();
    co_return entry.copyWith(stored);
}

// Finds the files through the photo rows, so it must run before the entry is deleted, as the rows
// go with it and the paths would be lost. Rows without a path are passed over, and with no path
// left the storage is not called.
QCoro::Task<void> SupabaseEntriesRepository::removePhotoFiles(QString entryId) {
    auto rest = m_client->rest();
    QCoro::Task<QJsonArray> selecting = rest->select(
        kPhotos,
        RestQuery().select(QStringLiteral("storage_path")).eq(QStringLiteral("entry_id"), entryId));
    const QJsonArray rows = co_await selecting;
    QStringList paths;
    for (const QJsonValue& row : rows)
        if (const QString path = row[QLatin1String("storage_path")].toString(); !path.isEmpty())
            paths << path;
    if (paths.isEmpty())
        co_return;
    QCoro::Task<void> removing = m_client->storage().remove(kPhotoBucket, paths);
    co_await removing;
}

QCoro::Task<void> SupabaseEntriesRepository::remove(QString id) {
    QCoro::Task<void> files = removePhotoFiles(id);
    // If removing the files throws, the entry stays stored and the deletion can be repeated.
    co_await files;
    QCoro::Task<QJsonArray> deleting =
        m_client->rest()->remove(kEntries, RestQuery().eq(QStringLiteral("id"), id));
    co_await deleting;
}

// Collects the entry ids first, since photo rows are found by entry and not by site. The files are
// removed entry by entry, then one request deletes all entries of the site. A failure midway
// leaves every entry row in place, so another run finds them again.
QCoro::Task<void> SupabaseEntriesRepository::deleteForSite(QString siteId) {
    QCoro::Task<QJsonArray> selecting =
        m_client->rest()->selectAll(kEntries, RestQuery()
                                                  .select(QStringLiteral("id"))
                                                  .eq(QStringLiteral("site_id"), siteId)
                                                  .order(QStringLiteral("id"), true, std::nullopt));
    const QJsonArray rows = co_await selecting;
    for (const QJsonValue& row : rows) {
        QCoro::Task<void> files = removePhotoFiles(row[QLatin1String("id")].toString());
        co_await files;
    }
    QCoro::Task<QJsonArray> deleting =
        m_client->rest()->remove(kEntries, RestQuery().eq(QStringLiteral("site_id"), siteId));
    co_await deleting;
}

} // namespace ostrelo
