#include "core/utils/clock.h"
#include "features/auth/presentation/sign_in_view_model.h"

#include "core/data/backend.h"
#include "core/preferences/preferences_sources.h"
#include "core/utils/validators.h"

#include <QPointer>

namespace ostrelo {

SignInViewModel::SignInViewModel(QObject* parent)
    : ViewModel(parent) {
    m_ticker.setInterval(1000);
    connect(&m_ticker, &QTimer::timeout, this, &SignInViewModel::tick);
}

void SignInViewModel::attach(Registry& registry) {
    m_controllerHandle = registry.watch(authController);
    m_controller = m_controllerHandle.value();
    m_clock = registry.read(appClock);
    m_locale = registry.read(localeController);
    connect(m_controller.get(), &Controller::stateChanged, this, [this] {
        emit changed();
        // Every failure becomes a message (the screen replaces any visible one).
        if (m_controller->hasFailed())
            emit message(authErrorMessage(m_controller->error(), Texts::current()));
    });
    emit changed();
}

void SignInViewModel::setMethod(const QString& method) {
    if (method == m_method)
        return;
    m_method = method;
    m_passwordError.clear();
    emit changed();
}

bool SignInViewModel::busy() const {
    return m_controller && m_controller->isBusy();
}

int SignInViewModel::resendSeconds() const {
    if (!m_clock || !m_countdownStart.isValid())
        return 0;
    const qint64 elapsed = m_countdownStart.secsTo(m_clock->now());
    return int(std::clamp<qint64>(resendLockSeconds - elapsed, 0, resendLockSeconds));
}

void SignInViewModel::tick() {
    emit resendSecondsChanged();
    if (resendSeconds() == 0)
        m_ticker.stop();
}

void SignInViewModel::restartCountdown() {
    m_countdownStart = m_clock->now();
    m_ticker.start();
    emit resendSecondsChanged();
}

bool SignInViewModel::validate(const QString& email, const QString* password) {
    const Validators validators(Texts::current());
    m_emailError = validators.email(email).value_or(QString());
    m_passwordError = password ? validators.password(*password).value_or(QString()) : QString();
    emit changed();
    return m_emailError.isEmpty() && m_passwordError.isEmpty();
}

void SignInViewModel::signIn(const QString& email, const QString& password) {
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
    QPointer<SignInViewModel> self(this);
    auto controller = m_controller;
    const QString language = m_locale->language();
    const bool ok = co_await controller->requestSignInCode(email, language);
    if (!self || !ok)
        co_return;
    m_pendingEmail = email.trimmed();
    restartCountdown();
    emit changed();
}

void SignInViewModel::verifyCode(const QString& code) {
    if (!m_controller || busy() || code.size() != 6 || m_pendingEmail.isEmpty())
        return;
    doVerify(code);
}

QCoro::Task<void> SignInViewModel::doVerify(QString code) {
    QPointer<SignInViewModel> self(this);
    auto controller = m_controller;
    const QString email = m_pendingEmail;
    const bool ok = co_await controller->verifySignInCode(code, email);
    if (self && !ok)
        emit codeRejected();
}

void SignInViewModel::resendCode() {
    if (!m_controller || busy() || resendSeconds() > 0 || m_pendingEmail.isEmpty())
        return;
    doSendCode(m_pendingEmail);
}

void SignInViewModel::useAnotherEmail() {
    m_pendingEmail.clear();
    m_countdownStart = {};
    m_ticker.stop();
    emit changed();
}

} // namespace ostrelo
