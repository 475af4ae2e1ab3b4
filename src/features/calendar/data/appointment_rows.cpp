/*
 * Converts appointments to and from JSON rows, with two written forms. appointmentToRow makes the
 * row for the table, with trimmed texts and no linked names; appointmentRecords starts from that
 * row for the local store, puts the untrimmed texts back and adds the names. Rows of either origin
 * are read by appointmentFromRow, so the nested objects the store writes must keep the shape that
 * appointmentSelect asks for.
 */
#include "features/calendar/data/appointment_rows.h"

#include "core/data/row_reading.h"
#include "core/reactive/error_info.h"

namespace ostrelo {

QJsonObject appointmentToRow(const Appointment& appointment) {
    return QJsonObject{
        {QStringLiteral("id"), appointment.id},
        {QStringLiteral("day"), row::dateToWire(appointment.day)},
        {QStringLiteral("time_of_day"), appointment.timeOfDay.trimmed()},
        {QStringLiteral("title"), appointment.title.trimmed()},
        {QStringLiteral("note"), appointment.note.trimmed()},
        {QStringLiteral("site_id"), row::textOrNull(appointment.siteId)},
        {QStringLiteral("customer_id"), row::textOrNull(appointment.customerId)},
    };
}

QString appointmentSelect() {
    // The bracketed parts embed the linked rows as nested objects, which appointmentFromRow opens
    // under the same keys; a column renamed here has to be renamed there and in the store's row.
    return QStringLiteral("id,day,time_of_day,title,note,site_id,customer_id,sites(name),"
                          "customers(display_name)");
}

Appointment appointmentFromRow(const QJsonObject& data) {
    Appointment appointment;
    appointment.id = row::requiredText(data, QLatin1StringView("id"), "appointments");
    const std::optional<QDate> day = row::dateFromWire(data.value(QLatin1String("day")));
    // A row without a readable day fails instead of yielding an appointment with an invalid date.
    // The id is read first so that the message can name the row.
    if (!day)
        throw Failure(QStringLiteral("appointments row %1: day is missing").arg(appointment.id));
    appointment.day = *day;
    appointment.timeOfDay = row::text(data, QLatin1StringView("time_of_day"));
    appointment.title = row::text(data, QLatin1StringView("title"));
    appointment.note = row::text(data, QLatin1StringView("note"));
    appointment.siteId = row::optionalText(data, QLatin1StringView("site_id"));
    appointment.customerId = row::optionalText(data, QLatin1StringView("customer_id"));
    // Without a linked site the value is not an object, and toObject() then gives an empty one, so
    // the lookup of the name needs no check of its own.
    appointment.siteName =
        row::text(data.value(QLatin1String("sites")).toObject(), QLatin1StringView("name"));
    appointment.customerName = row::text(data.value(QLatin1String("customers")).toObject(),
                                         QLatin1StringView("display_name"));
    return appointment;
}

RecordCodec<Appointment> appointmentRecords() {
    return rowCodec<Appointment>(
        QStringLiteral("appointments"),
        [](const Appointment& appointment) {
            QJsonObject row = appointmentToRow(appointment);
            // insert() replaces the value of an existing key: a title " Visit " is "Visit" after
            // appointmentToRow and becomes " Visit " again here.
            row.insert(QStringLiteral("time_of_day"), appointment.timeOfDay);
            row.insert(QStringLiteral("title"), appointment.title);
            row.insert(QStringLiteral("note"), appointment.note);
            row.insert(QStringLiteral("sites"),
                       QJsonObject{{QStringLiteral("name"), appointment.siteName}});
            row.insert(QStringLiteral("customers"),
                       QJsonObject{{QStringLiteral("display_name"), appointment.customerName}});
            return row;
        },
        appointmentFromRow);
}

} // namespace ostrelo
