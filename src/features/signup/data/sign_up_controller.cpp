#include "features/signup/data/sign_up_controller.h"

#include "core/preferences/preferences_sources.h"
#include "features/auth/data/auth_sources.h"
#include "features/company/data/company_sources.h"
#include "features/employees/data/employees_sources.h"

namespace ostrelo {

namespace {

// Raises the sign-up progress flag for as long as it lives.
class ProgressRaised {
public:
    explicit ProgressRaised(std::shared_ptr<SignUpProgress> progress)
        : m_progress(std::move(progress)) {
        m_progress->setActive(true);
    }
    ~ProgressRaised() { m_progress->setActive(false); }
    ProgressRaised(const ProgressRaised&) = delete;
    ProgressRaised& operator=(const ProgressRaised&) = delete;

private:
    std::shared_ptr<SignUpProgress> m_progress;
};

struct Steps {
    std::shared_ptr<AuthRepository> accounts;
    std::shared_ptr<EmployeesRepository> employees;
    std::shared_ptr<CompanyRepository> company;
    QString language;
};

// What follows a new account: its employee record, the welcome mail, and the answers. A
// welcome mail that cannot be sent does not undo the sign-up.
QCoro::Task<void> completeSignUp(Steps steps, AppUser account, SignUpForm form) {
    if (account.isActive()) {
        const std::optional<QString> userId = account.id;
        QCoro::Task<Employee> linking =
            steps.employees->ensureAccountEmployee(account.email, form.fullName.trimmed(), userId);
        co_await std::move(linking);
    }
    try {
        QCoro::Task<void> mailing = steps.accounts->sendWelcomeMail(steps.language);
        co_await std::move(mailing);
    } catch (...) {
        qWarning("The welcome mail could not be sent");
    }
    QCoro::Task<void> answering =
        steps.company->saveOnboarding(form.industry, form.companyName.trimmed(), form.teamSize);
    co_await std::move(answering);
}

} // namespace

SignUpController::SignUpController(std::shared_ptr<AuthRepository> accounts,
                                   std::shared_ptr<EmployeesRepository> employees,
                                   std::shared_ptr<CompanyRepository> company,
                                   std::shared_ptr<SignUpProgress> progress,
                                   std::function<QString()> language)
    : m_accounts(std::move(accounts))
    , m_employees(std::move(employees))
    , m_company(std::move(company))
    , m_progress(std::move(progress))
    , m_language(std::move(language)) {}

QCoro::Task<SignUpResult> SignUpController::signUp(SignUpForm form) {
    auto created = std::make_shared<std::optional<AppUser>>();
    QCoro::Task<bool> running =
        run([steps = Steps{m_accounts, m_employees, m_company, m_language()}, progress = m_progress,
             created, form]() -> QCoro::Task<void> {
            const ProgressRaised raised(progress);
            QCoro::Task<std::optional<AppUser>> signing =
                steps.accounts->signUp(form.email, form.fullName, form.password, UserRole::Foreman);
            *created = co_await std::move(signing);
            if (!*created)
                co_return; // the service mailed a code to confirm the address
            QCoro::Task<void> completing = completeSignUp(steps, **created, form);
            co_await std::move(completing);
        });
    const bool succeeded = co_await std::move(running);
    if (!succeeded)
        co_return SignUpResult::Failed;
    co_return *created ? SignUpResult::SignedIn : SignUpResult::NeedsCode;
}

QCoro::Task<bool> SignUpController::verifySignUpCode(QString code, SignUpForm form) {
    return run([steps = Steps{m_accounts, m_employees, m_company, m_language()},
                progress = m_progress, code, form]() -> QCoro::Task<void> {
        const ProgressRaised raised(progress);
        QCoro::Task<AppUser> verifying = steps.accounts->verifySignUpCode(code, form.email);
        const AppUser account = co_await std::move(verifying);
        QCoro::Task<void> completing = completeSignUp(steps, account, form);
        co_await std::move(completing);
    });
}

QCoro::Task<bool> SignUpController::resendCode(QString email) {
    return runOn(m_accounts, &AuthRepository::requestSignInCode, email, m_language());
}

const SourceDef<std::shared_ptr<SignUpController>> signUpController =
    controllerSource<SignUpController>(QStringLiteral("signUpController"), [](Ref& ref) {
        const auto locale = ref.read(localeController);
        return makeController<SignUpController>(
            ref.watch(authRepository), ref.watch(employeesRepository), ref.watch(companyRepository),
            ref.read(signUpInProgress), [locale] { return locale->language(); });
    });

} // namespace ostrelo
