#pragma once

#include "core/data/store/stored_record.h"
#include "features/invoices/domain/material_item.h"

#include <QJsonObject>

namespace ostrelo {

// The service's `materials` rows: `id`, `name` (empty when null), `unit` ("Stk" when null)
// and `unit_price` (a number or a decimal text; 0 otherwise). Written without the id, which
// the service makes.
MaterialItem materialFromRow(const QJsonObject& row);
QJsonObject materialToRow(const MaterialItem& material);

// Materials as the local store keeps them: the row with its id.
RecordCodec<MaterialItem> materialRecords();

} // namespace ostrelo
