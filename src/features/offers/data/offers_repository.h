#pragma once

#include "core/reactive/stream.h"
#include "features/offers/domain/offer.h"

#include <qcoro/qcorotask.h>

namespace ostrelo {

// The company's offers (quotes) with their positions and photos.
class OffersRepository {
public:
    virtual ~OffersRepository() = default;

    // Every offer, at once and again after every change.
    virtual Stream<QList<Offer>> watchAll() = 0;
    // The offers filed under that month (their `year` and `month`, not their date).
    virtual Stream<QList<Offer>> watchOffersForMonth(int year, int month) = 0;
    // Inserts or replaces the offer with its positions (whole or not at all), then stores its
    // photos; completes with the offer whose photos are the stored ones.
    virtual QCoro::Task<Offer> save(Offer offer) = 0;
    // Removes the offer with its positions, photos and their stored files; no failure when
    // there is no such offer.
    virtual QCoro::Task<void> remove(QString id) = 0;
    virtual void dispose() = 0;
};

} // namespace ostrelo
