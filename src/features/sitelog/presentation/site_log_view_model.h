#pragma once

#include "core/reactive/async_value.h"
#include "core/widgets/value_list_model.h"
#include "core/widgets/view_model.h"
#include "features/columns/domain/custom_column.h"
#include "features/entries/data/entries_controller.h"
#include "features/sitelog/domain/site_log_filter.h"
#include "features/sitelog/presentation/site_log_row.h"
#include "features/sites/data/sites_controller.h"
#include "features/sites/domain/site.h"

#include <QDate>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace ostrelo {

class LocaleController;

// The site log screen: one site's entries as rows ready for the table and the cards, the
// header's texts, the filter (search text and person) with its person list and counts,
// whether the table or the cards show, and the row and site actions.
//
// The screen is given its location's parameters (`routeParams`: siteId, and year and month
// that fall back to the current month) and the window width (`windowWidth`).
class SiteLogViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    // In: the location's parameters and the window's width.
    Q_PROPERTY(QVariantMap routeParams READ routeParams WRITE setRouteParams NOTIFY routeChanged)
    Q_PROPERTY(int windowWidth READ windowWidth WRITE setWindowWidth NOTIFY viewChanged)

    Q_PROPERTY(QString siteId READ siteId NOTIFY routeChanged)
    Q_PROPERTY(int year READ year NOTIFY routeChanged)
    Q_PROPERTY(int month READ month NOTIFY routeChanged)
    Q_PROPERTY(QString monthLabel READ monthLabel NOTIFY changed)
    // The first and last day the duplicate picker offers (ISO dates): 1 January two years
    // before the screen's year to 31 December two years after it.
    Q_PROPERTY(QString firstPickableDate READ firstPickableDate NOTIFY routeChanged)
    Q_PROPERTY(QString lastPickableDate READ lastPickableDate NOTIFY routeChanged)

    // The site: its name once known, the header's title ("Site" while unknown).
    Q_PROPERTY(bool siteKnown READ siteKnown NOTIFY changed)
    Q_PROPERTY(QString siteName READ siteName NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString entryCountLabel READ entryCountLabel NOTIFY changed)
    Q_PROPERTY(QString totalLabel READ totalLabel NOTIFY changed)
    Q_PROPERTY(bool canManageTeam READ canManageTeam NOTIFY changed)
    Q_PROPERTY(bool showSiteMenu READ showSiteMenu NOTIFY changed)

    // The entries: loaded, failed, the filtered rows and the counts.
    Q_PROPERTY(bool entriesLoaded READ entriesLoaded NOTIFY changed)
    Q_PROPERTY(bool hasError READ hasError NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
    Q_PROPERTY(ValueListModel* rows READ rows CONSTANT)
    Q_PROPERTY(int totalCount READ totalCount NOTIFY changed)
    Q_PROPERTY(int matchingCount READ matchingCount NOTIFY changed)
    Q_PROPERTY(QString matchLabel READ matchLabel NOTIFY changed)
    Q_PROPERTY(QStringList people READ people NOTIFY changed)
    Q_PROPERTY(bool noEntries READ noEntries NOTIFY changed)
    Q_PROPERTY(bool nothingFound READ nothingFound NOTIFY changed)
    Q_PROPERTY(int revision READ revision NOTIFY changed)

    // The custom columns (id, label, type) and the table's least width.
    Q_PROPERTY(QVariantList columns READ columns NOTIFY changed)
    Q_PROPERTY(int tableMinimumWidth READ tableMinimumWidth NOTIFY changed)

    // The screen's state.
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY changed)
    Q_PROPERTY(QString selectedPerson READ selectedPerson WRITE setSelectedPerson NOTIFY changed)
    Q_PROPERTY(bool filterActive READ filterActive NOTIFY changed)
    Q_PROPERTY(
        bool filterPanelOpen READ filterPanelOpen WRITE setFilterPanelOpen NOTIFY viewChanged)
    // "table", "cards", or empty while the user has not chosen.
    Q_PROPERTY(QString tableOverride READ tableOverride NOTIFY viewChanged)
    Q_PROPERTY(bool compact READ compact NOTIFY viewChanged)
    Q_PROPERTY(bool fitsTable READ fitsTable NOTIFY viewChanged)
    Q_PROPERTY(bool showTable READ showTable NOTIFY viewChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    // Column widths of the table: date, people, total, description, photos; then each custom
    // column and the actions; plus the side paddings.
    static constexpr int fixedColumnsWidth = 104 + 360 + 104 + 240 + 152;
    static constexpr int customColumnWidth = 150;
    static constexpr int actionsColumnWidth = 150;
    static constexpr int tablePadding = 40;

    explicit SiteLogViewModel(QObject* parent = nullptr);
    ~SiteLogViewModel() override;
    void attach(Registry& registry) override;

    QVariantMap routeParams() const { return m_routeParams; }
    void setRouteParams(const QVariantMap& params);
    int windowWidth() const { return m_windowWidth; }
    void setWindowWidth(int width);

    QString siteId() const { return m_siteId; }
    int year() const { return m_year; }
    int month() const { return m_month; }
    QString monthLabel() const;
    QString firstPickableDate() const { return QDate(m_year - 2, 1, 1).toString(Qt::ISODate); }
    QString lastPickableDate() const { return QDate(m_year + 2, 12, 31).toString(Qt::ISODate); }

    bool siteKnown() const { return m_site.has_value(); }
    QString siteName() const { return m_site ? m_site->name : QString(); }
    QString title() const;
    QString entryCountLabel() const;
    QString totalLabel() const;
    bool canManageTeam() const { return m_canManageTeam; }
    bool showSiteMenu() const { return m_canManageTeam && siteKnown(); }

    bool entriesLoaded() const { return m_entriesLoaded; }
    bool hasError() const { return m_hasError; }
    QString errorText() const { return m_errorText; }
    ValueListModel* rows() { return &m_rows; }
    int totalCount() const { return int(m_entries.size()); }
    int matchingCount() const { return m_rows.rowCount(); }
    QString matchLabel() const;
    QStringList people() const { return m_people; }
    bool noEntries() const { return m_entriesLoaded && m_entries.isEmpty(); }
    bool nothingFound() const {
        return filterActive() && !m_entries.isEmpty() && matchingCount() == 0;
    }
    int revision() const { return m_revision; }

    QVariantList columns() const;
    int tableMinimumWidth() const;

    QString search() const { return m_filter.search; }
    void setSearch(const QString& search);
    QString selectedPerson() const { return m_filter.person; }
    void setSelectedPerson(const QString& person);
    bool filterActive() const { return m_filter.isActive(); }
    bool filterPanelOpen() const { return m_filterPanelOpen; }
    void setFilterPanelOpen(bool open);
    QString tableOverride() const;
    bool compact() const;
    bool fitsTable() const;
    bool showTable() const;
    bool busy() const;

    // The rows as the model shows them (all of them, whatever the filter), for tests.
    const QList<SiteLogRow>& allRows() const { return m_allRows; }

    Q_INVOKABLE void retry();
    Q_INVOKABLE void clearFilters();
    // Sets the table override: the table (true) or the cards (false).
    Q_INVOKABLE void showAs(bool table);
    // The site menu's view item: the other one of what shows now.
    Q_INVOKABLE void toggleView() { showAs(!showTable()); }
    // The row of an entry (its properties by name), whatever the filter; empty when the
    // site has no such entry.
    Q_INVOKABLE QVariantMap row(const QString& entryId) const;
    // The day an entry is on as an ISO date (the duplicate picker starts there); empty for an
    // unknown entry.
    Q_INVOKABLE QString entryDate(const QString& entryId) const;

    // Copies the entry onto the day `isoDate`; answers with message("Saved") once it is
    // stored.
    Q_INVOKABLE void duplicateEntry(const QString& entryId, const QString& isoDate);
    Q_INVOKABLE void deleteEntry(const QString& entryId);
    // Deletes the site with its entries; answers with siteDeleted() once done.
    Q_INVOKABLE void deleteSite();
    // Whether the site may be renamed to `name` (not blank after trimming).
    Q_INVOKABLE static bool canRename(const QString& name) { return !name.trimmed().isEmpty(); }
    // Saves the trimmed name; false (and nothing happens) for a blank one or an unknown site.
    Q_INVOKABLE bool renameSite(const QString& name);

signals:
    void routeChanged();
    void changed();
    void viewChanged();
    void busyChanged();
    // A message for the snack bar (e.g. "Saved").
    void message(const QString& text);
    void siteDeleted();

private:
    void watchSite();
    void refreshAll();    // entries, columns, site, user or language changed
    void refreshFilter(); // the filter changed
    std::optional<WorkEntry> entry(const QString& entryId) const;
    QCoro::Task<void> doDuplicate(WorkEntry entry, QDate day);
    QCoro::Task<void> doDeleteSite(QString siteId);

    struct Handles;
    std::unique_ptr<Handles> m_handles;
    Registry* m_registry = nullptr;
    std::shared_ptr<LocaleController> m_locale;

    QVariantMap m_routeParams;
    QString m_siteId;
    int m_year = 0;
    int m_month = 0;
    int m_windowWidth = 0;

    std::optional<Site> m_site;
    QList<WorkEntry> m_entries;
    QList<SiteLogRow> m_allRows; // one per entry, in the entries' order
    QList<CustomColumn> m_columns;
    QStringList m_people;
    int m_totalMinutes = 0;
    bool m_canManageTeam = false;
    bool m_entriesLoaded = false;
    bool m_hasError = false;
    QString m_errorText;
    int m_revision = 0;
    ValueList<SiteLogRow> m_rows;

    SiteLogFilter m_filter;
    bool m_filterPanelOpen = false;
    std::optional<bool> m_tableOverride;
};

} // namespace ostrelo
