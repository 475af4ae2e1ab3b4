#pragma once

#include "core/data/in_memory_table.h"
#include "core/data/store/local_data.h"
#include "core/utils/clock.h"
#include "features/measures/data/measures_repository.h"

namespace ostrelo {

// Measure sheets in memory (and in the local store when there is one), starting with the demo
// sheet of the clock's month. Photos stay in the record with their bytes.
class LocalMeasuresRepository final : public MeasuresRepository {
public:
    explicit LocalMeasuresRepository(const Clock& clock, const LocalData& data = {});

    // In the order they were first saved.
    Stream<QList<MeasureSheet>> watchAll() override;
    // By name ignoring case, ascending.
    Stream<QList<MeasureSheet>> watchSheetsForMonth(int year, int month) override;
    // One write of the store for the sheet with everything on it.
    QCoro::Task<MeasureSheet> save(MeasureSheet sheet) override;
    QCoro::Task<void> remove(QString id) override;
    void dispose() override;

private:
    InMemoryTable<MeasureSheet> m_table;
};

} // namespace ostrelo
