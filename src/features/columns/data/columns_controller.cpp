#include "features/columns/data/columns_controller.h"

#include "core/data/ids.h"
#include "core/reactive/error_info.h"

namespace ostrelo {

namespace {
void requireLabel(const QString& label) {
    if (label.isEmpty())
        throw Failure(QStringLiteral("a column needs a name"));
}
} // namespace

ColumnsController::ColumnsController(std::shared_ptr<CustomColumnsRepository> repository)
    : m_repository(std::move(repository)) {}

// These return run()'s task without being coroutines (see the README's coroutine rules).
QCoro::Task<bool> ColumnsController::add(QString label, CustomColumnType type) {
    return run([repository = m_repository, label = label.trimmed(), type]() -> QCoro::Task<void> {
        requireLabel(label);
        const QList<CustomColumn> columns = co_await repository->fetchColumns();
        const CustomColumn column{newId(), label, type, int(columns.size())};
        co_await repository->save(column);
    });
}

QCoro::Task<bool> ColumnsController::save(CustomColumn column) {
    column.label = column.label.trimmed();
    return run([repository = m_repository, column]() -> QCoro::Task<void> {
        requireLabel(column.label);
        co_await repository->save(column);
    });
}

QCoro::Task<bool> ColumnsController::remove(QString columnId) {
    return run([repository = m_repository, columnId]() -> QCoro::Task<void> {
        co_await repository->remove(columnId);
    });
}

QCoro::Task<bool> ColumnsController::move(CustomColumn column, int delta) {
    return run([repository = m_repository, id = column.id, delta]() -> QCoro::Task<void> {
        const QList<CustomColumn> columns = co_await repository->fetchColumns();
        const auto moved = movedColumn(columns, id, delta);
        if (!moved)
            co_return;
        const QList<CustomColumn> renumbered = *moved;
        co_await repository->saveAll(renumbered);
    });
}

} // namespace ostrelo
