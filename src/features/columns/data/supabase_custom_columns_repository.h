/*
 * Declares the column repository that works through a shared service client and keeps no columns
 * of its own.
 */
#pragma once

#include "core/data/service/supabase_client.h"
#include "features/columns/data/custom_columns_repository.h"

namespace ostrelo {

// The company's columns in the hosted service's `custom_columns` table, by position.
class SupabaseCustomColumnsRepository final : public CustomColumnsRepository {
public:
    explicit SupabaseCustomColumnsRepository(std::shared_ptr<SupabaseClient> client);

    Stream<QList<CustomColumn>> watchColumns() override;
    QCoro::Task<QList<CustomColumn>> fetchColumns() override;
    QCoro::Task<void> save(CustomColumn column) override;
    QCoro::Task<void> saveAll(QList<CustomColumn> columns) override;
    QCoro::Task<void> remove(QString id) override;
    // Nothing to release: the client is shared, so this repository must not shut it down for its
    // other users.
    void dispose() override {}

private:
    std::shared_ptr<SupabaseClient> m_client;
};

} // namespace ostrelo
