#pragma once

#include "features/entries/domain/work_entry.h"

#include <QList>
#include <QMap>

namespace ostrelo {

// The hours of one month, day by day, for the month calendar.
struct MonthDayTotals {
    QMap<int, int> minutesByDay; // day of month → minutes; only days with an entry have one
    int entryCount = 0;          // entries dated in the month
    int totalMinutes = 0;        // the sum of the day totals

    friend bool operator==(const MonthDayTotals&, const MonthDayTotals&) = default;
};

// Every entry dated in the month adds its totalMinutes to its day (a day whose entries total
// 0 minutes still has a total of 0).
MonthDayTotals monthDayTotals(const QList<WorkEntry>& entries, int year, int month);

// The empty cells before the 1st in a grid whose weeks start on Monday: the weekday of the
// 1st, Monday 0 … Sunday 6.
int leadingEmptyCells(int year, int month);

// A day's total in hours for its calendar cell: whole hours without decimals, anything else
// with one decimal, always with a decimal point ("8h", "7.5h", "7.8h").
QString dayHoursText(int minutes);

// The entries dated on `day`, in the order given.
QList<WorkEntry> entriesOn(const QList<WorkEntry>& entries, QDate day);

} // namespace ostrelo
