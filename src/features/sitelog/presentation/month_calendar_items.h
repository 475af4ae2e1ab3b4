#pragma once

#include <QMetaType>
#include <QString>

namespace ostrelo {

// One cell of the month calendar's grid: an empty cell before the 1st (day 0) or a day.
struct MonthCalendarCell {
    Q_GADGET
    Q_PROPERTY(QString cellId MEMBER id)
    Q_PROPERTY(int day MEMBER day)
    Q_PROPERTY(QString hoursText MEMBER hoursText)
    Q_PROPERTY(bool hasTotal MEMBER hasTotal)
    Q_PROPERTY(bool isToday MEMBER isToday)
    Q_PROPERTY(bool isSelected MEMBER isSelected)
    Q_PROPERTY(bool isFocused MEMBER isFocused)
public:
    QString id;        // "empty-{i}" or "day-{d}"
    int day = 0;       // 0 for an empty cell
    QString hoursText; // the day's total in hours ("7.5h"); empty without a total
    bool hasTotal = false;
    bool isToday = false; // only while the current month is shown
    bool isSelected = false;
    bool isFocused = false; // the keyboard's day, once the arrows were used

    friend bool operator==(const MonthCalendarCell&, const MonthCalendarCell&) = default;
};

// One entry of the selected day.
struct MonthCalendarRow {
    Q_GADGET
    Q_PROPERTY(QString entryId MEMBER id)
    Q_PROPERTY(QString siteId MEMBER siteId)
    Q_PROPERTY(QString siteName MEMBER siteName)
    Q_PROPERTY(QString workers MEMBER workers)
    Q_PROPERTY(QString totalText MEMBER totalText)
    Q_PROPERTY(int year MEMBER year)
    Q_PROPERTY(int month MEMBER month)
public:
    QString id;
    QString siteId;
    QString siteName; // empty when the site is unknown
    QString workers;  // the workers' names joined by ", "
    QString totalText;
    int year = 0; // of the entry's date
    int month = 0;

    friend bool operator==(const MonthCalendarRow&, const MonthCalendarRow&) = default;
};

} // namespace ostrelo

Q_DECLARE_METATYPE(ostrelo::MonthCalendarCell)
Q_DECLARE_METATYPE(ostrelo::MonthCalendarRow)
