/*
 * Reads and writes the sheets through the service's REST client, its file storage and its change
 * notifications. Reading goes from either watch method to fetchSheets, which selects the nested
 * rows, gets links for the photo files and turns both into sheets. Saving runs in a fixed order of
 * sheet with items, then photos, then lines, because each later step refers to the ids of the
 * earlier ones. Removing takes the files before the rows that name them.
 */
#include "features/measures/data/supabase_measures_repository.h"

#include "core/data/service/attachment_sync.h"
#include "core/data/service/watch_query.h"
#include "core/data/service/write_aware_client.h"
#include "features/measures/data/measure_rows.h"

namespace ostrelo {

// Signing, syncing and removing share this name, so a file is looked for in the same bucket it was
// put into.
const QString SupabaseMeasuresRepository::kPhotoBucket = QStringLiteral("measure-photos");

namespace {
const QString kSheets = QStringLiteral("measure_sheets");
const QString kItems = QStringLiteral("measure_items");
const QString kPhotos = QStringLiteral("measure_photos");
const QString kLines = QStringLiteral("measure_lines");
const QString kSaveSheet = QStringLiteral("save_measure_sheet");

// The parameters are taken by value, so the coroutine's frame keeps client and clock alive across
// its waits.
QCoro::Task<QList<MeasureSheet>> fetchSheets(std::shared_ptr<ServiceClient> rest,
                                             std::shared_ptr<const Clock> clock,
                                             std::optional<std::pair<int, int>> month) {
    RestQuery query;
    query.select(measureSheetSelect());
    // Without a month no filter is added and the query covers all sheets.
    if (month) {
        query.eq(QStringLiteral("year"), QString::number(month->first));
        query.eq(QStringLiteral("month"), QString::number(month->second));
    }
    // The id after the name keeps the pages of a long list apart.
    query.order(QStringLiteral("name")).order(QStringLiteral("id"), true, std::nullopt);
    QCoro::Task<QJsonArray> selecting = rest->selectAll(kSheets, query);
    const QJsonArray rows = co_await selecting;

    // The links for the photos of all sheets are requested in one call, after the rows have told
    // which paths exist.
    QCoro::Task<QHash<QString, QString>> signing =
        signedUrls(SupabaseMeasuresRepository::kPhotoBucket, rest, measurePhotoPaths(rows));
    const QHash<QString, QString> links = co_await signing;

    // Taken once after the waits, so all photos of this fetch that lack a readable time share one.
    const QDateTime now = clock->now();
    QList<MeasureSheet> sheets;
    sheets.reserve(rows.size());
    for (const QJsonValue& row : rows)
        sheets.append(measureSheetFromRow(row.toObject(), links, now));
    co_return sheets;
}
} // namespace

SupabaseMeasuresRepository::SupabaseMeasuresRepository(std::shared_ptr<SupabaseClient> client,
                                                       std::shared_ptr<const Clock> clock)
    : m_client(std::move(client))
    , m_clock(std::move(clock)) {}

Stream<QList<MeasureSheet>>
SupabaseMeasuresRepository::watch(std::optional<std::pair<int, int>> month) {
    // The fetch captures the client and the clock, not this object, so it does not depend on the
    // repository's lifetime.
    auto rest = m_client->rest();
    auto clock = m_clock;
    // All four tables are listed because a sheet is built from all of them; a change to a single
    // line or item alters the result as well.
    return watchQuery<QList<MeasureSheet>>(
        m_client->realtime(), [rest, clock, month] { return fetchSheets(rest, clock, month); },
        {kSheets, kItems, kPhotos, kLines});
}

Stream<QList<MeasureSheet>> SupabaseMeasuresRepository::watchAll() {
    return watch(std::nullopt);
}

Stream<QList<MeasureSheet>> SupabaseMeasuresRepository::watchSheetsForMonth(int year, int month) {
    return watch(std::pair<int, int>(year, month));
}

QCoro::Task<MeasureSheet> SupabaseMeasuresRepository::save(MeasureSheet sheet) {
    auto rest = m_client->rest();
    // The sheet and its items in one transaction of the service: a failure leaves the sheet
    // as it was stored before, never without its surfaces.
    const QJsonObject parameters{{QStringLiteral("sheet"), measureSheetToRow(sheet)},
                                 {QStringLiteral("items"), measureItemRows(sheet)}};
    QCoro::Task<QJsonValue> saving = rest->rpc(kSaveSheet, parameters);
    co_await saving;
    refreshOpenLists();

    QList<Attachment> attachments;
    for (const MeasurePhoto& photo : sheet.photos)
        attachments.append(photo.attachment);
    // The caption is a column of the photo row that syncAttachments gets through this callback.
    const ExtraPhotoColumns caption = [](const Attachment& a) {
        return QJsonObject{{QStringLiteral("caption"), a.caption}};
    };
    QCoro::Task<QList<Attachment>> syncing = syncAttachments(
        kPhotoBucket, rest, QStringLiteral("sheet_id"), sheet.id, attachments, kPhotos, caption);
    // The photos are synced before their lines, whose rows point to them by photo_id.
    const QList<Attachment> stored = co_await syncing;

    // The lines of a photo are replaced as a whole: with three stored and two left on the sheet,
    // all three are deleted and two inserted. A photo whose last line was removed thus ends with
    // none, and no empty insert is sent.
    for (const MeasurePhoto& photo : sheet.photos) {
        QCoro::Task<QJsonArray> clearing =
            rest->remove(kLines, RestQuery().eq(QStringLiteral("photo_id"), photo.id()));
        co_await clearing;
        const QJsonArray lines = measureLineRows(photo);
        if (!lines.isEmpty()) {
            QCoro::Task<QJsonArray> inserting = rest->insert(kLines, lines);
            co_await inserting;
        }
    }

    // The lines come from the sheet passed in and the attachments from the sync, matched by id; a
    // photo without a match keeps its attachment as it was.
    QList<MeasurePhoto> photos;
    for (const MeasurePhoto& photo : sheet.photos) {
        MeasurePhoto result = photo;
        for (const Attachment& a : stored)
            if (a.id == photo.id())
                result = photo.withAttachment(a);
        photos.append(result);
    }
    co_return sheet.withPhotos(photos);
}

QCoro::Task<void> SupabaseMeasuresRepository::remove(QString id) {
    auto rest = m_client->rest();
    // The paths have to be read first, since they are known only from the photo rows of this
    // sheet.
    QCoro::Task<QJsonArray> selecting =
        rest->selectAll(kPhotos, RestQuery()
                                     .select(QStringLiteral("id,storage_path"))
                                     .eq(QStringLiteral("sheet_id"), id)
                                     .order(QStringLiteral("id"), true, std::nullopt));
    const QJsonArray rows = co_await selecting;
    QStringList paths;
    // A null or missing path reads as an empty string and is skipped; with no path left, the
    // storage is not called.
    for (const QJsonValue& row : rows)
        if (const QString path = row[QLatin1String("storage_path")].toString(); !path.isEmpty())
            paths << path;
    if (!paths.isEmpty()) {
        QCoro::Task<void> removing = m_client->storage().remove(kPhotoBucket, paths);
        co_await removing;
    }
    // Comes last, so a failure while removing files leaves the sheet row in place and the removal
    // can be repeated.
    QCoro::Task<QJsonArray> deleting =
        rest->remove(kSheets, RestQuery().eq(QStringLiteral("id"), id));
    co_await deleting;
}

} // namespace ostrelo
