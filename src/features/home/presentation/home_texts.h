#pragma once

#include "core/l10n/texts.h"
#include "features/auth/domain/app_user.h"

#include <QString>
#include <optional>

namespace ostrelo {

// "Hello, " and the first word of the signed-in person's full name (nothing after the comma
// without a name).
QString homeGreeting(const std::optional<AppUser>& user, const Texts& texts);

// A figure tile of a home screen as QML's StatStrip and figure grids take it.
QVariantMap statTile(const QString& key, const QString& icon, const QString& label,
                     const QString& value, const QString& tone = {}, bool tappable = false);

} // namespace ostrelo
