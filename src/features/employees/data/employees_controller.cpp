#include "features/employees/data/employees_controller.h"

#include "core/data/ids.h"

namespace ostrelo {

namespace {
// Mails the invitation; any failure is answered with false.
QCoro::Task<bool> sendInvitation(std::shared_ptr<EmployeesRepository> employees, QString email,
                                 QString language, QString name) {
    try {
        const bool sent = co_await employees->sendInvitation(email, language, name);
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
    return run([employees = m_employees, accounts = m_accounts, language = m_language, email, name,
                password]() -> QCoro::Task<void> {
        const QString trimmedEmail = email.trimmed();
        if (trimmedEmail.isEmpty()) {
            const Employee employee{newId(), name.trimmed(), QString(), true, false};
            co_await employees->save(employee);
            co_return;
        }
        const QString secret = password.value_or(QString());
        const AppUser account =
            co_await accounts->createAccount(trimmedEmail, name, secret, UserRole::Worker);
        const std::optional<QString> userId = account.id;
        co_await employees->ensureAccountEmployee(trimmedEmail, name, userId);
        const QString code = language();
        const QString trimmedName = name.trimmed();
        co_await sendInvitation(employees, trimmedEmail, code, trimmedName);
    });
}

QCoro::Task<bool> EmployeesController::save(Employee employee) {
    return run([employees = m_employees, employee]() -> QCoro::Task<void> {
        co_await employees->save(employee);
    });
}

QCoro::Task<bool> EmployeesController::remove(QString id) {
    return run(
        [employees = m_employees, id]() -> QCoro::Task<void> { co_await employees->remove(id); });
}

QCoro::Task<bool> EmployeesController::setActive(Employee employee, bool active) {
    return save(employee.withActive(active));
}

QCoro::Task<bool> EmployeesController::updateRole(QString userId, UserRole role) {
    return run([accounts = m_accounts, userId, role]() -> QCoro::Task<void> {
        co_await accounts->updateRole(userId, role);
    });
}

QCoro::Task<bool> EmployeesController::invite(QString email, QString name) {
    return sendInvitation(m_employees, email, m_language(), name);
}

} // namespace ostrelo
