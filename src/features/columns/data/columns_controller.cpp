/*
 * Runs the column actions as tasks that yield true or false. Each action hands its work to run()
 * or runOn() with copies of what it needs, and reaches storage through the shared repository.
 * Adding and moving fetch the current columns first, because the positions they store depend on
 * them.
 */
#include "features/columns/data/columns_controller.h"

#include "core/data/ids.h"
#include "core/reactive/error_info.h"

namespace ostrelo {

namespace {
// Expects a trimmed label, so one made of spaces is already empty here. It is called inside the
// action, which makes the exception part of that action's outcome.
void requireLabel(const QString& label) {
    if (label.isEmpty())
        throw Failure(QStringLiteral("a column needs a name"));
}
} // namespace

ColumnsController::ColumnsController(std::shared_ptr<CustomColumnsRepository> repository)
    : m_repository(std::move(repository)) {}

// These return run()'s task without being coroutines (see the README's coroutine rules);
// the steps of an action await named tasks.
QCoro::Task<bool> ColumnsController::add(QString label, CustomColumnType type) {
    return run([repository = m_repository, label = label.trimmed(), type]() -> QCoro::Task<void> {
        requireLabel(label);
        QCoro::Task<QList<CustomColumn>> fetching = repository->fetchColumns();
        const QList<CustomColumn> columns = co_await std::move(fetching);
        // Positions count from 0, so the number of columns is the next one: with three columns at
        // 0 to 2, the new one gets 3.
        const CustomColumn column{newId(), label, type, int(columns.size())};
        QCoro::Task<void> saving = repository->save(column);
        co_await std::move(saving);
    });
}

QCoro::Task<bool> ColumnsController::save(CustomColumn column) {
    column.label = column.label.trimmed();
    return run([repository = m_repository, column]() -> QCoro::Task<void> {
        requireLabel(column.label);
        QCoro::Task<void> saving = repository->save(column);
        co_await std::move(saving);
    });
}

QCoro::Task<bool> ColumnsController::remove(QString columnId) {
    return runOn(m_repository, &CustomColumnsRepository::remove, columnId);
}

// Only the id of the given column is used; its position comes from the freshly fetched list, not
// from the caller's copy.
QCoro::Task<bool> ColumnsController::move(CustomColumn column, int delta) {
    return run([repository = m_repository, id = column.id, delta]() -> QCoro::Task<void> {
        QCoro::Task<QList<CustomColumn>> fetching = repository->fetchColumns();
        const QList<CustomColumn> columns = co_await std::move(fetching);
        const auto moved = movedColumn(columns, id, delta);
        // No possible move ends the action normally, without a write.
        if (!moved)
            co_return;
        QCoro::Task<void> saving = repository->saveAll(*moved);
        co_await std::move(saving);
    });
}

} // namespace ostrelo
