/*
 * Holds the state behind the month overview in three layers: source handles, the user's selection,
 * and texts derived from both. The getters only return stored results, so nothing is computed when
 * QML reads a property. Most properties share a single change signal, while the card model and the
 * status are constant objects whose contents change. attach() has to run before the selection and
 * sources mean anything.
 */
#pragma once

#include "core/preferences/preference_controllers.h"
#include "core/reactive/coalesced_call.h"
#include "core/utils/clock.h"
#include "core/widgets/async_status.h"
#include "core/widgets/value_list_model.h"
#include "core/widgets/view_model.h"
#include "features/entries/domain/work_entry.h"
#include "features/sitelog/domain/month_summary.h"
#include "features/sitelog/presentation/month_site_card.h"
#include "features/sites/domain/site.h"

#include <QtQml/qqmlregistration.h>
#include <memory>

namespace ostrelo {

// The month overview ("Work log"): the selected month, the all-months flag and the search
// text; the listed sites as cards; the header's pills; whether the viewer may start a site;
// whether the sites are loading or failed (`status`, with "Retry").
class MonthViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int year READ year NOTIFY changed)
    Q_PROPERTY(int month READ month NOTIFY changed)
    Q_PROPERTY(bool allMonths READ allMonths NOTIFY changed)
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY changed)
    Q_PROPERTY(int currentYear READ currentYear NOTIFY changed)
    Q_PROPERTY(int currentMonth READ currentMonth NOTIFY changed)
    Q_PROPERTY(QString monthLabel READ monthLabel NOTIFY changed)
    Q_PROPERTY(QAbstractItemModel* sites READ sites CONSTANT)
    Q_PROPERTY(int siteCount READ siteCount NOTIFY changed)
    Q_PROPERTY(QString sitesText READ sitesText NOTIFY changed)
    Q_PROPERTY(bool showMonthTotals READ showMonthTotals NOTIFY changed)
    Q_PROPERTY(QString entriesText READ entriesText NOTIFY changed)
    Q_PROPERTY(QString minutesText READ minutesText NOTIFY changed)
    Q_PROPERTY(bool canManageTeam READ canManageTeam NOTIFY changed)
    Q_PROPERTY(AsyncStatus* status READ status CONSTANT)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY changed)
    Q_PROPERTY(QString emptyMessage READ emptyMessage NOTIFY changed)
public:
    explicit MonthViewModel(QObject* parent = nullptr);
    ~MonthViewModel() override;
    void attach(Registry& registry) override;

    int year() const { return m_year; }
    int month() const { return m_month; }
    bool allMonths() const { return m_allMonths; }
    QString search() const { return m_search; }
    void setSearch(const QString& search);
    // The invalid date held before attach() reports 0 for both the year and the month.
    int currentYear() const { return m_today.year(); }
    int currentMonth() const { return m_today.month(); }
    QString monthLabel() const { return m_monthLabel; }
    ValueListModel* sites() { return &m_cards; }
    const ValueList<MonthSiteCard>& cards() const { return m_cards; }
    // Counts the listed cards after the month and search filters, not all known sites.
    int siteCount() const { return m_cards.rowCount(); }
    QString sitesText() const { return m_sitesText; }
    bool showMonthTotals() const { return m_showMonthTotals; }
    QString entriesText() const { return m_entriesText; }
    QString minutesText() const { return m_minutesText; }
    bool canManageTeam() const { return m_canManageTeam; }
    AsyncStatus* status() { return &m_status; }
    // Also true before the first load, so an empty list alone does not mean that the month has no
    // sites; status tells the cases apart.
    bool isEmpty() const { return m_cards.rowCount() == 0; }
    QString emptyMessage() const { return m_emptyMessage; }

    // Selects the month (never one after the current month); the list follows at once.
    Q_INVOKABLE void setMonth(int year, int month);
    // Leaves the selected year and month untouched, so switching back returns to the same month.
    Q_INVOKABLE void toggleAllMonths();

signals:
    void changed();

private:
    void watchSummaries();
    // Recomputes everything below m_refreshSoon, plus the cards and m_today.
    void refresh();

    // Not owned; null until attach().
    Registry* m_registry = nullptr;
    std::shared_ptr<const Clock> m_clock;
    std::shared_ptr<LocaleController> m_locale;
    SourceHandle<AsyncValue<QList<Site>>> m_sites;
    SourceHandle<AsyncValue<QList<WorkEntry>>> m_entries;
    // Covers the year in m_year and is replaced when the year changes.
    SourceHandle<MonthSummaries> m_summaries;
    SourceHandle<bool> m_canManage;
    // QML receives the address of this member through sites(), so it is refilled in place and
    // never replaced.
    ValueList<MonthSiteCard> m_cards;

    QDate m_today;
    // Both stay 0 until attach() sets them to today's month; afterwards they always form a valid
    // month.
    int m_year = 0;
    int m_month = 0;
    bool m_allMonths = false;
    QString m_search;
    // The source callbacks schedule through this call, so a burst of changes need not rebuild the
    // cards once per source.
    CoalescedCall m_refreshSoon{this, [this] { refresh(); }};

    QString m_monthLabel;
    QString m_sitesText;
    // True only for a single month with at least one entry.
    bool m_showMonthTotals = false;
    QString m_entriesText;
    QString m_minutesText;
    bool m_canManageTeam = false;
    AsyncStatus m_status;
    QString m_emptyMessage;
};

} // namespace ostrelo
