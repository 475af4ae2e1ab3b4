/*
 * Serves employee cards to Qt views by reflection: a role is a property's position in the
 * EmployeeCard meta-object added to Qt::UserRole, so roleNames and data must keep the same
 * numbering. setRows swaps in new cards and chooses between a model reset and change signals for
 * single rows.
 */
#include "features/employees/presentation/employee_card_model.h"

#include <QMetaProperty>

namespace ostrelo {

int EmployeeCardModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant EmployeeCardModel::data(const QModelIndex& index, int role) const {
    const int property = role - Qt::UserRole;
    const QMetaObject& meta = EmployeeCard::staticMetaObject;
    if (!index.isValid() || index.row() >= m_rows.size() || property < 0 ||
        property >= meta.propertyCount())
        return {};
    return meta.property(property).readOnGadget(&m_rows.at(index.row()));
}

QHash<int, QByteArray> EmployeeCardModel::roleNames() const {
    QHash<int, QByteArray> names;
    const QMetaObject& meta = EmployeeCard::staticMetaObject;
    for (int i = 0; i < meta.propertyCount(); ++i)
        names.insert(Qt::UserRole + i, meta.property(i).name());
    return names;
}

void EmployeeCardModel::setRows(QList<EmployeeCard> rows) {
    // The size test has to come first: std::equal walks m_rows for as many items as rows has and
    // would run past a shorter list.
    const bool sameKeys =
        rows.size() == m_rows.size() &&
        std::equal(rows.cbegin(), rows.cend(), m_rows.cbegin(),
                   [](const EmployeeCard& a, const EmployeeCard& b) { return a.id == b.id; });
    if (!sameKeys) {
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
        return;
    }
    for (int i = 0; i < rows.size(); ++i) {
        if (rows.at(i) == m_rows.at(i))
            continue;
        m_rows[i] = rows.at(i);
        // Without a role list the signal covers every role of the row.
        emit dataChanged(index(i), index(i));
    }
}

} // namespace ostrelo
