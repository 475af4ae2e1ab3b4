#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace ostrelo {

class Texts;

// Dates, months, weekdays and money in the way of a language (de, en or sq; any other code
// is written as German). The forms follow the CLDR data of ICU. Functions without a language
// argument use the interface's current language.

QString formatShortDateFor(const QString& language, QDate date);         // 4.1.2027 / 1/4/2027
QString monthYearLabelFor(const QString& language, int year, int month); // Januar 2027
QString weekdayNameFor(const QString& language, QDate date);             // Montag
QStringList weekdayInitialsFor(const QString& language);        // Mo, Di, … (Monday first)
QString formatPriceFor(const QString& language, double amount); // 1.234,50 €
// A number in the language's decimal pattern, up to three decimals: 1.234,5 / 1,234.5
QString formatDecimalFor(const QString& language, double value);

QString formatShortDate(QDate date);
QString monthYearLabel(int year, int month);
QString weekdayName(QDate date);
QStringList weekdayInitials();
QString formatPrice(double amount);

// An amount typed by a user: blanks removed, commas read as decimal points; 0 for anything
// that is not a finite number. Grouping points are not removed ("1.234,50" gives 0).
double parsePrice(const QString& text);

// A duration in words of the language of `texts`: "7 Std. 30 Min.", "7h 30min", "7 orë 30 min".
QString formatHoursMinutes(int minutes, const Texts& texts);

// Minutes after midnight as "HH:mm"; the hour wraps at 24 (1440 is "00:00").
QString asClockTime(int minutes);
// Reads a 24-hour clock time as typed: "8", "08", "8:30", "08.30", "0830", "830";
// nothing for anything else (hours 0–23, minutes 0–59).
std::optional<int> parseClockTime(const QString& text);

// Makes sure the locale data of all three languages is present (formatters come on first use).
// Throws when ICU lacks any of them.
void loadFormattingData();

} // namespace ostrelo
