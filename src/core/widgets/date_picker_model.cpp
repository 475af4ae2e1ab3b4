/*
 * Keeps the state of a date picker: the cursor's day, the month shown, an optional range and the
 * limits. Dates come in and go out as ISO strings, an empty one meaning no date. After
 * construction the cursor moves only through moveCursorTo, which keeps it within the limits and
 * shows its month. The methods that change the state then emit changed(), and the grid and labels
 * are computed anew whenever they are read.
 */
#include "core/widgets/date_picker_model.h"

#include "core/utils/clock.h"
#include "core/utils/formatting.h"

#include <QVariantMap>

namespace ostrelo {

namespace {

// Empty or unreadable text gives an invalid date, which the callers take as "none": no limit, no
// range end, or nothing picked.
QDate fromIso(const QString& iso) {
    return QDate::fromString(iso, Qt::ISODate);
}

QString toIso(QDate date) {
    return date.isValid() ? date.toString(Qt::ISODate) : QString();
}

// Months are held as their first day, so comparing two such dates compares whole months.
QDate firstOfMonth(QDate date) {
    return QDate(date.year(), date.month(), 1);
}

} // namespace

QList<MonthGridCell> monthGridCells(int year, int month) {
    const QDate first(year, month, 1);
    if (!first.isValid())
        return {};
    QList<MonthGridCell> cells;
    // January 2027 starts on a Friday, day 5, so 4 blanks come before its 31 days and the list has
    // 35 cells. The last week is not filled up.
    const int blanks = first.dayOfWeek() - 1; // Monday 0 … Sunday 6
    cells.reserve(blanks + first.daysInMonth());
    for (int i = 0; i < blanks; ++i)
        cells.append(MonthGridCell{});
    for (int day = 1; day <= first.daysInMonth(); ++day)
        cells.append(MonthGridCell{QDate(year, month, day)});
    return cells;
}

// An invalid limit leaves that side open. The maximum is applied last, so it wins should the
// minimum lie after it.
QDate clampDate(QDate date, QDate minimum, QDate maximum) {
    if (minimum.isValid() && date < minimum)
        date = minimum;
    if (maximum.isValid() && date > maximum)
        date = maximum;
    return date;
}

// The system's date serves until attach() brings the application's clock.
DatePickerModel::DatePickerModel(QObject* parent)
    : ViewModel(parent)
    , m_today(QDate::currentDate()) {
    m_cursor = m_today;
    m_shown = firstOfMonth(m_today);
}

void DatePickerModel::attach(Registry& registry) {
    m_clock = registry.read(appClock);
    setToday(m_clock->today());
}

void DatePickerModel::setToday(QDate today) {
    if (today == m_today)
        return;
    // Must be worked out before m_today is overwritten. A cursor still on the old today, with no
    // range begun, follows to the new day; otherwise it stays where it is.
    const bool cursorWasToday = m_cursor == m_today && !m_start.isValid();
    m_today = today;
    if (cursorWasToday)
        moveCursorTo(today);
    emit changed();
}

void DatePickerModel::setLanguage(const QString& language) {
    if (language == m_language || language.isEmpty())
        return;
    m_language = language;
    emit languageChanged();
    emit changed();
}

QString DatePickerModel::minimumDate() const {
    return toIso(m_minimum);
}

void DatePickerModel::setMinimumDate(const QString& iso) {
    const QDate date = fromIso(iso);
    if (date == m_minimum)
        return;
    m_minimum = date;
    // Moves the cursor inside the new limit if needed. It also brings the view back to the
    // cursor's month, even when the cursor itself stays.
    moveCursorTo(m_cursor);
    emit boundsChanged();
    emit changed();
}

QString DatePickerModel::maximumDate() const {
    return toIso(m_maximum);
}

void DatePickerModel::setMaximumDate(const QString& iso) {
    const QDate date = fromIso(iso);
    if (date == m_maximum)
        return;
    m_maximum = date;
    moveCursorTo(m_cursor);
    emit boundsChanged();
    emit changed();
}

void DatePickerModel::setRangeMode(bool on) {
    if (on == m_rangeMode)
        return;
    m_rangeMode = on;
    // A range belongs to range mode only, so switching either way starts without one.
    m_start = m_end = QDate();
    emit changed();
}

QString DatePickerModel::selected() const {
    return toIso(m_cursor);
}

QString DatePickerModel::rangeStart() const {
    return toIso(m_start);
}

QString DatePickerModel::rangeEnd() const {
    return toIso(m_end);
}

bool DatePickerModel::isComplete() const {
    // A single date is always complete, because the cursor always holds one.
    return !m_rangeMode || (m_start.isValid() && m_end.isValid());
}

QString DatePickerModel::title() const {
    return monthYearLabelFor(m_language, m_shown.year(), m_shown.month());
}

QString DatePickerModel::selectedLabel() const {
    if (!m_rangeMode)
        return weekdayNameFor(m_language, m_cursor) + QStringLiteral(", ") +
               formatShortDateFor(m_language, m_cursor);
    if (!m_start.isValid())
        return {};
    const QString start = formatShortDateFor(m_language, m_start);
    // While the end is still to be picked, the label shows the start followed by an ellipsis.
    return m_end.isValid() ? start + QStringLiteral(" – ") + formatShortDateFor(m_language, m_end)
                           : start + QStringLiteral(" – …");
}

QStringList DatePickerModel::weekdayLabels() const {
    return weekdayInitialsFor(m_language);
}

QVariantList DatePickerModel::cells() const {
    QVariantList out;
    for (const MonthGridCell& cell : monthGridCells(m_shown.year(), m_shown.month())) {
        QVariantMap map;
        if (cell.date.isValid()) {
            // Needs both ends and includes them, so a range just begun shades nothing.
            const bool inRange = m_rangeMode && m_start.isValid() && m_end.isValid() &&
                                 cell.date >= m_start && cell.date <= m_end;
            // Unlike inRange this holds for a start without an end, so the first pick shows as
            // selected at once.
            const bool rangeEnd = m_rangeMode && (cell.date == m_start || cell.date == m_end);
            map.insert(QStringLiteral("day"), cell.date.day());
            map.insert(QStringLiteral("date"), toIso(cell.date));
            map.insert(QStringLiteral("enabled"), allowed(cell.date));
            map.insert(QStringLiteral("today"), cell.date == m_today);
            map.insert(QStringLiteral("cursor"), cell.date == m_cursor);
            map.insert(QStringLiteral("selected"), m_rangeMode ? rangeEnd : cell.date == m_cursor);
            map.insert(QStringLiteral("inRange"), inRange);
            map.insert(QStringLiteral("label"), weekdayNameFor(m_language, cell.date) +
                                                    QStringLiteral(", ") +
                                                    formatShortDateFor(m_language, cell.date));
        } else {
            // A blank cell before the first carries only day 0; the other keys are absent.
            map.insert(QStringLiteral("day"), 0);
        }
        out.append(map);
    }
    return out;
}

bool DatePickerModel::canGoBack() const {
    // Compares months, not days: with a minimum of 15 March, March can still be shown, but nothing
    // before it.
    return !m_minimum.isValid() || m_shown > firstOfMonth(m_minimum);
}

bool DatePickerModel::canGoForward() const {
    return !m_maximum.isValid() || m_shown < firstOfMonth(m_maximum);
}

void DatePickerModel::reset(const QString& iso) {
    QDate date = fromIso(iso);
    m_start = m_end = QDate();
    // Text that is no date falls back to today; either way the limits apply.
    moveCursorTo(date.isValid() ? date : m_today);
    emit changed();
}

void DatePickerModel::resetRange(const QString& startIso, const QString& endIso) {
    QDate start = fromIso(startIso);
    QDate end = fromIso(endIso);
    // Ends given in reverse are swapped: 10 March and 5 March become 5 to 10 March.
    if (start.isValid() && end.isValid() && end < start)
        std::swap(start, end);
    m_start = start.isValid() ? clampDate(start, m_minimum, m_maximum) : QDate();
    // An end without a valid start is dropped, so m_end is never set alone.
    m_end = m_start.isValid() && end.isValid() ? clampDate(end, m_minimum, m_maximum) : QDate();
    moveCursorTo(m_start.isValid() ? m_start : m_today);
    emit changed();
}

void DatePickerModel::moveDays(int days) {
    moveCursorTo(m_cursor.addDays(days));
    emit changed();
}

void DatePickerModel::moveMonths(int months) {
    // addMonths() shortens the day where needed: 31 January 2027 plus one month is 28 February,
    // and one more gives 28 March, not 31.
    moveCursorTo(m_cursor.addMonths(months));
    emit changed();
}

void DatePickerModel::showMonth(int delta) {
    const QDate shown = m_shown.addMonths(delta);
    if ((delta < 0 && !canGoBack()) || (delta > 0 && !canGoForward()))
        return;
    // Only the view moves. The cursor stays in its month until a pick or a cursor move, which
    // shows that month again.
    m_shown = shown;
    emit changed();
}

void DatePickerModel::pick(const QString& iso) {
    const QDate date = fromIso(iso);
    if (!date.isValid() || !allowed(date))
        return;
    if (m_rangeMode) {
        // A first pick, a pick after a complete range and a day before the start each begin a new
        // range. Picking 10 and then 14 gives 10 to 14; picking 12 next starts again at 12. The
        // same day twice gives a range of one day.
        if (!m_start.isValid() || m_end.isValid() || date < m_start) {
            m_start = date;
            m_end = QDate();
        } else {
            m_end = date;
        }
    }
    moveCursorTo(date);
    emit changed();
}

QString DatePickerModel::cursor() const {
    return toIso(m_cursor);
}

bool DatePickerModel::allowed(QDate date) const {
    // A date is allowed when clamping leaves it unchanged, so the limits themselves can be picked.
    return date.isValid() && clampDate(date, m_minimum, m_maximum) == date;
}

void DatePickerModel::moveCursorTo(QDate date) {
    // Ignoring invalid dates keeps the cursor a real date, which the labels and isComplete() rely
    // on.
    if (!date.isValid())
        return;
    m_cursor = clampDate(date, m_minimum, m_maximum);
    m_shown = firstOfMonth(m_cursor);
}

} // namespace ostrelo
