#pragma once

#include "features/employees/presentation/employee_card.h"

#include <QAbstractListModel>

namespace ostrelo {

// The employee cards for a list view: one role per card property (by its name). A new list
// with the same ids in the same order only updates the rows that changed, so a card keeps
// its place and focus; any other change resets the list.
class EmployeeCardModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const QList<EmployeeCard>& rows() const { return m_rows; }
    void setRows(QList<EmployeeCard> rows);

private:
    QList<EmployeeCard> m_rows;
};

} // namespace ostrelo
