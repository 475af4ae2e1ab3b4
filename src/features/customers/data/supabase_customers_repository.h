#pragma once

#include "core/data/service/supabase_client.h"
#include "features/customers/data/customers_repository.h"

namespace ostrelo {

// Customers in the hosted service's `customers` table. The service attaches each row to the
// signed-in user's company and keeps its `display_name`, by which lists come (descending).
class SupabaseCustomersRepository final : public CustomersRepository {
public:
    explicit SupabaseCustomersRepository(std::shared_ptr<SupabaseClient> client);

    Stream<QList<Customer>> watchAll() override;
    // Sends every text trimmed; completes with the customer as given, without reading it back.
    QCoro::Task<Customer> save(Customer customer) override;
    QCoro::Task<void> remove(QString id) override;
    void dispose() override {}

private:
    std::shared_ptr<SupabaseClient> m_client;
};

} // namespace ostrelo
