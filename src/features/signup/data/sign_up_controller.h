#pragma once

#include "core/reactive/controller.h"
#include "features/auth/data/auth_repository.h"
#include "features/auth/data/sign_up_progress.h"
#include "features/company/data/company_repository.h"
#include "features/employees/data/employees_repository.h"

#include <functional>
#include <memory>

namespace ostrelo {

// What the sign-up wizard asks: the account, and the answers stored on the company (the
// tile texts in the language shown; a blank company name keeps the stored one).
struct SignUpForm {
    QString email;
    QString fullName;
    QString password;
    QString industry;
    QString companyName;
    QString teamSize;
};

// How a sign-up ended: the owner is signed in, the service mailed a code to confirm the
// address first, or it failed (the controller holds the error).
enum class SignUpResult { SignedIn, NeedsCode, Failed };

// A new company's first account: creates the owner's account, links it to an employee
// record, sends the welcome mail and stores the answers on the company. Signing in takes the
// user away from the wizard at once, so every step after it belongs to the same action; the
// sign-up progress flag is raised meanwhile, so that the redirects do not send the new owner
// to the company setup before the answers are stored.
class SignUpController : public Controller {
    Q_OBJECT
public:
    SignUpController(std::shared_ptr<AuthRepository> accounts,
                     std::shared_ptr<EmployeesRepository> employees,
                     std::shared_ptr<CompanyRepository> company,
                     std::shared_ptr<SignUpProgress> progress, std::function<QString()> language);

    QCoro::Task<SignUpResult> signUp(SignUpForm form);
    QCoro::Task<bool> verifySignUpCode(QString code, SignUpForm form);
    QCoro::Task<bool> resendCode(QString email);
    // The sign-up that waited for its code when the application last ran (without its
    // password), or nothing.
    QCoro::Task<std::optional<SignUpForm>> pendingSignUp();
    // "Use another email": the waiting sign-up is given up.
    QCoro::Task<void> forgetPendingSignUp();

private:
    std::shared_ptr<AuthRepository> m_accounts;
    std::shared_ptr<EmployeesRepository> m_employees;
    std::shared_ptr<CompanyRepository> m_company;
    std::shared_ptr<SignUpProgress> m_progress;
    std::function<QString()> m_language;
};

extern const SourceDef<std::shared_ptr<SignUpController>> signUpController;

} // namespace ostrelo
