#pragma once

#include "core/reactive/controller.h"
#include "features/receipts/data/receipts_repository.h"

#include <functional>
#include <memory>
#include <optional>

namespace ostrelo {

// The receipt writes of the screens. Failures end in the controller's state and an empty or
// false result; nothing is thrown to a screen.
class ReceiptsController : public Controller {
    Q_OBJECT
public:
    // `authorName` gives the name of the identity in whose name receipts are written; read
    // once per save.
    ReceiptsController(std::shared_ptr<ReceiptsRepository> repository,
                       std::function<QString()> authorName);

    // Stores the receipt, a receipt without author under the current name (trimmed, when
    // there is one); gives the stored receipt, or nothing when storing failed.
    QCoro::Task<std::optional<Receipt>> save(Receipt receipt);
    // True when the receipt, its photos and their files are gone.
    QCoro::Task<bool> remove(QString id);

private:
    std::shared_ptr<ReceiptsRepository> m_repository;
    std::function<QString()> m_authorName;
};

} // namespace ostrelo
