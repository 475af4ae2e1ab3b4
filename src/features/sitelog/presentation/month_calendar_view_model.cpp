/*
 * Drives the month calendar sheet: user actions alter a small state (shown month, selected day,
 * focused day), and refresh() then rebuilds the grid, the rows and the texts from it and from the
 * watched lists. attach() must come first, since without the registry and clock nothing is shown;
 * show() starts the watch and hide() ends it. Changes of the lists go through m_refreshSoon, while
 * user actions refresh at once. The minutes per day kept by refresh() decide which days select()
 * accepts.
 */
#include "features/sitelog/presentation/month_calendar_view_model.h"

#include "core/l10n/texts.h"
#include "core/preferences/preferences_sources.h"
#include "core/utils/formatting.h"
#include "features/entries/data/entries_sources.h"
#include "features/sitelog/domain/month_calendar.h"
#include "features/sites/data/sites_sources.h"

#include <QHash>

namespace ostrelo {

namespace {

// Gives an empty list for a handle that is not watching, a source without a value or one that
// throws, so refresh() needs no special cases.
template <typename T> QList<T> rowsOf(const SourceHandle<AsyncValue<QList<T>>>& handle) {
    if (!handle.isValid())
        return {};
    try {
        return handle.value().valueOrNone().value_or(QList<T>{});
    } catch (...) { // a failing repository shows as no data here; the screen shows the error
        return {};
    }
}

QString workersOf(const WorkEntry& entry) {
    QStringList names;
    for (const WorkerShift& shift : entry.shifts)
        if (const QString name = shift.workerName.trimmed(); !name.isEmpty())
            names.append(name);
    return names.join(QStringLiteral(", "));
}

} // namespace

MonthCalendarViewModel::MonthCalendarViewModel(QObject* parent)
    : ViewModel(parent) {
    // Ids such as "day-5" recur in every month, so a cell keeps its key when the month changes.
    m_cells.setKey([](const MonthCalendarCell& cell) { return cell.id; });
    m_cells.setEquality(std::equal_to<>());
    m_rows.setEquality(std::equal_to<>());
}

MonthCalendarViewModel::~MonthCalendarViewModel() = default;

void MonthCalendarViewModel::attach(Registry& registry) {
    m_registry = &registry;
    m_clock = registry.read(appClock);
    m_locale = registry.read(localeController);
    connect(m_locale.get(), &LocaleController::languageChanged, this,
            &MonthCalendarViewModel::refresh);
    const QDate today = m_clock->today();
    m_year = today.year();
    m_month = today.month();
}

bool MonthCalendarViewModel::canGoNext() const {
    if (!m_clock)
        return false;
    const QDate today = m_clock->today();
    // Comparing the firsts of both months leaves the day out: on 12 March, February can go on and
    // March cannot.
    return QDate(m_year, m_month, 1) < QDate(today.year(), today.month(), 1);
}

void MonthCalendarViewModel::show(int year, int month) {
    if (!m_registry)
        return;
    // A call while the sheet is already watching only changes the month, without a second watch.
    if (!m_sites.isValid()) {
        m_sites = m_registry->watch(allSites);
        m_entries = m_registry->watch(allEntries);
        m_sites.onChange([this] { m_refreshSoon.schedule(); });
        m_entries.onChange([this] { m_refreshSoon.schedule(); });
    }
    const QDate first(year, month, 1);
    // An impossible date such as month 13 falls back to today; setShownMonth() reads only its year
    // and month.
    setShownMonth(first.isValid() ? first : m_clock->today());
}

void MonthCalendarViewModel::hide() {
    // Empty handles end the watch and make the next show() start a new one.
    m_sites = {};
    m_entries = {};
}

void MonthCalendarViewModel::previousMonth() {
    setShownMonth(QDate(m_year, m_month, 1).addMonths(-1));
}

void MonthCalendarViewModel::nextMonth() {
    if (canGoNext())
        setShownMonth(QDate(m_year, m_month, 1).addMonths(1));
}

void MonthCalendarViewModel::setShownMonth(QDate first) {
    if (!m_clock)
        return;
    m_year = first.year();
    m_month = first.month();
    m_selectedDay = 0;
    m_keyboard = false;
    const QDate today = m_clock->today();
    // The focus starts on today in the current month and on the 1st elsewhere, unmarked until the
    // arrows are used.
    m_focusDay = today.year() == m_year && today.month() == m_month ? today.day() : 1;
    refresh();
}

void MonthCalendarViewModel::select(int day) {
    if (!m_minutesByDay.contains(day) || day == m_selectedDay)
        return;
    m_selectedDay = day;
    m_focusDay = day;
    refresh();
}

void MonthCalendarViewModel::moveFocus(int days) {
    const int last = QDate(m_year, m_month, 1).daysInMonth();
    // daysInMonth() is 0 for an invalid date, and std::max keeps the upper bound from falling
    // below the lower, which std::clamp forbids. From day 28, 7 more days in a 31-day month stop
    // at 31.
    const int day = std::clamp(m_focusDay + days, 1, std::max(1, last));
    // The first arrow press goes on even if the day stays the same, because the focus mark has yet
    // to appear.
    if (day == m_focusDay && m_keyboard)
        return;
    m_focusDay = day;
    m_keyboard = true;
    refresh();
}

void MonthCalendarViewModel::selectFocused() {
    select(m_focusDay);
}

void MonthCalendarViewModel::refresh() {
    // This run reads the current lists, so a refresh still scheduled would only repeat it.
    m_refreshSoon.cancel();
    if (!m_registry || !m_clock)
        return;
    const Texts texts = Texts::current();
    const QString language = texts.language();
    const QDate today = m_clock->today();
    const QDate first(m_year, m_month, 1);
    const QList<WorkEntry> entries = rowsOf(m_entries);

    const MonthDayTotals totals = monthDayTotals(entries, m_year, m_month);
    m_minutesByDay = totals.minutesByDay;
    if (m_selectedDay && !m_minutesByDay.contains(m_selectedDay))
        m_selectedDay = 0; // its entries went away

    // The grid: empty cells up to the weekday of the 1st, then the days.
    QList<MonthCalendarCell> cells;
    const int empty = leadingEmptyCells(m_year, m_month);
    for (int i = 0; i < empty; ++i)
        cells.append(MonthCalendarCell{QStringLiteral("empty-%1").arg(i)});
    const bool currentMonth = today.year() == m_year && today.month() == m_month;
    for (int day = 1; day <= first.daysInMonth(); ++day) {
        MonthCalendarCell cell;
        cell.id = QStringLiteral("day-%1").arg(day);
        cell.day = day;
        const auto total = m_minutesByDay.constFind(day);
        // A total of 0 minutes still counts as a total and shows "0h"; only a day without entries
        // stays blank.
        cell.hasTotal = total != m_minutesByDay.cend();
        cell.hoursText = cell.hasTotal ? dayHoursText(*total) : QString();
        cell.isToday = currentMonth && today.day() == day;
        cell.isSelected = day == m_selectedDay;
        cell.isFocused = m_keyboard && day == m_focusDay;
        cells.append(cell);
    }
    m_cells.setItems(cells);

    // The selected day's entries.
    QList<MonthCalendarRow> rows;
    m_selectedTitle.clear();
    if (m_selectedDay) {
        const QDate day(m_year, m_month, m_selectedDay);
        m_selectedTitle = weekdayNameFor(language, day) + QStringLiteral(", ") +
                          formatShortDateFor(language, day);
        QHash<QString, QString> siteNames;
        for (const Site& site : rowsOf(m_sites))
            siteNames.insert(site.id, site.name);
        for (const WorkEntry& entry : entriesOn(entries, day))
            rows.append(MonthCalendarRow{entry.id, entry.siteId, siteNames.value(entry.siteId),
                                         workersOf(entry),
                                         formatHoursMinutes(entry.totalMinutes(), texts),
                                         entry.date.year(), entry.date.month()});
    }
    m_rows.setItems(rows);

    m_monthLabel = monthYearLabelFor(language, m_year, m_month);
    m_summaryText = texts.count(QT_TRANSLATE_N_NOOP("Texts", "%n entries"), totals.entryCount) +
                    QStringLiteral(" · ") + formatHoursMinutes(totals.totalMinutes, texts);
    m_weekdayLabels = weekdayInitialsFor(language);
    // Sent last, so that bindings read the new state in full.
    emit changed();
}

} // namespace ostrelo
