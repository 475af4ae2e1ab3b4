#pragma once

#include "core/data/json_reader.h"

#include <QDate>
#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QTimeZone>
#include <optional>

namespace ostrelo {

// Reading the columns of a stored row, one rule per kind of column, so that every record's
// mapping reads absent and null values the same way.
namespace row {

// A column that must hold text; fails naming the table and the column otherwise.
QString requiredText(const QJsonObject& row, QLatin1StringView column, const char* table);
// A column that must hold a whole number (integral JSON numbers only).
int requiredInt(const QJsonObject& row, QLatin1StringView column, const char* table);
// Text, or `fallback` when absent or null; numbers and flags are read as their text.
QString text(const QJsonObject& row, QLatin1StringView column, const QString& fallback = {});
// Text, or nothing when absent, null or not text.
std::optional<QString> optionalText(const QJsonObject& row, QLatin1StringView column);
// A whole number, or `fallback` when absent, null or not a number.
int integer(const QJsonObject& row, QLatin1StringView column, int fallback = 0);
// True only for the JSON value true; `fallback` when absent or null.
bool flag(const QJsonObject& row, QLatin1StringView column, bool fallback);
// A point in time in the service's text form (ISO 8601 with or without offset), in local
// time; nothing when absent or unreadable.
std::optional<QDateTime> timestamp(const QJsonObject& row, QLatin1StringView column);
// The same from text: the point in time in local time, or an invalid QDateTime when the text
// is no point in time. The service's own form ("2027-01-04T17:00:00.123456+00:00", also with
// a space for the "T", "Z", other offsets or no offset) is read directly; any other form
// QDateTime reads as ISO 8601 is read by it, with the same result.
QDateTime parseTimestamp(QStringView text);

// The same rules for a column's value read in place from a document's bytes (rawjson::Reader);
// an absent column is a value of type Absent.
QString requiredText(const rawjson::Value& value, QLatin1StringView column, const char* table);
QString text(const rawjson::Value& value, const QString& fallback = {});
std::optional<QString> optionalText(const rawjson::Value& value);
int integer(const rawjson::Value& value, int fallback = 0);
QString valueText(const rawjson::Value& value);

// Reads many points in time, as `parseTimestamp` does, for one list of rows. It keeps the
// local offset from UTC of the last one with the span around it in which the system's time
// zone keeps that offset (from one of its transitions to the next, both ends checked against
// the local time of the C library that QDateTime uses), so that the rows' times between two
// changes of daylight saving time need no call into the system. Such a time comes with its
// local offset (Qt::OffsetFromUTC, or Qt::UTC where local time is UTC): the same instant and
// the same wall-clock time as the local time. Not for keeping: a reader made for one list of
// rows sees a change of the system's time zone only when made anew.
class TimestampReader {
public:
    QDateTime read(QStringView text);
    // The column's point in time; nothing when absent, no text or unreadable.
    std::optional<QDateTime> column(const QJsonObject& row, QLatin1StringView column);
    std::optional<QDateTime> column(const rawjson::Value& value);

private:
    QDateTime local(qint64 utcMSecs);

    bool m_zoneRead = false;
    QTimeZone m_zone;
    qint64 m_from = 0; // [m_from, m_to): UTC milliseconds with offset m_offset
    qint64 m_to = 0;
    int m_offset = 0;
};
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
