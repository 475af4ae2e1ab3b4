#pragma once

#include <QDate>
#include <QList>
#include <QString>

namespace ostrelo {

// One cell of an exported table, typed, so that a spreadsheet keeps texts as texts ("0815",
// "1/2"), numbers as numbers, dates as dates and times of day as times, in any locale.
struct SheetCell {
    enum class Kind { Empty, Text, Number, Date, Time };
    Kind kind = Kind::Empty;
    QString text;
    double number = 0;
    int decimals = 2; // of a number as shown
    QDate date;
    int minutes = 0; // of a time of day

    static SheetCell empty() { return {}; }
    static SheetCell of(QString value) {
        SheetCell cell;
        cell.kind = Kind::Text;
        cell.text = std::move(value);
        return cell;
    }
    static SheetCell numeric(double value, int decimals = 2) {
        SheetCell cell;
        cell.kind = Kind::Number;
        cell.number = value;
        cell.decimals = decimals;
        return cell;
    }
    static SheetCell dated(QDate value) {
        SheetCell cell;
        cell.kind = Kind::Date;
        cell.date = value;
        return cell;
    }
    static SheetCell timeOfDay(int minutesFromMidnight) {
        SheetCell cell;
        cell.kind = Kind::Time;
        cell.minutes = minutesFromMidnight;
        return cell;
    }
};

using SheetRow = QList<SheetCell>;

} // namespace ostrelo
