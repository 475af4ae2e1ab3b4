#pragma once

#include "core/data/service/supabase_client.h"
#include "core/utils/clock.h"
#include "features/offers/data/offers_repository.h"

namespace ostrelo {

// Offers in the hosted service's `offers`, `offer_positions` and `offer_photos` tables, their
// photos in the bucket `offer-photos`. An offer is saved with its positions in one
// transaction of the service (the procedure `save_offer`), its photos after that; every list
// is read whole, page by page, with one signing request for all its photos.
class SupabaseOffersRepository final : public OffersRepository {
public:
    static const QString kPhotoBucket;

    explicit SupabaseOffersRepository(std::shared_ptr<SupabaseClient> client,
                                      std::shared_ptr<const Clock> clock);

    // Newest offer date first.
    Stream<QList<Offer>> watchAll() override;
    Stream<QList<Offer>> watchOffersForMonth(int year, int month) override;
    QCoro::Task<Offer> save(Offer offer) override;
    QCoro::Task<void> remove(QString id) override;
    void dispose() override {}

private:
    Stream<QList<Offer>> watch(std::optional<std::pair<int, int>> month);

    std::shared_ptr<SupabaseClient> m_client;
    std::shared_ptr<const Clock> m_clock;
};

} // namespace ostrelo
