/*
 * Carries out a sign-up as one controller action: the account is created, or first confirmed by a
 * mailed code, and then completeSignUp links the employee record, sends the welcome mail and
 * stores the answers. If a code is needed, signUp keeps the form without its password through the
 * account repository; pendingSignUp reads it back, and verifySignUpCode drops it once the code is
 * accepted and finishes the same steps. Both actions capture the repositories in Steps instead of
 * using the controller's members, and ProgressRaised holds the progress flag up while they run.
 */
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
    // A local of this type in a coroutine lives across its suspensions, so the flag stays raised
    // through each co_await and drops on return as well as on an exception.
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

// The password is not among the details, so it is not kept with the waiting sign-up. The keys must
// match those in formOf, where a missing key reads back as an empty string.
QJsonObject detailsOf(const SignUpForm& form) {
    return {{QStringLiteral("email"), form.email.trimmed()},
            {QStringLiteral("fullName"), form.fullName},
            {QStringLiteral("companyName"), form.companyName},
            {QStringLiteral("industry"), form.industry},
            {QStringLiteral("teamSize"), form.teamSize}};
}

SignUpForm formOf(const QJsonObject& details) {
    const auto text = [&](const char* key) { return details.value(QLatin1String(key)).toString(); };
    // Filled by position, in the order of SignUpForm's fields: the third, empty value is the
    // password, and industry comes before companyName.
    return {text("email"),    text("fullName"),    QString(),
            text("industry"), text("companyName"), text("teamSize")};
}

struct Steps {
    std::shared_ptr<AuthRepository> accounts;
    std::shared_ptr<EmployeesRepository> employees;
    std::shared_ptr<CompanyRepository> company;
    QString language;
};

// What follows a new account: its employee record, the welcome mail, and the answers. A
// welcome mail that cannot be sent does not undo the sign-up.
QCoro::Task<void> completeSignUp(Steps steps, AppUser account, SignUpForm form) {
    // An exception from the linking leaves the function here, so neither the mail nor the answers
    // follow; an inactive account skips only this step.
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
    // The action itself returns nothing, so the account comes out through this shared optional.
    // Empty after a successful run means that a code was mailed.
    auto created = std::make_shared<std::optional<AppUser>>();
    QCoro::Task<bool> running =
        run([steps = Steps{m_accounts, m_employees, m_company, m_language()}, progress = m_progress,
             created, form]() -> QCoro::Task<void> {
            const ProgressRaised raised(progress);
            QCoro::Task<std::optional<AppUser>> signing =
                steps.accounts->signUp(form.email, form.fullName, form.password, UserRole::Foreman);
            *created = co_await std::move(signing);
            if (!*created) {
                // The service mailed a code to confirm the address: what was asked waits for
                // it, also across a restart.
                QCoro::Task<void> keeping = steps.accounts->keepPendingSignUp(detailsOf(form));
                co_await std::move(keeping);
                co_return;
            }
            QCoro::Task<void> completing = completeSignUp(steps, **created, form);
            co_await std::move(completing);
        });
    const bool succeeded = co_await std::move(running);
    // Tested before created: if the account was made but storing the answers threw, created is
    // filled and the result is still Failed.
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
        // Forgotten before the completion, so a failure in the later steps does not bring the
        // wizard back to a code that has already been accepted.
        QCoro::Task<void> forgetting = steps.accounts->forgetPendingSignUp();
        co_await std::move(forgetting);
        QCoro::Task<void> completing = completeSignUp(steps, account, form);
        co_await std::move(completing);
    });
}

QCoro::Task<std::optional<SignUpForm>> SignUpController::pendingSignUp() {
    auto accounts = m_accounts;
    std::optional<QJsonObject> details;
    try {
        QCoro::Task<std::optional<QJsonObject>> loading = accounts->pendingSignUp();
        details = co_await std::move(loading);
    } catch (...) {
        qWarning("The waiting sign-up could not be read");
    }
    // A failed read, nothing kept and details without an address all end the same way: there is no
    // sign-up to resume.
    if (!details || details->value(QLatin1String("email")).toString().isEmpty())
        co_return std::nullopt;
    co_return formOf(*details);
}

QCoro::Task<void> SignUpController::forgetPendingSignUp() {
    auto accounts = m_accounts;
    try {
        QCoro::Task<void> forgetting = accounts->forgetPendingSignUp();
        co_await std::move(forgetting);
    } catch (...) {
        qWarning("The waiting sign-up could not be given up");
    }
}

QCoro::Task<bool> SignUpController::resendCode(QString email) {
    return runOn(m_accounts, &AuthRepository::requestSignInCode, email, m_language());
}

const SourceDef<std::shared_ptr<SignUpController>> signUpController =
    controllerSource<SignUpController>(QStringLiteral("signUpController"), [](Ref& ref) {
        const auto locale = ref.read(localeController);
        // The language is asked when an action starts, not here, so a switch made later still
        // reaches the next mail.
        return makeController<SignUpController>(
            ref.watch(authRepository), ref.watch(employeesRepository), ref.watch(companyRepository),
            ref.read(signUpInProgress), [locale] { return locale->language(); });
    });

} // namespace ostrelo
