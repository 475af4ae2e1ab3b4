#pragma once

#include "core/print/render_job.h"
#include "core/widgets/view_model.h"
#include "features/entries/data/entries_controller.h"
#include "features/reports/domain/site_report.h"
#include "features/sitelog/presentation/site_log_filter_model.h"
#include "features/sitelog/presentation/site_log_header.h"
#include "features/sitelog/presentation/site_log_rows_model.h"
#include "features/sites/data/sites_controller.h"
#include "features/sites/domain/site.h"

#include <QDate>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace ostrelo {

class LocaleController;

// The site log screen, built from three parts: `header` (the site's name, month, entry
// count and total time), `filter` (search text, person, counts) and `rows` (the entries that
// pass the filter, their loading state, the custom columns). The screen itself keeps the
// site's month, whether the table or the cards show, and the row and site actions; a failed
// action is said through message().
//
// The screen is given its location's parameters (`routeParams`: siteId, and year and month,
// which count until the site itself is known, then the site's month counts) and the window
// width (`windowWidth`).
class SiteLogViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        QVariantMap routeParams READ routeParams WRITE setRouteParams NOTIFY routeParamsChanged)
    Q_PROPERTY(int windowWidth READ windowWidth WRITE setWindowWidth NOTIFY windowWidthChanged)

    Q_PROPERTY(QString siteId READ siteId NOTIFY siteIdChanged)
    Q_PROPERTY(int year READ year NOTIFY yearChanged)
    Q_PROPERTY(int month READ month NOTIFY monthChanged)
    // The first and last day the duplicate picker offers (ISO dates): 1 January two years
    // before the site's year to 31 December two years after it.
    Q_PROPERTY(QString firstPickableDate READ firstPickableDate NOTIFY firstPickableDateChanged)
    Q_PROPERTY(QString lastPickableDate READ lastPickableDate NOTIFY lastPickableDateChanged)

    Q_PROPERTY(SiteLogHeader* header READ header CONSTANT)
    Q_PROPERTY(SiteLogFilterModel* filter READ filter CONSTANT)
    Q_PROPERTY(SiteLogRowsModel* rows READ rows CONSTANT)

    // "table", "cards", or empty while the user has not chosen.
    Q_PROPERTY(QString tableOverride READ tableOverride NOTIFY tableOverrideChanged)
    Q_PROPERTY(bool compact READ compact NOTIFY compactChanged)
    Q_PROPERTY(bool fitsTable READ fitsTable NOTIFY fitsTableChanged)
    Q_PROPERTY(bool showTable READ showTable NOTIFY showTableChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    // Whether the site report can be printed or previewed: the site, the company and the
    // entries are loaded and there is at least one entry.
    Q_PROPERTY(bool canPrint READ canPrint NOTIFY printChanged)

public:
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
    QString firstPickableDate() const { return m_firstPickableDate; }
    QString lastPickableDate() const { return m_lastPickableDate; }

    SiteLogHeader* header() { return &m_header; }
    SiteLogFilterModel* filter() { return &m_filter; }
    SiteLogRowsModel* rows() { return &m_rows; }

    QString tableOverride() const { return m_tableOverrideText; }
    bool compact() const { return m_compact; }
    bool fitsTable() const { return m_fitsTable; }
    bool showTable() const { return m_showTable; }
    bool busy() const { return m_busy; }

    // Sets the table override: the table (true) or the cards (false).
    Q_INVOKABLE void showAs(bool table);
    // The site menu's view item: the other one of what shows now.
    Q_INVOKABLE void toggleView() { showAs(!showTable()); }

    // Copies the entry onto the day `isoDate`; answers with message("Saved") once it is
    // stored, or with what went wrong.
    Q_INVOKABLE void duplicateEntry(const QString& entryId, const QString& isoDate);
    Q_INVOKABLE void deleteEntry(const QString& entryId);
    // Deletes the site with its entries; answers with siteDeleted() once done.
    Q_INVOKABLE void deleteSite();
    // Whether the site may be renamed to `name` (not blank after trimming).
    Q_INVOKABLE static bool canRename(const QString& name) { return !name.trimmed().isEmpty(); }
    // Saves the trimmed name; false (and nothing happens) for a blank one or an unknown site.
    Q_INVOKABLE bool renameSite(const QString& name);

    bool canPrint() const;
    // Prints the site report of all the site's entries, whatever the filter; the job (owned
    // by this model) shows progress and can be cancelled; null when nothing is printed.
    Q_INVOKABLE ostrelo::RenderJob* print();
    // The site report of one entry ("{site name}-{short date}.pdf") for the PDF preview, or
    // nothing while the site, the company or the entry is unknown.
    Q_INVOKABLE QVariant entryPrintable(const QString& entryId) const;
    // Prints that report.
    Q_INVOKABLE ostrelo::RenderJob* printEntry(const QString& entryId);

signals:
    void routeParamsChanged();
    void windowWidthChanged();
    void siteIdChanged();
    void yearChanged();
    void monthChanged();
    void firstPickableDateChanged();
    void lastPickableDateChanged();
    void tableOverrideChanged();
    void compactChanged();
    void fitsTableChanged();
    void showTableChanged();
    void busyChanged();
    void printChanged();
    // A message for the snack bar ("Saved", or what went wrong).
    void message(const QString& text);
    void siteDeleted();

private:
    void watchSite();
    void refreshAll();    // entries, columns, site, user or language changed
    void refreshFilter(); // the filter changed
    void updateMonth();   // the site's month, else the location's
    void updateView();    // width or choice changed
    void updateBusy();
    std::optional<SiteReportInput> reportInput(const QList<WorkEntry>& entries) const;
    QList<WorkEntry> loadedEntries() const;
    QCoro::Task<void> doDuplicate(WorkEntry entry, QDate day);
    QCoro::Task<void> doDeleteEntry(QString entryId);
    QCoro::Task<void> doDeleteSite(QString siteId);
    QCoro::Task<void> doRename(Site site);

    struct Handles;
    std::unique_ptr<Handles> m_handles;
    Registry* m_registry = nullptr;
    std::shared_ptr<LocaleController> m_locale;

    SiteLogHeader m_header;
    SiteLogFilterModel m_filter;
    SiteLogRowsModel m_rows;

    QVariantMap m_routeParams;
    int m_routeYear = 0;
    int m_routeMonth = 0;
    QString m_siteId;
    int m_year = 0;
    int m_month = 0;
    QString m_firstPickableDate;
    QString m_lastPickableDate;
    std::optional<Site> m_site;

    int m_windowWidth = 0;
    std::optional<bool> m_tableOverride;
    QString m_tableOverrideText;
    bool m_compact = true;
    bool m_fitsTable = false;
    bool m_showTable = false;
    bool m_busy = false;
};

} // namespace ostrelo
