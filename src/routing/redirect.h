#pragma once

#include "features/auth/domain/app_user.h"
#include "features/company/domain/company.h"

#include <QString>
#include <optional>

namespace ostrelo {

// What the access redirect looks at.
struct RedirectState {
    bool userKnown = false; // a value of the signed-in user has been delivered
    std::optional<AppUser> user;
    std::optional<Company> company; // the profile's current value, when known
    bool signUpInProgress = false;
};

// Where a location must go instead, or nothing to stay: signed-out users to sign-in, accounts
// that are not active to the approval page, owners and administrators of a company without a
// finished setup to the setup wizard.
std::optional<QString> redirectFor(const QString& path, const RedirectState& state);

} // namespace ostrelo
