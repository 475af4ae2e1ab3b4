/*
 * Defines how a registry builds the report schedule's repository and controller. The repository
 * source has two factories, one for the local store and one for the service, and repositorySource
 * is given both. The controller is built on whatever repository that source yields, so it need not
 * know which one is in use.
 */
#include "features/settings/data/settings_sources.h"

#include "core/data/repository_source.h"
#include "core/data/service/supabase_client.h"
#include "core/data/store/local_data.h"
#include "features/settings/data/local_report_schedule_repository.h"
#include "features/settings/data/supabase_report_schedule_repository.h"

namespace ostrelo {

const SourceDef<std::shared_ptr<ReportScheduleRepository>> reportScheduleRepository =
    repositorySource<ReportScheduleRepository>(
        QStringLiteral("reportScheduleRepository"),
        [](Ref& ref) {
            return std::make_shared<LocalReportScheduleRepository>(ref.watch(localData).store);
        },
        [](Ref& ref) {
            return std::make_shared<SupabaseReportScheduleRepository>(ref.watch(supabaseClient));
        });

const SourceDef<std::shared_ptr<ReportScheduleController>> reportScheduleController =
    controllerSource<ReportScheduleController>(
        QStringLiteral("reportScheduleController"), [](Ref& ref) {
            return makeController<ReportScheduleController>(ref.watch(reportScheduleRepository));
        });

} // namespace ostrelo
