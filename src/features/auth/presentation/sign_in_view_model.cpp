/*
 * Checks the sign-in form and hands each request to the auth controller, whose state changes come
 * back as the busy flag and the failure messages. In the code flow a successful request stores the
 * pending address, and verifying and resending work on that address until useAnotherEmail clears
 * it. attach has to run first, since the request methods return early without a controller. The
 * coroutines keep their own hold on the controller and a guarded pointer to this object, because
 * the screen may be gone when an answer arrives.
 */
#include "features/auth/presentation/sign_in_view_model.h"

#include "core/data/backend.h"
#include "core/preferences/preferences_sources.h"
#include "core/utils/clock.h"
#include "core/utils/validators.h"

#include <QPointer>

namespace ostrelo {

SignInViewModel::SignInViewModel(QObject* parent)
    : ViewModel(parent) {
    connect(&m_countdown, &ResendCountdown::changed, this, &SignInViewModel::resendSecondsChanged);
}

void SignInViewModel::attach(Registry& registry) {
    m_controller = ControllerHandle<AuthController>(registry, authController);
    // Without a clock the countdown ignores restart() and reads 0, so resending would never be
    // locked.
    m_countdown.setClock(registry.read(appClock));
    m_locale = registry.read(localeController);
    connect(m_controller.get(), &Controller::stateChanged, this, [this] {
        emit busyChanged();
        // Every failure becomes a message (the screen replaces any visible one).
        if (m_controller->hasFailed())
            emit message(authErrorMessage(m_controller->error(), Texts::current()));
    });
    emit busyChanged();
}

void SignInViewModel::setMethod(const QString& method) {
    if (method == m_method)
        return;
    m_method = method;
    emit methodChanged();
    // A password error belongs to the form just left, so it is dropped with the change; the email
    // error stays.
    setPasswordError(QString());
}

bool SignInViewModel::busy() const {
    return m_controller && m_controller->isBusy();
}

void SignInViewModel::setEmailError(const QString& text) {
    if (text != m_emailError) {
        m_emailError = text;
        emit emailErrorChanged();
    }
}

void SignInViewModel::setPasswordError(const QString& text) {
    if (text != m_passwordError) {
        m_passwordError = text;
        emit passwordErrorChanged();
    }
}

void SignInViewModel::setPendingEmail(const QString& email) {
    if (email != m_pendingEmail) {
        m_pendingEmail = email;
        emit pendingEmailChanged();
    }
}

int SignInViewModel::resendSeconds() const {
    return m_countdown.secondsLeft();
}

bool SignInViewModel::validate(const QString& email, const QString* password) {
    const Validators validators(Texts::current());
    setEmailError(validators.email(email).value_or(QString()));
    // A null password means the code flow: nothing is checked, and an error left from an earlier
    // attempt is cleared.
    setPasswordError(password ? validators.password(*password).value_or(QString()) : QString());
    return m_emailError.isEmpty() && m_passwordError.isEmpty();
}

void SignInViewModel::signIn(const QString& email, const QString& password) {
    // validate() stands last because it changes the shown errors; a call while busy leaves them as
    // they are.
    if (!m_controller || busy() || !validate(email, &password))
        return;
    m_controller->signIn(email, password); // the redirects take over on success
}

void SignInViewModel::sendCode(const QString& email) {
    if (!m_controller || busy() || !validate(email, nullptr))
        return;
    doSendCode(email);
}

QCoro::Task<void> SignInViewModel::doSendCode(QString email) {
    // Turns null if the view model is destroyed during the await, so members may be touched
    // afterwards only once it has been checked.
    QPointer<SignInViewModel> self(this);
    auto controller = m_controller.shared();
    const QString language = m_locale->language();
    QCoro::Task<bool> requesting = controller->requestSignInCode(email, language);
    const bool ok = co_await std::move(requesting);
    if (!self || !ok)
        co_return;
    // Set only on success, so a failed request leaves the pending address as it was. It is stored
    // trimmed, and verifying and resending use that form.
    setPendingEmail(email.trimmed());
    m_countdown.restart();
}

void SignInViewModel::verifyCode(const QString& code) {
    // The pending address is empty before a first successful request and after useAnotherEmail(),
    // and then there is nothing to verify a code against.
    if (!m_controller || busy() || code.size() != 6 || m_pendingEmail.isEmpty())
        return;
    doVerify(code);
}

QCoro::Task<void> SignInViewModel::doVerify(QString code) {
    QPointer<SignInViewModel> self(this);
    auto controller = m_controller.shared();
    // Copied before the await, so a change of the pending address does not reach a verification
    // already under way.
    const QString email = m_pendingEmail;
    QCoro::Task<bool> verifying = controller->verifySignInCode(code, email);
    const bool ok = co_await std::move(verifying);
    // Any false result ends here, not only a wrong code; the text of a failure comes through the
    // state handler set in attach().
    if (self && !ok)
        emit codeRejected();
}

void SignInViewModel::resendCode() {
    if (!m_controller || busy() || resendSeconds() > 0 || m_pendingEmail.isEmpty())
        return;
    doResendCode(m_pendingEmail);
}

QCoro::Task<void> SignInViewModel::doResendCode(QString email) {
    QPointer<SignInViewModel> self(this);
    auto controller = m_controller.shared();
    const QString language = m_locale->language();
    QCoro::Task<bool> requesting = controller->requestSignInCode(email, language);
    co_await std::move(requesting);
    // A failure is shown as a message; the button stays locked all the same, so a failing
    // backend is not asked again at once.
    if (self)
        m_countdown.restart();
}

void SignInViewModel::useAnotherEmail() {
    setPendingEmail(QString());
    // The lock counted from the request for the address just dropped, so it ends with it.
    m_countdown.stop();
}

} // namespace ostrelo
