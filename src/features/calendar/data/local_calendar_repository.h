#pragma once

#include "core/data/in_memory_table.h"
#include "core/data/store/local_data.h"
#include "features/calendar/data/calendar_repository.h"

namespace ostrelo {

// Appointments in memory (and in the local store when there is one), starting with two demo
// appointments on `today`. A saved appointment keeps the names it was given (a new one has
// no site name).
class LocalCalendarRepository final : public CalendarRepository {
public:
    explicit LocalCalendarRepository(QDate today, const LocalData& data = {});

    Stream<QList<Appointment>> watchAll() override;
    QCoro::Task<Appointment> save(Appointment appointment) override;
    QCoro::Task<void> remove(QString id) override;
    void dispose() override;

    static QList<Appointment> demoAppointments(QDate today);

private:
    InMemoryTable<Appointment> m_table;
};

} // namespace ostrelo
