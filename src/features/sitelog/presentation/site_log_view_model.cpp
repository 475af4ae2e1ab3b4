/*
 * Turns a location into a live site log: the parameters choose the site, its sources are watched,
 * and a change in them runs through refreshAll(), which rebuilds the rows, the header and the
 * filter's people from the handles' current values. Parameters may arrive before attach(); they
 * are kept and replayed once the registry is there. Window width and the table or cards choice
 * take their own path through updateView(). Row and site actions run as coroutines on shared
 * controllers and report by signal; they leave the shown rows to the watched sources.
 */
#include "features/sitelog/presentation/site_log_view_model.h"

#include "core/l10n/texts.h"
#include "core/preferences/preferences_sources.h"
#include "core/print/print_sources.h"
#include "core/theme/theme.h"
#include "core/utils/clock.h"
#include "core/utils/formatting.h"
#include "core/widgets/assign_notify.h"
#include "features/auth/data/auth_sources.h"
#include "features/columns/data/columns_sources.h"
#include "features/company/data/company_sources.h"
#include "features/entries/data/entries_sources.h"
#include "features/reports/data/report_sources.h"
#include "features/sites/data/sites_sources.h"

#include <QPointer>

namespace ostrelo {

namespace {

QString text(const char* source) {
    return Texts::current().text(source);
}

// What the snack bar says when an action failed: "Something went wrong — {reason}".
QString failureMessage(const Controller& controller) {
    // QT_TRANSLATE_NOOP only marks the literal for extraction; the lookup happens in text() at
    // each call, so the message follows the current language.
    const QString base = text(QT_TRANSLATE_NOOP("Texts", "Something went wrong"));
    const QString detail = controller.errorText();
    return detail.isEmpty() ? base : base + QStringLiteral(" — ") + detail;
}

// An integer parameter of the location, or nothing when it is absent or not a number.
std::optional<int> intParam(const QVariantMap& params, const QString& name) {
    bool ok = false;
    // Going through text accepts both a number and a string: 5 and " 5 " give 5, while "5a" or a
    // missing key gives nothing.
    const int value = params.value(name).toString().trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// An empty handle and a value() that throws both give `fallback`, so refreshAll() can carry on
// without that source.
template <typename T> T valueOr(const SourceHandle<T>& handle, T fallback) {
    if (!handle.isValid())
        return fallback;
    try {
        return handle.value();
    } catch (...) {
        return fallback;
    }
}

} // namespace

struct SiteLogViewModel::Handles {
    // Two layers of absence: the outer one says the value is not there yet or failed, the inner
    // one that no such site exists.
    SourceHandle<AsyncValue<std::optional<Site>>> site;
    SourceHandle<AsyncValue<QList<WorkEntry>>> entries;
    SourceHandle<int> totalMinutes;
    SourceHandle<AsyncValue<QList<CustomColumn>>> columns;
    SourceHandle<bool> canManage;
    SourceHandle<AsyncValue<Company>> company;
    ControllerHandle<EntriesController> entriesController;
    ControllerHandle<SitesController> sitesController;
};

SiteLogViewModel::SiteLogViewModel(QObject* parent)
    : ViewModel(parent)
    , m_handles(std::make_unique<Handles>()) {
    connect(&m_filter, &SiteLogFilterModel::criteriaChanged, this,
            &SiteLogViewModel::refreshFilter);
    // Reads the registry and the site id when Retry is used, not now, so it can be installed
    // before either is set and follows a later change of site.
    m_rows.status()->setRetry([this] {
        if (m_registry && !m_siteId.isEmpty())
            m_registry->invalidate(siteEntriesStream(m_siteId));
    });
    updateView();
}

// Defaulted here because destroying the unique_ptr needs the complete Handles, which the header
// only declares.
SiteLogViewModel::~SiteLogViewModel() = default;

void SiteLogViewModel::attach(Registry& registry) {
    m_registry = &registry;
    m_handles->columns = registry.watch(customColumnsStream);
    m_handles->canManage = registry.watch(ostrelo::canManageTeam);
    m_handles->entriesController = ControllerHandle<EntriesController>(registry, entriesController);
    m_handles->sitesController = ControllerHandle<SitesController>(registry, sitesController);
    // These may fire before a site is watched; refreshAll() returns early until the entries handle
    // is valid.
    m_handles->columns.onChange([this] { refreshAll(); });
    m_handles->canManage.onChange([this] { refreshAll(); });
    m_handles->company = registry.watch(companyStream);
    // The company goes only into the report, so the rows and the header need no rebuild.
    m_handles->company.onChange([this] { emit printChanged(); });
    connect(m_handles->entriesController.get(), &Controller::stateChanged, this,
            &SiteLogViewModel::updateBusy);
    connect(m_handles->sitesController.get(), &Controller::stateChanged, this,
            &SiteLogViewModel::updateBusy);
    // Held as a member so the controller stays alive with the connection. A new language rebuilds
    // the rows, since they are made with the current texts.
    m_locale = registry.read(localeController);
    connect(m_locale.get(), &LocaleController::languageChanged, this,
            &SiteLogViewModel::refreshAll);
    // Replays the stored parameters, now with the registry's clock for a missing year or month.
    // The site id is unchanged by this, so the site branch is skipped and watchSite() has to be
    // called here.
    setRouteParams(m_routeParams);
    watchSite();
}

void SiteLogViewModel::setRouteParams(const QVariantMap& params) {
    // Only the signal depends on a change; the rest also runs for equal parameters, which attach()
    // relies on.
    if (params != m_routeParams) {
        m_routeParams = params;
        emit routeParamsChanged();
    }
    const QDate today = m_registry ? m_registry->read(appClock)->today() : QDate::currentDate();
    const QString siteId = params.value(QStringLiteral("siteId")).toString();
    m_routeYear = intParam(params, QStringLiteral("year")).value_or(today.year());
    m_routeMonth = intParam(params, QStringLiteral("month")).value_or(today.month());
    // A month outside 1 to 12, such as 0 or 13, falls back to the current month like a missing
    // one.
    if (m_routeMonth < 1 || m_routeMonth > 12)
        m_routeMonth = today.month();
    const bool siteChanged = siteId != m_siteId;
    if (siteChanged) {
        // Set before watchSite(), which builds its sources from m_siteId. Clearing m_site keeps
        // the old site's month from overriding the new location's in updateMonth().
        m_siteId = siteId;
        // Another site is another screen: its state starts afresh.
        m_site.reset();
        m_filter.reset();
        m_tableOverride.reset();
        emit siteIdChanged();
        updateView();
        if (m_registry)
            watchSite();
    }
    // Needed even after watchSite(): without a registry, or with an empty site id, no refresh has
    // worked out the month.
    updateMonth();
}

void SiteLogViewModel::watchSite() {
    if (!m_registry)
        return;
    if (m_siteId.isEmpty()) { // no location yet: nothing to watch
        m_handles->site.release();
        m_handles->entries.release();
        m_handles->totalMinutes.release();
        return;
    }
    Registry& registry = *m_registry;
    m_handles->site = registry.watch(siteStream(m_siteId));
    m_handles->entries = registry.watch(siteEntriesStream(m_siteId));
    m_handles->totalMinutes = registry.watch(siteTotalMinutes(m_siteId));
    m_handles->site.onChange([this] { refreshAll(); });
    m_handles->entries.onChange([this] { refreshAll(); });
    m_handles->totalMinutes.onChange([this] { refreshAll(); });
    // Shows what the sources hold already instead of waiting for their first change.
    refreshAll();
}

void SiteLogViewModel::updateMonth() {
    // A site belongs to one month: once it is known, its month counts, whatever the location
    // says (an editor or another screen may return here without the month).
    const int year = m_site ? m_site->year : m_routeYear;
    // A site with a month outside 1 to 12 still gives its year, but the month then comes from the
    // location.
    const int month =
        m_site && m_site->month >= 1 && m_site->month <= 12 ? m_site->month : m_routeMonth;
    assignNotify(this, m_year, year, &SiteLogViewModel::yearChanged);
    assignNotify(this, m_month, month, &SiteLogViewModel::monthChanged);
    // The range follows the year chosen above: 2024 gives 2022-01-01 to 2026-12-31.
    // duplicateEntry() checks against the same bounds, so change both together.
    assignNotify(this, m_firstPickableDate, QDate(year - 2, 1, 1).toString(Qt::ISODate),
                 &SiteLogViewModel::firstPickableDateChanged);
    assignNotify(this, m_lastPickableDate, QDate(year + 2, 12, 31).toString(Qt::ISODate),
                 &SiteLogViewModel::lastPickableDateChanged);
}

void SiteLogViewModel::refreshAll() {
    if (!m_registry || !m_handles->entries.isValid())
        return;
    const auto entries = asyncValueOf(m_handles->entries);
    // Flattens both layers: a site without a value and one that does not exist leave m_site empty
    // alike.
    m_site = asyncValueOf(m_handles->site).valueOrNone().value_or(std::nullopt);
    const QList<CustomColumn> columns =
        asyncValueOf(m_handles->columns).valueOrNone().value_or(QList<CustomColumn>{});
    const bool canManage = valueOr(m_handles->canManage, false);
    // Must follow the new m_site and precede the header, which is given m_year and m_month.
    updateMonth();

    const QList<WorkEntry> list = entries.valueOrNone().value_or(QList<WorkEntry>{});
    m_rows.setColumns(columns);
    // The rows are built from the same list, keeping one row per entry in the same order. The last
    // argument tells a site with no entries from one whose entries are still unknown.
    m_rows.setEntries(list, siteLogRows(list, columns, Texts::current()), entries.hasValue());
    m_rows.status()->show(entries);
    m_filter.setPeople(siteLogPeople(list));
    m_header.show(SiteLogHeader::Facts{m_site, m_year, m_month, int(list.size()),
                                       valueOr(m_handles->totalMinutes, 0), canManage});
    // Runs after the new entries and people are in place, so that the matches and the total are
    // counted on the same list.
    refreshFilter();
    // canPrint() is computed on each read and has no stored value to compare, so its readers are
    // told to ask again.
    emit printChanged();
}

QList<WorkEntry> SiteLogViewModel::loadedEntries() const {
    if (!m_handles->entries.isValid())
        return {};
    return asyncValueOf(m_handles->entries).valueOrNone().value_or(QList<WorkEntry>{});
}

// Only the site and the company are required. Missing columns become an empty list, and `entries`
// is taken as given, even when empty.
std::optional<SiteReportInput>
SiteLogViewModel::reportInput(const QList<WorkEntry>& entries) const {
    if (!m_site || !m_handles->company.isValid())
        return std::nullopt;
    const std::optional<Company> company = asyncValueOf(m_handles->company).valueOrNone();
    if (!company)
        return std::nullopt;
    SiteReportInput input;
    input.columns = asyncValueOf(m_handles->columns).valueOrNone().value_or(QList<CustomColumn>{});
    input.company = *company;
    input.entries = entries;
    input.texts = Texts::current();
    // Taken from the copied texts so that the wording and the date format of one report share a
    // language.
    input.language = input.texts.language();
    input.site = *m_site;
    if (m_registry)
        input.printedOn = m_registry->read(appClock)->today();
    return input;
}

bool SiteLogViewModel::canPrint() const {
    const QList<WorkEntry> entries = loadedEntries();
    // The empty list is enough here: reportInput() is only asked whether the site and the company
    // are known.
    return !entries.isEmpty() && reportInput({}).has_value();
}

RenderJob* SiteLogViewModel::print() {
    const std::optional<SiteReportInput> input = reportInput(loadedEntries());
    if (!input || !m_registry)
        return nullptr;
    return m_registry->read(siteReportPrinter)
        ->printSiteReport(*m_registry->read(printService), *input, this);
}

QVariant SiteLogViewModel::entryPrintable(const QString& entryId) const {
    for (const WorkEntry& entry : loadedEntries()) {
        if (entry.id != entryId)
            continue;
        // A list of one entry sends the single report through the same input as the full one.
        const std::optional<SiteReportInput> input = reportInput({entry});
        if (!input || !m_registry)
            return {};
        // m_site can be read here because reportInput() gives nothing without it.
        const QString name =
            m_site->name + QLatin1Char('-') + formatShortDateFor(input->language, entry.date);
        return QVariant::fromValue(
            m_registry->read(siteReportPrinter)->printable(*input, reportFileName(name)));
    }
    return {};
}

RenderJob* SiteLogViewModel::printEntry(const QString& entryId) {
    // Built by entryPrintable(), so the printed report and the preview have the same content and
    // name.
    const QVariant printable = entryPrintable(entryId);
    if (!printable.isValid() || !m_registry)
        return nullptr;
    // value() gives a copy, so its compose function can be moved out.
    Printable job = printable.value<Printable>();
    return m_registry->read(printService)->print(job.name, std::move(job.compose), this);
}

void SiteLogViewModel::refreshFilter() {
    const int matching = m_rows.applyFilter(m_filter.criteria());
    m_filter.setCounts(matching, int(m_rows.entries().size()));
}

void SiteLogViewModel::setWindowWidth(int width) {
    if (assignNotify(this, m_windowWidth, width, &SiteLogViewModel::windowWidthChanged))
        updateView();
}

void SiteLogViewModel::showAs(bool table) {
    // An unset choice equals neither true nor false, so the first choice is stored even when it
    // matches what the width already shows; it then holds when the window is resized.
    if (m_tableOverride == table)
        return;
    m_tableOverride = table;
    updateView();
}

void SiteLogViewModel::updateView() {
    const bool fits = Theme::fitsTable(m_windowWidth);
    assignNotify(this, m_compact, Theme::isCompact(m_windowWidth),
                 &SiteLogViewModel::compactChanged);
    assignNotify(this, m_fitsTable, fits, &SiteLogViewModel::fitsTableChanged);
    assignNotify(this, m_tableOverrideText,
                 !m_tableOverride   ? QString()
                 : *m_tableOverride ? QStringLiteral("table")
                                    : QStringLiteral("cards"),
                 &SiteLogViewModel::tableOverrideChanged);
    // The user's choice wins over the width: with room for a table and the override false, the
    // cards show while fitsTable stays true.
    assignNotify(this, m_showTable, m_tableOverride.value_or(fits),
                 &SiteLogViewModel::showTableChanged);
}

void SiteLogViewModel::updateBusy() {
    // The handles are empty until attach() fills them, and an empty one counts as idle.
    const bool busy = (m_handles->entriesController && m_handles->entriesController->isBusy()) ||
                      (m_handles->sitesController && m_handles->sitesController->isBusy());
    assignNotify(this, m_busy, busy, &SiteLogViewModel::busyChanged);
}

void SiteLogViewModel::duplicateEntry(const QString& entryId, const QString& isoDate) {
    const auto found = m_rows.entry(entryId);
    const QDate date = QDate::fromString(isoDate, Qt::ISODate);
    // With m_year 2024, 2022-01-01 and 2026-12-31 are both accepted and 2027-01-01 is ignored
    // without a message.
    const bool offered = date >= QDate(m_year - 2, 1, 1) && date <= QDate(m_year + 2, 12, 31);
    if (!found || !date.isValid() || !offered || !m_handles->entriesController)
        return;
    doDuplicate(*found, date);
}

// Parameters are values because the coroutine outlives its caller's references once it suspends.
QCoro::Task<void> SiteLogViewModel::doDuplicate(WorkEntry entry, QDate day) {
    // Becomes null if the screen is destroyed during the wait, so it is checked before any member
    // is used. The shared controller stays alive for errorText() afterwards.
    QPointer<SiteLogViewModel> self(this);
    auto controller = m_handles->entriesController.shared();
    QCoro::Task<std::optional<WorkEntry>> storing = controller->duplicate(std::move(entry), day);
    const std::optional<WorkEntry> stored = co_await std::move(storing);
    if (!self)
        co_return;
    emit self->message(stored ? text(QT_TRANSLATE_NOOP("Texts", "Saved"))
                              : failureMessage(*controller));
}

void SiteLogViewModel::deleteEntry(const QString& entryId) {
    // An id the rows do not know is ignored silently.
    if (m_handles->entriesController && m_rows.entry(entryId))
        doDeleteEntry(entryId);
}

QCoro::Task<void> SiteLogViewModel::doDeleteEntry(QString entryId) {
    QPointer<SiteLogViewModel> self(this);
    auto controller = m_handles->entriesController.shared();
    QCoro::Task<bool> removing = controller->remove(std::move(entryId));
    const bool deleted = co_await std::move(removing);
    // Success needs no message; only a failure is said.
    if (self && !deleted)
        emit self->message(failureMessage(*controller));
}

void SiteLogViewModel::deleteSite() {
    if (!m_handles->entriesController || m_siteId.isEmpty())
        return;
    // The coroutine gets its own copy of the id, so moving to another site during the wait does
    // not change which one is deleted.
    doDeleteSite(m_siteId);
}

QCoro::Task<void> SiteLogViewModel::doDeleteSite(QString siteId) {
    QPointer<SiteLogViewModel> self(this);
    auto controller = m_handles->entriesController.shared();
    QCoro::Task<bool> removing = controller->removeSite(std::move(siteId));
    const bool deleted = co_await std::move(removing);
    if (!self)
        co_return;
    if (deleted)
        emit self->siteDeleted();
    else
        emit self->message(failureMessage(*controller));
}

// True means that saving has started, not that it succeeded; a failure arrives later through
// message(). m_site keeps the old name until the watched site reports the new one.
bool SiteLogViewModel::renameSite(const QString& name) {
    if (!canRename(name) || !m_site || !m_handles->sitesController)
        return false;
    doRename(m_site->copyWith(name.trimmed()));
    return true;
}

QCoro::Task<void> SiteLogViewModel::doRename(Site site) {
    QPointer<SiteLogViewModel> self(this);
    auto controller = m_handles->sitesController.shared();
    QCoro::Task<bool> saving = controller->save(std::move(site));
    const bool saved = co_await std::move(saving);
    if (self && !saved)
        emit self->message(failureMessage(*controller));
}

} // namespace ostrelo
