#pragma once

#include "core/reactive/controller.h"
#include "features/columns/data/custom_columns_repository.h"
#include "features/columns/domain/custom_column.h"

#include <memory>

namespace ostrelo {

// The column actions of the site log and the administration: add, change, delete, reorder.
class ColumnsController : public Controller {
    Q_OBJECT
public:
    explicit ColumnsController(std::shared_ptr<CustomColumnsRepository> repository);

    // A new last column with the trimmed label; a blank label fails and stores nothing.
    QCoro::Task<bool> add(QString label, CustomColumnType type);
    // Stores the column (label trimmed); a blank label fails and stores nothing.
    QCoro::Task<bool> save(CustomColumn column);
    QCoro::Task<bool> remove(QString columnId);
    // Moves the column one place up (-1) or down (+1) and stores every position in one
    // request; at either end (or for a column that is gone) nothing happens.
    QCoro::Task<bool> move(CustomColumn column, int delta);

private:
    std::shared_ptr<CustomColumnsRepository> m_repository;
};

} // namespace ostrelo
