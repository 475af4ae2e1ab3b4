/*
 * Turns the signed-in user, the company and the guide's dismissed flag into the values and
 * permissions the settings page binds to. attach must run first: it obtains the sources and the
 * controller and routes their change notices into the single changed signal, on which bindings
 * read the getters anew. The getters keep no copies; they ask the sources at each call. Signing
 * out and deleting go through AuthController and are dropped while it is busy.
 */
#include "features/settings/presentation/settings_view_model.h"

#include "core/l10n/texts.h"
#include "core/preferences/preferences_sources.h"
#include "features/auth/data/auth_sources.h"
#include "features/auth/domain/permission.h"
#include "features/company/data/company_sources.h"

#include <QPointer>

namespace ostrelo {

void SettingsViewModel::attach(Registry& registry) {
    m_viewer = registry.watch(currentUser);
    m_viewer.onChange([this] { emit changed(); });
    m_company = registry.watch(companyStream);
    m_company.onChange([this] { emit changed(); });
    m_guide = registry.read(guideDismissed);
    connect(m_guide.get(), &GuideDismissed::dismissedChanged, this, &SettingsViewModel::changed);
    m_controller = ControllerHandle<AuthController>(registry, authController);
    connect(m_controller.get(), &Controller::stateChanged, this, &SettingsViewModel::changed);
    // Bindings evaluated before this point saw an empty account; this makes them read again.
    emit changed();
}

// Empty both before attach and while nobody is signed in, so the getters built on it need no
// separate check for either case.
std::optional<AppUser> SettingsViewModel::viewer() const {
    return m_viewer.isValid() ? m_viewer.value() : std::nullopt;
}

QString SettingsViewModel::fullName() const {
    const auto user = viewer();
    return user ? user->fullName : QString();
}

QString SettingsViewModel::email() const {
    const auto user = viewer();
    return user ? user->email : QString();
}

QString SettingsViewModel::initial() const {
    // Trimmed first, so that " anna" gives "A" and a name of blanks gives "?".
    const QString name = fullName().trimmed();
    return name.isEmpty() ? QStringLiteral("?") : name.left(1).toUpper();
}

QString SettingsViewModel::role() const {
    const auto user = viewer();
    return user ? toName(user->role) : QString();
}

QString SettingsViewModel::companyName() const {
    if (!m_company.isValid())
        return QString();
    const auto company = m_company.value().valueOrNone();
    return company ? company->name.trimmed() : QString();
}

QString SettingsViewModel::foremanName() const {
    const auto user = viewer();
    return user ? user->foremanName.value_or(QString()).trimmed() : QString();
}

bool SettingsViewModel::isAdmin() const {
    const auto user = viewer();
    return user && user->isAdmin();
}

bool SettingsViewModel::isOwner() const {
    const auto user = viewer();
    return user && user->isCompanyOwner;
}

bool SettingsViewModel::showsCompanySetup() const {
    // Stays false until the company has a value, so the owner is not offered the setup while it is
    // still loading.
    if (!isOwner() || !m_company.isValid())
        return false;
    const auto company = m_company.value().valueOrNone();
    return company && !company->setupDone;
}

bool SettingsViewModel::showsReportSchedule() const {
    const auto user = viewer();
    return user && holds(*user, Permission::ManageRoles);
}

bool SettingsViewModel::showsGuideAgain() const {
    const auto user = viewer();
    return user && holds(*user, Permission::ManageTeam) && m_guide && m_guide->dismissed();
}

bool SettingsViewModel::canDeleteAccount() const {
    const auto user = viewer();
    return user && !user->isAdmin();
}

void SettingsViewModel::showGuideAgain() {
    if (m_guide)
        m_guide->setDismissed(false);
}

void SettingsViewModel::signOut() {
    if (m_controller && !m_controller->isBusy())
        m_controller->signOut();
}

void SettingsViewModel::deleteAccount() {
    // canDeleteAccount is asked again because QML can call this whatever the page shows.
    if (m_controller && !m_controller->isBusy() && canDeleteAccount())
        doDelete();
}

QCoro::Task<void> SettingsViewModel::doDelete() {
    // The view model may be destroyed during the await, so self is tested before the signal; the
    // shared pointer keeps the controller alive until the deletion ends.
    QPointer<SettingsViewModel> self(this);
    auto controller = m_controller.shared();
    QCoro::Task<bool> deleting = controller->deleteOwnAccount();
    const bool deleted = co_await std::move(deleting);
    if (self && !deleted)
        emit message(
            Texts::current().text(QT_TRANSLATE_NOOP("Texts", "The account could not be deleted.")));
}

} // namespace ostrelo
