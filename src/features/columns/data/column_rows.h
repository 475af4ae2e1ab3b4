#pragma once

#include "core/data/store/stored_record.h"
#include "features/columns/domain/custom_column.h"

#include <QJsonObject>

namespace ostrelo {

// A custom column as a row of `custom_columns`: the label trimmed, the type by name.
QJsonObject columnToRow(const CustomColumn& column);
// An unknown type reads as text, a missing position as 0.
CustomColumn columnFromRow(const QJsonObject& row);

// Columns as the local store keeps them: their rows.
RecordCodec<CustomColumn> columnRecords();

} // namespace ostrelo
