#pragma once

#include "core/reactive/async_value.h"
#include "core/reactive/controller.h"
#include "core/widgets/view_model.h"
#include "features/calendar/data/calendar_sources.h"
#include "features/sites/domain/site.h"

#include <QDate>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace ostrelo {

// The panel of one day: its title, its appointments (timed first) and the quick entry of a
// new one with an optional time, site and customer.
class DayPanelViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    // The day, as an ISO date.
    Q_PROPERTY(QString date READ date WRITE setDate NOTIFY dateChanged)
    // "Tuesday, 15.12.2026".
    Q_PROPERTY(QString title READ title NOTIFY dateChanged)
    // {appointmentId, time ("—" without one), title, links ("customer · site")}.
    Q_PROPERTY(QVariantList items READ items NOTIFY itemsChanged)
    Q_PROPERTY(QString timeText READ timeText NOTIFY entryChanged)
    // "No site" and every site by name.
    Q_PROPERTY(QStringList siteOptions READ siteOptions NOTIFY sitesChanged)
    Q_PROPERTY(int siteIndex READ siteIndex NOTIFY entryChanged)
    Q_PROPERTY(QString customerId READ customerId NOTIFY entryChanged)
    Q_PROPERTY(bool linksOpen READ linksOpen WRITE setLinksOpen NOTIFY entryChanged)
    Q_PROPERTY(bool adding READ adding NOTIFY entryChanged)
public:
    explicit DayPanelViewModel(QObject* parent = nullptr);
    void attach(Registry& registry) override;

    QString date() const { return m_date.toString(Qt::ISODate); }
    void setDate(const QString& iso);
    QString title() const;
    QVariantList items() const { return m_items; }
    QString timeText() const { return m_time; }
    QStringList siteOptions() const;
    int siteIndex() const { return m_siteIndex; }
    QString customerId() const { return m_customerId; }
    bool linksOpen() const { return m_linksOpen; }
    void setLinksOpen(bool open);
    bool adding() const { return m_adding; }

    // The time picker's choice in minutes after midnight.
    Q_INVOKABLE void setTimeMinutes(int minutes);
    Q_INVOKABLE void clearTime();
    Q_INVOKABLE void setSiteIndex(int index);
    // A Customer chosen or created in the picker; null or undefined clears it.
    Q_INVOKABLE void chooseCustomer(const QVariant& customer);
    // Adds an appointment titled `title` (nothing when blank after trimming); `added` on
    // success (the entry row is reset), `failed` with the message otherwise.
    Q_INVOKABLE void add(const QString& title);
    // Deletes at once, without asking; a failure is told by `failed`.
    Q_INVOKABLE void remove(const QString& appointmentId);

    // The appointment `add` would save for `title` (a new id every call).
    Appointment draft(const QString& title) const;

signals:
    void dateChanged();
    void itemsChanged();
    void entryChanged();
    void sitesChanged();
    void added();
    void failed(const QString& message);

private:
    void watchDay();
    void refreshItems();
    QCoro::Task<void> runAdd(Appointment appointment);
    QCoro::Task<void> runRemove(QString id);

    Registry* m_registry = nullptr;
    QDate m_date;
    SourceHandle<QList<Appointment>> m_day;
    SourceHandle<AsyncValue<QList<Site>>> m_sites;
    ControllerHandle<CalendarController> m_controller;
    QList<Site> m_siteList; // in the order of the choice (after "No site")
    QVariantList m_items;
    QString m_time;
    int m_siteIndex = 0;
    QString m_customerId;
    QString m_customerName;
    bool m_linksOpen = false;
    bool m_adding = false;
};

} // namespace ostrelo
