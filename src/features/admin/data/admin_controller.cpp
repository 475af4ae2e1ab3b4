/*
 * Carries out account administration by calling the accounts repository through the base
 * controller's run and runOn, which hand back a bool. Creating an account also goes to the
 * employees repository, and requesting a sign-in code brings a value out beside the bool. The
 * source at the end builds the controller from both repositories and a function that gives the
 * language.
 */
#include "features/admin/data/admin_controller.h"

#include "core/preferences/preferences_sources.h"
#include "features/auth/data/auth_sources.h"
#include "features/employees/data/employees_sources.h"

namespace ostrelo {

AdminController::AdminController(std::shared_ptr<AuthRepository> accounts,
                                 std::shared_ptr<EmployeesRepository> employees,
                                 std::function<QString()> language)
    : m_accounts(std::move(accounts))
    , m_employees(std::move(employees))
    , m_language(std::move(language)) {}

QCoro::Task<bool> AdminController::createAccount(QString email, QString fullName, QString password,
                                                 UserRole role) {
    // The captures live in the lambda object, not in the coroutine frame, so that object has to
    // last until the task has finished.
    return run([accounts = m_accounts, employees = m_employees, email, fullName, password,
                role]() -> QCoro::Task<void> {
        QCoro::Task<AppUser> creating = accounts->createAccount(email, fullName, password, role);
        const AppUser account = co_await std::move(creating);
        const std::optional<QString> userId = account.id;
        // Linking comes second because it needs the new account's id and its e-mail as the
        // repository returned it. A throw while creating skips it.
        QCoro::Task<Employee> linking =
            employees->ensureAccountEmployee(account.email, fullName.trimmed(), userId);
        co_await std::move(linking);
    });
}

QCoro::Task<bool> AdminController::updateRole(QString userId, UserRole role) {
    return runOn(m_accounts, &AuthRepository::updateRole, userId, role);
}

QCoro::Task<bool> AdminController::setStatus(QString userId, MembershipStatus status) {
    return runOn(m_accounts, &AuthRepository::setStatus, userId, status);
}

QCoro::Task<bool> AdminController::setPassword(QString userId, QString password) {
    return runOn(m_accounts, &AuthRepository::setPassword, userId, password);
}

QCoro::Task<bool> AdminController::deleteAccount(QString userId) {
    return runOn(m_accounts, &AuthRepository::deleteAccount, userId);
}

QCoro::Task<std::optional<SignInCode>> AdminController::sendSignInCode(QString email) {
    auto code = std::make_shared<std::optional<SignInCode>>();
    // The language is read here, when the request is made. `code` is shared so that the inner
    // coroutine can fill what this one reads after the await.
    QCoro::Task<bool> running =
        run([accounts = m_accounts, email, language = m_language(), code]() -> QCoro::Task<void> {
            QCoro::Task<SignInCode> requesting = accounts->requestSignInCode(email, language);
            *code = co_await std::move(requesting);
        });
    const bool sent = co_await std::move(running);
    co_return sent ? *code : std::nullopt;
}

const SourceDef<std::shared_ptr<AdminController>> adminController =
    controllerSource<AdminController>(QStringLiteral("adminController"), [](Ref& ref) {
        // The language is asked for at each call, so a later change takes effect without building
        // a new controller.
        const auto locale = ref.read(localeController);
        return makeController<AdminController>(ref.watch(authRepository),
                                               ref.watch(employeesRepository),
                                               [locale] { return locale->language(); });
    });

} // namespace ostrelo
