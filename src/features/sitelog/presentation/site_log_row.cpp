/*
 * Converts work entries into rows of finished text, so that views need no formatting of their own.
 * siteLogRows() makes one pass over the entries, taking date texts from a per-day cache, turning
 * each shift into a line and matching custom values to the given columns. The row's list getters
 * wrap the typed lists in variants for QML. Nothing here tracks the language: rows must be built
 * again when it changes.
 */
#include "features/sitelog/presentation/site_log_row.h"

#include "core/l10n/texts.h"
#include "core/utils/formatting.h"

#include <QHash>

namespace ostrelo {

namespace {

const QString separator = QStringLiteral("  ·  ");
const QString dash = QStringLiteral("—");

// What a date looks like on a row; many entries share a day, so each day is formatted once.
struct DayTexts {
    QString day, weekday, shortDate, title;
};

SiteLogShiftLine shiftLine(const WorkerShift& shift, const Texts& texts) {
    SiteLogShiftLine line;
    const QString name = shift.workerName.trimmed();
    // A name of blanks only counts as no name, so " anna" gives "A" and "  " gives "?".
    line.initial = name.isEmpty() ? QStringLiteral("?") : name.left(1).toUpper();
    line.name = shift.workerName;
    line.times =
        asClockTime(shift.startMinutes) + QStringLiteral("–") + asClockTime(shift.endMinutes);
    line.breakText = breakLabel(shift.breakMinutes, texts);
    line.duration = formatHoursMinutes(shift.minutes(), texts);
    // The table line extends the card line by the duration, so the two share their beginning.
    line.cardLine = line.times + separator + line.breakText;
    line.tableLine = line.cardLine + separator + line.duration;
    line.note = shift.note;
    // Blank notes are flagged as absent, but the note itself keeps its original spacing.
    line.hasNote = !shift.note.trimmed().isEmpty();
    return line;
}

} // namespace

// Builds a new list on every read; QVariant::fromValue relies on the metatype of the line type.
QVariantList SiteLogRow::shiftList() const {
    QVariantList list;
    list.reserve(shiftLines.size());
    for (const SiteLogShiftLine& line : shiftLines)
        list.append(QVariant::fromValue(line));
    return list;
}

QVariantList SiteLogRow::cellList() const {
    QVariantList list;
    list.reserve(cellValues.size());
    for (const SiteLogCell& cell : cellValues)
        list.append(QVariant::fromValue(cell));
    return list;
}

QVariantList SiteLogRow::filledCellList() const {
    QVariantList list;
    // No space is reserved, since the number of filled cells is unknown until they are checked.
    // The order of the columns is kept.
    for (const SiteLogCell& cell : cellValues)
        if (cell.hasValue)
            list.append(QVariant::fromValue(cell));
    return list;
}

QString breakLabel(int minutes, const Texts& texts) {
    return texts.text(QT_TRANSLATE_NOOP("Texts", "Break %1min")).arg(minutes);
}

QList<SiteLogRow> siteLogRows(const QList<WorkEntry>& entries, const QList<CustomColumn>& columns,
                              const Texts& texts) {
    const QString language = texts.language();
    QHash<QDate, DayTexts> days;
    QList<SiteLogRow> rows;
    rows.reserve(entries.size());
    for (const WorkEntry& entry : entries) {
        // The cache lives for one call only, so its texts cannot outlast the language they were
        // made in.
        auto day = days.find(entry.date);
        if (day == days.end()) {
            DayTexts t;
            // Pads to two digits in base 10: day 7 becomes "07" and day 12 stays "12".
            t.day = QStringLiteral("%1").arg(entry.date.day(), 2, 10, QLatin1Char('0'));
            t.weekday = weekdayNameFor(language, entry.date);
            t.shortDate = formatShortDateFor(language, entry.date);
            t.title = t.weekday + QStringLiteral(", ") + t.shortDate;
            // insert() returns the iterator to the new element, so the code below reads cached and
            // fresh days the same way.
            day = days.insert(entry.date, t);
        }
        SiteLogRow row;
        row.id = entry.id;
        row.date = entry.date;
        row.day = day->day;
        row.weekday = day->weekday;
        row.shortDate = day->shortDate;
        row.title = day->title;
        row.totalMinutes = entry.totalMinutes();
        row.total = formatHoursMinutes(row.totalMinutes, texts);
        row.description = entry.description;
        row.hasDescription = !entry.description.trimmed().isEmpty();
        row.shiftLines.reserve(entry.shifts.size());
        for (const WorkerShift& shift : entry.shifts)
            row.shiftLines.append(shiftLine(shift, texts));
        row.cellValues.reserve(columns.size());
        // Going by the columns rather than the stored values gives every row the same number of
        // cells in the same order. A stored value whose column is not in the list is left out.
        for (const CustomColumn& column : columns) {
            SiteLogCell cell;
            cell.columnId = column.id;
            cell.label = column.label;
            // A missing key yields an empty string and a blank value trims to one, so both end up
            // as the dash without a pill.
            cell.value = entry.customValues.value(column.id).trimmed();
            cell.hasValue = !cell.value.isEmpty();
            cell.text = cell.hasValue ? cell.value : dash;
            if (cell.hasValue)
                row.pills << column.label + QStringLiteral(": ") + cell.value;
            // The move comes last because the pill above still reads the cell's value.
            row.cellValues.append(std::move(cell));
        }
        row.photoItems = entry.photos;
        row.createdByName = entry.createdByName;
        rows.append(std::move(row));
    }
    return rows;
}

} // namespace ostrelo
