/*
 * Converts a report schedule to and from the JSON row shared by the service table and the local
 * store. The column names appear in both directions and have to stay in step. The codec at the end
 * wraps the two functions for the local store, with the weekly columns switched on both ways.
 */
#include "features/settings/data/report_schedule_rows.h"

#include "core/data/row_reading.h"

namespace ostrelo {

QJsonObject reportScheduleToRow(const ReportSchedule& schedule, bool weekly) {
    QJsonObject row{
        {QStringLiteral("enabled"), schedule.enabled},
        {QStringLiteral("send_day"), schedule.sendDay},
        {QStringLiteral("send_hour"), schedule.sendHour},
        {QStringLiteral("recipient"), schedule.recipient.trimmed()},
    };
    // Left out entirely rather than written as off, so a row made without `weekly` says nothing
    // about these columns.
    if (weekly) {
        row.insert(QStringLiteral("weekly_enabled"), schedule.weeklyEnabled);
        row.insert(QStringLiteral("weekly_day"), schedule.weeklyDay);
        row.insert(QStringLiteral("to_foremen"), schedule.toForemen);
    }
    return row;
}

ReportSchedule reportScheduleFromRow(const QJsonObject& row, bool weekly) {
    ReportSchedule schedule;
    schedule.enabled = row::flag(row, QLatin1StringView("enabled"), false);
    schedule.sendDay = row::integer(row, QLatin1StringView("send_day"), 1);
    schedule.sendHour = row::integer(row, QLatin1StringView("send_hour"), 8);
    schedule.recipient = row::text(row, QLatin1StringView("recipient"));
    if (weekly) {
        schedule.weeklyEnabled = row::flag(row, QLatin1StringView("weekly_enabled"), false);
        schedule.weeklyDay = row::integer(row, QLatin1StringView("weekly_day"), 1);
        schedule.toForemen = row::flag(row, QLatin1StringView("to_foremen"), false);
    }
    // Bounding on the way in keeps bad stored numbers from the callers: a `send_day` of 31 becomes
    // 28.
    return schedule.bounded();
}

// The key does not depend on the schedule, so each one is encoded under the same key and the
// store's list needs just one record.
RecordCodec<ReportSchedule> reportScheduleRecords() {
    const QString key = QStringLiteral("company");
    return RecordCodec<ReportSchedule>{
        QStringLiteral("report_schedules"),
        [key](const ReportSchedule&) { return key; },
        [key](const ReportSchedule& schedule) {
            return StoredRecord{key, reportScheduleToRow(schedule, true), {}};
        },
        [](const StoredRecord& record) { return reportScheduleFromRow(record.data, true); },
    };
}

} // namespace ostrelo
