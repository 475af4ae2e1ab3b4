#pragma once

#include "core/widgets/value_list_model.h"
#include "core/widgets/view_model.h"
#include "features/columns/data/columns_controller.h"
#include "features/columns/domain/custom_column.h"

#include <QtQml/qqmlregistration.h>
#include <memory>

namespace ostrelo {

// The column dialog, the delete confirmation and the column rows: the columns in display
// order and the column actions. Each finished action is answered with its signal.
class ColumnsViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    // The columns in display order (rows with id, label, type, sortIndex).
    Q_PROPERTY(ValueListModel* columns READ columns CONSTANT)
public:
    explicit ColumnsViewModel(QObject* parent = nullptr)
        : ViewModel(parent)
        , m_columnList(new ValueList<CustomColumn>(this)) {}
    void attach(Registry& registry) override;

    bool busy() const { return m_controller && m_controller->isBusy(); }
    ValueListModel* columns() const { return m_columnList; }

    // Whether the dialog may save a column with this label (not blank).
    Q_INVOKABLE static bool canSave(const QString& label) { return !label.trimmed().isEmpty(); }
    // Adds a column (no id) or changes the column with that id; answers with submitted().
    // Returns false, and does nothing, while the label is blank or an action runs.
    Q_INVOKABLE bool submit(const QString& columnId, const QString& label, const QString& typeName);
    // Answers with removed().
    Q_INVOKABLE void remove(const QString& columnId);
    // One place up (-1) or down (+1).
    Q_INVOKABLE void move(const QString& columnId, int delta);

signals:
    void busyChanged();
    void submitted(bool succeeded);
    void removed(bool succeeded);

private:
    std::optional<CustomColumn> column(const QString& id) const;
    QCoro::Task<void> finishSubmit(QCoro::Task<bool> action);
    QCoro::Task<void> finishRemove(QCoro::Task<bool> action);

    SourceHandle<AsyncValue<QList<CustomColumn>>> m_columns;
    ControllerHandle<ColumnsController> m_controller;
    ValueList<CustomColumn>* m_columnList;
};

} // namespace ostrelo
