#pragma once

#include "core/data/service/supabase_client.h"
#include "features/settings/data/report_schedule_repository.h"

#include <memory>

namespace ostrelo {

// The schedule in the service's `report_schedules`, one row per company. Older service
// schemas lack the weekly columns: a read of `weekly_enabled` tells, and without them the
// weekly settings are neither read nor written.
class SupabaseReportScheduleRepository final : public ReportScheduleRepository {
public:
    explicit SupabaseReportScheduleRepository(std::shared_ptr<SupabaseClient> client);

    QCoro::Task<StoredReportSchedule> load() override;
    QCoro::Task<void> save(ReportSchedule schedule, QString language, bool weekly) override;
    void dispose() override {}

private:
    std::shared_ptr<SupabaseClient> m_client;
};

} // namespace ostrelo
