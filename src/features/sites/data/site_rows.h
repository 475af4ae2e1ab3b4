#pragma once

#include "core/data/store/stored_record.h"
#include "features/sites/domain/site.h"

#include <QJsonObject>
#include <optional>

namespace ostrelo {

// A site as a row of the `sites` table. `createdBy` is the signed-in account (null without
// one); it is written, never read.
QJsonObject siteToRow(const Site& site, const std::optional<QString>& createdBy);
// Fails when a required column is missing or of another type.
Site siteFromRow(const QJsonObject& row);

// Sites as the local store keeps them: their rows.
RecordCodec<Site> siteRecords();

} // namespace ostrelo
