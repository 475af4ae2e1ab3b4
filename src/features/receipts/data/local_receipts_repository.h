#pragma once

#include "core/data/in_memory_table.h"
#include "core/data/store/local_data.h"
#include "features/receipts/data/receipts_repository.h"

namespace ostrelo {

// Receipts in memory (and in the local store when there is one), starting with the demo
// receipt of `today`'s month. Photos stay in the record with their bytes; nothing is
// uploaded.
class LocalReceiptsRepository final : public ReceiptsRepository {
public:
    explicit LocalReceiptsRepository(QDate today, const LocalData& data = {});

    // In the order they were first saved.
    Stream<QList<Receipt>> watchAll() override;
    QCoro::Task<Receipt> save(Receipt receipt) override;
    QCoro::Task<void> remove(QString id) override;
    void dispose() override;

    // The demonstration receipt: an expense on the 3rd of `today`'s month.
    static QList<Receipt> demoReceipts(QDate today);

private:
    InMemoryTable<Receipt> m_table;
};

} // namespace ostrelo
