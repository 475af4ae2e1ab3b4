#pragma once

#include "core/data/in_memory_table.h"
#include "core/data/store/local_data.h"
#include "features/customers/data/customers_repository.h"

namespace ostrelo {

// Customers in memory, starting with the demo customers. Lists come sorted by display name
// compared lower-cased; texts are kept exactly as given.
class LocalCustomersRepository final : public CustomersRepository {
public:
    // The demo customers, or none; kept in the local store when there is one.
    explicit LocalCustomersRepository(const LocalData& data = {});
    explicit LocalCustomersRepository(QList<Customer> initial);

    Stream<QList<Customer>> watchAll() override;
    QCoro::Task<Customer> save(Customer customer) override;
    QCoro::Task<void> remove(QString id) override;
    void dispose() override;

private:
    InMemoryTable<Customer> m_table;
};

} // namespace ostrelo
