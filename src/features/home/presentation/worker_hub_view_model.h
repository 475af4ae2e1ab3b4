/*
 * Holds what a worker's home page shows as stored values that QML reads. The getters only return
 * members, so reading a property computes nothing. The private refresh() is run through a
 * coalesced call, and the data properties share one change signal. The clock, the locale
 * controller and the source handles sit beside these values as the object's inputs, and attach()
 * is handed the registry.
 */
#pragma once

#include "core/preferences/preference_controllers.h"
#include "core/reactive/coalesced_call.h"
#include "core/utils/clock.h"
#include "core/widgets/async_status.h"
#include "core/widgets/view_model.h"
#include "features/auth/domain/app_user.h"
#include "features/entries/domain/work_entry.h"
#include "features/measures/domain/measure_sheet.h"
#include "features/offers/domain/offer.h"
#include "features/sitelog/domain/month_summary.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace ostrelo {

// A worker's home: the greeting and his foreman, this month's figures, and the latest entries,
// quotes and measure sheets. Each list holds maps { first, text, value } (the tile's three
// columns).
class WorkerHubViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString greeting READ greeting NOTIFY changed)
    Q_PROPERTY(QString monthLabel READ monthLabel NOTIFY changed)
    Q_PROPERTY(QString foremanName READ foremanName NOTIFY changed)
    // Tiles with the keys hours, entries, quotes and sheets.
    Q_PROPERTY(QVariantList figures READ figures NOTIFY changed)
    Q_PROPERTY(QVariantList recentEntries READ recentEntries NOTIFY changed)
    Q_PROPERTY(QVariantList latestQuotes READ latestQuotes NOTIFY changed)
    Q_PROPERTY(QVariantList latestSheets READ latestSheets NOTIFY changed)
    Q_PROPERTY(AsyncStatus* status READ status CONSTANT)
public:
    explicit WorkerHubViewModel(QObject* parent = nullptr);
    ~WorkerHubViewModel() override;
    void attach(Registry& registry) override;

    QString greeting() const { return m_greeting; }
    QString monthLabel() const { return m_monthLabel; }
    QString foremanName() const { return m_foremanName; }
    QVariantList figures() const { return m_figures; }
    QVariantList recentEntries() const { return m_recentEntries; }
    QVariantList latestQuotes() const { return m_latestQuotes; }
    QVariantList latestSheets() const { return m_latestSheets; }
    // Points into this object, which keeps ownership. The address stays the same for the object's
    // life, so the property can be CONSTANT.
    AsyncStatus* status() { return &m_status; }

signals:
    // Shared by the seven data properties: one emission makes QML read them all again, so they
    // should all be set before it is emitted.
    void changed();

private:
    void refresh();

    std::shared_ptr<const Clock> m_clock;
    std::shared_ptr<LocaleController> m_locale;
    QDate m_month;
    SourceHandle<std::optional<AppUser>> m_user;
    SourceHandle<AsyncValue<QList<WorkEntry>>> m_entries;
    SourceHandle<MonthSummaries> m_summaries;
    SourceHandle<AsyncValue<QList<Offer>>> m_offers;
    SourceHandle<AsyncValue<QList<MeasureSheet>>> m_sheets;
    // The lambda captures this, so the call must not outlive the view model. As a member it is
    // destroyed with it.
    CoalescedCall m_refreshSoon{this, [this] { refresh(); }};

    QString m_greeting;
    QString m_monthLabel;
    QString m_foremanName;
    QVariantList m_figures;
    QVariantList m_recentEntries;
    QVariantList m_latestQuotes;
    QVariantList m_latestSheets;
    AsyncStatus m_status;
};

} // namespace ostrelo
