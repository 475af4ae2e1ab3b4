/*
 * Reads and writes offers through the hosted service. Both watches share one query, which fetches
 * the rows, then signs the links of their photos, then builds the offers. Saving runs in two
 * stages, first the offer with its positions in one call and then the photos; removing deletes the
 * photo files before the offer's row.
 */
#include "features/offers/data/supabase_offers_repository.h"

#include "core/data/service/attachment_sync.h"
#include "core/data/service/watch_query.h"
#include "core/data/service/write_aware_client.h"
#include "features/offers/data/offer_rows.h"

namespace ostrelo {

const QString SupabaseOffersRepository::kPhotoBucket = QStringLiteral("offer-photos");

namespace {
const QString kOffers = QStringLiteral("offers");
const QString kPositions = QStringLiteral("offer_positions");
const QString kPhotos = QStringLiteral("offer_photos");
const QString kSaveOffer = QStringLiteral("save_offer");

// The client and clock are taken as shared pointers by value, so they stay alive across the awaits
// even if the repository is gone.
QCoro::Task<QList<Offer>> fetchOffers(std::shared_ptr<ServiceClient> rest,
                                      std::shared_ptr<const Clock> clock,
                                      std::optional<std::pair<int, int>> month) {
    RestQuery query;
    query.select(offerSelect());
    // Filters by the folder columns, not by `offer_date`, so an offer dated in April but filed
    // under March is found under March.
    if (month) {
        query.eq(QStringLiteral("year"), QString::number(month->first));
        query.eq(QStringLiteral("month"), QString::number(month->second));
    }
    // The id settles the order of offers with the same date, which would otherwise be undefined.
    query.order(QStringLiteral("offer_date")).order(QStringLiteral("id"), true, std::nullopt);
    QCoro::Task<QJsonArray> selecting = rest->selectAll(kOffers, query);
    const QJsonArray rows = co_await selecting;

    QCoro::Task<QHash<QString, QString>> signing =
        signedUrls(SupabaseOffersRepository::kPhotoBucket, rest, offerPhotoPaths(rows));
    const QHash<QString, QString> links = co_await signing;

    // Taken once, so all photos without a readable time get the same one within a fetch.
    const QDateTime now = clock->now();
    QList<Offer> offers;
    offers.reserve(rows.size());
    for (const QJsonValue& row : rows)
        offers.append(offerFromRow(row.toObject(), links, now));
    co_return offers;
}
} // namespace

SupabaseOffersRepository::SupabaseOffersRepository(std::shared_ptr<SupabaseClient> client,
                                                   std::shared_ptr<const Clock> clock)
    : m_client(std::move(client))
    , m_clock(std::move(clock)) {}

// The fetch captures client, clock and month but not `this`, so it does not depend on the
// repository's lifetime. Positions and photos are listed beside the offers because each fetched
// offer embeds them.
Stream<QList<Offer>> SupabaseOffersRepository::watch(std::optional<std::pair<int, int>> month) {
    auto rest = m_client->rest();
    auto clock = m_clock;
    return watchQuery<QList<Offer>>(
        m_client->realtime(), [rest, clock, month] { return fetchOffers(rest, clock, month); },
        {kOffers, kPositions, kPhotos});
}

Stream<QList<Offer>> SupabaseOffersRepository::watchAll() {
    return watch(std::nullopt);
}

Stream<QList<Offer>> SupabaseOffersRepository::watchOffersForMonth(int year, int month) {
    return watch(std::pair<int, int>(year, month));
}

QCoro::Task<Offer> SupabaseOffersRepository::save(Offer offer) {
    auto rest = m_client->rest();
    // The offer and its positions in one transaction of the service: a failure leaves the
    // offer as it was stored before, never without its positions.
    const QJsonObject parameters{{QStringLiteral("offer"), offerToRow(offer)},
                                 {QStringLiteral("positions"), offerPositionRows(offer)}};
    QCoro::Task<QJsonValue> saving = rest->rpc(kSaveOffer, parameters);
    co_await saving;
    // The offer is already stored at this point, so the open lists are refreshed before the photos
    // are handled; a failure in the photo stage does not undo the first one.
    refreshOpenLists();

    QCoro::Task<QList<Attachment>> syncing = syncAttachments(
        kPhotoBucket, rest, QStringLiteral("offer_id"), offer.id, offer.photos, kPhotos);
    const QList<Attachment> photos = co_await syncing;
    co_return offer.withPhotos(photos);
}

// The paths are read first, since they are needed to delete the files. The row goes last: if
// deleting the files throws, the offer is still there and the removal can be repeated.
QCoro::Task<void> SupabaseOffersRepository::remove(QString id) {
    auto rest = m_client->rest();
    QCoro::Task<QJsonArray> selecting =
        rest->selectAll(kPhotos, RestQuery()
                                     .select(QStringLiteral("id,storage_path"))
                                     .eq(QStringLiteral("offer_id"), id)
                                     .order(QStringLiteral("id"), true, std::nullopt));
    const QJsonArray rows = co_await selecting;
    QStringList paths;
    // A null or missing path reads as an empty text and is skipped; with no paths left, storage is
    // not called.
    for (const QJsonValue& row : rows)
        if (const QString path = row[QLatin1String("storage_path")].toString(); !path.isEmpty())
            paths << path;
    if (!paths.isEmpty()) {
        QCoro::Task<void> removing = m_client->storage().remove(kPhotoBucket, paths);
        co_await removing;
    }
    QCoro::Task<QJsonArray> deleting =
        rest->remove(kOffers, RestQuery().eq(QStringLiteral("id"), id));
    co_await deleting;
}

} // namespace ostrelo
