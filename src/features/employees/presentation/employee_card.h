#pragma once

#include "features/auth/domain/app_user.h"
#include "features/employees/domain/employee.h"

#include <QMetaType>
#include <optional>

namespace ostrelo {

// What one employee card shows, ready for QML.
struct EmployeeCard {
    Q_GADGET
    Q_PROPERTY(QString employeeId MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString email MEMBER email)
    Q_PROPERTY(QString initial MEMBER initial)
    Q_PROPERTY(QString role MEMBER role)
    Q_PROPERTY(bool hasAccount MEMBER hasAccount)
    Q_PROPERTY(bool isActive MEMBER isActive)
    Q_PROPERTY(bool canChangeRole MEMBER canChangeRole)
public:
    QString id;
    QString name;
    QString email;
    QString initial; // first letter of the name in upper case, "?" without name
    QString role;    // of the linked account: "foreman" or "worker"; empty without one
    QString accountId;
    bool hasAccount = false;
    bool isActive = true;
    bool canChangeRole = false; // the role menu shows

    friend bool operator==(const EmployeeCard&, const EmployeeCard&) = default;
};

// The account of the employee: the first one with the same e-mail ignoring case; none when
// the employee has no e-mail.
std::optional<AppUser> linkedAccount(const Employee& employee, const QList<AppUser>& accounts);

// Whether `viewer` may switch the linked account between foreman and worker: administrators
// and company owners may, never on their own account or on an administrator's.
bool canChangeRoleOf(const std::optional<AppUser>& viewer, const std::optional<AppUser>& linked);

EmployeeCard employeeCard(const Employee& employee, const QList<AppUser>& accounts,
                          const std::optional<AppUser>& viewer);

} // namespace ostrelo

Q_DECLARE_METATYPE(ostrelo::EmployeeCard)
