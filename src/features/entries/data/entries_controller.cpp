#include "features/entries/data/entries_controller.h"

namespace ostrelo {

EntriesController::EntriesController(std::shared_ptr<EntriesRepository> repository,
                                     std::shared_ptr<SitesRepository> sites,
                                     std::function<QString()> authorName)
    : m_repository(std::move(repository))
    , m_sites(std::move(sites))
    , m_authorName(std::move(authorName)) {}

QString EntriesController::authorFor(const QString& identityName, const QString& userFullName) {
    const QString identity = identityName.trimmed();
    return identity.isEmpty() ? userFullName : identity;
}

QCoro::Task<bool> EntriesController::remove(QString entryId) {
    return runOn(m_repository, &EntriesRepository::remove, entryId);
}

QCoro::Task<bool> EntriesController::removeSite(QString siteId) {
    // The entries go first: a site is never deleted while entries still point to it.
    return run([entries = m_repository, sites = m_sites, siteId]() -> QCoro::Task<void> {
        QCoro::Task<void> clearing = entries->deleteForSite(siteId);
        co_await std::move(clearing);
        QCoro::Task<void> removing = sites->remove(siteId);
        co_await std::move(removing);
    });
}

QCoro::Task<std::optional<WorkEntry>> EntriesController::duplicate(WorkEntry entry, QDate day) {
    auto stored = std::make_shared<std::optional<WorkEntry>>();
    std::function<QCoro::Task<void>()> action = [repository = m_repository,
                                                 authorName = m_authorName, entry, day,
                                                 stored]() -> QCoro::Task<void> {
        const WorkEntry copy = entry.duplicateFor(day, authorName ? authorName() : QString());
        QCoro::Task<WorkEntry> saving = repository->save(copy, false);
        *stored = co_await std::move(saving);
    };
    // Awaited through a named task: g++ 12 may destroy a temporary built inside the
    // co_await expression twice. Only locals are used once it has finished, since the
    // controller may be gone by then.
    QCoro::Task<bool> running = run(std::move(action));
    const bool succeeded = co_await std::move(running);
    co_return succeeded ? *stored : std::nullopt;
}

} // namespace ostrelo
