#pragma once

#include "core/reactive/controller.h"
#include "features/auth/data/auth_repository.h"
#include "features/employees/data/employees_repository.h"

#include <functional>
#include <memory>
#include <optional>

namespace ostrelo {

// The account actions of the administration: each returns true on success and keeps the
// failure as its state otherwise.
class AdminController : public Controller {
    Q_OBJECT
public:
    AdminController(std::shared_ptr<AuthRepository> accounts,
                    std::shared_ptr<EmployeesRepository> employees,
                    std::function<QString()> language);

    // A new account with a temporary password, linked to its employee record.
    QCoro::Task<bool> createAccount(QString email, QString fullName, QString password,
                                    UserRole role);
    QCoro::Task<bool> updateRole(QString userId, UserRole role);
    QCoro::Task<bool> setStatus(QString userId, MembershipStatus status);
    QCoro::Task<bool> setPassword(QString userId, QString password);
    QCoro::Task<bool> deleteAccount(QString userId);
    // The code the service gave (its text is empty when it was mailed), or nothing on failure.
    QCoro::Task<std::optional<SignInCode>> sendSignInCode(QString email);

private:
    std::shared_ptr<AuthRepository> m_accounts;
    std::shared_ptr<EmployeesRepository> m_employees;
    std::function<QString()> m_language;
};

extern const SourceDef<std::shared_ptr<AdminController>> adminController;

} // namespace ostrelo
