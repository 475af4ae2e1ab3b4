#pragma once

#include "core/reactive/stream.h"
#include "features/columns/domain/custom_column.h"

#include <qcoro/qcorotask.h>

namespace ostrelo {

class CustomColumnsRepository {
public:
    virtual ~CustomColumnsRepository() = default;

    // All columns in display order (by position).
    virtual Stream<QList<CustomColumn>> watchColumns() = 0;
    virtual QCoro::Task<QList<CustomColumn>> fetchColumns() = 0;
    virtual QCoro::Task<void> save(CustomColumn column) = 0;
    // Stores every column, in order, as one request.
    virtual QCoro::Task<void> saveAll(QList<CustomColumn> columns) = 0;
    // Entries keep their values under the column's id; they are no longer shown.
    virtual QCoro::Task<void> remove(QString id) = 0;
    virtual void dispose() = 0;
};

} // namespace ostrelo
