#pragma once

#include "features/columns/domain/custom_column_type.h"

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

namespace ostrelo {

// A column the company adds to its site log; every entry may hold one text value for it.
struct CustomColumn {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(QString type READ typeName CONSTANT)
    Q_PROPERTY(int sortIndex MEMBER sortIndex CONSTANT)

public:
    QString id;
    QString label;
    CustomColumnType type = CustomColumnType::Text;
    int sortIndex = 0; // the position, from 0

    QString typeName() const { return toName(type); }

    CustomColumn copyWith(QString newLabel, CustomColumnType newType, int newSortIndex) const {
        return CustomColumn{id, std::move(newLabel), newType, newSortIndex};
    }

    // Columns are the same column when their ids are equal.
    friend bool operator==(const CustomColumn& a, const CustomColumn& b) { return a.id == b.id; }
};

// The columns in display order: by position, equal positions in their given order.
QList<CustomColumn> sortedByPosition(QList<CustomColumn> columns);

// The columns (in display order) after moving the one with `columnId` by `delta` places,
// each numbered by its new position from 0; nothing when that column is missing or the
// target lies outside the list.
std::optional<QList<CustomColumn>> movedColumn(const QList<CustomColumn>& columns,
                                               const QString& columnId, int delta);

} // namespace ostrelo

Q_DECLARE_METATYPE(ostrelo::CustomColumn)
