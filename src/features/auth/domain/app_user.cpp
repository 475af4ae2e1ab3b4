/*
 * Converts roles and membership statuses to their stored names and back, and makes changed copies
 * of an account. Each reverse lookup compares against toName, so a name is spelled in one place
 * only. The names are stored and sent to the service, so changing one breaks existing data.
 */
#include "features/auth/domain/app_user.h"

namespace ostrelo {

QString toName(UserRole role) {
    switch (role) {
    case UserRole::Admin:
        return QStringLiteral("admin");
    case UserRole::Foreman:
        return QStringLiteral("foreman");
    case UserRole::Worker:
        return QStringLiteral("worker");
    }
    // Reached only by a value outside the enum; it gets the role with the fewest rights.
    return QStringLiteral("worker");
}

std::optional<UserRole> userRoleFromName(const QString& name) {
    // The comparison is exact: "admin" is found, "Admin" gives nullopt. A new role must be added
    // to this list as well.
    for (UserRole role : {UserRole::Admin, UserRole::Foreman, UserRole::Worker})
        if (toName(role) == name)
            return role;
    return std::nullopt;
}

bool roleCanManageTeam(UserRole role) {
    return role == UserRole::Admin || role == UserRole::Foreman;
}

QString toName(MembershipStatus status) {
    switch (status) {
    case MembershipStatus::Pending:
        return QStringLiteral("pending");
    case MembershipStatus::Active:
        return QStringLiteral("active");
    case MembershipStatus::Blocked:
        return QStringLiteral("blocked");
    }
    // An out-of-range value reads as pending, which does not count as active.
    return QStringLiteral("pending");
}

std::optional<MembershipStatus> membershipStatusFromName(const QString& name) {
    for (auto status :
         {MembershipStatus::Pending, MembershipStatus::Active, MembershipStatus::Blocked})
        if (toName(status) == name)
            return status;
    return std::nullopt;
}

AppUser AppUser::copyWith(std::optional<UserRole> newRole, std::optional<bool> newIsCompanyOwner,
                          std::optional<MembershipStatus> newStatus) const {
    AppUser copy = *this;
    // An empty optional keeps the current value: copyWith(UserRole::Admin) changes the role and
    // leaves ownership and status alone.
    copy.role = newRole.value_or(role);
    copy.isCompanyOwner = newIsCompanyOwner.value_or(isCompanyOwner);
    copy.status = newStatus.value_or(status);
    return copy;
}

} // namespace ostrelo
