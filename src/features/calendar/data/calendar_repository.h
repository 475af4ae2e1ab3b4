#pragma once

#include "core/reactive/stream.h"
#include "features/calendar/domain/appointment.h"

#include <qcoro/qcorotask.h>

namespace ostrelo {

// The company calendar's appointments.
class CalendarRepository {
public:
    virtual ~CalendarRepository() = default;

    // Every appointment, at once and again after every change.
    virtual Stream<QList<Appointment>> watchAll() = 0;
    // Inserts or replaces the appointment; completes with it unchanged.
    virtual QCoro::Task<Appointment> save(Appointment appointment) = 0;
    // Removes the appointment; no failure when there is none.
    virtual QCoro::Task<void> remove(QString id) = 0;
    virtual void dispose() = 0;
};

} // namespace ostrelo
