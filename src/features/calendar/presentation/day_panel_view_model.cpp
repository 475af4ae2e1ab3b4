/*
 * Keeps one day's appointments in step with the shown date and saves or deletes appointments
 * through the calendar controller. attach() must run first, since it supplies the registry and
 * controller the other steps need. A date change makes watchDay() observe another source, and
 * refreshItems() turns its value into plain maps for QML. The entry row's time, site and customer
 * stay in members until draft() copies them into an appointment, and runAdd() clears them once the
 * save succeeds.
 */
#include "features/calendar/presentation/day_panel_view_model.h"

#include "core/data/ids.h"
#include "core/l10n/texts.h"
#include "core/utils/clock.h"
#include "core/utils/formatting.h"
#include "features/customers/domain/customer.h"
#include "features/sites/data/sites_sources.h"

#include <QPointer>
#include <QVariantMap>
#include <algorithm>

namespace ostrelo {

namespace {

QString text(const char* source) {
    return Texts::current().text(source);
}

} // namespace

DayPanelViewModel::DayPanelViewModel(QObject* parent)
    : ViewModel(parent) {}

void DayPanelViewModel::attach(Registry& registry) {
    m_registry = &registry;
    // A date set before attaching is kept; today is only the fallback.
    if (!m_date.isValid())
        m_date = registry.read(appClock)->today();
    m_controller = ControllerHandle<CalendarController>(registry, calendarController);
    m_sites = registry.watch(allSites);
    m_sites.onChange([this] {
        QList<Site> sites = m_sites.value().valueOrNone().value_or(QList<Site>{});
        std::stable_sort(sites.begin(), sites.end(), [](const Site& a, const Site& b) {
            return QString::localeAwareCompare(a.name.toLower(), b.name.toLower()) < 0;
        });
        // The chosen site's id is read from the old list before that list is replaced, because an
        // index means nothing in the new one. If site B was choice 2 and a new site now sorts
        // before it, the loop below finds B again as choice 3. A site that has gone leaves the
        // choice at 0.
        const QString chosen = m_siteIndex > 0 && m_siteIndex <= m_siteList.size()
                                   ? m_siteList.at(m_siteIndex - 1).id
                                   : QString();
        m_siteList = sites;
        m_siteIndex = 0;
        for (qsizetype i = 0; i < m_siteList.size(); ++i)
            if (!chosen.isEmpty() && m_siteList.at(i).id == chosen)
                m_siteIndex = int(i) + 1;
        emit sitesChanged();
        emit entryChanged();
    });
    QList<Site> sites = m_sites.value().valueOrNone().value_or(QList<Site>{});
    m_siteList = sites;
    emit sitesChanged();
    watchDay();
    emit dateChanged();
}

// Text that is no ISO date, or the date already shown, changes nothing. Before attach() the date
// is only stored, since watchDay() returns without a registry.
void DayPanelViewModel::setDate(const QString& iso) {
    const QDate date = QDate::fromString(iso, Qt::ISODate);
    if (!date.isValid() || date == m_date)
        return;
    m_date = date;
    emit dateChanged();
    watchDay();
}

QString DayPanelViewModel::title() const {
    if (!m_date.isValid())
        return QString();
    return weekdayName(m_date) + QStringLiteral(", ") + formatShortDate(m_date);
}

void DayPanelViewModel::watchDay() {
    if (!m_registry || !m_date.isValid())
        return;
    // Assigning the handle replaces the one for the previous day, so m_day belongs to the current
    // m_date.
    m_day = m_registry->watch(appointmentsOnDay(CalendarDay{m_date}));
    m_day.onChange([this] { refreshItems(); });
    // Called directly as well, so the previous day's items don't stay until the next change.
    refreshItems();
}

void DayPanelViewModel::refreshItems() {
    QVariantList items;
    for (const Appointment& appointment : m_day.isValid() ? m_day.value() : QList<Appointment>{}) {
        QStringList links;
        // Blank names are left out before joining, so the separator appears only between two real
        // names.
        if (!appointment.customerName.trimmed().isEmpty())
            links << appointment.customerName.trimmed();
        if (!appointment.siteName.trimmed().isEmpty())
            links << appointment.siteName.trimmed();
        items.append(QVariantMap{
            {QStringLiteral("appointmentId"), appointment.id},
            {QStringLiteral("time"),
             appointment.timeOfDay.isEmpty() ? QStringLiteral("—") : appointment.timeOfDay},
            {QStringLiteral("title"), appointment.title},
            {QStringLiteral("links"), links.join(QStringLiteral(" · "))},
        });
    }
    m_items = items;
    emit itemsChanged();
}

// Entry 0 is "No site", so option i stands for m_siteList.at(i - 1). The code that reads
// m_siteIndex relies on this shift.
QStringList DayPanelViewModel::siteOptions() const {
    QStringList options{text(QT_TRANSLATE_NOOP("Texts", "No site"))};
    for (const Site& site : m_siteList)
        options << site.name + QStringLiteral(" · ") + monthYearLabel(site.year, site.month);
    return options;
}

void DayPanelViewModel::setLinksOpen(bool open) {
    if (open == m_linksOpen)
        return;
    m_linksOpen = open;
    emit entryChanged();
}

void DayPanelViewModel::setTimeMinutes(int minutes) {
    m_time = appointmentTime(minutes);
    emit entryChanged();
}

void DayPanelViewModel::clearTime() {
    m_time.clear();
    emit entryChanged();
}

void DayPanelViewModel::setSiteIndex(int index) {
    // Valid choices run from 1 to the list's size; anything else falls back to 0. With three
    // sites, 3 is kept and 4 becomes 0.
    m_siteIndex = index > 0 && index <= m_siteList.size() ? index : 0;
    emit entryChanged();
}

void DayPanelViewModel::chooseCustomer(const QVariant& customer) {
    // A value that holds no Customer clears the choice as null does, so id and name are set or
    // emptied together.
    if (!customer.isValid() || customer.isNull() || !customer.canConvert<Customer>()) {
        m_customerId.clear();
        m_customerName.clear();
    } else {
        const Customer chosen = customer.value<Customer>();
        m_customerId = chosen.id;
        m_customerName = chosen.displayName();
    }
    emit entryChanged();
}

// Reads the entry row without changing it. The site is given by id alone, while a customer brings
// both id and name.
Appointment DayPanelViewModel::draft(const QString& title) const {
    Appointment appointment;
    appointment.id = newId();
    appointment.day = m_date;
    appointment.timeOfDay = m_time.trimmed();
    appointment.title = title.trimmed();
    if (m_siteIndex > 0 && m_siteIndex <= m_siteList.size())
        appointment.siteId = m_siteList.at(m_siteIndex - 1).id;
    if (!m_customerId.isEmpty()) {
        appointment.customerId = m_customerId;
        appointment.customerName = m_customerName;
    }
    return appointment;
}

void DayPanelViewModel::add(const QString& title) {
    // m_adding blocks a second add while the first save is still waiting, so a repeated key press
    // can't store the appointment twice.
    if (title.trimmed().isEmpty() || m_adding || !m_controller || !m_date.isValid())
        return;
    runAdd(draft(title));
}

// The appointment is taken by value, so it lives in the coroutine and later edits to the entry row
// don't alter what is being saved.
QCoro::Task<void> DayPanelViewModel::runAdd(Appointment appointment) {
    QPointer<DayPanelViewModel> self(this);
    auto controller = m_controller.shared();
    m_adding = true;
    emit entryChanged();
    QCoro::Task<bool> saving = controller->save(appointment);
    const bool ok = co_await std::move(saving);
    // The panel may be destroyed during the wait; no member may be touched before this check.
    if (!self)
        co_return;
    m_adding = false;
    if (ok) {
        // The row is reset before added() is emitted, so its listeners already see an empty entry.
        // On failure the choices stay for another try.
        m_time.clear();
        m_siteIndex = 0;
        m_customerId.clear();
        m_customerName.clear();
        m_linksOpen = false;
        emit entryChanged();
        emit added();
    } else {
        emit entryChanged();
        emit failed(text(QT_TRANSLATE_NOOP("Texts", "Something went wrong")) +
                    QStringLiteral(" — ") + controller->errorText());
    }
}

void DayPanelViewModel::remove(const QString& appointmentId) {
    if (!m_controller || appointmentId.isEmpty())
        return;
    runRemove(appointmentId);
}

// The list isn't edited here; it changes when the watched day does. Only a failure is reported,
// and only while the panel still exists.
QCoro::Task<void> DayPanelViewModel::runRemove(QString id) {
    QPointer<DayPanelViewModel> self(this);
    auto controller = m_controller.shared();
    QCoro::Task<bool> removing = controller->remove(id);
    const bool ok = co_await std::move(removing);
    if (self && !ok)
        emit failed(text(QT_TRANSLATE_NOOP("Texts", "Something went wrong")) +
                    QStringLiteral(" — ") + controller->errorText());
}

} // namespace ostrelo
