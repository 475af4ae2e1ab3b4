#pragma once

#include "core/reactive/controller.h"
#include "features/auth/data/auth_repository.h"
#include "features/employees/data/employees_repository.h"

#include <functional>
#include <memory>
#include <optional>

namespace ostrelo {

// The employee actions of the screens. Each returns true on success and keeps the failure
// as its state otherwise; `invite` alone is no controller action and never fails.
class EmployeesController : public Controller {
    Q_OBJECT
public:
    // `language` gives the code of the interface language at the moment of an invitation.
    EmployeesController(std::shared_ptr<EmployeesRepository> employees,
                        std::shared_ptr<AuthRepository> accounts,
                        std::function<QString()> language);

    // With an e-mail: a worker account (password or none), its linked employee and an
    // invitation. Without: a plain active employee of that name.
    QCoro::Task<bool> addWorker(QString email, QString name, std::optional<QString> password);
    // Stores the employee with the e-mail address trimmed and in lower case.
    QCoro::Task<bool> save(Employee employee);
    QCoro::Task<bool> remove(QString id);
    QCoro::Task<bool> setActive(Employee employee, bool active);
    // Changes another account's role (the role menu of the employee cards).
    QCoro::Task<bool> updateRole(QString userId, UserRole role);
    // Mails an invitation in the interface language; false on any failure.
    QCoro::Task<bool> invite(QString email, QString name);

private:
    std::shared_ptr<EmployeesRepository> m_employees;
    std::shared_ptr<AuthRepository> m_accounts;
    std::function<QString()> m_language;
};

} // namespace ostrelo
