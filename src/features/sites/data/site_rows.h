#pragma once

#include "features/sites/domain/site.h"

#include <QJsonObject>
#include <optional>

namespace ostrelo {

// A site as a row of the `sites` table. `createdBy` is the signed-in account (null without
// one); it is written, never read.
QJsonObject siteToRow(const Site& site, const std::optional<QString>& createdBy);
// Fails when a required column is missing or of another type.
Site siteFromRow(const QJsonObject& row);

} // namespace ostrelo
