/*
 * Reads and writes appointments through the client's REST side and follows changes through its
 * realtime side. watchAll gives watchQuery a fetch function and the tables to follow; save and
 * remove only write, and watchers get the new list from a later fetch. One row that
 * appointmentFromRow rejects fails the whole fetch.
 */
#include "features/calendar/data/supabase_calendar_repository.h"

#include "core/data/service/watch_query.h"
#include "features/calendar/data/appointment_rows.h"

#include <QJsonArray>

namespace ostrelo {

namespace {
const QString kAppointments = QStringLiteral("appointments");

QCoro::Task<QList<Appointment>> fetchAppointments(std::shared_ptr<ServiceClient> rest) {
    RestQuery query;
    query.select(appointmentSelect());
    // The day alone leaves the order within a day open; the id as second key makes it the same on
    // each read.
    query.order(QStringLiteral("day")).order(QStringLiteral("id"), true, std::nullopt);
    QCoro::Task<QJsonArray> selecting = rest->selectAll(kAppointments, query);
    const QJsonArray rows = co_await selecting;
    QList<Appointment> appointments;
    appointments.reserve(rows.size());
    for (const QJsonValue& row : rows)
        appointments.append(appointmentFromRow(row.toObject()));
    co_return appointments;
}
} // namespace

SupabaseCalendarRepository::SupabaseCalendarRepository(std::shared_ptr<SupabaseClient> client)
    : m_client(std::move(client)) {}

Stream<QList<Appointment>> SupabaseCalendarRepository::watchAll() {
    auto rest = m_client->rest();
    // The fetch function holds the REST client and not this object, so a later fetch does not
    // depend on the repository still being there.
    return watchQuery<QList<Appointment>>(
        m_client->realtime(), [rest] { return fetchAppointments(rest); },
        {kAppointments, QStringLiteral("sites"), QStringLiteral("customers")});
}

QCoro::Task<Appointment> SupabaseCalendarRepository::save(Appointment appointment) {
    auto rest = m_client->rest();
    const QJsonArray rows{appointmentToRow(appointment)};
    QCoro::Task<QJsonArray> upserting =
        rest->insert(kAppointments, rows, WriteOptions::upserting());
    co_await upserting;
    // The service's answer is not read: the caller gets its own appointment back with names and
    // untrimmed texts, while the row written has neither.
    co_return appointment;
}

QCoro::Task<void> SupabaseCalendarRepository::remove(QString id) {
    auto rest = m_client->rest();
    QCoro::Task<QJsonArray> deleting =
        rest->remove(kAppointments, RestQuery().eq(QStringLiteral("id"), id));
    co_await deleting;
}

} // namespace ostrelo
