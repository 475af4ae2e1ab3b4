/*
 * Builds the month page as a list of day cells from today, the selected day, the first of the
 * visible month and that month's appointment counts. A change of month swaps the watched counts
 * and rebuilds the cells; a selection inside the visible month only rebuilds them. select,
 * moveDays and moveMonths all end in selectDate, which takes the visible month along, while
 * stepMonth moves the month and leaves the selection behind. attach sets the dates and the
 * registry the rest relies on.
 */
#include "features/calendar/presentation/calendar_view_model.h"

#include "core/utils/clock.h"
#include "core/utils/formatting.h"
#include "features/calendar/data/calendar_sources.h"

#include <QVariantMap>

namespace ostrelo {

CalendarViewModel::CalendarViewModel(QObject* parent)
    : ViewModel(parent) {}

void CalendarViewModel::attach(Registry& registry) {
    m_registry = &registry;
    m_today = registry.read(appClock)->today();
    m_selected = m_today;
    m_month = QDate(m_today.year(), m_today.month(), 1);
    emit monthChanged();
    emit selectionChanged();
    watchCounts();
}

QString CalendarViewModel::monthTitle() const {
    return m_month.isValid() ? monthYearLabel(m_month.year(), m_month.month()) : QString();
}

QStringList CalendarViewModel::weekdays() const {
    return weekdayInitials();
}

void CalendarViewModel::watchCounts() {
    if (!m_registry || !m_month.isValid())
        return;
    // The new handle takes the place of the previous month's, so rebuild() reads the counts of the
    // visible month.
    m_counts =
        m_registry->watch(appointmentCountsOf(CalendarMonth{m_month.year(), m_month.month()}));
    m_counts.onChange([this] { rebuild(); });
    rebuild();
}

void CalendarViewModel::rebuild() {
    const MonthGrid grid = monthGrid(m_month.year(), m_month.month());
    const QMap<int, int> counts = m_counts.isValid() ? m_counts.value() : QMap<int, int>{};
    QVariantList cells;
    cells.reserve(grid.rows * 7);
    for (int i = 0; i < grid.rows * 7; ++i) {
        // With the 1st in column 5, cell 5 gives day 1 and cells 0 to 4 give -4 to 0, which become
        // blanks.
        const int day = i - grid.firstColumn + 1;
        QVariantMap cell;
        if (day < 1 || day > grid.days) {
            // Day 0 marks a blank cell; it has none of the other keys, so a reader has to test the
            // day first.
            cell.insert(QStringLiteral("day"), 0);
        } else {
            const QDate date(m_month.year(), m_month.month(), day);
            cell.insert(QStringLiteral("day"), day);
            cell.insert(QStringLiteral("iso"), date.toString(Qt::ISODate));
            cell.insert(QStringLiteral("count"), counts.value(day, 0));
            cell.insert(QStringLiteral("selected"), date == m_selected);
            cell.insert(QStringLiteral("today"), date == m_today);
        }
        cells.append(cell);
    }
    m_cells = cells;
    emit cellsChanged();
}

void CalendarViewModel::stepMonth(int delta) {
    if (!m_month.isValid() || delta == 0)
        return;
    // m_month is kept on the 1st, a day every month has, so addMonths() lands on a 1st again.
    m_month = m_month.addMonths(delta);
    emit monthChanged();
    watchCounts();
}

void CalendarViewModel::selectDate(QDate date) {
    if (!date.isValid())
        return;
    const bool moved = date != m_selected;
    m_selected = date;
    const QDate month(date.year(), date.month(), 1);
    if (month != m_month) {
        m_month = month;
        emit monthChanged();
        watchCounts();
    } else {
        // The selected mark is stored in the cells, so they are built anew even though the month
        // and its counts stay the same.
        rebuild();
    }
    if (moved)
        emit selectionChanged();
}

void CalendarViewModel::select(const QString& iso) {
    // Text that is no ISO date gives an invalid date, which selectDate() ignores.
    selectDate(QDate::fromString(iso, Qt::ISODate));
}

void CalendarViewModel::moveDays(int days) {
    // From the visible month when the selection lies elsewhere.
    const QDate from = m_selected.year() == m_month.year() && m_selected.month() == m_month.month()
                           ? m_selected
                           : m_month;
    // One day on from the 31st falls in the next month, and selectDate() then turns the page as
    // well.
    selectDate(from.addDays(days));
}

void CalendarViewModel::moveMonths(int months) {
    const QDate from = m_selected.year() == m_month.year() && m_selected.month() == m_month.month()
                           ? m_selected
                           : m_month;
    // addMonths() falls back to the last day of a shorter month: 31 January plus one month is 28
    // or 29 February.
    selectDate(from.addMonths(months));
}

} // namespace ostrelo
