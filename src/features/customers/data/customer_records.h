#pragma once

#include "core/data/store/stored_record.h"
#include "features/customers/domain/customer.h"

namespace ostrelo {

// Customers as the local store keeps them: their rows.
RecordCodec<Customer> customerRecords();

} // namespace ostrelo
