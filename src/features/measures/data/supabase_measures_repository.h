#pragma once

#include "core/data/service/supabase_client.h"
#include "core/utils/clock.h"
#include "features/measures/data/measures_repository.h"

namespace ostrelo {

// Measure sheets in the hosted service's `measure_sheets`, `measure_items`, `measure_photos`
// and `measure_lines` tables, their photos in the bucket `measure-photos`. A sheet is saved
// with its items in one transaction of the service (the procedure `save_measure_sheet`),
// then its photos, then each photo's lines; every list is read whole with one embedded select
// and one signing request for all its photos.
class SupabaseMeasuresRepository final : public MeasuresRepository {
public:
    static const QString kPhotoBucket;

    SupabaseMeasuresRepository(std::shared_ptr<SupabaseClient> client,
                               std::shared_ptr<const Clock> clock);

    // By name, descending (nulls last).
    Stream<QList<MeasureSheet>> watchAll() override;
    Stream<QList<MeasureSheet>> watchSheetsForMonth(int year, int month) override;
    QCoro::Task<MeasureSheet> save(MeasureSheet sheet) override;
    QCoro::Task<void> remove(QString id) override;
    void dispose() override {}

private:
    Stream<QList<MeasureSheet>> watch(std::optional<std::pair<int, int>> month);

    std::shared_ptr<SupabaseClient> m_client;
    std::shared_ptr<const Clock> m_clock;
};

} // namespace ostrelo
