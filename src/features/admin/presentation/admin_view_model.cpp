/*
 * Merges the signed-in user, the accounts and the employees into rows and a count for QML, and
 * passes the administrator's actions on to the controller. A change in one of the three sources
 * rebuilds all the rows. Every action first checks that the controller is set and the viewer is an
 * active administrator, then a coroutine awaits the result and reports it by signal. attach() has
 * to run before the actions can do anything.
 */
#include "features/admin/presentation/admin_view_model.h"

#include "core/l10n/texts.h"
#include "core/utils/validators.h"
#include "features/auth/data/auth_controller.h"
#include "features/auth/data/auth_sources.h"
#include "features/employees/data/employees_sources.h"

#include <QPointer>

namespace ostrelo {

namespace {

// Leaving out a default label lets compilers warn here when a role is added. Worker shares the
// final return, which also covers a value outside the enum.
QString roleLabel(UserRole role, const Texts& texts) {
    switch (role) {
    case UserRole::Admin:
        return texts.text(QT_TRANSLATE_NOOP("Texts", "Admin"));
    case UserRole::Foreman:
        return texts.text(QT_TRANSLATE_NOOP("Texts", "Foreman"));
    case UserRole::Worker:
        break;
    }
    return texts.text(QT_TRANSLATE_NOOP("Texts", "Worker"));
}

} // namespace

AdminViewModel::AdminViewModel(QObject* parent)
    : ViewModel(parent)
    , m_status(new AsyncStatus(this)) {}

void AdminViewModel::attach(Registry& registry) {
    // The registry is captured as a plain pointer, so it must outlive the retry stored in the
    // status object.
    m_status->setRetry([registry = &registry] { registry->invalidate(accountsStream); });
    m_controller = ControllerHandle<AdminController>(registry, adminController);
    // `busy` is computed from the controller but announced by `changed`, so without this
    // connection QML would not see an action start or end.
    connect(m_controller.get(), &Controller::stateChanged, this, &AdminViewModel::changed);
    m_viewer = registry.watch(currentUser);
    m_accountsSource = registry.watch(accountsStream);
    m_employees = registry.watch(employeesStream);
    // refresh() reads all three handles, which is why they are assigned before the first callback
    // is set. The direct call at the end shows what the sources already hold instead of waiting
    // for a change.
    m_viewer.onChange([this] { refresh(); });
    m_accountsSource.onChange([this] { refresh(); });
    m_employees.onChange([this] { refresh(); });
    refresh();
}

// QML may read this before attach(), hence the validity check. Nobody signed in gives false, and
// so does an administrator whose account is pending or blocked.
bool AdminViewModel::isAdmin() const {
    const auto viewer = m_viewer.isValid() ? m_viewer.value() : std::nullopt;
    return viewer && viewer->isActive() && viewer->isAdmin();
}

void AdminViewModel::refresh() {
    const Texts texts = Texts::current();
    const auto accounts = asyncValueOf(m_accountsSource);
    // The status object gets the whole async value, loading and failure included, while the rows
    // use just its value. Without a value the list becomes empty rather than keeping the old rows.
    m_status->show(accounts);
    const auto viewer = m_viewer.isValid() ? m_viewer.value() : std::nullopt;
    m_accountList = accounts.valueOrNone().value_or(QList<AppUser>{});
    m_accounts.clear();
    // The second line is the e-mail, extended when a foreman is known: with foremanName "Eva" and
    // English texts, " · With Eva" follows it. `own` compares ids and is false while there is no
    // viewer.
    for (const AppUser& account : std::as_const(m_accountList)) {
        QString detail = account.email;
        if (account.foremanName && !account.foremanName->isEmpty())
            detail += QStringLiteral(" · ") + texts.text(QT_TRANSLATE_NOOP("Texts", "With ")) +
                      *account.foremanName;
        m_accounts.append(QVariantMap{
            {QStringLiteral("id"), account.id},
            {QStringLiteral("fullName"), account.fullName},
            {QStringLiteral("email"), account.email},
            {QStringLiteral("role"), toName(account.role)},
            {QStringLiteral("roleLabel"), roleLabel(account.role, texts)},
            {QStringLiteral("status"), toName(account.status)},
            {QStringLiteral("detail"), detail},
            {QStringLiteral("own"), viewer && viewer->id == account.id},
        });
    }
    const auto employees = asyncValueOf(m_employees).valueOrNone();
    // Shows 0 until the employees have loaded, the same as for a company without any.
    m_employeeCount = employees ? int(employees->size()) : 0;
    emit changed();
}

QVariantMap AdminViewModel::checkAccount(const QString& fullName, const QString& email,
                                         const QString& password) const {
    // A field gets a key only when its validator returns a problem, so an empty map means the form
    // is valid. createAccount() relies on that.
    const Validators validators(Texts::current());
    QVariantMap errors;
    if (const auto problem = validators.required(fullName))
        errors.insert(QStringLiteral("fullName"), *problem);
    if (const auto problem = validators.email(email))
        errors.insert(QStringLiteral("email"), *problem);
    if (const auto problem = validators.password(password))
        errors.insert(QStringLiteral("password"), *problem);
    return errors;
}

// Reads the error the controller holds at this moment, so call it right after the awaited action
// and only with a controller set.
QString AdminViewModel::failure() const {
    return authErrorMessage(m_controller->error(), Texts::current());
}

void AdminViewModel::createAccount(const QString& email, const QString& fullName,
                                   const QString& password, const QString& role) {
    // The form is checked again here, so a caller that skipped checkAccount() cannot create an
    // account from bad input. These refusals are silent: neither `created` nor `failed` is
    // emitted.
    if (!m_controller || busy() || !isAdmin() || !checkAccount(fullName, email, password).isEmpty())
        return;
    // Administrators are never made here.
    const UserRole chosen = role == QLatin1String("foreman") ? UserRole::Foreman : UserRole::Worker;
    // Any text other than "foreman", "admin" included, has become a worker by now.
    doCreate(email, fullName, password, chosen);
}

// The strings are taken by value because they must survive in the coroutine frame after the
// caller's references are gone.
QCoro::Task<void> AdminViewModel::doCreate(QString email, QString fullName, QString password,
                                           UserRole role) {
    // The view model may be destroyed during the await. The QPointer then turns null, and members
    // may be touched only after checking it. The shared controller stays alive until the coroutine
    // ends.
    QPointer<AdminViewModel> self(this);
    auto controller = m_controller.shared();
    QCoro::Task<bool> creating = controller->createAccount(email, fullName, password, role);
    const bool ok = co_await std::move(creating);
    if (!self)
        co_return;
    if (ok)
        emit created();
    else
        emit failed(failure());
}

void AdminViewModel::switchRole(const QString& userId) {
    if (!m_controller || !isAdmin())
        return;
    for (const AppUser& account : std::as_const(m_accountList))
        if (account.id == userId) {
            // The role comes from the list behind the current rows, and an unknown id does
            // nothing. A foreman becomes a worker; a worker, and an administrator too, becomes a
            // foreman.
            const UserRole role =
                account.role == UserRole::Foreman ? UserRole::Worker : UserRole::Foreman;
            doReported(m_controller->updateRole(userId, role), QString());
        }
}

// Switching off means Blocked; an account is not put back to Pending from here.
void AdminViewModel::setActive(const QString& userId, bool active) {
    if (m_controller && isAdmin())
        doReported(m_controller->setStatus(userId, active ? MembershipStatus::Active
                                                          : MembershipStatus::Blocked),
                   QString());
}

void AdminViewModel::setPassword(const QString& userId, const QString& password) {
    // Six characters pass; five end here without a message.
    if (m_controller && isAdmin() && password.size() >= 6)
        doReported(m_controller->setPassword(userId, password),
                   Texts::current().text(QT_TRANSLATE_NOOP("Texts", "Saved")));
}

void AdminViewModel::deleteAccount(const QString& userId) {
    if (m_controller && isAdmin())
        doReported(m_controller->deleteAccount(userId), QString());
}

// Awaits an action started by the caller; says `success` when it worked, else why not.
QCoro::Task<void> AdminViewModel::doReported(QCoro::Task<bool> action, QString success) {
    QPointer<AdminViewModel> self(this);
    auto controller = m_controller.shared();
    const bool ok = co_await std::move(action);
    if (!self)
        co_return;
    // An empty `success` keeps a good result quiet, as for role, status and deletion, where the
    // rows show the change. A failure is told in every case.
    if (ok && !success.isEmpty())
        emit message(success);
    if (!ok)
        emit message(failure());
}

void AdminViewModel::sendSignInCode(const QString& email) {
    if (m_controller && isAdmin())
        doSendCode(email);
}

QCoro::Task<void> AdminViewModel::doSendCode(QString email) {
    QPointer<AdminViewModel> self(this);
    auto controller = m_controller.shared();
    QCoro::Task<std::optional<SignInCode>> sending = controller->sendSignInCode(email);
    const std::optional<SignInCode> code = co_await std::move(sending);
    if (!self)
        co_return;
    const Texts texts = Texts::current();
    // The two-argument arg() fills both places in one pass, so a "%2" inside the e-mail would not
    // be replaced by the code.
    emit message(
        code ? texts.text(QT_TRANSLATE_NOOP("Texts", "Code for %1: %2")).arg(email, code->code)
             : texts.text(QT_TRANSLATE_NOOP("Texts", "Something went wrong")));
}

} // namespace ostrelo
