#pragma once

#include "features/auth/domain/app_user.h"

#include <QString>
#include <optional>

namespace ostrelo {

// What an action on a screen needs beyond an active membership. Every active member may open
// every screen; these rights decide which actions a screen offers. Screens name them by their
// stored names on the controls that need them.
// `manageTeam`: sites, columns, employees and everybody's entries (administrators, foremen).
// `manageRoles`: other members' roles, the company profile, the report schedule
// (administrators, company owners).
// `administer`: the company administration (administrators).
enum class Permission { ManageTeam, ManageRoles, Administer };
inline constexpr Permission allPermissions[] = {Permission::ManageTeam, Permission::ManageRoles,
                                                Permission::Administer};

QString toName(Permission permission);
std::optional<Permission> permissionFromName(const QString& name);

// Whether the account holds the right; an account that is not active holds none.
bool holds(const AppUser& user, Permission permission);

} // namespace ostrelo
