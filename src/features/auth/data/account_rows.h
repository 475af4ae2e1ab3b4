#pragma once

#include "features/auth/domain/app_user.h"

#include <QJsonObject>

namespace ostrelo {

// An account from its `profiles` row: unknown roles read as worker, unknown statuses as
// active; ownership is not part of the row.
AppUser accountFromProfileRow(const QJsonObject& row);
// Whether the row switches the person off (`is_active` exactly false).
bool profileSwitchedOff(const QJsonObject& row);

} // namespace ostrelo
