#pragma once

#include "core/reactive/controller.h"
#include "features/settings/data/report_schedule_repository.h"

#include <memory>

namespace ostrelo {

// Saves the report schedule; true on success, the failure kept as its state otherwise.
class ReportScheduleController : public Controller {
    Q_OBJECT
public:
    explicit ReportScheduleController(std::shared_ptr<ReportScheduleRepository> repository)
        : m_repository(std::move(repository)) {}

    QCoro::Task<bool> save(ReportSchedule schedule, QString language, bool weekly);

private:
    std::shared_ptr<ReportScheduleRepository> m_repository;
};

} // namespace ostrelo
