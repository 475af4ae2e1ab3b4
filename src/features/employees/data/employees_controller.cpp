/*
 * Carries out the employee actions by passing them to the employee and account repositories.
 * Actions that change data go through run() or runOn(), which track their outcome, while
 * invitations go through a helper that turns every exception into false. Adding a worker with an
 * address joins both repositories in a fixed order: account, employee, invitation.
 */
#include "features/employees/data/employees_controller.h"

#include "core/data/ids.h"

namespace ostrelo {

namespace {
// Mails the invitation; any failure is answered with false.
QCoro::Task<bool> sendInvitation(std::shared_ptr<EmployeesRepository> employees, QString email,
                                 QString language, QString name) {
    // Both the call and the await stand inside the try, so a failure when starting the mail is
    // caught as well as one while it is being sent.
    try {
        QCoro::Task<bool> sending = employees->sendInvitation(email, language, name);
        const bool sent = co_await std::move(sending);
        co_return sent;
    } catch (...) {
        co_return false;
    }
}
} // namespace

EmployeesController::EmployeesController(std::shared_ptr<EmployeesRepository> employees,
                                         std::shared_ptr<AuthRepository> accounts,
                                         std::function<QString()> language)
    : m_employees(std::move(employees))
    , m_accounts(std::move(accounts))
    , m_language(std::move(language)) {}

// The actions return run()'s task without being coroutines (see the README's coroutine rules).
QCoro::Task<bool> EmployeesController::addWorker(QString email, QString name,
                                                 std::optional<QString> password) {
    // The work captures copies and shared pointers instead of `this`, so its steps do not reach
    // back into the controller's members after a suspension.
    return run([employees = m_employees, accounts = m_accounts, language = m_language, email, name,
                password]() -> QCoro::Task<void> {
        const QString trimmedEmail = email.trimmed();
        if (trimmedEmail.isEmpty()) {
            const Employee employee{newId(), name.trimmed(), QString(), true, false};
            QCoro::Task<void> saving = employees->save(employee);
            co_await std::move(saving);
            co_return;
        }
        const QString secret = password.value_or(QString());
        // The account comes first because its id is needed to link the employee; if this throws,
        // neither employee nor invitation follows.
        QCoro::Task<AppUser> creating =
            accounts->createAccount(trimmedEmail, name, secret, UserRole::Worker);
        const AppUser account = co_await std::move(creating);
        const std::optional<QString> userId = account.id;
        QCoro::Task<Employee> linking =
            employees->ensureAccountEmployee(trimmedEmail, name, userId);
        co_await std::move(linking);
        const QString code = language();
        const QString trimmedName = name.trimmed();
        QCoro::Task<bool> inviting = sendInvitation(employees, trimmedEmail, code, trimmedName);
        // The answer is dropped on purpose: account and employee exist by now, so an unsent mail
        // does not make the action fail.
        co_await std::move(inviting);
    });
}

QCoro::Task<bool> EmployeesController::save(Employee employee) {
    // Addresses are stored trimmed and in lower case, whichever backend keeps them.
    const Employee stored = employee.withEmail(normalizeEmail(employee.email));
    return runOn(m_employees, &EmployeesRepository::save, stored);
}

QCoro::Task<bool> EmployeesController::remove(QString id) {
    return runOn(m_employees, &EmployeesRepository::remove, id);
}

QCoro::Task<bool> EmployeesController::setActive(Employee employee, bool active) {
    // Going through save() stores the whole employee, with its address normalized too.
    return save(employee.withActive(active));
}

QCoro::Task<bool> EmployeesController::updateRole(QString userId, UserRole role) {
    return runOn(m_accounts, &AuthRepository::updateRole, userId, role);
}

QCoro::Task<bool> EmployeesController::invite(QString email, QString name) {
    return sendInvitation(m_employees, email, m_language(), name);
}

} // namespace ostrelo
