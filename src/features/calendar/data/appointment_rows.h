#pragma once

#include "core/data/store/stored_record.h"
#include "features/calendar/domain/appointment.h"

#include <QJsonObject>

namespace ostrelo {

// The `appointments` row the application writes: day, trimmed texts, links (null when none).
QJsonObject appointmentToRow(const Appointment& appointment);
// The select of a read: the appointment's columns with the site's and the customer's name.
QString appointmentSelect();
// An appointment from a row of that read; fails with a Failure without `id` or a readable
// `day`.
Appointment appointmentFromRow(const QJsonObject& row);

// Appointments as the local store keeps them: the row with the names as read.
RecordCodec<Appointment> appointmentRecords();

} // namespace ostrelo
