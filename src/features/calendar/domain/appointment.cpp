/*
 * Does the calendar's date arithmetic and list filtering in plain functions that keep no state, so
 * equal input gives equal output.
 */
#include "features/calendar/domain/appointment.h"

#include <algorithm>

namespace ostrelo {

QString sourceKey(const CalendarMonth& key) {
    return QStringLiteral("%1-%2").arg(key.year).arg(key.month);
}

QString sourceKey(const CalendarDay& key) {
    return key.date.toString(Qt::ISODate);
}

QList<Appointment> appointmentsOn(const QList<Appointment>& appointments, QDate day) {
    QList<Appointment> timed, untimed;
    for (const Appointment& appointment : appointments) {
        if (appointment.day.year() != day.year() || appointment.day.month() != day.month() ||
            appointment.day.day() != day.day())
            continue;
        (appointment.timeOfDay.isEmpty() ? untimed : timed).append(appointment);
    }
    // Zero-padded 24-hour texts sort by time when compared as text; "9:00" would land after
    // "14:30". The stable sort keeps equal times in the given order.
    std::stable_sort(timed.begin(), timed.end(), [](const Appointment& a, const Appointment& b) {
        return QString::compare(a.timeOfDay, b.timeOfDay, Qt::CaseSensitive) < 0;
    });
    return timed + untimed;
}

QMap<int, int> appointmentCounts(const QList<Appointment>& appointments, int year, int month) {
    QMap<int, int> counts;
    for (const Appointment& appointment : appointments)
        if (appointment.day.year() == year && appointment.day.month() == month)
            ++counts[appointment.day.day()];
    return counts;
}

MonthGrid monthGrid(int year, int month) {
    const QDate first(year, month, 1);
    if (!first.isValid())
        return {};
    MonthGrid grid;
    // dayOfWeek() runs from 1 for Monday to 7 for Sunday, so a 1st on a Saturday gives (6 + 6) % 7
    // = 5.
    grid.firstColumn = (first.dayOfWeek() + 6) % 7;
    grid.days = first.daysInMonth();
    // Adding 6 rounds up to whole weeks: column 5 and 31 days give (5 + 31 + 6) / 7 = 6 rows.
    grid.rows = (grid.firstColumn + grid.days + 6) / 7;
    return grid;
}

QString appointmentTime(int minutes) {
    // The remainder of a negative number is negative or zero, hence the second step: -30 becomes
    // 1410, written as "23:30".
    const int m = ((minutes % 1440) + 1440) % 1440;
    return QStringLiteral("%1:%2")
        .arg(m / 60, 2, 10, QLatin1Char('0'))
        .arg(m % 60, 2, 10, QLatin1Char('0'));
}

} // namespace ostrelo
