/*
 * Connects the offers to the reactive registry. The repository comes from a local and a hosted
 * factory; the lists are streams of that repository, the number proposal is computed from the full
 * list, and the controller writes through the same repository. Dependencies are taken with
 * watch(), so each source follows a change in what it is built from.
 */
#include "features/offers/data/offers_sources.h"

#include "core/data/repository_source.h"
#include "core/data/service/supabase_client.h"
#include "core/data/store/local_data.h"
#include "core/utils/clock.h"
#include "features/offers/data/local_offers_repository.h"
#include "features/offers/data/supabase_offers_repository.h"

namespace ostrelo {

// March 2026 gives "2026-3"; the month is not padded.
QString sourceKey(const OfferMonth& key) {
    return QStringLiteral("%1-%2").arg(key.year).arg(key.month);
}

const SourceDef<std::shared_ptr<OffersRepository>> offersRepository =
    repositorySource<OffersRepository>(
        QStringLiteral("offersRepository"),
        [](Ref& ref) {
            return std::make_shared<LocalOffersRepository>(*ref.watch(appClock),
                                                           ref.watch(localData));
        },
        [](Ref& ref) {
            return std::make_shared<SupabaseOffersRepository>(ref.watch(supabaseClient),
                                                              ref.watch(appClock));
        });

const SourceDef<AsyncValue<QList<Offer>>> allOffers =
    streamSource<QList<Offer>>(QStringLiteral("allOffers"), Lifetime::AutoDispose,
                               [](Ref& ref) { return ref.watch(offersRepository)->watchAll(); });

const SourceFamily<AsyncValue<QList<Offer>>, OfferMonth> offersForMonth =
    streamFamily<QList<Offer>, OfferMonth>(
        QStringLiteral("offersForMonth"), [](Ref& ref, const OfferMonth& key) {
            return ref.watch(offersRepository)->watchOffersForMonth(key.year, key.month);
        });

// Depends on the full list and not on a month's, because numbers are proposed per year. An empty
// text means the list has no value yet.
const SourceFamily<QString, int>
    nextOfferNumber(QStringLiteral("nextOfferNumber"), [](Ref& ref, const int& year) -> QString {
        const auto offers = ref.watch(allOffers);
        if (!offers.hasValue())
            return QString();
        return proposedOfferNumber(*offers.valueOrNone(), year);
    });

const SourceDef<std::shared_ptr<OffersController>> offersController =
    controllerSource<OffersController>(QStringLiteral("offersController"), [](Ref& ref) {
        // Stays null for the local backend, and the hosted client is then not requested at all.
        std::shared_ptr<ServiceClient> mail;
        if (!isLocal(ref.watch(backend)))
            mail = ref.watch(supabaseClient)->rest();
        return makeController<OffersController>(ref.watch(offersRepository), mail);
    });

} // namespace ostrelo
