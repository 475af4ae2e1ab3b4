#pragma once

#include "core/data/store/local_store.h"
#include "features/settings/data/report_schedule_repository.h"

#include <memory>

namespace ostrelo {

// The local company's schedule: in the store's file when there is one, else for this run.
// Nothing is mailed from here; the schedule is kept so that it shows as saved. The local
// store has every column, the weekly ones included.
class LocalReportScheduleRepository final : public ReportScheduleRepository {
public:
    explicit LocalReportScheduleRepository(std::shared_ptr<LocalStore> store = nullptr);

    QCoro::Task<StoredReportSchedule> load() override;
    QCoro::Task<void> save(ReportSchedule schedule, QString language, bool weekly) override;
    void dispose() override { m_disposed = true; }

private:
    std::shared_ptr<LocalStore> m_store;
    std::optional<ReportSchedule> m_schedule;
    bool m_disposed = false;
};

} // namespace ostrelo
