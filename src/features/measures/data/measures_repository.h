#pragma once

#include "core/reactive/stream.h"
#include "features/measures/domain/measure_sheet.h"

#include <qcoro/qcorotask.h>

namespace ostrelo {

// The company's measure sheets with their surfaces, photos and measuring lines.
class MeasuresRepository {
public:
    virtual ~MeasuresRepository() = default;

    // Every sheet, at once and again after every change.
    virtual Stream<QList<MeasureSheet>> watchAll() = 0;
    // The sheets of that month (their `year` and `month`).
    virtual Stream<QList<MeasureSheet>> watchSheetsForMonth(int year, int month) = 0;
    // Creates or replaces the sheet with its items, photos and lines; completes with the
    // stored sheet (its photos carrying their storage paths).
    virtual QCoro::Task<MeasureSheet> save(MeasureSheet sheet) = 0;
    // Removes the sheet with its items, photos, lines and stored photo files; no failure
    // when there is no such sheet.
    virtual QCoro::Task<void> remove(QString id) = 0;
    virtual void dispose() = 0;
};

} // namespace ostrelo
