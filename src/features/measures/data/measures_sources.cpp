/*
 * Declares the shared sources of the feature and how they depend on each other. The repository
 * source has one factory for the local and one for the hosted implementation. Both list sources
 * and the controller reach the data through that source, so they work on the same repository
 * whichever it is.
 */
#include "features/measures/data/measures_sources.h"

#include "core/data/repository_source.h"
#include "core/data/service/supabase_client.h"
#include "core/data/store/local_data.h"
#include "core/utils/clock.h"
#include "features/measures/data/local_measures_repository.h"
#include "features/measures/data/supabase_measures_repository.h"

namespace ostrelo {

// Month 3 of 2024 gives "2024-3"; the dash separates the two numbers.
QString sourceKey(const MeasureMonth& key) {
    return QStringLiteral("%1-%2").arg(key.year).arg(key.month);
}

const SourceDef<std::shared_ptr<MeasuresRepository>> measuresRepository =
    repositorySource<MeasuresRepository>(
        QStringLiteral("measuresRepository"),
        [](Ref& ref) {
            // The clock is passed by reference because the constructor uses it just once, to date
            // the demo sheet. The hosted repository below keeps the shared pointer, as it asks for
            // the time on each fetch.
            return std::make_shared<LocalMeasuresRepository>(*ref.watch(appClock),
                                                             ref.watch(localData));
        },
        [](Ref& ref) {
            return std::make_shared<SupabaseMeasuresRepository>(ref.watch(supabaseClient),
                                                                ref.watch(appClock));
        });

const SourceDef<AsyncValue<QList<MeasureSheet>>> allSheets = streamSource<QList<MeasureSheet>>(
    QStringLiteral("allSheets"), Lifetime::AutoDispose,
    [](Ref& ref) { return ref.watch(measuresRepository)->watchAll(); });

const SourceFamily<AsyncValue<QList<MeasureSheet>>, MeasureMonth> sheetsForMonth =
    streamFamily<QList<MeasureSheet>, MeasureMonth>(
        QStringLiteral("sheetsForMonth"), [](Ref& ref, const MeasureMonth& key) {
            return ref.watch(measuresRepository)->watchSheetsForMonth(key.year, key.month);
        });

const SourceDef<std::shared_ptr<MeasuresController>> measuresController =
    controllerSource<MeasuresController>(QStringLiteral("measuresController"), [](Ref& ref) {
        return makeController<MeasuresController>(ref.watch(measuresRepository));
    });

} // namespace ostrelo
