/*
 * Names the permissions and decides whether an account holds one, combining its status, role and
 * ownership.
 */
#include "features/auth/domain/permission.h"

namespace ostrelo {

QString toName(Permission permission) {
    switch (permission) {
    case Permission::ManageTeam:
        return QStringLiteral("manageTeam");
    case Permission::ManageRoles:
        return QStringLiteral("manageRoles");
    case Permission::Administer:
        return QStringLiteral("administer");
    }
    return QStringLiteral("administer");
}

std::optional<Permission> permissionFromName(const QString& name) {
    // Searches allPermissions, so a permission left out of that array is never found by name.
    for (Permission permission : allPermissions)
        if (toName(permission) == name)
            return permission;
    return std::nullopt;
}

bool holds(const AppUser& user, Permission permission) {
    // Comes before the role checks, so a blocked administrator holds nothing.
    if (!user.isActive())
        return false;
    switch (permission) {
    case Permission::ManageTeam:
        return user.canManageTeam();
    // Ownership counts here only: an active worker who owns the company may manage roles but not
    // the team.
    case Permission::ManageRoles:
        return user.canManageRoles();
    case Permission::Administer:
        return user.isAdmin();
    }
    return false;
}

} // namespace ostrelo
