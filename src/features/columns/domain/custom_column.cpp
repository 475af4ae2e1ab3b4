/*
 * Orders columns and works out a move without touching the caller's list.
 */
#include "features/columns/domain/custom_column.h"

#include <algorithm>

namespace ostrelo {

QList<CustomColumn> sortedByPosition(QList<CustomColumn> columns) {
    std::stable_sort(
        columns.begin(), columns.end(),
        [](const CustomColumn& a, const CustomColumn& b) { return a.sortIndex < b.sortIndex; });
    return columns;
}

std::optional<QList<CustomColumn>> movedColumn(const QList<CustomColumn>& columns,
                                               const QString& columnId, int delta) {
    const auto it = std::find_if(columns.cbegin(), columns.cend(),
                                 [&](const CustomColumn& c) { return c.id == columnId; });
    if (it == columns.cend())
        return std::nullopt;
    const qsizetype from = it - columns.cbegin();
    // With a, b, c, moving c by -1 goes from 2 to 1 and gives a, c, b.
    const qsizetype to = from + delta;
    if (to < 0 || to >= columns.size())
        return std::nullopt;
    QList<CustomColumn> moved = columns;
    moved.move(from, to);
    // Every column is renumbered, not just the two that swapped, which also closes gaps and
    // removes equal positions.
    for (qsizetype i = 0; i < moved.size(); ++i)
        moved[i].sortIndex = int(i);
    return moved;
}

} // namespace ostrelo
