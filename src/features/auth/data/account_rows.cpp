/*
 * Turns the JSON of a profile row into an AppUser and, as a separate question, tells whether that
 * row is switched off. The two do not call each other, so a caller to whom the switch matters must
 * ask for it besides reading the account.
 */
#include "features/auth/data/account_rows.h"

#include "core/data/row_reading.h"

namespace ostrelo {

AppUser accountFromProfileRow(const QJsonObject& data) {
    AppUser user;
    user.id = row::requiredText(data, QLatin1StringView("id"), "profiles");
    user.fullName = row::text(data, QLatin1StringView("full_name"));
    user.email = row::text(data, QLatin1StringView("email"));
    const QString role = row::text(data, QLatin1StringView("role"));
    user.role = role == QLatin1String("admin")     ? UserRole::Admin
                : role == QLatin1String("foreman") ? UserRole::Foreman
                                                   : UserRole::Worker;
    const QString status = row::text(data, QLatin1StringView("status"));
    user.status = status == QLatin1String("pending")   ? MembershipStatus::Pending
                  : status == QLatin1String("blocked") ? MembershipStatus::Blocked
                                                       : MembershipStatus::Active;
    user.foremanId = row::optionalText(data, QLatin1StringView("foreman_id"));
    // Compares with JSON true instead of converting, so a missing key, null, 1 or "true" all give
    // false.
    user.isPlatform = data.value(QLatin1String("is_platform")) == QJsonValue(true);
    return user;
}

bool profileSwitchedOff(const QJsonObject& data) {
    // A row without the key, or with null in it, counts as switched on.
    return data.value(QLatin1String("is_active")) == QJsonValue(false);
}

} // namespace ostrelo
