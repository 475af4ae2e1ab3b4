#include "features/columns/data/columns_sources.h"

#include "core/data/backend.h"
#include "features/columns/data/local_custom_columns_repository.h"

namespace ostrelo {

const SourceDef<std::shared_ptr<CustomColumnsRepository>> customColumnsRepository(
    QStringLiteral("customColumnsRepository"), Lifetime::Kept,
    [](Ref& ref) -> std::shared_ptr<CustomColumnsRepository> {
        if (!isLocal(ref.watch(backend)))
            throw Failure(QStringLiteral("this build has no remote custom columns repository"));
        auto repository = std::make_shared<LocalCustomColumnsRepository>();
        ref.onDispose([repository] { repository->dispose(); });
        return repository;
    });

const SourceDef<AsyncValue<QList<CustomColumn>>> customColumnsStream =
    streamSource<QList<CustomColumn>>(
        QStringLiteral("customColumnsStream"), Lifetime::Kept,
        [](Ref& ref) { return ref.watch(customColumnsRepository)->watchColumns(); });

const SourceDef<std::shared_ptr<ColumnsController>> columnsController =
    controllerSource<ColumnsController>(QStringLiteral("columnsController"), [](Ref& ref) {
        return makeController<ColumnsController>(ref.watch(customColumnsRepository));
    });

} // namespace ostrelo
