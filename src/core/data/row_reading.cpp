/*
 * Turns JSON column values into text, whole numbers, flags, dates and points in time, from a
 * QJsonObject row or from a rawjson value. The required readers end in missing(), which throws;
 * the others answer with a fallback or with nothing. A time goes first through readServiceForm,
 * which computes it by plain arithmetic, and only a form that this declines reaches QDateTime's
 * parser. TimestampReader puts a remembered offset span in front of the conversion to local time,
 * so it carries state from call to call, while the free functions keep none.
 */
#include "core/data/row_reading.h"

#include "core/reactive/error_info.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QVarLengthArray>
#include <cmath>
#include <limits>

namespace ostrelo::row {

namespace {
// Does not return, so callers may use the value right after their check. The message reads like
// "visits.title: text expected".
[[noreturn]] void missing(QLatin1StringView column, const char* table, const char* kind) {
    throw Failure(QStringLiteral("%1.%2: %3 expected")
                      .arg(QLatin1String(table), column, QLatin1String(kind)));
}
} // namespace

namespace {
// A column's value read in place (no copy of the value), or nothing when absent.
std::optional<QJsonValueConstRef> find(const QJsonObject& row, QLatin1StringView column) {
    // The result refers into the row: it holds only while the row lives and is not changed.
    const auto it = row.constFind(column);
    if (it == row.constEnd())
        return std::nullopt;
    return *it;
}

// Text is taken directly; only other kinds need the conversion to a QJsonValue.
QString textOf(const QJsonValueConstRef& value) {
    return value.isString() ? value.toString() : valueText(QJsonValue(value));
}
} // namespace

QString requiredText(const QJsonObject& row, QLatin1StringView column, const char* table) {
    const auto value = find(row, column);
    // A column that is present but null fails here just like an absent one.
    if (!value || !value->isString())
        missing(column, table, "text");
    return value->toString();
}

int requiredInt(const QJsonObject& row, QLatin1StringView column, const char* table) {
    const QJsonValue value = row.value(column);
    const double number = value.toDouble(std::nan(""));
    // An absent column reads as undefined and fails the first test. 3.0 passes as 3, 3.5 fails,
    // and the bound keeps the cast to int defined; being symmetric, it also refuses -2147483648.
    if (!value.isDouble() || std::trunc(number) != number || std::abs(number) > 2147483647.0)
        missing(column, table, "whole number");
    return int(number);
}

namespace {
QString numberText(double number) {
    // The bound keeps the cast to qint64 in range: 3.0 becomes "3", while 2.5 takes the line below
    // and becomes "2.5".
    if (std::trunc(number) == number && std::abs(number) < 1e15)
        return QString::number(qint64(number));
    return QString::number(number, 'g', 15);
}
} // namespace

QString valueText(const QJsonValue& value) {
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double:
        return numberText(value.toDouble());
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    // Null and undefined have no text of their own and give a null string; text() catches both
    // earlier to use its fallback.
    default:
        return QString();
    }
}

// The lenient reader: the number 12 gives "12" here and nothing in optionalText. An empty string
// counts as a value and does not bring in the fallback.
QString text(const QJsonObject& row, QLatin1StringView column, const QString& fallback) {
    const auto value = find(row, column);
    if (!value || value->isNull() || value->isUndefined())
        return fallback;
    return textOf(*value);
}

std::optional<QString> optionalText(const QJsonObject& row, QLatin1StringView column) {
    const auto value = find(row, column);
    if (!value || !value->isString())
        return std::nullopt;
    return value->toString();
}

int integer(const QJsonObject& row, QLatin1StringView column, int fallback) {
    const auto value = find(row, column);
    if (!value || !value->isDouble())
        return fallback;
    const double number = value->toDouble();
    // Tested before the cast, because converting a double outside the range of int is undefined.
    // Unlike requiredInt, a fraction is accepted and cut toward zero: 2.9 gives 2.
    if (!std::isfinite(number) || std::abs(number) > 2147483647.0)
        return fallback;
    return int(number);
}

bool flag(const QJsonObject& row, QLatin1StringView column, bool fallback) {
    const auto value = find(row, column);
    if (!value || value->isNull() || value->isUndefined())
        return fallback;
    // A present value of another kind, such as 1 or "true", reads as false even when the fallback
    // is true.
    return value->isBool() && value->toBool();
}

QString requiredText(const rawjson::Value& value, QLatin1StringView column, const char* table) {
    if (!value.isString())
        missing(column, table, "text");
    return value.text();
}

QString valueText(const rawjson::Value& value) {
    switch (value.type) {
    case rawjson::Type::String:
        return value.text();
    case rawjson::Type::Number:
        return numberText(value.number);
    case rawjson::Type::Bool:
        return value.boolean ? QStringLiteral("true") : QStringLiteral("false");
    case rawjson::Type::Array:
    case rawjson::Type::Object:
        // Rare: the compact form QJsonDocument writes, from the value's own text.
        return QString::fromUtf8(
            QJsonDocument::fromJson(value.raw.toByteArray()).toJson(QJsonDocument::Compact));
    default:
        return QString();
    }
}

QString text(const rawjson::Value& value, const QString& fallback) {
    if (value.isAbsent() || value.isNull())
        return fallback;
    return valueText(value);
}

std::optional<QString> optionalText(const rawjson::Value& value) {
    if (!value.isString())
        return std::nullopt;
    return value.text();
}

int integer(const rawjson::Value& value, int fallback) {
    if (value.type != rawjson::Type::Number)
        return fallback;
    const double number = value.number;
    if (!std::isfinite(number) || std::abs(number) > 2147483647.0)
        return fallback;
    return int(number);
}

namespace {

// ASCII digits only, since digits() gets a digit's value by subtracting u'0'; digits of other
// scripts would give wrong numbers.
bool isDigit(QChar c) {
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

// The number written by the `count` digits at `at`; -1 when one of them is no digit.
qint64 digits(QStringView text, qsizetype at, qsizetype count) {
    // Nothing is checked against the end of the text, so callers make sure that the range lies
    // inside it. They ask for nine digits at most, which cannot overflow.
    qint64 value = 0;
    for (qsizetype i = at; i < at + count; ++i) {
        if (!isDigit(text[i]))
            return -1;
        value = value * 10 + (text[i].unicode() - u'0');
    }
    return value;
}

constexpr qint64 kEpochJulianDay = 2440588; // 1970-01-01
constexpr qint64 kMSecsPerDay = 86400000;

// The service's form "yyyy-MM-ddTHH:mm:ss[.f…](Z|±HH:mm|±HH)" (or a space for the "T") as
// milliseconds since 1970 UTC, read the way QDateTime reads ISO 8601: a fraction of the
// second is rounded to the nearest millisecond (a carry moves on into the next second).
// Nothing for any other form, which QDateTime's own parser then reads.
std::optional<qint64> readServiceForm(QStringView text) {
    const qsizetype size = text.size();
    // 19 is the length up to the seconds. The size is tested first because the fixed positions
    // after it are read without further checks.
    if (size < 19 || text[4] != u'-' || text[7] != u'-' || (text[10] != u'T' && text[10] != u' ') ||
        text[13] != u':' || text[16] != u':')
        return std::nullopt;
    const qint64 year = digits(text, 0, 4);
    const qint64 month = digits(text, 5, 2);
    const qint64 day = digits(text, 8, 2);
    const qint64 hour = digits(text, 11, 2);
    const qint64 minute = digits(text, 14, 2);
    const qint64 second = digits(text, 17, 2);
    // A negative part means that a character was no digit. QDate turns down days such as February
    // 30, and an hour of 24 or a second of 60 is left to QDateTime's parser.
    if (year < 0 || month < 0 || day < 0 || hour < 0 || minute < 0 || second < 0 || hour > 23 ||
        minute > 59 || second > 59 || !QDate::isValid(int(year), int(month), int(day)))
        return std::nullopt;

    qsizetype at = 19;
    qint64 msec = 0;
    if (at < size && text[at] == u'.') {
        const qsizetype start = ++at;
        while (at < size && isDigit(text[at]))
            ++at;
        const qsizetype count = at - start;
        // A point without digits, or more than nine of them, is declined.
        if (count == 0 || count > 9)
            return std::nullopt;
        const qint64 fraction = digits(text, start, count);
        // Up to three digits are scaled exactly: ".5" gives 500 and ".25" gives 250. Longer
        // fractions are rounded: ".1236" gives 124, and ".9996" gives 1000, which the plain sum
        // further down carries into the next second.
        if (count <= 3) {
            msec = fraction * (count == 1 ? 100 : count == 2 ? 10 : 1);
        } else {
            // The same arithmetic as QTime's reading, so that a half rounds the same way.
            msec = qRound64(1000 * (double(fraction) * std::pow(0.1, double(count))));
        }
    }

    std::optional<qint64> offsetSeconds;
    if (at == size) {
        // No offset: local time, with QDateTime's own rules for the hours that daylight
        // saving time skips or repeats.
        return std::nullopt;
    } else if ((text[at] == u'Z' || text[at] == u'z') && at + 1 == size) {
        offsetSeconds = 0;
    } else if (text[at] == u'+' || text[at] == u'-') {
        const qint64 sign = text[at] == u'-' ? -1 : 1;
        // Stays -1 when neither shape below fits, as with "+0530", so that the range check
        // declines the text.
        qint64 offsetHours = -1;
        qint64 offsetMinutes = 0;
        if (at + 3 == size) {
            offsetHours = digits(text, at + 1, 2);
        } else if (at + 6 == size && text[at + 3] == u':') {
            offsetHours = digits(text, at + 1, 2);
            offsetMinutes = digits(text, at + 4, 2);
        }
        if (offsetHours < 0 || offsetHours > 14 || offsetMinutes < 0 || offsetMinutes > 59)
            return std::nullopt;
        // The sign covers hours and minutes alike: "-03:30" gives -(10800 + 1800) = -12600.
        offsetSeconds = sign * (offsetHours * 3600 + offsetMinutes * 60);
    } else {
        return std::nullopt;
    }

    const QDate date{int(year), int(month), int(day)};
    const qint64 inDay = ((hour * 60 + minute) * 60 + second) * 1000 + msec;
    // Wall-clock time is UTC plus the offset, so the offset is taken off.
    // "1970-01-02T01:00:00+01:00" is one day plus 3600000 minus 3600000, that is 86400000.
    return (date.toJulianDay() - kEpochJulianDay) * kMSecsPerDay + inDay - *offsetSeconds * 1000;
}

} // namespace

QDateTime parseTimestamp(QStringView text) {
    if (const auto utc = readServiceForm(text))
        return QDateTime::fromMSecsSinceEpoch(*utc, Qt::LocalTime);
    // A time without an offset also arrives here and is read as local time.
    QDateTime parsed = QDateTime::fromString(text.toString(), Qt::ISODateWithMs);
    if (!parsed.isValid()) {
        // The service writes "2026-12-15 08:30:00.123456+00" in some places.
        QString normalized = text.toString();
        normalized.replace(10, 1, QLatin1Char('T'));
        if (normalized.endsWith(QLatin1String("+00")))
            normalized.append(QLatin1String(":00"));
        parsed = QDateTime::fromString(normalized, Qt::ISODateWithMs);
    }
    if (!parsed.isValid())
        return QDateTime();
    return parsed.toLocalTime();
}

std::optional<QDateTime> timestamp(const QJsonObject& row, QLatin1StringView column) {
    const auto value = find(row, column);
    if (!value || !value->isString())
        return std::nullopt;
    QDateTime parsed = parseTimestamp(value->toString());
    if (!parsed.isValid())
        return std::nullopt;
    return parsed;
}

// Only times in the service's form use and refresh the remembered span; other forms go through
// parseTimestamp and leave it as it is.
QDateTime TimestampReader::read(QStringView text) {
    if (const auto utc = readServiceForm(text))
        return local(*utc);
    return parseTimestamp(text);
}

std::optional<QDateTime> TimestampReader::column(const QJsonObject& row, QLatin1StringView column) {
    const auto it = row.constFind(column);
    if (it == row.constEnd() || !(*it).isString())
        return std::nullopt;
    // The temporary string lives until read() returns, and the result keeps no view of it.
    QDateTime parsed = read((*it).toString());
    if (!parsed.isValid())
        return std::nullopt;
    return parsed;
}

std::optional<QDateTime> TimestampReader::column(const rawjson::Value& value) {
    if (!value.isString())
        return std::nullopt;
    QDateTime parsed;
    // 64 is the array's inline capacity, so the copy needs no heap. Widening byte by byte is right
    // for ASCII only; other values are decoded by text().
    if (value.isPlainAscii() && value.raw.size() <= 64) {
        // The service's times are short ASCII: read from a copy on the stack.
        QVarLengthArray<char16_t, 64> units(value.raw.size());
        for (qsizetype i = 0; i < value.raw.size(); ++i)
            units[i] = char16_t(uchar(value.raw[i]));
        parsed = read(QStringView(units.data(), units.size()));
    } else {
        parsed = read(value.text());
    }
    if (!parsed.isValid())
        return std::nullopt;
    return parsed;
}

QDateTime TimestampReader::local(qint64 utcMSecs) {
    // The span starts out empty (0 to 0), so the first call falls through and fills it. The upper
    // end is exclusive because the offset changes at that very millisecond.
    if (utcMSecs >= m_from && utcMSecs < m_to)
        return QDateTime::fromMSecsSinceEpoch(utcMSecs, Qt::OffsetFromUTC, m_offset);
    // Local time as QDateTime has it (from the C library), and the span around it in which
    // the system's zone keeps the same offset; the span is kept only when the C library
    // agrees at both of its ends.
    const QDateTime exact = QDateTime::fromMSecsSinceEpoch(utcMSecs, Qt::LocalTime);
    if (!m_zoneRead) {
        m_zone = QTimeZone::systemTimeZone();
        m_zoneRead = true;
    }
    // Emptied before the checks, so that an early return leaves no span that belongs to another
    // time.
    m_from = m_to = 0;
    if (!exact.isValid() || !m_zone.isValid())
        return exact;
    const int offset = exact.offsetFromUtc();
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(utcMSecs, Qt::UTC);
    // Where the zone data and the C library differ for this instant, the exact time is returned
    // and nothing is remembered.
    if (m_zone.offsetFromUtc(at) != offset)
        return exact;
    // A zone without transitions (UTC, say) keeps its offset for good.
    const QTimeZone::OffsetData before = m_zone.previousTransition(at.addMSecs(1));
    // nextTransition looks strictly after the instant and previousTransition strictly before it.
    // The extra millisecond above therefore lets a transition at exactly this instant count as the
    // start of the span.
    const QTimeZone::OffsetData after = m_zone.nextTransition(at);
    // Without a transition on one side the span is open there, written as the smallest or largest
    // qint64.
    const qint64 from = before.atUtc.isValid() ? before.atUtc.toMSecsSinceEpoch()
                                               : std::numeric_limits<qint64>::min();
    const qint64 to = after.atUtc.isValid() ? after.atUtc.toMSecsSinceEpoch()
                                            : std::numeric_limits<qint64>::max();
    const auto agrees = [offset](qint64 end) {
        return QDateTime::fromMSecsSinceEpoch(end, Qt::LocalTime).offsetFromUtc() == offset;
    };
    // The last millisecond inside the span is tested, not its end, where the next offset already
    // holds. In a zone at +2 h in summer, a July time leaves a span from the spring change to the
    // autumn change with offset 7200.
    if (from > utcMSecs || to <= utcMSecs || (before.atUtc.isValid() && !agrees(from)) ||
        (after.atUtc.isValid() && !agrees(to - 1)))
        return exact;
    m_from = from;
    m_to = to;
    m_offset = offset;
    return exact;
}

QString timestampText(const QDateTime& time) {
    if (!time.isValid())
        return QString();
    // A QDateTime in local time prints no offset in ISO form, so it is first turned into one with
    // a fixed offset: 09:00 at one hour ahead of UTC ends in "T09:00:00.000+01:00".
    return time.toOffsetFromUtc(time.offsetFromUtc()).toString(Qt::ISODateWithMs);
}

QJsonValue textOrNull(const std::optional<QString>& value) {
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

// Expects a valid date. The padding keeps the width at ten characters, which dateFromWire relies
// on when it cuts the text.
QString dateToWire(QDate date) {
    return QStringLiteral("%1-%2-%3")
        .arg(date.year(), 4, 10, QLatin1Char('0'))
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day(), 2, 10, QLatin1Char('0'));
}

std::optional<QDate> dateFromWire(const QJsonValue& value) {
    if (!value.isString())
        return std::nullopt;
    const QString text = value.toString().trimmed();
    // The first ten characters are taken as written, with no change of time zone:
    // "2027-03-06T23:30:00Z" gives March 6 wherever it is read. Only if they are no date is the
    // whole text tried.
    QDate date = QDate::fromString(text.left(10), Qt::ISODate);
    if (!date.isValid())
        date = QDateTime::fromString(text, Qt::ISODate).date();
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}

} // namespace ostrelo::row
