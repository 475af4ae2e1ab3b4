/*
 * Serves custom columns from an in-memory table that is given the local store and the row codec.
 * Reads sort by position on the way out, and writes match rows by id, so the table's own order
 * doesn't matter to callers.
 */
#include "features/columns/data/local_custom_columns_repository.h"

#include "features/columns/data/column_rows.h"

namespace ostrelo {

LocalCustomColumnsRepository::LocalCustomColumnsRepository(const LocalData& data)
    : m_table({}, data.store, columnRecords()) {}

Stream<QList<CustomColumn>> LocalCustomColumnsRepository::watchColumns() {
    return m_table.watch().map(
        [](const QList<CustomColumn>& columns) { return sortedByPosition(columns); });
}

QCoro::Task<QList<CustomColumn>> LocalCustomColumnsRepository::fetchColumns() {
    // Nothing is awaited here; co_return only wraps the finished result in the task the interface
    // asks for.
    co_return sortedByPosition(m_table.rows());
}

QCoro::Task<void> LocalCustomColumnsRepository::save(CustomColumn column) {
    // Replaces the row with the same id, or adds the column when there is none.
    m_table.upsert([id = column.id](const CustomColumn& row) { return row.id == id; }, column);
    co_return;
}

QCoro::Task<void> LocalCustomColumnsRepository::saveAll(QList<CustomColumn> columns) {
    m_table.upsertEach(columns,
                       [](const CustomColumn& a, const CustomColumn& b) { return a.id == b.id; });
    co_return;
}

QCoro::Task<void> LocalCustomColumnsRepository::remove(QString id) {
    m_table.remove([&id](const CustomColumn& row) { return row.id == id; });
    co_return;
}

void LocalCustomColumnsRepository::dispose() {
    m_table.dispose();
}

} // namespace ostrelo
