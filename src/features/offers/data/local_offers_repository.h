#pragma once

#include "core/data/in_memory_table.h"
#include "core/data/store/local_data.h"
#include "core/utils/clock.h"
#include "features/offers/data/offers_repository.h"

namespace ostrelo {

// Offers in memory (and in the local store when there is one), starting with the demo offer
// of the clock's month. Photos stay in the record with their bytes; nothing is uploaded.
class LocalOffersRepository final : public OffersRepository {
public:
    explicit LocalOffersRepository(const Clock& clock, const LocalData& data = {});

    // In the order they were first saved.
    Stream<QList<Offer>> watchAll() override;
    // Sorted by date, oldest first.
    Stream<QList<Offer>> watchOffersForMonth(int year, int month) override;
    // One write of the store for the offer with its positions and photos.
    QCoro::Task<Offer> save(Offer offer) override;
    QCoro::Task<void> remove(QString id) override;
    void dispose() override;

private:
    InMemoryTable<Offer> m_table;
};

} // namespace ostrelo
