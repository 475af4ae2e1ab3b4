/*
 * Translates custom columns to and from their JSON rows, and bundles both directions into the
 * codec used by the local store. The hosted repository uses the same two functions, so a changed
 * key affects both backends.
 */
#include "features/columns/data/column_rows.h"

#include "core/data/row_reading.h"

namespace ostrelo {

QJsonObject columnToRow(const CustomColumn& column) {
    return QJsonObject{
        {QStringLiteral("id"), column.id},
        {QStringLiteral("label"), column.label.trimmed()},
        {QStringLiteral("type"), toName(column.type)},
        {QStringLiteral("sort_index"), column.sortIndex},
    };
}

CustomColumn columnFromRow(const QJsonObject& data) {
    // The id is read as required, unlike the other fields, because columns are matched by it.
    return CustomColumn{
        row::requiredText(data, QLatin1StringView("id"), "custom_columns"),
        row::text(data, QLatin1StringView("label")),
        customColumnTypeFromName(row::text(data, QLatin1StringView("type")))
            .value_or(CustomColumnType::Text),
        row::integer(data, QLatin1StringView("sort_index"), 0),
    };
}

RecordCodec<CustomColumn> columnRecords() {
    return rowCodec<CustomColumn>(QStringLiteral("custom_columns"), columnToRow, columnFromRow);
}

} // namespace ostrelo
