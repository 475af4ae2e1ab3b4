/*
 * Builds the data of one employee card from the employee, the known accounts and the viewer. The
 * account is looked up once by address, and then supplies the role and decides whether the viewer
 * may change it.
 */
#include "features/employees/presentation/employee_card.h"

namespace ostrelo {

std::optional<AppUser> linkedAccount(const Employee& employee, const QList<AppUser>& accounts) {
    const QString email = employee.email.trimmed();
    // Without this check, an employee with no address would match the first account whose address
    // is blank.
    if (email.isEmpty())
        return std::nullopt;
    for (const AppUser& account : accounts)
        if (account.email.trimmed().compare(email, Qt::CaseInsensitive) == 0)
            return account;
    return std::nullopt;
}

bool canChangeRoleOf(const std::optional<AppUser>& viewer, const std::optional<AppUser>& linked) {
    // Both must be known before their rights are read; viewers cannot change their own role, nor
    // that of an admin.
    return viewer && linked && viewer->canManageTeam() && viewer->canManageRoles() &&
           linked->id != viewer->id && !linked->isAdmin();
}

EmployeeCard employeeCard(const Employee& employee, const QList<AppUser>& accounts,
                          const std::optional<AppUser>& viewer) {
    const auto account = linkedAccount(employee, accounts);
    const QString name = employee.name.trimmed();
    EmployeeCard card;
    card.id = employee.id;
    card.name = employee.name;
    card.email = employee.email;
    card.initial = name.isEmpty() ? QStringLiteral("?") : name.left(1).toUpper();
    if (account) {
        card.role = account->isForeman() ? QStringLiteral("foreman") : QStringLiteral("worker");
        card.accountId = account->id;
    }
    // Taken from the employee, not from the lookup: an employee can be marked as having an account
    // while none in the list matches, and then role and accountId stay unset.
    card.hasAccount = employee.hasAccount;
    card.isActive = employee.isActive;
    card.canChangeRole = canChangeRoleOf(viewer, account);
    return card;
}

} // namespace ostrelo
