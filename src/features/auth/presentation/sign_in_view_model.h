#pragma once

#include "core/preferences/preference_controllers.h"
#include "core/utils/clock.h"
#include "core/widgets/view_model.h"
#include "features/auth/data/auth_controller.h"
#include "features/auth/presentation/resend_countdown.h"

#include <QtQml/qqmlregistration.h>

namespace ostrelo {

// The sign-in screen: password or code, the form checks, the code step with its resend
// countdown, and the failure messages. After a successful sign-in nothing navigates here:
// the access redirects react to the new account state.
class SignInViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString method READ method WRITE setMethod NOTIFY methodChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(QString emailError READ emailError NOTIFY emailErrorChanged)
    Q_PROPERTY(QString passwordError READ passwordError NOTIFY passwordErrorChanged)
    Q_PROPERTY(QString pendingEmail READ pendingEmail NOTIFY pendingEmailChanged)
    Q_PROPERTY(int resendSeconds READ resendSeconds NOTIFY resendSecondsChanged)
public:
    static constexpr int resendLockSeconds = ResendCountdown::lockSeconds;

    explicit SignInViewModel(QObject* parent = nullptr);
    void attach(Registry& registry) override;

    QString method() const { return m_method; }
    void setMethod(const QString& method);
    bool busy() const;
    QString emailError() const { return m_emailError; }
    QString passwordError() const { return m_passwordError; }
    QString pendingEmail() const { return m_pendingEmail; }
    int resendSeconds() const;

    // "Sign in": checks both fields, then signs in with the password.
    Q_INVOKABLE void signIn(const QString& email, const QString& password);
    // "Send code": checks the address, requests a code, and on success shows the code step.
    Q_INVOKABLE void sendCode(const QString& email);
    // "Confirm" (or six digits entered): a wrong code clears the boxes (codeRejected).
    Q_INVOKABLE void verifyCode(const QString& code);
    // "Send a new code": requests another code; the countdown starts again whether that
    // worked or not.
    Q_INVOKABLE void resendCode();
    Q_INVOKABLE void useAnotherEmail();
    // Re-reads the countdown (its timer does this every second).
    Q_INVOKABLE void tick() { emit resendSecondsChanged(); }

signals:
    void methodChanged();
    void busyChanged();
    void emailErrorChanged();
    void passwordErrorChanged();
    void pendingEmailChanged();
    void resendSecondsChanged();
    void message(const QString& text);
    void codeRejected();

private:
    bool validate(const QString& email, const QString* password);
    void setEmailError(const QString& text);
    void setPasswordError(const QString& text);
    void setPendingEmail(const QString& email);
    QCoro::Task<void> doSendCode(QString email);
    QCoro::Task<void> doResendCode(QString email);
    QCoro::Task<void> doVerify(QString code);

    ControllerHandle<AuthController> m_controller;
    std::shared_ptr<LocaleController> m_locale;
    QString m_method = QStringLiteral("password");
    QString m_emailError;
    QString m_passwordError;
    QString m_pendingEmail;
    ResendCountdown m_countdown;
};

} // namespace ostrelo
