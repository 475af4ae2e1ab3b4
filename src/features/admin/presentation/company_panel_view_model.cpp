/*
 * Shows the stored company and saves edits to its name, logo and protocol mails through the
 * company controller. take() runs on each change of the company source, refreshing the stored copy
 * and filling the text fields the first time only. Saves run as coroutines that end in a message,
 * except that a removed logo is not announced. Only a logo change sets the busy flag, and while it
 * is set every other save is refused.
 */
#include "features/admin/presentation/company_panel_view_model.h"

#include "core/data/photo_sources.h"
#include "core/l10n/texts.h"
#include "core/widgets/assign_notify.h"
#include "core/widgets/photo_image_provider.h"
#include "features/company/data/company_sources.h"
#include "features/company/presentation/logo_upload.h"

#include <QPointer>

namespace ostrelo {

void CompanyPanelViewModel::attach(Registry& registry) {
    m_controller = ControllerHandle<CompanyController>(registry, companyController);
    m_photos = registry.read(photoService);
    m_company = registry.watch(companyStream);
    m_company.onChange([this] { take(); });
    take();
}

void CompanyPanelViewModel::take() {
    // Without a loaded value the last stored company stays in place, so a reload or failure does
    // not blank the logo or the switch.
    if (const auto company = m_company.value().valueOrNone()) {
        m_stored = *company;
        // The override ends once the stored value agrees. After switching off, it holds false: an
        // update still saying true leaves it, one saying false clears it. With no override the
        // comparison is false and nothing happens.
        if (m_pendingNotifications == company->notificationsEnabled)
            m_pendingNotifications.reset();
        // The flag latches on the first loaded company. Going through the setters lets the two
        // fields announce their new text to QML.
        if (!m_taken) {
            m_taken = true;
            setName(company->name);
            setNotificationEmail(company->notificationEmail);
        }
    }
    emit companyChanged();
}

void CompanyPanelViewModel::setName(const QString& name) {
    assignNotify(this, m_name, name, &CompanyPanelViewModel::nameChanged);
}

void CompanyPanelViewModel::setNotificationEmail(const QString& email) {
    assignNotify(this, m_notificationEmail, email,
                 &CompanyPanelViewModel::notificationEmailChanged);
}

// A value being saved wins over the stored one, and with neither the answer is true. Stored true
// with a pending false therefore shows off.
bool CompanyPanelViewModel::notificationsEnabled() const {
    if (m_pendingNotifications)
        return *m_pendingNotifications;
    return !m_stored || m_stored->notificationsEnabled;
}

QString CompanyPanelViewModel::logo() const {
    // hasLogo() has to be asked first, since both m_stored and its logo may be empty and are
    // dereferenced here.
    return hasLogo() ? imageDataUrl(*m_stored->logo) : QString();
}

bool CompanyPanelViewModel::hasLogo() const {
    return m_stored && m_stored->hasLogo();
}

bool CompanyPanelViewModel::hasCamera() const {
    return m_photos && m_photos->hasCamera();
}

void CompanyPanelViewModel::setBusy(bool busy) {
    assignNotify(this, m_busy, busy, &CompanyPanelViewModel::busyChanged);
}

// The caller has already started the action. Holding the controller here lets its error text be
// read after the await, once the view model is known to exist.
QCoro::Task<void> CompanyPanelViewModel::report(QCoro::Task<bool> action) {
    QPointer<CompanyPanelViewModel> self(this);
    auto controller = m_controller.shared();
    const bool done = co_await std::move(action);
    if (!self)
        co_return;
    emit message(done ? Texts::current().text(QT_TRANSLATE_NOOP("Texts", "Saved"))
                      : somethingWentWrong(controller->errorText()));
}

void CompanyPanelViewModel::saveName() {
    if (m_controller && !m_busy)
        report(m_controller->saveName(m_name));
}

void CompanyPanelViewModel::saveNotifications(bool enabled) {
    if (m_controller && !m_busy)
        doSaveNotifications(m_notificationEmail, enabled);
}

QCoro::Task<void> CompanyPanelViewModel::doSaveNotifications(QString email, bool enabled) {
    QPointer<CompanyPanelViewModel> self(this);
    auto controller = m_controller.shared();
    // Set before the save starts, so the switch moves at once instead of waiting for the stored
    // company. An override is needed only when the stored value differs or is not known yet.
    if (!m_stored || m_stored->notificationsEnabled != enabled)
        m_pendingNotifications = enabled;
    emit companyChanged();
    QCoro::Task<bool> saving = controller->saveNotifications(email, enabled);
    const bool saved = co_await std::move(saving);
    if (!self)
        co_return;
    // On failure the override is dropped and the switch falls back to the stored value. On success
    // it stays until take() sees the new value, otherwise the switch could jump back for a moment.
    if (!saved) {
        m_pendingNotifications.reset();
        emit companyChanged();
    }
    emit message(saved ? Texts::current().text(QT_TRANSLATE_NOOP("Texts", "Saved"))
                       : somethingWentWrong(controller->errorText()));
}

void CompanyPanelViewModel::removeLogo() {
    if (m_controller && !m_busy)
        doRemoveLogo();
}

QCoro::Task<void> CompanyPanelViewModel::doRemoveLogo() {
    QPointer<CompanyPanelViewModel> self(this);
    auto controller = m_controller.shared();
    QCoro::Task<bool> removing = controller->setLogo(std::nullopt);
    const bool removed = co_await std::move(removing);
    // Only a failure is told: the logo's going is seen.
    if (self && !removed)
        emit message(somethingWentWrong(controller->errorText()));
}

void CompanyPanelViewModel::changeLogo(int source) {
    // Unlike the other saves, this one also needs the photo service.
    if (m_controller && m_photos && !m_busy)
        doChangeLogo(source);
}

QCoro::Task<void> CompanyPanelViewModel::doChangeLogo(int source) {
    QPointer<CompanyPanelViewModel> self(this);
    // The flag goes up before picking starts and comes down once the outcome is in, so the other
    // saves stay refused in between.
    setBusy(true);
    QCoro::Task<QString> storing = pickAndStoreLogo(m_photos, m_controller.shared(), source);
    const QString outcome = co_await std::move(storing);
    if (!self)
        co_return;
    setBusy(false);
    // An empty outcome means there is nothing to tell.
    if (!outcome.isEmpty())
        emit message(outcome);
}

} // namespace ostrelo
