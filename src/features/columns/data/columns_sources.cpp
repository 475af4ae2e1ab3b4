/*
 * Wires the column feature into the registry. The repository source has one factory for the local
 * store and one for the hosted service; the stream and the controller both take their repository
 * from it, so they work on the same backend.
 */
#include "features/columns/data/columns_sources.h"

#include "core/data/repository_source.h"
#include "core/data/store/local_data.h"
#include "features/columns/data/local_custom_columns_repository.h"
#include "features/columns/data/supabase_custom_columns_repository.h"

namespace ostrelo {

const SourceDef<std::shared_ptr<CustomColumnsRepository>> customColumnsRepository =
    repositorySource<CustomColumnsRepository>(
        QStringLiteral("customColumnsRepository"),
        [](Ref& ref) {
            // The sources a factory depends on are looked up when it runs, not when these globals
            // are initialised.
            return std::make_shared<LocalCustomColumnsRepository>(ref.watch(localData));
        },
        [](Ref& ref) {
            return std::make_shared<SupabaseCustomColumnsRepository>(ref.watch(supabaseClient));
        });

const SourceDef<AsyncValue<QList<CustomColumn>>> customColumnsStream =
    streamSource<QList<CustomColumn>>(
        QStringLiteral("customColumnsStream"), Lifetime::Kept,
        [](Ref& ref) { return ref.watch(customColumnsRepository)->watchColumns(); });

const SourceDef<std::shared_ptr<ColumnsController>> columnsController =
    controllerSource<ColumnsController>(QStringLiteral("columnsController"), [](Ref& ref) {
        // Watching the repository ties the controller to it as a dependency.
        return makeController<ColumnsController>(ref.watch(customColumnsRepository));
    });

} // namespace ostrelo
