#include "features/sites/data/supabase_sites_repository.h"

#include "core/data/service/watch_query.h"
#include "features/sites/data/site_rows.h"

namespace ostrelo {

namespace {
const QString kTable = QStringLiteral("sites");
}

SupabaseSitesRepository::SupabaseSitesRepository(std::shared_ptr<SupabaseClient> client)
    : m_client(std::move(client)) {}

Stream<QList<Site>> SupabaseSitesRepository::watchAll() {
    auto rest = m_client->rest();
    return watchQuery<QList<Site>>(
        m_client->realtime(),
        [rest]() -> QCoro::Task<QList<Site>> {
            QCoro::Task<QJsonArray> request = rest->select(
                kTable, RestQuery().select(QStringLiteral("*")).order(QStringLiteral("name")));
            const QJsonArray rows = co_await request;
            QList<Site> sites;
            sites.reserve(rows.size());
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
            QCoro::Task<std::optional<QJsonObject>> request = rest->maybeSingle(
                kTable, RestQuery().select(QStringLiteral("*")).eq(QStringLiteral("id"), id));
            const std::optional<QJsonObject> row = co_await request;
            if (!row)
                co_return std::nullopt;
            co_return siteFromRow(*row);
        },
        {kTable});
}

QCoro::Task<std::optional<Site>> SupabaseSitesRepository::findByName(QString name, int year,
                                                                     int month) {
    QCoro::Task<std::optional<QJsonObject>> request = m_client->rest()->maybeSingle(
        kTable, RestQuery()
                    .select(QStringLiteral("*"))
                    .eq(QStringLiteral("year"), QString::number(year))
                    .eq(QStringLiteral("month"), QString::number(month))
                    .ilike(QStringLiteral("name"), likeLiteral(name.trimmed())));
    const std::optional<QJsonObject> row = co_await request;
    if (!row)
        co_return std::nullopt;
    co_return siteFromRow(*row);
}

QCoro::Task<Site> SupabaseSitesRepository::save(Site site) {
    const auto& session = m_client->auth().session();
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
    QCoro::Task<QJsonArray> request =
        m_client->rest()->remove(kTable, RestQuery().eq(QStringLiteral("id"), id));
    co_await request;
}

} // namespace ostrelo
