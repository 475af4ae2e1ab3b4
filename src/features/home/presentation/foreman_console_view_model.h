/*
 * Gives QML a snapshot of the console: getters return what the last `refresh` stored and compute
 * next to nothing themselves. The properties that can change share the one `changed` signal,
 * because `refresh` rebuilds them together. Only the search text and the person can be written,
 * and both act through `m_filter`.
 */
#pragma once

#include "core/preferences/preference_controllers.h"
#include "core/reactive/coalesced_call.h"
#include "core/utils/clock.h"
#include "core/widgets/async_status.h"
#include "core/widgets/view_model.h"
#include "features/auth/domain/app_user.h"
#include "features/entries/domain/work_entry.h"
#include "features/sitelog/domain/month_summary.h"
#include "features/sitelog/domain/site_crews.h"
#include "features/sites/domain/site.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace ostrelo {

// The foreman's console: this month's figures, who worked where (filtered by a search text
// and a person) and the greeting. The team and its approvals come from TeamViewModel.
class ForemanConsoleViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString greeting READ greeting NOTIFY changed)
    Q_PROPERTY(bool isOwner READ isOwner NOTIFY changed)
    Q_PROPERTY(QString monthLabel READ monthLabel NOTIFY changed)
    // StatStrip tiles with the keys hours, entries, sites, team and requests.
    Q_PROPERTY(QVariantList tiles READ tiles NOTIFY changed)
    Q_PROPERTY(AsyncStatus* status READ status CONSTANT)
    // The shown crews as crew cards (see `crewCard`).
    Q_PROPERTY(QVariantList crews READ crews NOTIFY changed)
    Q_PROPERTY(int crewTotal READ crewTotal NOTIFY changed)
    Q_PROPERTY(QStringList people READ people NOTIFY changed)
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY changed)
    Q_PROPERTY(QString person READ person WRITE setPerson NOTIFY changed)
    Q_PROPERTY(bool filterActive READ filterActive NOTIFY changed)
    Q_PROPERTY(QString countText READ countText NOTIFY changed) // "1 of 3"
public:
    explicit ForemanConsoleViewModel(QObject* parent = nullptr);
    ~ForemanConsoleViewModel() override;
    void attach(Registry& registry) override;

    QString greeting() const { return m_greeting; }
    bool isOwner() const { return m_isOwner; }
    QString monthLabel() const { return m_monthLabel; }
    QVariantList tiles() const { return m_tiles; }
    // Points to a member, so the object stays the same for the view model's lifetime and only its
    // contents change; hence CONSTANT.
    AsyncStatus* status() { return &m_status; }
    QVariantList crews() const { return m_crews; }
    // Counts before filtering, so a view can tell a month without crews from a filter that matches
    // none.
    int crewTotal() const { return int(m_allCrews.size()); }
    QStringList people() const { return m_people; }
    QString search() const { return m_filter.search; }
    void setSearch(const QString& search);
    QString person() const { return m_filter.person; }
    void setPerson(const QString& person);
    bool filterActive() const { return m_filter.isActive(); }
    QString countText() const { return m_countText; }

    // Drops the search text and the person together, with a single refresh.
    Q_INVOKABLE void clearFilters();

signals:
    void changed();

private:
    void refresh();

    // Null until `attach`; `refresh` takes that as the sign that there is nothing to build from.
    std::shared_ptr<const Clock> m_clock;
    std::shared_ptr<LocaleController> m_locale;
    SourceHandle<std::optional<AppUser>> m_user;
    // Sites and entries feed only the load status; the figures and crews come from the derived
    // sources below.
    SourceHandle<AsyncValue<QList<Site>>> m_sites;
    SourceHandle<AsyncValue<QList<WorkEntry>>> m_entries;
    SourceHandle<MonthSummaries> m_summaries;
    SourceHandle<QList<SiteCrew>> m_crewSource;
    SourceHandle<QList<AppUser>> m_team;
    SourceHandle<QList<AppUser>> m_pending;
    // Used for source changes. Setters call `refresh` directly, which cancels a run still pending
    // here.
    CoalescedCall m_refreshSoon{this, [this] { refresh(); }};
    // First day of the month the console shows; only its year and month are used.
    QDate m_month;

    QString m_greeting;
    bool m_isOwner = false;
    QString m_monthLabel;
    QVariantList m_tiles;
    AsyncStatus m_status;
    // The month's crews unfiltered, the base for the sites tile, `people` and `crewTotal`;
    // `m_crews` holds the cards of those the filter lets through.
    QList<SiteCrew> m_allCrews;
    QVariantList m_crews;
    QStringList m_people;
    // Outlives refreshes, except that a person missing from the month's crews is cleared.
    CrewFilter m_filter;
    QString m_countText;
};

} // namespace ostrelo
