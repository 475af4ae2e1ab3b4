#pragma once

#include "core/data/service/supabase_client.h"
#include "core/utils/clock.h"
#include "features/receipts/data/receipts_repository.h"

namespace ostrelo {

// Receipts in the hosted service's `receipts` and `receipt_photos` tables, their photos in
// the bucket `receipt-photos`; the list is read whole with one signing request for all its
// photos.
class SupabaseReceiptsRepository final : public ReceiptsRepository {
public:
    static const QString kPhotoBucket;

    SupabaseReceiptsRepository(std::shared_ptr<SupabaseClient> client,
                               std::shared_ptr<const Clock> clock);

    // Newest receipt date first.
    Stream<QList<Receipt>> watchAll() override;
    QCoro::Task<Receipt> save(Receipt receipt) override;
    QCoro::Task<void> remove(QString id) override;
    void dispose() override {}

private:
    std::shared_ptr<SupabaseClient> m_client;
    std::shared_ptr<const Clock> m_clock;
};

} // namespace ostrelo
