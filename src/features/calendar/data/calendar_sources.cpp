/*
 * Builds the calendar's data in layers: a repository, a stream of the whole list on top of it, and
 * views by day and by month computed from that list. The views filter in memory, so they share the
 * one watched list instead of querying the repository for each day or month. Writes go through the
 * controller to the same repository and reach the views by way of its stream.
 */
#include "features/calendar/data/calendar_sources.h"

#include "core/data/repository_source.h"
#include "core/data/service/supabase_client.h"
#include "core/data/store/local_data.h"
#include "core/utils/clock.h"
#include "features/calendar/data/local_calendar_repository.h"
#include "features/calendar/data/supabase_calendar_repository.h"

namespace ostrelo {

const SourceDef<std::shared_ptr<CalendarRepository>> calendarRepository =
    repositorySource<CalendarRepository>(
        QStringLiteral("calendarRepository"),
        [](Ref& ref) {
            // The demo appointments are placed on the clock's date at the moment the repository is
            // built.
            return std::make_shared<LocalCalendarRepository>(ref.watch(appClock)->today(),
                                                             ref.watch(localData));
        },
        [](Ref& ref) {
            return std::make_shared<SupabaseCalendarRepository>(ref.watch(supabaseClient));
        });

const SourceDef<AsyncValue<QList<Appointment>>> appointments =
    streamSource<QList<Appointment>>(QStringLiteral("appointments"), Lifetime::Kept, [](Ref& ref) {
        return ref.watch(calendarRepository)->watchAll();
    });

const SourceFamily<QList<Appointment>, CalendarDay>
    appointmentsOnDay(QStringLiteral("appointmentsOn"), [](Ref& ref, const CalendarDay& day) {
        // An empty list stands in when there is no value, so a reader of this source cannot tell
        // loading or an error from a free day.
        const auto all = ref.watch(appointments).valueOrNone().value_or(QList<Appointment>{});
        return appointmentsOn(all, day.date);
    });

const SourceFamily<QMap<int, int>, CalendarMonth> appointmentCountsOf(
    QStringLiteral("appointmentCounts"), [](Ref& ref, const CalendarMonth& month) {
        const auto all = ref.watch(appointments).valueOrNone().value_or(QList<Appointment>{});
        return appointmentCounts(all, month.year, month.month);
    });

// The result says only whether the write worked; the saved appointment itself is not handed back,
// and screens see it through the list.
QCoro::Task<bool> CalendarController::save(Appointment appointment) {
    return runOn(m_repository, &CalendarRepository::save, appointment);
}

QCoro::Task<bool> CalendarController::remove(QString id) {
    return runOn(m_repository, &CalendarRepository::remove, id);
}

const SourceDef<std::shared_ptr<CalendarController>> calendarController =
    controllerSource<CalendarController>(QStringLiteral("calendarController"), [](Ref& ref) {
        return makeController<CalendarController>(ref.watch(calendarRepository));
    });

} // namespace ostrelo
