#pragma once

#include "core/widgets/navigation.h"
#include "features/auth/domain/app_user.h"

#include <QList>
#include <QString>
#include <optional>

namespace ostrelo {

// The navigation the shell offers to `user`, derived from the route table: every route with
// a place in the navigation that the user may open, grouped in the order of the groups, labels
// in the current language. A platform operator who is not looking into a company gets one
// untitled section of the routes offered to operators.
QList<NavSection> navigationFor(const std::optional<AppUser>& user, const QString& viewingCompany);

} // namespace ostrelo
