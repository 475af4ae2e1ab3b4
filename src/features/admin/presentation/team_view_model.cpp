/*
 * Presents a foreman's team to QML, with the members awaiting approval as a second list, and sends
 * status changes to the auth controller. The rows come from the team source, while the loading and
 * error display follows the accounts stream. Changes in either source or in the language rebuild
 * everything through refresh(). A status change does not edit the rows itself.
 */
#include "features/admin/presentation/team_view_model.h"

#include "core/l10n/texts.h"
#include "core/preferences/preferences_sources.h"
#include "features/auth/data/auth_sources.h"

#include <QPointer>

namespace ostrelo {

namespace {

// The initial comes from the trimmed name, so " eva" gives "E" and a blank name gives "?". The
// full name itself is passed on untrimmed.
QVariantMap memberRow(const AppUser& account) {
    const QString name = account.fullName.trimmed();
    return QVariantMap{
        {QStringLiteral("id"), account.id},
        {QStringLiteral("fullName"), account.fullName},
        {QStringLiteral("email"), account.email},
        {QStringLiteral("initial"), name.isEmpty() ? QStringLiteral("?") : name.left(1).toUpper()},
        {QStringLiteral("status"), toName(account.status)},
    };
}

} // namespace

TeamViewModel::TeamViewModel(QObject* parent)
    : ViewModel(parent)
    , m_status(new AsyncStatus(this)) {}

void TeamViewModel::attach(Registry& registry) {
    m_status->setRetry([registry = &registry] { registry->invalidate(accountsStream); });
    m_controller = ControllerHandle<AuthController>(registry, authController);
    connect(m_controller.get(), &Controller::stateChanged, this, &TeamViewModel::changed);
    m_accounts = registry.watch(accountsStream);
    m_team = registry.watch(myTeam);
    m_accounts.onChange([this] { refresh(); });
    m_team.onChange([this] { refresh(); });
    // The two count texts are stored already translated, so a language change has to build them
    // again.
    connect(registry.read(localeController).get(), &LocaleController::languageChanged, this,
            &TeamViewModel::refresh);
    refresh();
}

void TeamViewModel::refresh() {
    const Texts texts = Texts::current();
    m_status->show(asyncValueOf(m_accounts));
    m_teamList = m_team.isValid() ? m_team.value() : QList<AppUser>{};
    m_members.clear();
    m_pending.clear();
    // A pending member appears in both lists, so `pending` is a subset of `members`.
    for (const AppUser& account : std::as_const(m_teamList)) {
        m_members.append(memberRow(account));
        if (account.status == MembershipStatus::Pending)
            m_pending.append(memberRow(account));
    }
    const int pending = int(m_pending.size());
    // Both texts are built from the same number, and count() picks the wording for it: 1 and 2 may
    // need different forms.
    m_pendingText = texts.count(QT_TRANSLATE_N_NOOP("Texts", "%n approvals pending"), pending);
    m_requestsText = texts.count(QT_TRANSLATE_N_NOOP("Texts", "%n open requests"), pending);
    emit changed();
}

void TeamViewModel::setActive(const QString& userId, bool active) {
    if (!m_controller || busy())
        return;
    // Only someone in the current team list can be changed. Another id is ignored without a
    // message, as is a call while the controller is busy.
    const bool member = std::any_of(m_teamList.cbegin(), m_teamList.cend(),
                                    [&userId](const AppUser& user) { return user.id == userId; });
    if (member)
        doSetStatus(userId, active ? MembershipStatus::Active : MembershipStatus::Blocked);
}

QCoro::Task<void> TeamViewModel::doSetStatus(QString userId, MembershipStatus status) {
    // The view model may be gone after the await, so `self` is tested before the signal is
    // emitted. The shared controller keeps the error readable until then. Success emits no
    // message.
    QPointer<TeamViewModel> self(this);
    auto controller = m_controller.shared();
    QCoro::Task<bool> setting = controller->setStatus(userId, status);
    const bool ok = co_await std::move(setting);
    if (self && !ok)
        emit message(authErrorMessage(controller->error(), Texts::current()));
}

} // namespace ostrelo
