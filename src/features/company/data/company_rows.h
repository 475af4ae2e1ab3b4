#pragma once

#include "features/company/domain/company.h"

#include <QJsonObject>

namespace ostrelo {

// The profile columns of a `companies` row (texts trimmed); logo and notification columns
// are written on their own.
QJsonObject companyProfileRow(const Company& company);
// A company from its row, without the logo bytes (they live in storage).
Company companyFromRow(const QJsonObject& row);

} // namespace ostrelo
