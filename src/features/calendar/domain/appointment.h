#pragma once

#include <QDate>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QString>
#include <optional>

namespace ostrelo {

// A short to-do of the company calendar: what has to be done on which day, optionally at a
// time and optionally linked to a site and a customer.
struct Appointment {
    QString id;
    QDate day;
    QString timeOfDay; // "08:00" (24-hour clock), or empty for no time
    QString title;
    QString note; // the screens always write it empty
    std::optional<QString> siteId;
    QString siteName; // as read with the appointment; empty when none
    std::optional<QString> customerId;
    QString customerName; // the customer's display name; empty when none

    friend bool operator==(const Appointment&, const Appointment&) = default;
};

// A calendar month.
struct CalendarMonth {
    int year = 0;
    int month = 1;
    friend bool operator==(const CalendarMonth&, const CalendarMonth&) = default;
};
QString sourceKey(const CalendarMonth& key);

// A calendar day as the key of a source.
struct CalendarDay {
    QDate date;
    friend bool operator==(const CalendarDay&, const CalendarDay&) = default;
};
QString sourceKey(const CalendarDay& key);

// The appointments of one day: those with a time first, by the time's text ("08:00" before
// "14:30"), then those without one, each group in the given order.
QList<Appointment> appointmentsOn(const QList<Appointment>& appointments, QDate day);

// Day of month → number of appointments on that day of the month; days without any are
// absent.
QMap<int, int> appointmentCounts(const QList<Appointment>& appointments, int year, int month);

// The month grid, weeks starting on Monday: the column of the 1st (Monday 0 … Sunday 6) and
// the number of week rows (4 to 6).
struct MonthGrid {
    int firstColumn = 0;
    int days = 0;
    int rows = 0;
};
MonthGrid monthGrid(int year, int month);

// A time as the calendar stores it: "HH:mm" from minutes after midnight.
QString appointmentTime(int minutes);

} // namespace ostrelo

Q_DECLARE_METATYPE(ostrelo::Appointment)
