#pragma once

#include "core/reactive/stream.h"
#include "features/customers/domain/customer.h"

#include <qcoro/qcorotask.h>

namespace ostrelo {

// The company's customers.
class CustomersRepository {
public:
    virtual ~CustomersRepository() = default;

    // Every customer, at once and again after every change.
    virtual Stream<QList<Customer>> watchAll() = 0;
    // Inserts or replaces the customer with the same id; completes with the customer as given.
    virtual QCoro::Task<Customer> save(Customer customer) = 0;
    // No failure when there is no such customer.
    virtual QCoro::Task<void> remove(QString id) = 0;
    virtual void dispose() = 0;
};

} // namespace ostrelo
