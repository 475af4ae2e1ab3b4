/*
 * Works out what a month calendar draws: minutes per day, the blank cells before the 1st, the
 * hours text of a cell and the entries of one day. Entries count by their own date, not by their
 * site's month. The functions share no state, so they can be called in any order.
 */
#include "features/sitelog/domain/month_calendar.h"

namespace ostrelo {

MonthDayTotals monthDayTotals(const QList<WorkEntry>& entries, int year, int month) {
    MonthDayTotals totals;
    for (const WorkEntry& entry : entries) {
        if (entry.date.year() != year || entry.date.month() != month)
            continue;
        const int minutes = entry.totalMinutes();
        totals.minutesByDay[entry.date.day()] += minutes;
        totals.totalMinutes += minutes;
        ++totals.entryCount;
    }
    return totals;
}

int leadingEmptyCells(int year, int month) {
    const QDate first(year, month, 1);
    return first.isValid() ? first.dayOfWeek() - 1 : 0; // Qt: Monday 1 … Sunday 7
}

QString dayHoursText(int minutes) {
    if (minutes % 60 == 0)
        return QString::number(minutes / 60) + QLatin1Char('h');
    // Tenths of an hour, rounded half up, written with a point whatever the language.
    const int tenths = (minutes * 10 + 30) / 60;
    // 465 minutes give (4650 + 30) / 60 = 78 tenths, written as "7.8h".
    return QStringLiteral("%1.%2h").arg(tenths / 10).arg(tenths % 10);
}

QList<WorkEntry> entriesOn(const QList<WorkEntry>& entries, QDate day) {
    QList<WorkEntry> onDay;
    for (const WorkEntry& entry : entries)
        if (entry.date == day)
            onDay.append(entry);
    return onDay;
}

} // namespace ostrelo
