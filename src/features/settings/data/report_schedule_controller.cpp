/*
 * Passes a save on to the repository through the base class's runOn and returns its bool task.
 */
#include "features/settings/data/report_schedule_controller.h"

namespace ostrelo {

QCoro::Task<bool> ReportScheduleController::save(ReportSchedule schedule, QString language,
                                                 bool weekly) {
    return runOn(m_repository, &ReportScheduleRepository::save, schedule, language, weekly);
}

} // namespace ostrelo
