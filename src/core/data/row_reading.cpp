#include "core/data/row_reading.h"

#include "core/reactive/error_info.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <cmath>

namespace ostrelo::row {

namespace {
[[noreturn]] void missing(const QString& column, const char* table, const char* kind) {
    throw Failure(QStringLiteral("%1.%2: %3 expected")
                      .arg(QLatin1String(table), column, QLatin1String(kind)));
}
} // namespace

QString requiredText(const QJsonObject& row, const QString& column, const char* table) {
    const QJsonValue value = row.value(column);
    if (!value.isString())
        missing(column, table, "text");
    return value.toString();
}

int requiredInt(const QJsonObject& row, const QString& column, const char* table) {
    const QJsonValue value = row.value(column);
    const double number = value.toDouble(std::nan(""));
    if (!value.isDouble() || std::trunc(number) != number || std::abs(number) > 2147483647.0)
        missing(column, table, "whole number");
    return int(number);
}

QString valueText(const QJsonValue& value) {
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double: {
        const double number = value.toDouble();
        if (std::trunc(number) == number && std::abs(number) < 1e15)
            return QString::number(qint64(number));
        return QString::number(number, 'g', 15);
    }
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    default:
        return QString();
    }
}

QString text(const QJsonObject& row, const QString& column, const QString& fallback) {
    const QJsonValue value = row.value(column);
    if (value.isNull() || value.isUndefined())
        return fallback;
    return valueText(value);
}

std::optional<QString> optionalText(const QJsonObject& row, const QString& column) {
    const QJsonValue value = row.value(column);
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

int integer(const QJsonObject& row, const QString& column, int fallback) {
    const QJsonValue value = row.value(column);
    if (!value.isDouble())
        return fallback;
    const double number = value.toDouble();
    if (!std::isfinite(number) || std::abs(number) > 2147483647.0)
        return fallback;
    return int(number);
}

bool flag(const QJsonObject& row, const QString& column, bool fallback) {
    const QJsonValue value = row.value(column);
    if (value.isNull() || value.isUndefined())
        return fallback;
    return value.isBool() && value.toBool();
}

std::optional<QDateTime> timestamp(const QJsonObject& row, const QString& column) {
    const QJsonValue value = row.value(column);
    if (!value.isString())
        return std::nullopt;
    QDateTime parsed = QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
    if (!parsed.isValid()) {
        // The service writes "2026-12-15 08:30:00.123456+00" in some places.
        QString normalized = value.toString();
        normalized.replace(10, 1, QLatin1Char('T'));
        if (normalized.endsWith(QLatin1String("+00")))
            normalized.append(QLatin1String(":00"));
        parsed = QDateTime::fromString(normalized, Qt::ISODateWithMs);
    }
    if (!parsed.isValid())
        return std::nullopt;
    return parsed.toLocalTime();
}

QString timestampText(const QDateTime& time) {
    if (!time.isValid())
        return QString();
    return time.toOffsetFromUtc(time.offsetFromUtc()).toString(Qt::ISODateWithMs);
}

QJsonValue textOrNull(const std::optional<QString>& value) {
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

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
    QDate date = QDate::fromString(text.left(10), Qt::ISODate);
    if (!date.isValid())
        date = QDateTime::fromString(text, Qt::ISODate).date();
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}

} // namespace ostrelo::row
