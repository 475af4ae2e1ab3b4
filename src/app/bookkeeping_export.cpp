/*
 * Writes one month of hours or receipts as CSV and spreadsheet files. parseExportMonth fills the
 * year and month of a request, the caller adds folder and language, and the two export functions
 * then read the first value of the repositories' streams, shape the rows and write the files. They
 * share madeFolder and return paths in the order written.
 */
#include "app/bookkeeping_export.h"

#include "core/data/file_saver.h"
#include "core/reactive/error_info.h"
#include "core/reactive/registry.h"
#include "core/reactive/wait.h"
#include "core/utils/xlsx.h"
#include "features/entries/data/entries_sources.h"
#include "features/receipts/data/receipts_sources.h"
#include "features/receipts/domain/receipts_csv.h"
#include "features/reports/domain/hours_csv.h"
#include "features/sites/data/sites_sources.h"

#include <QDir>
#include <QRegularExpression>

namespace ostrelo {

namespace {

QDir madeFolder(const QString& path) {
    // mkpath also succeeds when the folder already exists, so repeated exports into one folder
    // work.
    if (!QDir().mkpath(path))
        throw Failure(QStringLiteral("The folder %1 could not be made.").arg(path));
    return QDir(path);
}

} // namespace

bool parseExportMonth(const QString& option, const QString& month, BookkeepingExport& into,
                      QString& error) {
    static const QRegularExpression pattern(QStringLiteral("^(\\d{4})-(\\d{2})$"));
    const QRegularExpressionMatch match = pattern.match(month.trimmed());
    // Text that does not match counts as month 0, so one range check refuses both a wrong shape
    // and a wrong month: "2026-13" gives 13 and "2026-1" gives 0.
    const int number = match.hasMatch() ? match.captured(2).toInt() : 0;
    if (number < 1 || number > 12) {
        error = QStringLiteral("--%1 takes a month as YYYY-MM, e.g. 2026-11").arg(option);
        return false;
    }
    // The request is changed only after the check, so it keeps its old values when false is
    // returned.
    into.year = match.captured(1).toInt();
    into.month = number;
    return true;
}

QStringList exportHours(Registry& registry, const BookkeepingExport& request) {
    const QList<WorkEntry> entries = waitForFirst(registry.read(entriesRepository)->watchAll());
    const QList<Site> sites = waitForFirst(registry.read(sitesRepository)->watchAll());
    // The folder is made after the data has been read, so a failed read leaves no new folder
    // behind.
    const QDir folder = madeFolder(request.folder);
    QStringList written;
    // Each order writes a CSV and a spreadsheet of the same rows, so a month gives four paths.
    for (const HoursOrder order : {HoursOrder::BySite, HoursOrder::ByEmployee}) {
        const QList<HoursRow> rows =
            monthHours(entries, sites, request.year, request.month, HoursFilter{}, order);
        const QString path = folder.filePath(hoursCsvFileName(request.year, request.month, order));
        writeFileAtomically(path, hoursCsv(rows, request.language));
        writeFileAtomically(xlsxFileName(path), hoursXlsx(rows, request.language));
        written << path << xlsxFileName(path);
    }
    return written;
}

QStringList exportReceipts(Registry& registry, const BookkeepingExport& request) {
    const QList<Receipt> receipts = waitForFirst(registry.read(receiptsRepository)->watchAll());
    const QDir folder = madeFolder(request.folder);
    const QString path = folder.filePath(receiptsCsvFileName(request.year, request.month));
    // The repository hands over all receipts; the month is picked out here and used for both
    // files.
    const QList<Receipt> month = receiptsOfMonth(receipts, request.year, request.month);
    writeFileAtomically(path, receiptsCsv(month, request.language));
    writeFileAtomically(xlsxFileName(path), receiptsXlsx(month, request.language));
    return {path, xlsxFileName(path)};
}

} // namespace ostrelo
