/*
 * Keeps one report schedule in memory, backed by the local store when one is given. The
 * constructor reads the stored schedule once; load answers from memory, and save updates the store
 * and then the memory. After dispose both calls fail.
 */
#include "features/settings/data/local_report_schedule_repository.h"

#include "core/reactive/error_info.h"
#include "features/settings/data/report_schedule_rows.h"

namespace ostrelo {

LocalReportScheduleRepository::LocalReportScheduleRepository(std::shared_ptr<LocalStore> store)
    : m_store(std::move(store)) {
    if (m_store) {
        const QList<ReportSchedule> stored = loadOrSeed(*m_store, reportScheduleRecords(), {});
        if (!stored.isEmpty())
            m_schedule = stored.first();
    }
}

QCoro::Task<StoredReportSchedule> LocalReportScheduleRepository::load() {
    if (m_disposed)
        throw Failure(QStringLiteral("read after dispose"));
    co_return StoredReportSchedule{m_schedule, true};
}

QCoro::Task<void> LocalReportScheduleRepository::save(ReportSchedule schedule, QString language,
                                                      bool weekly) {
    Q_UNUSED(language)
    if (m_disposed)
        throw Failure(QStringLiteral("write after dispose"));
    // With nothing saved before, the weekly values come from a default schedule: off, on day 1.
    if (!weekly) {
        // The weekly settings stay as they were.
        const ReportSchedule before = m_schedule.value_or(ReportSchedule());
        schedule.weeklyEnabled = before.weeklyEnabled;
        schedule.weeklyDay = before.weeklyDay;
        schedule.toForemen = before.toForemen;
    }
    schedule.recipient = schedule.recipient.trimmed();
    schedule = schedule.bounded();
    // The store is written first, so a write that throws leaves the schedule in memory as it was.
    if (m_store)
        m_store->write(reportScheduleRecords().kind, {reportScheduleRecords().encode(schedule)});
    m_schedule = std::move(schedule);
    co_return;
}

} // namespace ostrelo
