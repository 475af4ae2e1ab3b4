#pragma once

#include "core/reactive/async_value.h"
#include "core/reactive/controller.h"
#include "core/reactive/registry.h"
#include "features/calendar/data/calendar_repository.h"

#include <memory>

namespace ostrelo {

extern const SourceDef<std::shared_ptr<CalendarRepository>> calendarRepository;
// Every appointment; kept for the life of the application.
extern const SourceDef<AsyncValue<QList<Appointment>>> appointments;
// The appointments of a day, timed first (empty while loading or after an error).
extern const SourceFamily<QList<Appointment>, CalendarDay> appointmentsOnDay;
// Day of month → count for a month (empty while loading or after an error).
extern const SourceFamily<QMap<int, int>, CalendarMonth> appointmentCountsOf;

// The calendar's writes for the screens: failures end in the state and a false result.
class CalendarController : public Controller {
    Q_OBJECT
public:
    explicit CalendarController(std::shared_ptr<CalendarRepository> repository)
        : m_repository(std::move(repository)) {}
    QCoro::Task<bool> save(Appointment appointment);
    QCoro::Task<bool> remove(QString id);

private:
    std::shared_ptr<CalendarRepository> m_repository;
};

extern const SourceDef<std::shared_ptr<CalendarController>> calendarController;

} // namespace ostrelo
