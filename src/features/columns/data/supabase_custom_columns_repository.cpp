/*
 * Reads and writes custom columns through the hosted service's REST client. Watching and fetching
 * share fetchAll(), so both give the same order. The realtime connection is used only for
 * watching, where it is paired with that query and the table's name.
 */
#include "features/columns/data/supabase_custom_columns_repository.h"

#include "core/data/service/watch_query.h"
#include "features/columns/data/column_rows.h"

namespace ostrelo {

namespace {
const QString kTable = QStringLiteral("custom_columns");

// The client is taken by value so that the coroutine keeps it alive while the request is pending.
QCoro::Task<QList<CustomColumn>> fetchAll(std::shared_ptr<ServiceClient> rest) {
    // The id breaks ties, so columns with equal positions come back in the same order on each
    // fetch.
    QCoro::Task<QJsonArray> request =
        rest->selectAll(kTable, RestQuery()
                                    .select(QStringLiteral("*"))
                                    .order(QStringLiteral("sort_index"), true, false)
                                    .order(QStringLiteral("id"), true, std::nullopt));
    const QJsonArray rows = co_await request;
    QList<CustomColumn> columns;
    columns.reserve(rows.size());
    for (const QJsonValue& row : rows)
        columns.append(columnFromRow(row.toObject()));
    co_return columns;
}
} // namespace

SupabaseCustomColumnsRepository::SupabaseCustomColumnsRepository(
    std::shared_ptr<SupabaseClient> client)
    : m_client(std::move(client)) {}

Stream<QList<CustomColumn>> SupabaseCustomColumnsRepository::watchColumns() {
    auto rest = m_client->rest();
    // The query captures the REST client rather than this, so it doesn't depend on the
    // repository's lifetime.
    return watchQuery<QList<CustomColumn>>(m_client->realtime(), [rest] { return fetchAll(rest); },
                                           {kTable});
}

QCoro::Task<QList<CustomColumn>> SupabaseCustomColumnsRepository::fetchColumns() {
    return fetchAll(m_client->rest());
}

QCoro::Task<void> SupabaseCustomColumnsRepository::save(CustomColumn column) {
    // An upsert serves both new and edited columns, so callers needn't know whether the row
    // exists.
    QCoro::Task<QJsonArray> request = m_client->rest()->insert(
        kTable, QJsonArray{columnToRow(column)}, WriteOptions::upserting());
    co_await request;
}

QCoro::Task<void> SupabaseCustomColumnsRepository::saveAll(QList<CustomColumn> columns) {
    // With no columns there is nothing to send.
    if (columns.isEmpty())
        co_return;
    QJsonArray rows;
    for (const CustomColumn& column : columns)
        rows.append(columnToRow(column));
    QCoro::Task<QJsonArray> request =
        m_client->rest()->insert(kTable, rows, WriteOptions::upserting());
    co_await request;
}

QCoro::Task<void> SupabaseCustomColumnsRepository::remove(QString id) {
    // The id filter limits the delete to this one column.
    QCoro::Task<QJsonArray> request =
        m_client->rest()->remove(kTable, RestQuery().eq(QStringLiteral("id"), id));
    co_await request;
}

} // namespace ostrelo
