/*
 * Carries receipt writes to the repository and turns their outcome into plain values. Saving fills
 * in a missing author first, then passes the repository call to `run`, whose bool decides between
 * the stored receipt and nothing. Removing goes through `runOn` in one step.
 */
#include "features/receipts/data/receipts_controller.h"

namespace ostrelo {

ReceiptsController::ReceiptsController(std::shared_ptr<ReceiptsRepository> repository,
                                       std::function<QString()> authorName)
    : m_repository(std::move(repository))
    , m_authorName(std::move(authorName)) {}

QCoro::Task<std::optional<Receipt>> ReceiptsController::save(Receipt receipt) {
    const QString author = m_authorName ? m_authorName().trimmed() : QString();
    if (receipt.createdByName.isEmpty() && !author.isEmpty())
        receipt = receipt.withAuthor(author);
    auto stored = std::make_shared<std::optional<Receipt>>();
    // The captures live in this function object, not in the coroutine's frame, so it must outlive
    // the coroutine it starts. `stored` is shared to carry the receipt out, as `run` gives back
    // only a bool.
    std::function<QCoro::Task<void>()> action = [repository = m_repository, receipt,
                                                 stored]() -> QCoro::Task<void> {
        QCoro::Task<Receipt> saving = repository->save(receipt);
        *stored = co_await std::move(saving);
    };
    QCoro::Task<bool> running = run(std::move(action));
    const bool succeeded = co_await std::move(running);
    if (!succeeded)
        co_return std::nullopt;
    co_return *stored;
}

QCoro::Task<bool> ReceiptsController::remove(QString id) {
    return runOn(m_repository, &ReceiptsRepository::remove, id);
}

} // namespace ostrelo
