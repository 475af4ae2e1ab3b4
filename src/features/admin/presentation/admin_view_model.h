#pragma once

#include "core/reactive/async_value.h"
#include "core/widgets/async_status.h"
#include "core/widgets/view_model.h"
#include "features/admin/data/admin_controller.h"
#include "features/auth/domain/app_user.h"
#include "features/employees/domain/employee.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace ostrelo {

// The administration screen and its accounts panel: every account of the company with what
// an administrator may do with it. Rows follow the accounts as the service reports them
// after each action; nothing is changed here ahead of it.
class AdminViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isAdmin READ isAdmin NOTIFY changed)
    Q_PROPERTY(AsyncStatus* status READ status CONSTANT)
    Q_PROPERTY(QVariantList accounts READ accounts NOTIFY changed)
    Q_PROPERTY(int employeeCount READ employeeCount NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
public:
    explicit AdminViewModel(QObject* parent = nullptr);
    void attach(Registry& registry) override;

    bool isAdmin() const;
    AsyncStatus* status() const { return m_status; }
    // One map per account: id, fullName, email, role ("admin", "foreman", "worker"),
    // roleLabel, status ("pending", "active", "blocked"), detail (the second line), own.
    QVariantList accounts() const { return m_accounts; }
    int employeeCount() const { return m_employeeCount; }
    bool busy() const { return m_controller && m_controller->isBusy(); }

    // The add-account form's messages by field (fullName, email, password); empty when valid.
    Q_INVOKABLE QVariantMap checkAccount(const QString& fullName, const QString& email,
                                         const QString& password) const;
    // `role` is "worker" or "foreman"; `created` or `failed(message)` follows.
    Q_INVOKABLE void createAccount(const QString& email, const QString& fullName,
                                   const QString& password, const QString& role);
    // "Make worker" for a foreman, "Make foreman" for anyone else.
    Q_INVOKABLE void switchRole(const QString& userId);
    Q_INVOKABLE void setActive(const QString& userId, bool active);
    // A password shorter than 6 characters is ignored.
    Q_INVOKABLE void setPassword(const QString& userId, const QString& password);
    Q_INVOKABLE void sendSignInCode(const QString& email);
    Q_INVOKABLE void deleteAccount(const QString& userId);

signals:
    void changed();
    void created();
    void failed(const QString& message);
    void message(const QString& text);

private:
    void refresh();
    QString failure() const;
    QCoro::Task<void> doCreate(QString email, QString fullName, QString password, UserRole role);
    QCoro::Task<void> doReported(QCoro::Task<bool> action, QString success);
    QCoro::Task<void> doSendCode(QString email);

    AsyncStatus* m_status;
    SourceHandle<std::optional<AppUser>> m_viewer;
    SourceHandle<AsyncValue<QList<AppUser>>> m_accountsSource;
    SourceHandle<AsyncValue<QList<Employee>>> m_employees;
    ControllerHandle<AdminController> m_controller;
    QList<AppUser> m_accountList;
    QVariantList m_accounts;
    int m_employeeCount = 0;
};

} // namespace ostrelo
