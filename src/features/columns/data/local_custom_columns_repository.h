#pragma once

#include "core/data/in_memory_table.h"
#include "core/data/store/local_data.h"
#include "features/columns/data/custom_columns_repository.h"

namespace ostrelo {

// Custom columns in memory (and in the local store when there is one); the local backend
// starts without any.
class LocalCustomColumnsRepository final : public CustomColumnsRepository {
public:
    explicit LocalCustomColumnsRepository(const LocalData& data = {});

    Stream<QList<CustomColumn>> watchColumns() override;
    QCoro::Task<QList<CustomColumn>> fetchColumns() override;
    QCoro::Task<void> save(CustomColumn column) override;
    QCoro::Task<void> saveAll(QList<CustomColumn> columns) override;
    QCoro::Task<void> remove(QString id) override;
    void dispose() override;

private:
    InMemoryTable<CustomColumn> m_table;
};

} // namespace ostrelo
