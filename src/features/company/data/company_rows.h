#pragma once

#include "core/data/store/stored_record.h"
#include "features/company/domain/company.h"

#include <QJsonObject>

namespace ostrelo {

// The profile columns of a `companies` row (texts trimmed); logo and notification columns
// are written on their own.
QJsonObject companyProfileRow(const Company& company);
// A company from its row, without the logo bytes (they live in storage).
Company companyFromRow(const QJsonObject& row);

// The company as the local store keeps it: one record "company" with the profile row, the
// notification columns and the logo as a part named after its content.
RecordCodec<Company> companyRecords();

} // namespace ostrelo
