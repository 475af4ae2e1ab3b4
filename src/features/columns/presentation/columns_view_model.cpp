/*
 * Feeds the watched columns into a list model and passes edits on to the columns controller.
 * attach() must come first, as it sets up both. Submitting, removing and moving are refused while
 * an action is running. Stored changes come back through the watched stream, not by editing the
 * list here, and the outcome of a submit or removal is sent as a signal.
 */
#include "features/columns/presentation/columns_view_model.h"

#include "features/columns/data/columns_sources.h"

#include <QPointer>

namespace ostrelo {

void ColumnsViewModel::attach(Registry& registry) {
    m_columns = registry.watch(customColumnsStream);
    const auto columnsChanged = [this] {
        m_columnList->setItems(m_columns.value().valueOrNone().value_or(QList<CustomColumn>{}));
    };
    m_columns.onChange(columnsChanged);
    m_controller = ControllerHandle<ColumnsController>(registry, columnsController);
    connect(m_controller.get(), &Controller::stateChanged, this, &ColumnsViewModel::busyChanged);
    // Run once by hand to fill the list with what is already loaded; without a value it is simply
    // empty.
    columnsChanged();
    emit busyChanged();
}

std::optional<CustomColumn> ColumnsViewModel::column(const QString& id) const {
    if (!m_columns.isValid())
        return std::nullopt;
    for (const CustomColumn& c : m_columns.value().valueOrNone().value_or(QList<CustomColumn>{}))
        if (c.id == id)
            return c;
    return std::nullopt;
}

// False means the request was refused and no signal follows. True means submitted() reports the
// outcome, either after the save or, for a missing column, before this returns. An empty id adds a
// new column.
bool ColumnsViewModel::submit(const QString& columnId, const QString& label,
                              const QString& typeName) {
    if (!m_controller || busy() || !canSave(label))
        return false;
    const CustomColumnType type =
        customColumnTypeFromName(typeName).value_or(CustomColumnType::Text);
    if (columnId.isEmpty()) {
        finishSubmit(m_controller->add(label, type));
        return true;
    }
    const auto current = column(columnId);
    if (!current) { // deleted meanwhile (elsewhere): nothing left to change
        emit submitted(false);
        return true;
    }
    // The position is taken from the current column, so editing label or type doesn't reorder the
    // list.
    finishSubmit(m_controller->save(current->copyWith(label, type, current->sortIndex)));
    return true;
}

void ColumnsViewModel::remove(const QString& columnId) {
    if (!m_controller || busy())
        return;
    finishRemove(m_controller->remove(columnId));
}

void ColumnsViewModel::move(const QString& columnId, int delta) {
    if (!m_controller || busy())
        return;
    const auto current = column(columnId);
    // The task isn't awaited and no signal tells its result.
    if (current)
        m_controller->move(*current, delta);
}

// Owns the task while it runs. The view model may be destroyed during the wait, so the signal is
// sent only if it still exists.
QCoro::Task<void> ColumnsViewModel::finishSubmit(QCoro::Task<bool> action) {
    QPointer<ColumnsViewModel> self(this);
    const bool succeeded = co_await std::move(action);
    if (self)
        emit self->submitted(succeeded);
}

QCoro::Task<void> ColumnsViewModel::finishRemove(QCoro::Task<bool> action) {
    QPointer<ColumnsViewModel> self(this);
    const bool succeeded = co_await std::move(action);
    if (self)
        emit self->removed(succeeded);
}

} // namespace ostrelo
