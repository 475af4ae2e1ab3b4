/*
 * Flattens work entries into one row per shift, sorts the rows and writes them as CSV or as a
 * spreadsheet. hoursBetween() filters and sorts, with monthHours() as its shortcut for a calendar
 * month. hoursSheet() then turns the rows into one table that both output formats share, so their
 * cells agree. The file name functions are separate and must be given the same span and order as
 * the rows.
 */
#include "features/reports/domain/hours_csv.h"

#include "core/l10n/texts.h"
#include "core/utils/csv.h"
#include "core/utils/formatting.h"
#include "core/utils/xlsx.h"

#include <QHash>
#include <QRegularExpression>
#include <algorithm>

namespace ostrelo {

namespace {

// Without an employee id in the filter every shift passes, even if a name is set. When both sides
// have an id, the id alone decides, so a namesake is left out. A shift without an id is matched by
// name, ignoring case and outer blanks; a blank filter name matches none.
bool isHis(const WorkerShift& shift, const HoursFilter& filter) {
    if (!filter.employeeId)
        return true;
    if (shift.employeeId)
        return *shift.employeeId == *filter.employeeId;
    return !filter.employeeName.trimmed().isEmpty() &&
           shift.workerName.trimmed().compare(filter.employeeName.trimmed(), Qt::CaseInsensitive) ==
               0;
}

// Lowercases both sides first, so "anna" and "Anna" compare as equal and the next sort key
// decides.
int compareText(const QString& a, const QString& b) {
    return QString::localeAwareCompare(a.toLower(), b.toLower());
}

} // namespace

QList<HoursRow> monthHours(const QList<WorkEntry>& entries, const QList<Site>& sites, int year,
                           int month, const HoursFilter& filter, HoursOrder order) {
    // The last day is one day before the next month's first: for February 2024, March 1 minus one
    // day is February 29. The month must be 1 to 12, since an invalid date would leave both bounds
    // open in hoursBetween().
    const QDate first(year, month, 1);
    return hoursBetween(entries, sites, first, first.addMonths(1).addDays(-1), filter, order);
}

QList<HoursRow> hoursBetween(const QList<WorkEntry>& entries, const QList<Site>& sites, QDate first,
                             QDate last, const HoursFilter& filter, HoursOrder order) {
    QHash<QString, QString> siteNames;
    for (const Site& site : sites)
        siteNames.insert(site.id, site.name);
    QList<HoursRow> rows;
    for (const WorkEntry& entry : entries) {
        // Both bounds are inclusive, and an invalid date means no bound on that side.
        if ((first.isValid() && entry.date < first) || (last.isValid() && entry.date > last))
            continue;
        if (filter.siteId && entry.siteId != *filter.siteId)
            continue;
        for (const WorkerShift& shift : entry.shifts) {
            if (!isHis(shift, filter))
                continue;
            // A site id that is not in the list gives an empty site name, but the shift keeps its
            // row.
            rows << HoursRow{entry.date,
                             shift.workerName,
                             shift.employeeId,
                             entry.siteId,
                             siteNames.value(entry.siteId),
                             shift.startMinutes,
                             shift.endMinutes,
                             shift.breakMinutes,
                             shift.minutes()};
        }
    }
    // Sorts by site, date, start and person; a later key counts only when all earlier ones tie.
    const auto bySite = [](const HoursRow& a, const HoursRow& b) {
        if (const int c = compareText(a.site, b.site))
            return c < 0;
        if (a.date != b.date)
            return a.date < b.date;
        if (a.startMinutes != b.startMinutes)
            return a.startMinutes < b.startMinutes;
        return compareText(a.person, b.person) < 0;
    };
    const auto byEmployee = [](const HoursRow& a, const HoursRow& b) {
        if (const int c = compareText(a.person, b.person))
            return c < 0;
        if (a.date != b.date)
            return a.date < b.date;
        if (a.startMinutes != b.startMinutes)
            return a.startMinutes < b.startMinutes;
        return compareText(a.site, b.site) < 0;
    };
    // The stable sort keeps shifts that tie on all four keys in the order of the entries.
    if (order == HoursOrder::BySite)
        std::stable_sort(rows.begin(), rows.end(), bySite);
    else
        std::stable_sort(rows.begin(), rows.end(), byEmployee);
    return rows;
}

QList<SheetRow> hoursSheet(const QList<HoursRow>& rows, const QString& language) {
    const Texts texts = Texts::forLanguage(language);
    const auto header = [&](const char* source) { return SheetCell::of(texts.text(source)); };
    QList<SheetRow> table;
    // Two more than the shifts, for the header and the total row.
    table.reserve(rows.size() + 2);
    table << SheetRow{header(QT_TRANSLATE_NOOP("Texts", "Date")),
                      header(QT_TRANSLATE_NOOP("Texts", "Person")),
                      header(QT_TRANSLATE_NOOP("Texts", "Site")),
                      header(QT_TRANSLATE_NOOP("Texts", "Start")),
                      header(QT_TRANSLATE_NOOP("Texts", "End")),
                      header(QT_TRANSLATE_NOOP("Texts", "Break (min)")),
                      header(QT_TRANSLATE_NOOP("Texts", "Worked (min)")),
                      header(QT_TRANSLATE_NOOP("Texts", "Worked hours"))};
    // Whole minutes are added up and divided once at the end, so three shifts of 20 minutes total
    // exactly 1 hour, with no rounded hours summed. Dividing by 60.0 keeps fractions: 450 minutes
    // are 7.5 hours, not 7.
    qint64 total = 0;
    for (const HoursRow& row : rows) {
        total += row.minutes;
        table << SheetRow{SheetCell::dated(row.date),
                          SheetCell::of(row.person),
                          SheetCell::of(row.site),
                          SheetCell::timeOfDay(row.startMinutes),
                          SheetCell::timeOfDay(row.endMinutes),
                          SheetCell::numeric(row.breakMinutes, 0),
                          SheetCell::numeric(row.minutes, 0),
                          SheetCell::numeric(row.minutes / 60.0)};
    }
    // The empty cells keep the sums under the two worked-time columns; each row of the table has
    // eight cells.
    table << SheetRow{header(QT_TRANSLATE_NOOP("Texts", "Total")),
                      SheetCell::empty(),
                      SheetCell::empty(),
                      SheetCell::empty(),
                      SheetCell::empty(),
                      SheetCell::empty(),
                      SheetCell::numeric(double(total), 0),
                      SheetCell::numeric(double(total) / 60.0)};
    return table;
}

QByteArray hoursCsv(const QList<HoursRow>& rows, const QString& language) {
    // The same language picks the header texts and the CSV dialect.
    return csvDocument(hoursSheet(rows, language), CsvDialect::forLanguage(language));
}

QByteArray hoursXlsx(const QList<HoursRow>& rows, const QString& language) {
    return xlsxDocument(Texts::forLanguage(language).text(QT_TRANSLATE_NOOP("Texts", "Hours")),
                        hoursSheet(rows, language));
}

namespace {
// What names the file after the span: the subject in file-safe form, else the order.
QString fileTail(HoursOrder order, const QString& subject) {
    QString tail;
    if (!subject.trimmed().isEmpty()) {
        // Each run of characters other than letters, digits and underscores becomes one hyphen,
        // and Unicode letters stay. "Haus Süd (2)" turns into "haus-süd-2-" and, once trimmed,
        // "haus-süd-2".
        static const QRegularExpression unsafe(QStringLiteral("[^\\w]+"),
                                               QRegularExpression::UseUnicodePropertiesOption);
        tail = subject.trimmed().toLower().replace(unsafe, QStringLiteral("-"));
        while (tail.startsWith(QLatin1Char('-')))
            tail.remove(0, 1);
        while (tail.endsWith(QLatin1Char('-')))
            tail.chop(1);
    }
    // Also reached when the subject held nothing but punctuation, so the name does not end in a
    // bare hyphen.
    if (tail.isEmpty())
        tail =
            order == HoursOrder::BySite ? QStringLiteral("by-site") : QStringLiteral("by-employee");
    return tail;
}
} // namespace

// Pads year and month with zeros so that names sort by time: March 2024 by site without a subject
// gives hours-2024-03-by-site.csv.
QString hoursCsvFileName(int year, int month, HoursOrder order, const QString& subject) {
    return QStringLiteral("hours-%1-%2-%3.csv")
        .arg(year, 4, 10, QLatin1Char('0'))
        .arg(month, 2, 10, QLatin1Char('0'))
        .arg(fileTail(order, subject));
}

// A span that is exactly one calendar month gets the month's name, so 2024-02-01 to 2024-02-29
// becomes "2024-02". Other spans show both dates, and a span with an invalid bound is called
// "all".
QString hoursCsvFileName(QDate first, QDate last, HoursOrder order, const QString& subject) {
    if (first.isValid() && last.isValid() && first.day() == 1 &&
        last == first.addMonths(1).addDays(-1))
        return hoursCsvFileName(first.year(), first.month(), order, subject);
    const QString span =
        first.isValid() && last.isValid()
            ? first.toString(Qt::ISODate) + QLatin1Char('-') + last.toString(Qt::ISODate)
            : QStringLiteral("all");
    return QStringLiteral("hours-%1-%2.csv").arg(span, fileTail(order, subject));
}

} // namespace ostrelo
