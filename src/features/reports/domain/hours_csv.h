#pragma once

#include "core/utils/sheet.h"
#include "features/entries/domain/work_entry.h"
#include "features/sites/domain/site.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <optional>

namespace ostrelo {

// One worker's shift of a month for the hours export.
struct HoursRow {
    QDate date;
    QString person;
    std::optional<QString> employeeId;
    QString siteId;
    QString site; // the site's name; empty when the site is unknown
    int startMinutes = 0;
    int endMinutes = 0;
    int breakMinutes = 0;
    int minutes = 0; // worked: end − start − break, never below 0

    friend bool operator==(const HoursRow&, const HoursRow&) = default;
};

// Which shifts an export takes: all of the month, or those of one site or one employee (a
// shift linked to the employee, or an unlinked one under his name, ignoring case).
struct HoursFilter {
    std::optional<QString> siteId;
    std::optional<QString> employeeId;
    QString employeeName;
};

enum class HoursOrder { BySite, ByEmployee };

// Every shift of the entries dated from `first` to `last` (both included; an invalid date
// bounds nothing) that passes the filter, sorted by site (its name, then date, start and
// person) or by employee (person, then date, start and site).
QList<HoursRow> hoursBetween(const QList<WorkEntry>& entries, const QList<Site>& sites, QDate first,
                             QDate last, const HoursFilter& filter, HoursOrder order);
// The shifts of one month.
QList<HoursRow> monthHours(const QList<WorkEntry>& entries, const QList<Site>& sites, int year,
                           int month, const HoursFilter& filter, HoursOrder order);

// The rows as a CSV file in the dialect of `language` (see CsvDialect): a header row, then
// date (ISO 8601), person, site, start and end ("07:30"), break and worked time in minutes
// and worked hours with two decimals; a last row with the total minutes and the total hours
// worked out from them (not summed from the rounded rows), so the file adds up to the reports.
QByteArray hoursCsv(const QList<HoursRow>& rows, const QString& language);
// The same table as a spreadsheet (.xlsx) with typed cells: dates as dates, start and end as
// times, minutes and hours as numbers, names as texts.
QByteArray hoursXlsx(const QList<HoursRow>& rows, const QString& language);
// The table both are made of, in `language`.
QList<SheetRow> hoursSheet(const QList<HoursRow>& rows, const QString& language);

// "hours-2026-11-by-site.csv" / "hours-2026-11-by-employee.csv"; with a `subject` (a site or
// person) its name in file-safe form instead of the order ("hours-2026-11-anna-berger.csv").
QString hoursCsvFileName(int year, int month, HoursOrder order, const QString& subject = {});
// The same for any span: a whole month as above, else "hours-2026-10-01-2026-12-31-…", and
// "hours-all-…" without bounds.
QString hoursCsvFileName(QDate first, QDate last, HoursOrder order, const QString& subject = {});

} // namespace ostrelo
