/*
 * Pairs the customers' row writer and reader into one codec.
 */
#include "features/customers/data/customer_records.h"

namespace ostrelo {

RecordCodec<Customer> customerRecords() {
    return rowCodec<Customer>(QStringLiteral("customers"), customerToRow, customerFromRow);
}

} // namespace ostrelo
