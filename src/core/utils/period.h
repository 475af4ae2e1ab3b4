#pragma once

#include <QDate>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <utility>

class QQmlEngine;
class QJSEngine;

namespace ostrelo {

// The period filter of list screens, in the order offered.
enum class Period { ThisMonth, LastMonth, ThisQuarter, ThisYear, All };

// Whether `date` lies in `period` as seen on `today`.
bool periodContains(Period period, QDate date, QDate today);
// The first and last day of `period` as seen on `today`; both invalid for `All`.
std::pair<QDate, QDate> periodBounds(Period period, QDate today);
// The chip text: the month in words, "Quarter", the year, or "All" (in `language`).
QString periodLabel(Period period, QDate today, const QString& language);

class Clock;

// Periods for QML: the picker's chip texts as of the application's today.
class PeriodInfo : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit PeriodInfo(std::shared_ptr<const Clock> clock)
        : m_clock(std::move(clock)) {}
    static PeriodInfo* create(QQmlEngine* engine, QJSEngine*);

    Q_INVOKABLE QStringList labels(const QString& language) const;

private:
    std::shared_ptr<const Clock> m_clock;
};

} // namespace ostrelo
