/*
 * Reads and writes sites as rows of one table, converting with `siteToRow` and `siteFromRow` at
 * the edge. The two watch methods give `watchQuery` a fetch together with the table name it
 * belongs to, while the other methods are single requests. Saving writes first and then reads the
 * row again, so callers get the stored site.
 */
#include "features/sites/data/supabase_sites_repository.h"

#include "core/data/service/service_error.h"
#include "core/data/service/watch_query.h"
#include "features/sites/data/site_rows.h"

namespace ostrelo {

namespace {
const QString kTable = QStringLiteral("sites");
}

SupabaseSitesRepository::SupabaseSitesRepository(std::shared_ptr<SupabaseClient> client)
    : m_client(std::move(client)) {}

Stream<QList<Site>> SupabaseSitesRepository::watchAll() {
    // Captured by value, so the fetch doesn't depend on this repository object still existing when
    // it runs.
    auto rest = m_client->rest();
    return watchQuery<QList<Site>>(
        m_client->realtime(),
        [rest]() -> QCoro::Task<QList<Site>> {
            // The same place in two months is two sites with one name, so ordering by name alone
            // would leave ties; the id makes the order definite.
            QCoro::Task<QJsonArray> request =
                rest->selectAll(kTable, RestQuery()
                                            .select(QStringLiteral("*"))
                                            .order(QStringLiteral("name"))
                                            .order(QStringLiteral("id"), true, std::nullopt));
            const QJsonArray rows = co_await request;
            QList<Site> sites;
            sites.reserve(rows.size());
            // A row that `siteFromRow` rejects fails the whole list; it isn't skipped.
            for (const QJsonValue& row : rows)
                sites.append(siteFromRow(row.toObject()));
            co_return sites;
        },
        {kTable});
}

Stream<std::optional<Site>> SupabaseSitesRepository::watchSite(const QString& id) {
    auto rest = m_client->rest();
    return watchQuery<std::optional<Site>>(
        m_client->realtime(),
        [rest, id]() -> QCoro::Task<std::optional<Site>> {
            // `rest` and `id` belong to the lambda object, not to the coroutine frame, so both are
            // used before the first `co_await`.
            QCoro::Task<std::optional<QJsonObject>> request = rest->maybeSingle(
                kTable, RestQuery().select(QStringLiteral("*")).eq(QStringLiteral("id"), id));
            const std::optional<QJsonObject> row = co_await request;
            // A missing row is a normal result, so watchers of a site that doesn't exist get an
            // empty value.
            if (!row)
                co_return std::nullopt;
            co_return siteFromRow(*row);
        },
        {kTable});
}

QCoro::Task<std::optional<Site>> SupabaseSitesRepository::findByName(QString name, int year,
                                                                     int month) {
    // The service's pattern match only narrows the rows; the name itself is compared here,
    // so that no character of a typed name can file an entry under another site.
    const QString wanted = name.trimmed();
    QCoro::Task<QJsonArray> request = m_client->rest()->select(
        kTable, RestQuery()
                    .select(QStringLiteral("*"))
                    .eq(QStringLiteral("year"), QString::number(year))
                    .eq(QStringLiteral("month"), QString::number(month))
                    .ilike(QStringLiteral("name"), likeCandidates(wanted)));
    const QJsonArray rows = co_await request;
    std::optional<Site> found;
    // With `wanted` "Mill", a row named "mill" is kept and one named "Mill 2" is passed over. The
    // loop goes on after a hit in order to notice a second one.
    for (const QJsonValue& row : rows) {
        Site site = siteFromRow(row.toObject());
        if (!sameSiteName(site.name, wanted))
            continue;
        // Two equal names leave no rule for choosing, so the call fails instead of picking one.
        // The code is the one PostgREST uses when a single-object request doesn't match exactly
        // one row.
        if (found)
            throw ServiceError(406, QStringLiteral("PGRST116"),
                               QStringLiteral("More than one site of the month has this name."));
        found = std::move(site);
    }
    co_return found;
}

// The returned site comes from the stored row and can differ from the argument wherever the
// service changed a value.
QCoro::Task<Site> SupabaseSitesRepository::save(Site site) {
    const auto& session = m_client->auth().session();
    // The user id is copied out before the first `co_await`, so the session reference isn't used
    // after a suspension.
    const std::optional<QString> author =
        session ? std::optional<QString>(session->userId()) : std::nullopt;
    QCoro::Task<QJsonArray> upsert = m_client->rest()->insert(
        kTable, QJsonArray{siteToRow(site, author)}, WriteOptions::upserting());
    co_await upsert;
    QCoro::Task<QJsonObject> readBack = m_client->rest()->single(
        kTable, RestQuery().select(QStringLiteral("*")).eq(QStringLiteral("id"), site.id));
    co_return siteFromRow(co_await readBack);
}

QCoro::Task<void> SupabaseSitesRepository::remove(QString id) {
    // The id filter is what limits the delete to one site; without it the request would name no
    // particular row.
    QCoro::Task<QJsonArray> request =
        m_client->rest()->remove(kTable, RestQuery().eq(QStringLiteral("id"), id));
    co_await request;
}

} // namespace ostrelo
