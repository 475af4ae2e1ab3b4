#pragma once

#include "core/reactive/async_value.h"
#include "core/reactive/registry.h"
#include "features/offers/data/offers_controller.h"
#include "features/offers/data/offers_repository.h"

#include <memory>

namespace ostrelo {

// The month folder offers are filed under.
struct OfferMonth {
    int year = 0;
    int month = 1;
    friend bool operator==(const OfferMonth&, const OfferMonth&) = default;
};
QString sourceKey(const OfferMonth& key);

extern const SourceDef<std::shared_ptr<OffersRepository>> offersRepository;
// Every offer, in the repository's order (locally as saved, hosted newest date first).
extern const SourceDef<AsyncValue<QList<Offer>>> allOffers;
// The offers filed under a month (locally oldest date first, hosted newest first).
extern const SourceFamily<AsyncValue<QList<Offer>>, OfferMonth> offersForMonth;
// The proposed number of a new offer of the year ("AN-2026-013"); empty while offers load.
extern const SourceFamily<QString, int> nextOfferNumber;
extern const SourceDef<std::shared_ptr<OffersController>> offersController;

} // namespace ostrelo
