#pragma once

#include "core/widgets/view_model.h"
#include "features/auth/presentation/resend_countdown.h"
#include "features/signup/data/sign_up_controller.h"

#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace ostrelo {

// The sign-up wizard: address, trade, team size, names and password, each step checked
// before the next; then the account, or the code step when the service mails a code first.
// Nothing navigates from here on success: the access redirects react to the new account.
class SignUpViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap routeParams READ routeParams WRITE setRouteParams NOTIFY changed)
    Q_PROPERTY(int step READ step NOTIFY changed)
    Q_PROPERTY(int steps READ steps CONSTANT)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
    Q_PROPERTY(QString pendingEmail READ pendingEmail NOTIFY changed)
    Q_PROPERTY(int resendSeconds READ resendSeconds NOTIFY resendSecondsChanged)
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY changed)
    Q_PROPERTY(QString fullName READ fullName WRITE setFullName NOTIFY changed)
    Q_PROPERTY(QString companyName READ companyName WRITE setCompanyName NOTIFY changed)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY changed)
    Q_PROPERTY(QString industry READ industry NOTIFY changed)
    Q_PROPERTY(QString teamSize READ teamSize NOTIFY changed)
    Q_PROPERTY(QVariantList trades READ trades NOTIFY changed)
    Q_PROPERTY(QVariantList teamSizes READ teamSizes NOTIFY changed)
public:
    explicit SignUpViewModel(QObject* parent = nullptr);
    void attach(Registry& registry) override;

    QVariantMap routeParams() const { return m_routeParams; }
    // `email` of the route fills the first step, trimmed.
    void setRouteParams(const QVariantMap& params);
    int step() const { return m_step; }
    int steps() const { return 5; }
    bool busy() const;
    QString errorText() const { return m_error; }
    QString pendingEmail() const { return m_pendingEmail; }
    int resendSeconds() const { return m_countdown.secondsLeft(); }
    QString email() const { return m_form.email; }
    void setEmail(const QString& text) { set(m_form.email, text); }
    QString fullName() const { return m_form.fullName; }
    void setFullName(const QString& text) { set(m_form.fullName, text); }
    QString companyName() const { return m_form.companyName; }
    void setCompanyName(const QString& text) { set(m_form.companyName, text); }
    QString password() const { return m_form.password; }
    void setPassword(const QString& text) { set(m_form.password, text); }
    QString industry() const { return m_form.industry; }
    QString teamSize() const { return m_form.teamSize; }
    QVariantList trades() const;
    QVariantList teamSizes() const;

    // "Continue", or "Create account" on the last step: what blocks the step becomes the
    // error text; otherwise the next step, or the account.
    Q_INVOKABLE void next();
    Q_INVOKABLE void back();
    Q_INVOKABLE void chooseIndustry(const QString& label);
    Q_INVOKABLE void chooseTeamSize(const QString& label);
    // The code step: "Confirm", "Send a new code", "Use another email".
    Q_INVOKABLE void verifyCode(const QString& code);
    Q_INVOKABLE void resendCode();
    Q_INVOKABLE void useAnotherEmail();

signals:
    void changed();
    void resendSecondsChanged();
    void codeRejected();

private:
    void set(QString& field, const QString& text);
    void setError(const QString& text);
    // What keeps the current step from going on; empty when nothing does.
    QString blocker() const;
    QCoro::Task<void> submit(SignUpForm form);
    QCoro::Task<void> doVerify(QString code, SignUpForm form);
    QCoro::Task<void> doResend(QString email);
    QCoro::Task<void> resumePending();

    ControllerHandle<SignUpController> m_controller;
    QVariantMap m_routeParams;
    SignUpForm m_form;
    int m_step = 0;
    QString m_error;
    QString m_pendingEmail;
    ResendCountdown m_countdown;
};

} // namespace ostrelo
