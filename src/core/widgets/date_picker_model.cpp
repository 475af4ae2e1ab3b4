#include "core/widgets/date_picker_model.h"

#include "core/utils/clock.h"
#include "core/utils/formatting.h"

#include <QVariantMap>

namespace ostrelo {

namespace {
QDate firstOfMonth(QDate date) {
    return QDate(date.year(), date.month(), 1);
}
QDate parse(const QString& text) {
    return QDate::fromString(text, Qt::ISODate);
}
} // namespace

DatePickerModel::DatePickerModel(QObject* parent)
    : ViewModel(parent)
    , m_today(QDate::currentDate()) {}

void DatePickerModel::attach(Registry& registry) {
    setToday(registry.read(appClock)->today());
}

void DatePickerModel::setToday(QDate today) {
    m_today = today;
    if (!m_selected.isValid())
        m_shown = firstOfMonth(clamp(today));
    emit changed();
}

QDate DatePickerModel::clamp(QDate date) const {
    if (m_first.isValid() && date < m_first)
        return m_first;
    if (m_last.isValid() && date > m_last)
        return m_last;
    return date;
}

void DatePickerModel::select(QDate date) {
    if (!date.isValid())
        return;
    m_selected = clamp(date);
    m_shown = firstOfMonth(m_selected);
    emit changed();
}

void DatePickerModel::setSelected(const QString& date) {
    select(parse(date));
}

void DatePickerModel::setFirst(const QString& date) {
    m_first = parse(date);
    if (m_selected.isValid())
        select(m_selected);
    else
        emit changed();
}

void DatePickerModel::setLast(const QString& date) {
    m_last = parse(date);
    if (m_selected.isValid())
        select(m_selected);
    else
        emit changed();
}

QString DatePickerModel::monthLabel() const {
    return m_shown.isValid() ? monthYearLabel(m_shown.year(), m_shown.month()) : QString();
}

QString DatePickerModel::selectedLabel() const {
    if (!m_selected.isValid())
        return QString();
    return weekdayName(m_selected) + QStringLiteral(", ") + formatShortDate(m_selected);
}

QStringList DatePickerModel::weekdayInitials() const {
    return ostrelo::weekdayInitials();
}

int DatePickerModel::leadingBlanks() const {
    return m_shown.isValid() ? m_shown.dayOfWeek() - 1 : 0;
}

QVariantList DatePickerModel::days() const {
    QVariantList out;
    if (!m_shown.isValid())
        return out;
    for (int day = 1; day <= m_shown.daysInMonth(); ++day) {
        const QDate date(m_shown.year(), m_shown.month(), day);
        out << QVariantMap{{QStringLiteral("day"), day},
                           {QStringLiteral("iso"), iso(date)},
                           {QStringLiteral("enabled"), clamp(date) == date},
                           {QStringLiteral("selected"), date == m_selected},
                           {QStringLiteral("today"), date == m_today}};
    }
    return out;
}

bool DatePickerModel::canShowPrevious() const {
    return m_shown.isValid() && (!m_first.isValid() || m_shown > firstOfMonth(m_first));
}

bool DatePickerModel::canShowNext() const {
    return m_shown.isValid() && (!m_last.isValid() || m_shown < firstOfMonth(m_last));
}

void DatePickerModel::showPrevious() {
    if (!canShowPrevious())
        return;
    m_shown = m_shown.addMonths(-1);
    emit changed();
}

void DatePickerModel::showNext() {
    if (!canShowNext())
        return;
    m_shown = m_shown.addMonths(1);
    emit changed();
}

void DatePickerModel::moveSelection(int days) {
    select((m_selected.isValid() ? m_selected : clamp(m_today)).addDays(days));
}

void DatePickerModel::moveSelectionMonths(int months) {
    // QDate::addMonths keeps the day, or takes the month's last day when it has fewer.
    select((m_selected.isValid() ? m_selected : clamp(m_today)).addMonths(months));
}

} // namespace ostrelo
