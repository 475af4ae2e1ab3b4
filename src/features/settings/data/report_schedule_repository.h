#pragma once

#include "features/settings/domain/report_schedule.h"

#include <optional>
#include <qcoro/qcorotask.h>

namespace ostrelo {

// What the backend holds of the company's report schedule.
struct StoredReportSchedule {
    std::optional<ReportSchedule> schedule; // nothing while none was saved
    // Whether the backend keeps the weekly settings (older service schemas do not).
    bool weeklySupported = false;
};

// The company's report schedule: read when the settings show it, written by "Save".
class ReportScheduleRepository {
public:
    virtual ~ReportScheduleRepository() = default;

    virtual QCoro::Task<StoredReportSchedule> load() = 0;
    // Keeps the schedule, the weekly settings only with `weekly`; `language` is the code of
    // the mail's language.
    virtual QCoro::Task<void> save(ReportSchedule schedule, QString language, bool weekly) = 0;
    virtual void dispose() = 0;
};

} // namespace ostrelo
