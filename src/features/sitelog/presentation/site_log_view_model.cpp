#include "features/sitelog/presentation/site_log_view_model.h"

#include "core/l10n/texts.h"
#include "core/preferences/preferences_sources.h"
#include "core/theme/theme.h"
#include "core/utils/clock.h"
#include "core/utils/formatting.h"
#include "features/auth/data/auth_sources.h"
#include "features/columns/data/columns_sources.h"
#include "features/entries/data/entries_sources.h"
#include "features/sites/data/sites_sources.h"

#include <QMetaProperty>
#include <QPointer>

namespace ostrelo {

namespace {

QString text(const char* source) {
    return Texts::current().text(source);
}

// An integer parameter of the location, or nothing when it is absent or not a number.
std::optional<int> intParam(const QVariantMap& params, const QString& name) {
    bool ok = false;
    const int value = params.value(name).toString().trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

} // namespace

struct SiteLogViewModel::Handles {
    SourceHandle<AsyncValue<std::optional<Site>>> site;
    SourceHandle<AsyncValue<QList<WorkEntry>>> entries;
    SourceHandle<int> totalMinutes;
    SourceHandle<AsyncValue<QList<CustomColumn>>> columns;
    SourceHandle<bool> canManage;
    ControllerHandle<EntriesController> entriesController;
    ControllerHandle<SitesController> sitesController;
};

SiteLogViewModel::SiteLogViewModel(QObject* parent)
    : ViewModel(parent)
    , m_handles(std::make_unique<Handles>()) {
    m_rows.setEquality(std::equal_to<>());
}

SiteLogViewModel::~SiteLogViewModel() = default;

void SiteLogViewModel::attach(Registry& registry) {
    m_registry = &registry;
    m_handles->columns = registry.watch(customColumnsStream);
    m_handles->canManage = registry.watch(ostrelo::canManageTeam);
    m_handles->entriesController = ControllerHandle<EntriesController>(registry, entriesController);
    m_handles->sitesController = ControllerHandle<SitesController>(registry, sitesController);
    m_handles->columns.onChange([this] { refreshAll(); });
    m_handles->canManage.onChange([this] { refreshAll(); });
    connect(m_handles->entriesController.get(), &Controller::stateChanged, this,
            &SiteLogViewModel::busyChanged);
    connect(m_handles->sitesController.get(), &Controller::stateChanged, this,
            &SiteLogViewModel::busyChanged);
    m_locale = registry.read(localeController);
    connect(m_locale.get(), &LocaleController::languageChanged, this, [this] {
        refreshAll();
        emit routeChanged(); // the month in words
    });
    setRouteParams(m_routeParams);
    watchSite();
}

void SiteLogViewModel::setRouteParams(const QVariantMap& params) {
    m_routeParams = params;
    const QDate today = m_registry ? m_registry->read(appClock)->today() : QDate::currentDate();
    const QString siteId = params.value(QStringLiteral("siteId")).toString();
    const int year = intParam(params, QStringLiteral("year")).value_or(today.year());
    int month = intParam(params, QStringLiteral("month")).value_or(today.month());
    if (month < 1 || month > 12)
        month = today.month();
    const bool siteChanged = siteId != m_siteId;
    const bool changedAny = siteChanged || year != m_year || month != m_month;
    m_siteId = siteId;
    m_year = year;
    m_month = month;
    if (siteChanged) {
        // Another site is another screen: its state starts afresh.
        m_filter = {};
        m_filterPanelOpen = false;
        m_tableOverride.reset();
        if (m_registry)
            watchSite();
        emit viewChanged();
    }
    if (changedAny)
        emit routeChanged();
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
    refreshAll();
}

void SiteLogViewModel::refreshAll() {
    if (!m_registry || !m_handles->entries.isValid())
        return;
    AsyncValue<QList<WorkEntry>> entries;
    try {
        entries = m_handles->entries.value();
    } catch (...) { // the repository itself failed
        entries = AsyncValue<QList<WorkEntry>>::error(ErrorInfo::fromCurrent());
    }
    try {
        m_site = m_handles->site.value().valueOrNone().value_or(std::nullopt);
    } catch (...) {
        m_site.reset();
    }
    try {
        m_columns = m_handles->columns.value().valueOrNone().value_or(QList<CustomColumn>{});
    } catch (...) {
        m_columns.clear();
    }
    try {
        m_totalMinutes = m_handles->totalMinutes.value();
    } catch (...) {
        m_totalMinutes = 0;
    }
    m_canManageTeam = m_handles->canManage.isValid() && m_handles->canManage.value();

    m_entries = entries.valueOrNone().value_or(QList<WorkEntry>{});
    m_entriesLoaded = entries.hasValue();
    m_hasError = entries.hasError() && !entries.hasValue();
    m_errorText = entries.hasError() ? entries.error().text : QString();
    m_allRows = siteLogRows(m_entries, m_columns, Texts::current());
    m_people = siteLogPeople(m_entries);
    refreshFilter();
}

void SiteLogViewModel::refreshFilter() {
    QList<SiteLogRow> shown;
    shown.reserve(m_allRows.size());
    for (qsizetype i = 0; i < m_entries.size(); ++i)
        if (siteLogMatches(m_entries[i], m_filter))
            shown.append(m_allRows[i]);
    m_rows.setItems(shown);
    ++m_revision;
    emit changed();
}

QString SiteLogViewModel::monthLabel() const {
    if (m_month < 1 || m_month > 12)
        return QString();
    return monthYearLabel(m_year, m_month);
}

QString SiteLogViewModel::title() const {
    return m_site ? m_site->name : text(QT_TRANSLATE_NOOP("Texts", "Site"));
}

QString SiteLogViewModel::entryCountLabel() const {
    return Texts::current().count(QT_TRANSLATE_N_NOOP("Texts", "%n entries"), totalCount());
}

QString SiteLogViewModel::totalLabel() const {
    return formatHoursMinutes(m_totalMinutes, Texts::current());
}

QString SiteLogViewModel::matchLabel() const {
    return text(QT_TRANSLATE_NOOP("Texts", "%1 of %2")).arg(matchingCount()).arg(totalCount());
}

QVariantList SiteLogViewModel::columns() const {
    QVariantList list;
    for (const CustomColumn& column : m_columns)
        list.append(QVariantMap{{QStringLiteral("id"), column.id},
                                {QStringLiteral("label"), column.label},
                                {QStringLiteral("type"), column.typeName()}});
    return list;
}

int SiteLogViewModel::tableMinimumWidth() const {
    return customColumnWidth * int(m_columns.size()) + fixedColumnsWidth + actionsColumnWidth +
           tablePadding;
}

void SiteLogViewModel::setSearch(const QString& search) {
    if (search == m_filter.search)
        return;
    m_filter.search = search;
    refreshFilter();
}

void SiteLogViewModel::setSelectedPerson(const QString& person) {
    if (person == m_filter.person)
        return;
    m_filter.person = person;
    refreshFilter();
}

void SiteLogViewModel::clearFilters() {
    if (!m_filter.isActive() && m_filter.search.isEmpty())
        return;
    m_filter = {};
    refreshFilter();
}

void SiteLogViewModel::setFilterPanelOpen(bool open) {
    if (open == m_filterPanelOpen)
        return;
    m_filterPanelOpen = open;
    emit viewChanged();
}

void SiteLogViewModel::setWindowWidth(int width) {
    if (width == m_windowWidth)
        return;
    m_windowWidth = width;
    emit viewChanged();
}

QString SiteLogViewModel::tableOverride() const {
    if (!m_tableOverride)
        return QString();
    return *m_tableOverride ? QStringLiteral("table") : QStringLiteral("cards");
}

bool SiteLogViewModel::compact() const {
    return Theme::isCompact(m_windowWidth);
}

bool SiteLogViewModel::fitsTable() const {
    return Theme::fitsTable(m_windowWidth);
}

bool SiteLogViewModel::showTable() const {
    return m_tableOverride.value_or(fitsTable());
}

void SiteLogViewModel::showAs(bool table) {
    if (m_tableOverride == table)
        return;
    m_tableOverride = table;
    emit viewChanged();
}

bool SiteLogViewModel::busy() const {
    return (m_handles->entriesController && m_handles->entriesController->isBusy()) ||
           (m_handles->sitesController && m_handles->sitesController->isBusy());
}

void SiteLogViewModel::retry() {
    if (m_registry)
        m_registry->invalidate(siteEntriesStream(m_siteId));
}

QVariantMap SiteLogViewModel::row(const QString& entryId) const {
    for (const SiteLogRow& row : m_allRows) {
        if (row.id != entryId)
            continue;
        QVariantMap map;
        const QMetaObject& meta = SiteLogRow::staticMetaObject;
        for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i)
            map.insert(QString::fromLatin1(meta.property(i).name()),
                       meta.property(i).readOnGadget(&row));
        return map;
    }
    return {};
}

std::optional<WorkEntry> SiteLogViewModel::entry(const QString& entryId) const {
    for (const WorkEntry& e : m_entries)
        if (e.id == entryId)
            return e;
    return std::nullopt;
}

QString SiteLogViewModel::entryDate(const QString& entryId) const {
    const auto found = entry(entryId);
    return found ? found->date.toString(Qt::ISODate) : QString();
}

void SiteLogViewModel::duplicateEntry(const QString& entryId, const QString& isoDate) {
    const auto found = entry(entryId);
    const QDate date = QDate::fromString(isoDate, Qt::ISODate);
    const bool offered = date >= QDate(m_year - 2, 1, 1) && date <= QDate(m_year + 2, 12, 31);
    if (!found || !date.isValid() || !offered || !m_handles->entriesController)
        return;
    doDuplicate(*found, date);
}

QCoro::Task<void> SiteLogViewModel::doDuplicate(WorkEntry entry, QDate day) {
    QPointer<SiteLogViewModel> self(this);
    auto controller = m_handles->entriesController.shared();
    QCoro::Task<std::optional<WorkEntry>> duplicating =
        controller->duplicate(std::move(entry), day);
    const auto stored = co_await std::move(duplicating);
    if (self && stored)
        emit self->message(text(QT_TRANSLATE_NOOP("Texts", "Saved")));
}

void SiteLogViewModel::deleteEntry(const QString& entryId) {
    if (m_handles->entriesController && entry(entryId))
        m_handles->entriesController->remove(entryId);
}

void SiteLogViewModel::deleteSite() {
    if (!m_handles->entriesController || m_siteId.isEmpty())
        return;
    doDeleteSite(m_siteId);
}

QCoro::Task<void> SiteLogViewModel::doDeleteSite(QString siteId) {
    QPointer<SiteLogViewModel> self(this);
    auto controller = m_handles->entriesController.shared();
    QCoro::Task<bool> removing = controller->removeSite(std::move(siteId));
    const bool deleted = co_await std::move(removing);
    if (self && deleted)
        emit self->siteDeleted();
}

bool SiteLogViewModel::renameSite(const QString& name) {
    if (!canRename(name) || !m_site || !m_handles->sitesController)
        return false;
    m_handles->sitesController->save(m_site->copyWith(name.trimmed()));
    return true;
}

} // namespace ostrelo
