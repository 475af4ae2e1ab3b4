/*
 * Feeds the hours report screen of one employee and prints what it shows. attach() watches
 * employees, entries, sites and company; a change in the first three, in the route's employee or
 * in the chosen dates ends in refresh(), which rebuilds employee, rows, summary and display items
 * together and then emits reportChanged. The getters just read or format that state, and print()
 * copies it into the printer's input. A span, while set, takes the place of the period in the rows
 * as well as in the label.
 */
#include "features/reports/presentation/employee_report_view_model.h"

#include "core/l10n/texts.h"
#include "core/print/print_sources.h"
#include "core/utils/formatting.h"
#include "features/company/data/company_sources.h"
#include "features/employees/data/employees_sources.h"
#include "features/entries/data/entries_sources.h"
#include "features/reports/domain/employee_report.h"
#include "features/sites/data/sites_sources.h"

namespace ostrelo {

// Defined here so that the header does not need the source types. The handles are empty until
// attach() fills them.
struct EmployeeReportViewModel::Handles {
    SourceHandle<AsyncValue<QList<Employee>>> employees;
    SourceHandle<AsyncValue<QList<WorkEntry>>> entries;
    SourceHandle<AsyncValue<QList<Site>>> sites;
    SourceHandle<AsyncValue<Company>> company;
};

EmployeeReportViewModel::EmployeeReportViewModel(QObject* parent)
    : ViewModel(parent)
    , m_handles(std::make_unique<Handles>()) {}

// Must stay in this file: the unique_ptr can delete Handles only where the type is complete.
EmployeeReportViewModel::~EmployeeReportViewModel() = default;

void EmployeeReportViewModel::attach(Registry& registry) {
    m_registry = &registry;
    m_clock = registry.read(appClock);
    // Reloads the two sources whose errors refresh() reports. The registry is held by plain
    // pointer, so it has to outlive the use of this callback.
    m_status.setRetry([registry = &registry] {
        registry->invalidate(allEntries);
        registry->invalidate(allSites);
    });
    m_handles->employees = registry.watch(employeesStream);
    m_handles->entries = registry.watch(allEntries);
    m_handles->sites = registry.watch(allSites);
    m_handles->company = registry.watch(companyStream);
    m_handles->employees.onChange([this] { refresh(); });
    m_handles->entries.onChange([this] { refresh(); });
    m_handles->sites.onChange([this] { refresh(); });
    // The company appears in the printout but not in the rows, so nothing is rebuilt.
    m_handles->company.onChange([this] { emit reportChanged(); });
    // Takes in what the sources already hold, without waiting for a first change.
    refresh();
}

void EmployeeReportViewModel::setRouteParams(const QVariantMap& params) {
    // Setting equal parameters again neither signals nor rebuilds the rows.
    if (params == m_routeParams)
        return;
    m_routeParams = params;
    m_employeeId = params.value(QStringLiteral("employeeId")).toString();
    emit routeParamsChanged();
    refresh();
}

// Before attach() there is no clock yet, and the system date stands in.
QDate EmployeeReportViewModel::today() const {
    return m_clock ? m_clock->today() : QDate::currentDate();
}

void EmployeeReportViewModel::setPeriod(int period) {
    // Clamps the index from the picker: -1 becomes 0, and a number past the end becomes
    // Period::All.
    const Period wanted = Period(qBound(0, period, int(Period::All)));
    const bool hadSpan = m_span.has_value();
    // Choosing the current period again still matters while a span is set, because it has to clear
    // the span.
    if (wanted == m_period && !hadSpan)
        return;
    // Span and period are both changed before the first signal, so a listener to periodChanged
    // does not see the old span. The rows follow with refresh().
    m_span.reset();
    if (wanted != m_period) {
        m_period = wanted;
        emit periodChanged();
    }
    if (hadSpan)
        emit spanChanged();
    refresh();
}

void EmployeeReportViewModel::setSpan(const QString& isoStart, const QString& isoEnd) {
    QDate start = QDate::fromString(isoStart, Qt::ISODate);
    QDate end = QDate::fromString(isoEnd, Qt::ISODate);
    // One unreadable date is enough to leave the present span as it was.
    if (!start.isValid() || !end.isValid())
        return;
    // workedDays keeps dates from start to end, so a reversed pair would match nothing. Swapping
    // before the comparison below also lets the same span given backwards count as unchanged.
    if (end < start)
        std::swap(start, end);
    const DateSpan span{start, end};
    if (m_span == span)
        return;
    m_span = span;
    emit spanChanged();
    refresh();
}

void EmployeeReportViewModel::clearSpan() {
    if (!m_span)
        return;
    m_span.reset();
    emit spanChanged();
    refresh();
}

QString EmployeeReportViewModel::spanLabel() const {
    if (!m_span)
        return Texts::current().text(QT_TRANSLATE_NOOP("Texts", "Choose dates"));
    return formatShortDate(m_span->start) + QStringLiteral(" – ") + formatShortDate(m_span->end);
}

QString EmployeeReportViewModel::spanStart() const {
    return m_span ? m_span->start.toString(Qt::ISODate) : QString();
}

QString EmployeeReportViewModel::spanEnd() const {
    return m_span ? m_span->end.toString(Qt::ISODate) : QString();
}

QString EmployeeReportViewModel::firstPickableDate() const {
    return QDate(today().year() - 3, 1, 1).toString(Qt::ISODate);
}

QString EmployeeReportViewModel::lastPickableDate() const {
    return QDate(today().year() + 1, 12, 31).toString(Qt::ISODate);
}

QString EmployeeReportViewModel::periodText() const {
    // Follows the same precedence as workedDays, so the printed label names the days the rows were
    // chosen by.
    return m_span ? spanLabel() : periodLabel(m_period, today(), Texts::current().language());
}

void EmployeeReportViewModel::refresh() {
    // Route parameters or dates may be set before attach(); they are just stored then, and
    // attach() calls refresh() itself.
    if (!m_registry)
        return;
    const auto entries = asyncValueOf(m_handles->entries);
    const auto sites = asyncValueOf(m_handles->sites);
    // The list waits for both the entries and the sites; the first failure shows.
    const ErrorInfo* error = entries.hasError() ? &entries.error()
                             : sites.hasError() ? &sites.error()
                                                : nullptr;
    // Needs a value from both sources, while one of them loading is enough to pass on as loading.
    // The error pointer refers to the local results above and is meant for this call.
    m_status.set(entries.hasValue() && sites.hasValue(), entries.isLoading() || sites.isLoading(),
                 error);
    // Without a value the employees count as an empty list: nobody is found, and the report has no
    // rows until a later change brings them.
    const QList<Employee> employees =
        asyncValueOf(m_handles->employees).valueOrNone().value_or(QList<Employee>{});
    // Looked up afresh each time, so a new name is used for the title and for matching unlinked
    // shifts, and a removed employee does not linger.
    m_employee.reset();
    for (const Employee& employee : employees) {
        if (employee.id == m_employeeId) {
            m_employee = employee;
            break;
        }
    }
    m_rows.clear();
    if (m_employee)
        m_rows = workedDays(m_employee->id, m_employee->name,
                            entries.valueOrNone().value_or(QList<WorkEntry>{}), m_period, today(),
                            sites.valueOrNone().value_or(QList<Site>{}), m_span);
    // Runs for empty rows too, which sets the figures back to 0 instead of keeping those of the
    // employee shown before.
    m_summary = summarizeWorkedDays(m_rows);

    const Texts texts = Texts::current();
    // Fetched once for the loop; arg() returns a new string, so the %1 is still there for the next
    // row.
    const QString breakWord = texts.text(QT_TRANSLATE_NOOP("Texts", "Break %1min"));
    m_rowItems.clear();
    for (const WorkedDay& row : m_rows) {
        // Display texts stand beside the raw site id, year and month. The note can still be blank
        // here, because workedDays falls back to the entry's description, which may be blank
        // itself.
        m_rowItems << QVariantMap{
            {QStringLiteral("date"), formatShortDate(row.date)},
            {QStringLiteral("weekday"), weekdayName(row.date)},
            {QStringLiteral("siteName"), row.siteName},
            {QStringLiteral("times"), asClockTime(row.startMinutes) + QStringLiteral("–") +
                                          asClockTime(row.endMinutes) + QStringLiteral("  ·  ") +
                                          breakWord.arg(row.breakMinutes)},
            {QStringLiteral("note"), row.note.trimmed().isEmpty() ? QString() : row.note},
            {QStringLiteral("duration"), formatHoursMinutes(row.workedMinutes, texts)},
            {QStringLiteral("siteId"), row.siteId},
            {QStringLiteral("year"), row.date.year()},
            {QStringLiteral("month"), row.date.month()}};
    }
    // Comes last, so that listeners find employee, rows, summary and items in agreement.
    emit reportChanged();
}

QString EmployeeReportViewModel::title() const {
    return m_employee ? m_employee->name
                      : Texts::current().text(QT_TRANSLATE_NOOP("Texts", "Hours report"));
}

QString EmployeeReportViewModel::daysLabel() const {
    return Texts::current().count(QT_TRANSLATE_N_NOOP("Texts", "%n Days"), m_summary.days);
}

QString EmployeeReportViewModel::sitesLabel() const {
    return Texts::current().count(QT_TRANSLATE_N_NOOP("Texts", "%n sites"), m_summary.sites);
}

QString EmployeeReportViewModel::averageLabel() const {
    const Texts texts = Texts::current();
    return texts.text(QT_TRANSLATE_NOOP("Texts", "Average per day: %1"))
        .arg(formatHoursMinutes(m_summary.averageMinutes, texts));
}

QString EmployeeReportViewModel::breakLabel() const {
    const Texts texts = Texts::current();
    return texts.text(QT_TRANSLATE_NOOP("Texts", "Break: %1"))
        .arg(formatHoursMinutes(m_summary.breakMinutes, texts));
}

QString EmployeeReportViewModel::totalLabel() const {
    return formatHoursMinutes(m_summary.totalMinutes, Texts::current());
}

// Formatted on each read in the current language, unlike the row items, whose texts are fixed by
// refresh().
QVariantList EmployeeReportViewModel::siteTotals() const {
    const Texts texts = Texts::current();
    QVariantList list;
    for (const auto& site : m_summary.perSite)
        list << QVariantMap{{QStringLiteral("name"), site.siteName},
                            {QStringLiteral("duration"), formatHoursMinutes(site.minutes, texts)}};
    return list;
}

bool EmployeeReportViewModel::canPrint() const {
    return m_employee && !m_rows.isEmpty();
}

RenderJob* EmployeeReportViewModel::print() {
    // canPrint() also guarantees the employee that is dereferenced below, and the handle must be
    // valid before its value is read.
    if (!canPrint() || !m_registry || !m_handles->company.isValid())
        return nullptr;
    // A company that has no value yet means no printout, since the input needs one.
    const std::optional<Company> company = asyncValueOf(m_handles->company).valueOrNone();
    if (!company)
        return nullptr;
    EmployeeReportInput input;
    input.company = *company;
    // Rows and total come from the same refresh(), so the printed sum fits the printed shifts.
    input.rows = m_rows;
    input.fullName = m_employee->name;
    input.texts = Texts::current();
    input.locale = QLocale().name();
    input.periodLabel = periodText();
    input.totalMinutes = m_summary.totalMinutes;
    input.printedOn = today();
    return EmployeeReportPrinter().printReport(*m_registry->read(printService), input, this);
}

} // namespace ostrelo
