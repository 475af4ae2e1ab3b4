/*
 * Holds the rules of a report schedule: its defaults, its ranges, what counts as a recipient, and
 * the mail's language. These are plain functions without shared state; bounded returns a corrected
 * copy and leaves the original alone.
 */
#include "features/settings/domain/report_schedule.h"

#include <QStringList>
#include <algorithm>

namespace ostrelo {

ReportSchedule ReportSchedule::defaults(const QString& recipient) {
    ReportSchedule schedule;
    schedule.recipient = recipient;
    return schedule;
}

ReportSchedule ReportSchedule::bounded() const {
    ReportSchedule schedule = *this;
    // Day 28 is the last one that every month has, so a monthly date exists in February too.
    schedule.sendDay = std::clamp(sendDay, 1, 28);
    schedule.sendHour = std::clamp(sendHour, 0, 23);
    schedule.weeklyDay = std::clamp(weeklyDay, 1, 7);
    return schedule;
}

bool isReportRecipient(const QString& text) {
    const QString trimmed = text.trimmed();
    const auto blank = [](QChar c) { return c.isSpace(); };
    if (std::any_of(trimmed.cbegin(), trimmed.cend(), blank))
        return false;
    const QStringList parts = trimmed.split(QLatin1Char('@'));
    return parts.size() == 2 && !parts[0].isEmpty() && parts[1].contains(QLatin1Char('.'));
}

QString reportLanguage(const QString& interfaceLanguage) {
    if (interfaceLanguage == QLatin1String("en") || interfaceLanguage == QLatin1String("sq"))
        return interfaceLanguage;
    return QStringLiteral("de");
}

} // namespace ostrelo
