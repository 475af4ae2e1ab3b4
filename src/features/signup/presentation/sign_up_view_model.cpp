/*
 * Drives the wizard over steps 0 to 4 and, once m_pendingEmail is set, the code step. next checks
 * the current step with blocker and on the last one hands a copy of the form to SignUpController;
 * submit, doVerify and doResend wait for its answers. Failure texts arrive by another path, the
 * controller's stateChanged signal connected in attach. next, verifyCode and resendCode do nothing
 * before attach or while the controller is busy.
 */
#include "features/signup/presentation/sign_up_view_model.h"

#include "core/l10n/texts.h"
#include "core/utils/clock.h"
#include "core/utils/validators.h"
#include "features/auth/data/auth_controller.h"
#include "features/company/domain/onboarding_choices.h"

#include <QPointer>

namespace ostrelo {

SignUpViewModel::SignUpViewModel(QObject* parent)
    : ViewModel(parent) {
    connect(&m_countdown, &ResendCountdown::changed, this, &SignUpViewModel::resendSecondsChanged);
}

void SignUpViewModel::attach(Registry& registry) {
    m_controller = ControllerHandle<SignUpController>(registry, signUpController);
    m_countdown.setClock(registry.read(appClock));
    connect(m_controller.get(), &Controller::stateChanged, this, [this] {
        // Every failure of an account action becomes the wizard's error text.
        if (m_controller->hasFailed())
            setError(authErrorMessage(m_controller->error(), Texts::current()));
        emit changed();
    });
    resumePending();
}

// A sign-up that was waiting for its code when the application last ran goes on at the code
// step, unless something has been typed meanwhile.
QCoro::Task<void> SignUpViewModel::resumePending() {
    QPointer<SignUpViewModel> self(this);
    auto controller = m_controller.shared();
    QCoro::Task<std::optional<SignUpForm>> loading = controller->pendingSignUp();
    const std::optional<SignUpForm> pending = co_await std::move(loading);
    // Checked after the await, because things may have changed during it: the view model may be
    // gone, a code may be awaited already, or an action may be running.
    if (!self || !pending || !m_pendingEmail.isEmpty() || busy())
        co_return;
    m_form = *pending;
    m_pendingEmail = pending->email;
    // steps() is 5, so this is index 4, the password step; the password itself is empty because it
    // is not kept.
    m_step = steps() - 1;
    emit changed();
}

void SignUpViewModel::setRouteParams(const QVariantMap& params) {
    if (params == m_routeParams)
        return;
    m_routeParams = params;
    const QString email = params.value(QStringLiteral("email")).toString().trimmed();
    // An address already in the form wins over the route's.
    if (!email.isEmpty() && m_form.email.isEmpty())
        m_form.email = email;
    emit changed();
}

bool SignUpViewModel::busy() const {
    return m_controller && m_controller->isBusy();
}

void SignUpViewModel::set(QString& field, const QString& text) {
    if (field != text) {
        field = text;
        emit changed();
    }
}

void SignUpViewModel::setError(const QString& text) {
    if (m_error != text) {
        m_error = text;
        emit changed();
    }
}

QVariantList SignUpViewModel::trades() const {
    return choicesForQml(tradeChoices(Texts::current()));
}

QVariantList SignUpViewModel::teamSizes() const {
    return choicesForQml(teamSizeChoices(Texts::current()));
}

QString SignUpViewModel::blocker() const {
    const Validators validators(Texts::current());
    // Only steps 0, 3 and 4 are checked; steps 1 and 2 can be passed with nothing chosen.
    switch (m_step) {
    case 0:
        return validators.email(m_form.email).value_or(QString());
    case 3:
        return validators.required(m_form.fullName).value_or(QString());
    case 4:
        return validators.password(m_form.password).value_or(QString());
    default:
        return QString();
    }
}

void SignUpViewModel::next() {
    if (!m_controller || busy())
        return;
    const QString blocking = blocker();
    // Also clears the previous error when nothing blocks.
    setError(blocking);
    if (!blocking.isEmpty())
        return;
    // Steps 0 to 3 advance; at step 4 the test 4 < 4 is false and the form is submitted.
    if (m_step < steps() - 1) {
        ++m_step;
        emit changed();
        return;
    }
    submit(m_form);
}

void SignUpViewModel::back() {
    if (m_step > 0 && !busy()) {
        --m_step;
        // The error belonged to the step being left.
        setError(QString());
        emit changed();
    }
}

void SignUpViewModel::chooseIndustry(const QString& label) {
    set(m_form.industry, label);
}

void SignUpViewModel::chooseTeamSize(const QString& label) {
    set(m_form.teamSize, label);
}

QCoro::Task<void> SignUpViewModel::submit(SignUpForm form) {
    QPointer<SignUpViewModel> self(this);
    // The shared pointer keeps the controller alive if the view model is destroyed during the
    // await; self tells whether it was.
    auto controller = m_controller.shared();
    QCoro::Task<SignUpResult> signing = controller->signUp(form);
    const SignUpResult outcome = co_await std::move(signing);
    // SignedIn needs nothing here, and a failure gets its text through stateChanged.
    if (!self || outcome != SignUpResult::NeedsCode)
        co_return;
    m_pendingEmail = form.email.trimmed();
    m_countdown.restart();
    emit changed();
}

void SignUpViewModel::verifyCode(const QString& code) {
    if (!m_controller || busy() || code.size() != 6 || m_pendingEmail.isEmpty())
        return;
    SignUpForm form = m_form;
    // The code belongs to the address it was mailed to, which the form's field may no longer hold.
    form.email = m_pendingEmail;
    doVerify(code, form);
}

QCoro::Task<void> SignUpViewModel::doVerify(QString code, SignUpForm form) {
    QPointer<SignUpViewModel> self(this);
    auto controller = m_controller.shared();
    QCoro::Task<bool> verifying = controller->verifySignUpCode(code, form);
    const bool ok = co_await std::move(verifying);
    if (self && !ok)
        emit codeRejected();
}

void SignUpViewModel::resendCode() {
    if (!m_controller || busy() || resendSeconds() > 0 || m_pendingEmail.isEmpty())
        return;
    doResend(m_pendingEmail);
}

QCoro::Task<void> SignUpViewModel::doResend(QString email) {
    QPointer<SignUpViewModel> self(this);
    auto controller = m_controller.shared();
    QCoro::Task<bool> requesting = controller->resendCode(email);
    co_await std::move(requesting);
    if (self)
        m_countdown.restart();
}

void SignUpViewModel::useAnotherEmail() {
    m_pendingEmail.clear();
    // Started without awaiting: the controller catches a failure itself, and the wizard moves on
    // at once. The form and the step stay as they were.
    m_controller->forgetPendingSignUp();
    m_countdown.stop();
    emit changed();
}

} // namespace ostrelo
