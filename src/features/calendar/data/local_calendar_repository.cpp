/*
 * Keeps the appointments in a single table, seeded through the local data and tied to its store,
 * which serves the watch as well as the writes. The write coroutines never suspend, and a QCoro
 * task starts at once, so the table has been changed by the time the call returns.
 */
#include "features/calendar/data/local_calendar_repository.h"

#include "features/calendar/data/appointment_rows.h"

namespace ostrelo {

QList<Appointment> LocalCalendarRepository::demoAppointments(QDate today) {
    Appointment delivery;
    // The ids are fixed, so the demo rows keep their identity each time the list is built.
    delivery.id = QStringLiteral("appointment-1");
    delivery.day = today;
    delivery.timeOfDay = QStringLiteral("08:00");
    delivery.title = QStringLiteral("Materiallieferung auf der Baustelle annehmen");
    Appointment viewing;
    viewing.id = QStringLiteral("appointment-2");
    viewing.day = today;
    viewing.timeOfDay = QStringLiteral("14:30");
    viewing.title = QStringLiteral("Besichtigung beim Kunden");
    return {delivery, viewing};
}

LocalCalendarRepository::LocalCalendarRepository(QDate today, const LocalData& data)
    : m_table(data.seed(demoAppointments(today)), data.store, appointmentRecords()) {}

Stream<QList<Appointment>> LocalCalendarRepository::watchAll() {
    return m_table.watch();
}

QCoro::Task<Appointment> LocalCalendarRepository::save(Appointment appointment) {
    // Rows are matched by id alone, so a changed day or title updates the existing row instead of
    // adding a second one.
    m_table.upsert([id = appointment.id](const Appointment& row) { return row.id == id; },
                   appointment);
    co_return appointment;
}

QCoro::Task<void> LocalCalendarRepository::remove(QString id) {
    m_table.remove([&id](const Appointment& row) { return row.id == id; });
    co_return;
}

void LocalCalendarRepository::dispose() {
    m_table.dispose();
}

} // namespace ostrelo
