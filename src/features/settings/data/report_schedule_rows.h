#pragma once

#include "core/data/store/stored_record.h"
#include "features/settings/domain/report_schedule.h"

#include <QJsonObject>

namespace ostrelo {

// The columns of a `report_schedules` row that the schedule fills (the recipient trimmed), the
// weekly ones only with `weekly`; the company and the mail's language are the caller's.
QJsonObject reportScheduleToRow(const ReportSchedule& schedule, bool weekly);
// A schedule from its row: a flag is on only when it holds true, an empty weekday is Monday;
// without `weekly` the weekly columns are not read and stay off.
ReportSchedule reportScheduleFromRow(const QJsonObject& row, bool weekly);

// The schedule as the local store keeps it: one record "company" with the row's columns.
RecordCodec<ReportSchedule> reportScheduleRecords();

} // namespace ostrelo
