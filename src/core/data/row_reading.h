#pragma once

#include <QDate>
#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

namespace ostrelo {

// Reading the columns of a stored row, one rule per kind of column, so that every record's
// mapping reads absent and null values the same way.
namespace row {

// A column that must hold text; fails naming the table and the column otherwise.
QString requiredText(const QJsonObject& row, const QString& column, const char* table);
// A column that must hold a whole number (integral JSON numbers only).
int requiredInt(const QJsonObject& row, const QString& column, const char* table);
// Text, or `fallback` when absent or null; numbers and flags are read as their text.
QString text(const QJsonObject& row, const QString& column, const QString& fallback = {});
// Text, or nothing when absent, null or not text.
std::optional<QString> optionalText(const QJsonObject& row, const QString& column);
// A whole number, or `fallback` when absent, null or not a number.
int integer(const QJsonObject& row, const QString& column, int fallback = 0);
// True only for the JSON value true; `fallback` when absent or null.
bool flag(const QJsonObject& row, const QString& column, bool fallback);
// A point in time in the service's text form (ISO 8601 with or without offset), in local
// time; nothing when absent or unreadable.
std::optional<QDateTime> timestamp(const QJsonObject& row, const QString& column);
// A point in time as the service stores it: ISO 8601 with milliseconds and the offset from
// UTC, so that a local time keeps its meaning on a server in another zone.
QString timestampText(const QDateTime& time);
// A calendar date as the service stores it ("2027-03-06").
QString dateToWire(QDate date);
// A calendar date from its text form (a date, or the date part of a point in time);
// nothing when the value is no text or no date.
std::optional<QDate> dateFromWire(const QJsonValue& value);
// Text, or null for an absent value.
QJsonValue textOrNull(const std::optional<QString>& value);
// The text form of any JSON value inside a stored object (numbers without a trailing ".0").
QString valueText(const QJsonValue& value);

} // namespace row

} // namespace ostrelo
