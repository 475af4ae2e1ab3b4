/*
 * Registers the receipt repository in a local and a hosted form, the list streamed from it and the
 * controller writing to it; list and controller both watch the repository source, so they work on
 * the same one.
 */
#include "features/receipts/data/receipts_sources.h"

#include "core/data/repository_source.h"
#include "core/data/service/supabase_client.h"
#include "core/data/store/local_data.h"
#include "core/utils/clock.h"
#include "features/auth/data/auth_sources.h"
#include "features/receipts/data/local_receipts_repository.h"
#include "features/receipts/data/supabase_receipts_repository.h"

namespace ostrelo {

const SourceDef<std::shared_ptr<ReceiptsRepository>> receiptsRepository =
    repositorySource<ReceiptsRepository>(
        QStringLiteral("receiptsRepository"),
        [](Ref& ref) {
            // The local repository gets today's date as it is when this is built; the hosted one
            // below gets the clock itself and can ask it again.
            return std::make_shared<LocalReceiptsRepository>(ref.watch(appClock)->today(),
                                                             ref.watch(localData));
        },
        [](Ref& ref) {
            return std::make_shared<SupabaseReceiptsRepository>(ref.watch(supabaseClient),
                                                                ref.watch(appClock));
        });

const SourceDef<AsyncValue<QList<Receipt>>> allReceipts = streamSource<QList<Receipt>>(
    QStringLiteral("allReceipts"), Lifetime::AutoDispose,
    [](Ref& ref) { return ref.watch(receiptsRepository)->watchAll(); });

const SourceDef<std::shared_ptr<ReceiptsController>> receiptsController =
    controllerSource<ReceiptsController>(QStringLiteral("receiptsController"), [](Ref& ref) {
        // The name is read through the registry at each call, not watched here, so a changed name
        // reaches the next save without rebuilding the controller. The registry must outlive the
        // controller.
        Registry* registry = &ref.registry();
        return makeController<ReceiptsController>(
            ref.watch(receiptsRepository), [registry] { return registry->read(myIdentity).name; });
    });

} // namespace ostrelo
