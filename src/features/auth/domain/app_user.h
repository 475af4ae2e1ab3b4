#pragma once

#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QString>
#include <optional>

namespace ostrelo {

// The role inside the company; stored by its name.
enum class UserRole { Admin, Foreman, Worker };
QString toName(UserRole role);
std::optional<UserRole> userRoleFromName(const QString& name);
// Administrators and foremen manage a team.
bool roleCanManageTeam(UserRole role);

enum class MembershipStatus { Pending, Active, Blocked };
QString toName(MembershipStatus status);
std::optional<MembershipStatus> membershipStatusFromName(const QString& name);

// One person's account.
struct AppUser {
    QString id;
    QString fullName; // empty when unknown
    QString email;    // empty when unknown
    UserRole role = UserRole::Worker;
    bool isCompanyOwner = false;
    bool isPlatform = false;
    MembershipStatus status = MembershipStatus::Pending;
    std::optional<QString> foremanId;
    std::optional<QString> foremanName;

    bool isAdmin() const { return role == UserRole::Admin; }
    bool isForeman() const { return role == UserRole::Foreman; }
    bool isActive() const { return status == MembershipStatus::Active; }
    bool canManageTeam() const { return roleCanManageTeam(role); }
    bool canManageRoles() const { return role == UserRole::Admin || isCompanyOwner; }

    // Changes only the role, the ownership and the status.
    AppUser copyWith(std::optional<UserRole> newRole,
                     std::optional<bool> newIsCompanyOwner = std::nullopt,
                     std::optional<MembershipStatus> newStatus = std::nullopt) const;

    friend bool operator==(const AppUser&, const AppUser&) = default;
};

// The answer to a code request: the code where the backend hands it out (local backend;
// empty where it went out by e-mail only) and the end of its validity.
struct SignInCode {
    QString code;
    QDateTime expiresAt;

    bool isExpiredAt(const QDateTime& now) const { return now > expiresAt; }
};

} // namespace ostrelo

Q_DECLARE_METATYPE(ostrelo::AppUser)
