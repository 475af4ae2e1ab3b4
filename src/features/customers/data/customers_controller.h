#pragma once

#include "core/reactive/controller.h"
#include "features/customers/data/customers_repository.h"

#include <memory>
#include <optional>

namespace ostrelo {

// The customer writes of the screens. Failures end in the controller's state and a null or
// false result; nothing is thrown to a screen.
class CustomersController : public Controller {
    Q_OBJECT
public:
    explicit CustomersController(std::shared_ptr<CustomersRepository> repository);

    // The saved customer, or nothing when the write failed.
    QCoro::Task<std::optional<Customer>> save(Customer customer);
    // True when the customer was deleted.
    QCoro::Task<bool> remove(QString id);

private:
    std::shared_ptr<CustomersRepository> m_repository;
};

} // namespace ostrelo
