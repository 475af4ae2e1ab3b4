#pragma once

#include <QString>
#include <optional>

namespace ostrelo {

// What a custom column holds; it only chooses the keyboard, values are text either way.
// Stored by name: "text", "number".
enum class CustomColumnType { Text, Number };

QString toName(CustomColumnType type);
std::optional<CustomColumnType> customColumnTypeFromName(const QString& name);

} // namespace ostrelo
