/*
 * Passes customer writes to the repository through the base controller, which reports them as
 * succeeded or failed.
 */
#include "features/customers/data/customers_controller.h"

namespace ostrelo {

CustomersController::CustomersController(std::shared_ptr<CustomersRepository> repository)
    : m_repository(std::move(repository)) {}

QCoro::Task<std::optional<Customer>> CustomersController::save(Customer customer) {
    // run tells only whether the write succeeded, so the saved customer comes back through this
    // slot, shared with the lambda.
    auto saved = std::make_shared<std::optional<Customer>>();
    QCoro::Task<bool> task =
        run([repository = m_repository, customer, saved]() -> QCoro::Task<void> {
            QCoro::Task<Customer> write = repository->save(customer);
            *saved = co_await std::move(write);
        });
    const bool ok = co_await std::move(task);
    co_return ok ? *saved : std::nullopt;
}

QCoro::Task<bool> CustomersController::remove(QString id) {
    return runOn(m_repository, &CustomersRepository::remove, id);
}

} // namespace ostrelo
