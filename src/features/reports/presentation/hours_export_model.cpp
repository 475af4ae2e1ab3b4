/*
 * Turns the watched entries and sites into a CSV or XLSX table of worked hours and hands the bytes
 * to the file saver. Both export calls go through exportAs, which settles the filter, the date
 * range and the file name, then starts runExport, a coroutine that saves and reports through
 * `finished`. `attach` has to come first, since readiness rests on the registry and both watched
 * lists. A running save also makes the model not ready, so a second export is ignored until the
 * first has ended.
 */
#include "features/reports/presentation/hours_export_model.h"

#include "core/data/file_saver.h"
#include "core/l10n/language.h"
#include "core/l10n/texts.h"
#include "core/reactive/error_info.h"
#include "core/utils/clock.h"
#include "core/utils/period.h"
#include "core/utils/xlsx.h"
#include "features/entries/data/entries_sources.h"
#include "features/reports/domain/hours_csv.h"
#include "features/sites/data/sites_sources.h"

#include <QPointer>
#include <algorithm>
#include <tuple>

namespace ostrelo {

HoursExportModel::HoursExportModel(QObject* parent)
    : ViewModel(parent) {}

void HoursExportModel::attach(Registry& registry) {
    m_registry = &registry;
    m_entries = registry.watch(allEntries);
    m_entries.onChange([this] { emit readyChanged(); });
    m_sites = registry.watch(allSites);
    m_sites.onChange([this] { emit readyChanged(); });
    emit readyChanged();
}

bool HoursExportModel::ready() const {
    return m_registry && !m_running && m_entries.isValid() && m_sites.isValid() &&
           m_entries.value().hasValue() && m_sites.value().hasValue();
}

void HoursExportModel::exportCsv() {
    exportAs(false);
}

void HoursExportModel::exportXlsx() {
    exportAs(true);
}

void HoursExportModel::exportAs(bool spreadsheet) {
    if (!ready())
        return;
    const QList<WorkEntry> entries = m_entries.value().requireValue();
    const QList<Site> sites = m_sites.value().requireValue();
    int year = m_year, month = m_month;
    QString subject;
    HoursFilter filter;
    if (!m_siteId.isEmpty()) {
        filter.siteId = m_siteId;
        for (const Site& site : sites)
            if (site.id == m_siteId) {
                subject = site.name;
                // A year set from outside wins over the site's own month. If no site has the id,
                // the year stays 0 and the fallback below picks the month.
                if (year == 0) {
                    year = site.year;
                    month = site.month;
                }
            }
    }
    // With both ids set both filters apply, but the employee's name replaces the site's in the
    // file name.
    if (!m_employeeId.isEmpty()) {
        filter.employeeId = m_employeeId;
        filter.employeeName = m_employeeName;
        subject = m_employeeName;
    }
    const QDate today = m_registry->read(appClock)->today();
    // A month outside 1–12 lands here too, even with a year set. On 15 March with `monthsBack` 1
    // this gives February.
    if (year == 0 || month < 1 || month > 12) {
        const QDate first = today.addMonths(-m_monthsBack);
        year = first.year();
        month = first.month();
    }
    QDate first(year, month, 1);
    // Going through the next month's first day gets the length right: 2024-02-01, then 2024-03-01,
    // then 2024-02-29.
    QDate last = first.addMonths(1).addDays(-1);
    const QDate spanStart = QDate::fromString(m_spanStart, Qt::ISODate);
    const QDate spanEnd = QDate::fromString(m_spanEnd, Qt::ISODate);
    // An empty or malformed date parses as invalid, so the period gets its turn, and a period out
    // of range leaves the month. Span dates given in reverse are swapped.
    if (spanStart.isValid() && spanEnd.isValid())
        std::tie(first, last) = std::minmax(spanStart, spanEnd);
    else if (m_period >= 0 && m_period <= int(Period::All))
        std::tie(first, last) = periodBounds(Period(m_period), today);
    const HoursOrder order = filter.employeeId ? HoursOrder::ByEmployee : HoursOrder::BySite;
    const QList<HoursRow> rows = hoursBetween(entries, sites, first, last, filter, order);
    const QString name = hoursCsvFileName(first, last, order, subject);
    if (!spreadsheet) {
        runExport(name, hoursCsv(rows, currentLanguage()));
        return;
    }
    try {
        runExport(xlsxFileName(name), hoursXlsx(rows, currentLanguage()));
    } catch (...) {
        emit finished(false, ErrorInfo::fromCurrent().text);
    }
}

QCoro::Task<void> HoursExportModel::runExport(QString name, QByteArray bytes) {
    // The model can be destroyed while the save is awaited; `self` is then null and no member may
    // be touched.
    QPointer<HoursExportModel> self(this);
    const std::shared_ptr<FileSaver> saver = m_registry->read(fileSaver);
    m_running = true;
    emit readyChanged();
    std::optional<QString> path;
    QString error;
    try {
        QCoro::Task<std::optional<QString>> saving = saver->save(name, bytes);
        path = co_await std::move(saving);
    } catch (...) {
        error = ErrorInfo::fromCurrent().text;
    }
    if (!self)
        co_return;
    // Cleared before `finished`, so that a handler of it can start the next export at once.
    m_running = false;
    emit readyChanged();
    if (!error.isEmpty())
        emit finished(false, error);
    else if (path)
        emit finished(true,
                      Texts::current().text(QT_TRANSLATE_NOOP("Texts", "Saved as %1")).arg(*path));
}

} // namespace ostrelo
