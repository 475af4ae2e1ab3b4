#pragma once

#include "core/reactive/async_value.h"
#include "core/reactive/registry.h"
#include "features/customers/data/customers_controller.h"
#include "features/customers/data/customers_repository.h"
#include "features/customers/domain/customer.h"

#include <memory>
#include <optional>

namespace ostrelo {

extern const SourceDef<std::shared_ptr<CustomersRepository>> customersRepository;
// Every customer, in the repository's order.
extern const SourceDef<AsyncValue<QList<Customer>>> customers;
// The customer with that id from the latest list; nothing for an empty id, while the list
// loads, or when nobody has the id.
extern const SourceFamily<std::optional<Customer>, QString> customerById;
extern const SourceDef<std::shared_ptr<CustomersController>> customersController;

} // namespace ostrelo
