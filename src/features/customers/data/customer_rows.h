#pragma once

#include "core/data/store/stored_record.h"
#include "features/customers/domain/customer.h"

#include <QJsonObject>

namespace ostrelo {

// The wire form of the service's `customers` rows: the 16 keys, texts trimmed on writing;
// missing or null texts read as empty. The service's own `display_name` is never written.
Customer customerFromRow(const QJsonObject& row);
QJsonObject customerToRow(const Customer& customer);

// Customers as the local store keeps them: the same keys, but every text exactly as typed
// (the local backend keeps texts as typed, also across restarts).
RecordCodec<Customer> customerRecords();

} // namespace ostrelo
