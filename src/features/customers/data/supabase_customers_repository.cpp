/*
 * Reads and writes customers through the REST interface of a shared Supabase client. `watchAll`
 * hands `watchQuery` the realtime connection, a fetch that reads the whole table, and the table's
 * name. Writes only send their request; they do not touch a list held here, because the class
 * keeps none.
 */
#include "features/customers/data/supabase_customers_repository.h"

#include "core/data/service/watch_query.h"
#include "features/customers/data/customer_rows.h"

namespace ostrelo {

namespace {
const QString kTable = QStringLiteral("customers");
}

SupabaseCustomersRepository::SupabaseCustomersRepository(std::shared_ptr<SupabaseClient> client)
    : m_client(std::move(client)) {}

Stream<QList<Customer>> SupabaseCustomersRepository::watchAll() {
    // The fetch captures this handle by value and not `this`, so it does not refer to the
    // repository.
    auto rest = m_client->rest();
    return watchQuery<QList<Customer>>(
        m_client->realtime(),
        [rest]() -> QCoro::Task<QList<Customer>> {
            // Ordering by id as well settles the order of customers with equal names.
            QCoro::Task<QJsonArray> selecting =
                rest->selectAll(kTable, RestQuery()
                                            .select(QStringLiteral("*"))
                                            .order(QStringLiteral("display_name"))
                                            .order(QStringLiteral("id"), true, std::nullopt));
            const QJsonArray rows = co_await selecting;
            QList<Customer> customers;
            customers.reserve(rows.size());
            for (const QJsonValue& row : rows)
                customers.append(customerFromRow(row.toObject()));
            co_return customers;
        },
        {kTable});
}

QCoro::Task<Customer> SupabaseCustomersRepository::save(Customer customer) {
    QCoro::Task<QJsonArray> upserting = m_client->rest()->insert(
        kTable, QJsonArray{customerToRow(customer)}, WriteOptions::upserting());
    co_await upserting;
    co_return customer;
}

QCoro::Task<void> SupabaseCustomersRepository::remove(QString id) {
    // The filter confines the deletion to the one id; the resulting array is not inspected.
    QCoro::Task<QJsonArray> deleting =
        m_client->rest()->remove(kTable, RestQuery().eq(QStringLiteral("id"), id));
    co_await deleting;
}

} // namespace ostrelo
