/*
 * Holds the customers in one table and hands them out sorted. Writes go into the table by id, and
 * `watchAll` maps each list the table emits to a freshly sorted one, so the sorting lives in the
 * stream and not in the stored rows. A save therefore never has to care about position.
 */
#include "features/customers/data/local_customers_repository.h"

#include "features/customers/data/customer_rows.h"

#include <algorithm>

namespace ostrelo {

LocalCustomersRepository::LocalCustomersRepository(const LocalData& data)
    : m_table(data.seed(demoCustomers()), data.store, customerRecords()) {}

LocalCustomersRepository::LocalCustomersRepository(QList<Customer> initial)
    : m_table(std::move(initial)) {}

Stream<QList<Customer>> LocalCustomersRepository::watchAll() {
    return m_table.watch().map([](QList<Customer> customers) {
        // Each customer travels with its lower-cased name, so the key is computed once rather than
        // in every comparison.
        QList<std::pair<QString, Customer>> keyed;
        keyed.reserve(customers.size());
        for (Customer& customer : customers)
            keyed.append({customer.displayName().toLower(), std::move(customer)});
        // Code-unit order of the lower-cased display names; equal names keep their order.
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
            // Plain code units, not a locale's alphabet: "özil" comes after "zimmer", because ö is
            // U+00F6 and z is U+007A.
            return QString::compare(a.first, b.first, Qt::CaseSensitive) < 0;
        });
        QList<Customer> sorted;
        sorted.reserve(keyed.size());
        for (auto& [key, customer] : keyed)
            sorted.append(std::move(customer));
        return sorted;
    });
}

QCoro::Task<Customer> LocalCustomersRepository::save(Customer customer) {
    m_table.upsert([id = customer.id](const Customer& row) { return row.id == id; }, customer);
    co_return customer;
}

QCoro::Task<void> LocalCustomersRepository::remove(QString id) {
    m_table.remove([&id](const Customer& row) { return row.id == id; });
    co_return;
}

void LocalCustomersRepository::dispose() {
    m_table.dispose();
}

} // namespace ostrelo
