/*
 * Maps column types to their stored names and back.
 */
#include "features/columns/domain/custom_column_type.h"

namespace ostrelo {

QString toName(CustomColumnType type) {
    return type == CustomColumnType::Number ? QStringLiteral("number") : QStringLiteral("text");
}

// Matches exactly, including case; an unknown name gives nothing, so the caller picks the
// fallback.
std::optional<CustomColumnType> customColumnTypeFromName(const QString& name) {
    if (name == QLatin1String("text"))
        return CustomColumnType::Text;
    if (name == QLatin1String("number"))
        return CustomColumnType::Number;
    return std::nullopt;
}

} // namespace ostrelo
