#pragma once

#include <QString>
#include <QStringList>

namespace ostrelo {

class Registry;

// The monthly CSV exports for the bookkeeper, from the command line.
struct BookkeepingExport {
    int year = 0;
    int month = 0;
    QString folder;
    QString language = QStringLiteral("de"); // of the header row and the number format
};

// Reads "YYYY-MM" given to `option` (named in the error); false with `error` set otherwise.
bool parseExportMonth(const QString& option, const QString& month, BookkeepingExport& into,
                      QString& error);

// Writes the hours of the month twice, by site and by employee
// ("hours-2026-11-by-site.csv", "hours-2026-11-by-employee.csv"), each also as a spreadsheet
// (".xlsx" beside it), into the folder (made when missing); gives the paths written. Throws
// Failure when the data cannot be read or the folder not written.
QStringList exportHours(Registry& registry, const BookkeepingExport& request);

// Writes the receipts of the month, oldest first, as "receipts-2026-11.csv" and
// "receipts-2026-11.xlsx" into the folder (made when missing); gives the paths written.
// Throws Failure as `exportHours` does.
QStringList exportReceipts(Registry& registry, const BookkeepingExport& request);

} // namespace ostrelo
