/*
 * Turns a period into a date test, a pair of bounds or a label. The free functions take `today`
 * from the caller and read no clock; PeriodInfo supplies it from the application's clock for QML.
 * periodContains and periodBounds describe the same spans separately, so a changed period must be
 * changed in both.
 */
#include "core/utils/period.h"

#include "core/l10n/texts.h"
#include "core/reactive/registry.h"
#include "core/utils/clock.h"
#include "core/utils/formatting.h"

#include <QQmlEngine>

namespace ostrelo {

bool periodContains(Period period, QDate date, QDate today) {
    switch (period) {
    case Period::ThisMonth:
        return date.year() == today.year() && date.month() == today.month();
    case Period::LastMonth: {
        // Stepping back from the first of the month lets QDate carry the year: in January 2027
        // this gives 1 December 2026.
        const QDate previous = QDate(today.year(), today.month(), 1).addMonths(-1);
        return date.year() == previous.year() && date.month() == previous.month();
    }
    case Period::ThisQuarter:
        // Integer division numbers the quarters 0 to 3: April to June give 3/3, 4/3 and 5/3, all
        // 1.
        return date.year() == today.year() && (date.month() - 1) / 3 == (today.month() - 1) / 3;
    case Period::ThisYear:
        return date.year() == today.year();
    case Period::All:
        return true;
    }
    return true;
}

std::pair<QDate, QDate> periodBounds(Period period, QDate today) {
    const QDate month(today.year(), today.month(), 1);
    switch (period) {
    case Period::ThisMonth:
        // The day before the next month's first is the last day at any month length, such as 28
        // February 2027.
        return {month, month.addMonths(1).addDays(-1)};
    case Period::LastMonth:
        return {month.addMonths(-1), month.addDays(-1)};
    case Period::ThisQuarter: {
        // In May, (5 - 1) / 3 * 3 + 1 is 4, so the quarter starts on 1 April and ends on 30 June.
        const QDate first(today.year(), (today.month() - 1) / 3 * 3 + 1, 1);
        return {first, first.addMonths(3).addDays(-1)};
    }
    case Period::ThisYear:
        return {QDate(today.year(), 1, 1), QDate(today.year(), 12, 31)};
    case Period::All:
        break;
    }
    return {QDate(), QDate()};
}

QString periodLabel(Period period, QDate today, const QString& language) {
    switch (period) {
    case Period::ThisMonth:
        return monthYearLabelFor(language, today.year(), today.month());
    case Period::LastMonth: {
        const QDate previous = QDate(today.year(), today.month(), 1).addMonths(-1);
        return monthYearLabelFor(language, previous.year(), previous.month());
    }
    case Period::ThisQuarter:
        return Texts::forLanguage(language).text(QT_TRANSLATE_NOOP("Texts", "Quarter"));
    case Period::ThisYear:
        return QString::number(today.year());
    case Period::All:
        return Texts::forLanguage(language).text(QT_TRANSLATE_NOOP("Texts", "All"));
    }
    return {};
}

PeriodInfo* PeriodInfo::create(QQmlEngine* engine, QJSEngine*) {
    // The QML engine calls this to make the singleton and owns the result.
    return new PeriodInfo(Registry::requireFor(engine, "PeriodInfo").read(appClock));
}

QStringList PeriodInfo::labels(const QString& language) const {
    // Read once, so that all labels refer to the same day even around midnight. Their order is
    // that of the enum, so a label's index equals its Period's value.
    const QDate today = m_clock->today();
    QStringList out;
    for (Period p :
         {Period::ThisMonth, Period::LastMonth, Period::ThisQuarter, Period::ThisYear, Period::All})
        out << periodLabel(p, today, language);
    return out;
}

} // namespace ostrelo
