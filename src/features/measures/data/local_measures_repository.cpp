/*
 * Keeps the sheets in one table, which the constructor seeds with the demo sheet and sets up with
 * the codec from measureSheetRecords. Both watch methods derive from that table's stream, and save
 * and remove change the same table by matching on the sheet's id.
 */
#include "features/measures/data/local_measures_repository.h"

#include "features/measures/data/demo_measures.h"
#include "features/measures/data/measure_rows.h"

#include <algorithm>

namespace ostrelo {

LocalMeasuresRepository::LocalMeasuresRepository(const Clock& clock, const LocalData& data)
    : m_table(data.seed(demoMeasureSheets(clock.today())), data.store, measureSheetRecords()) {}

Stream<QList<MeasureSheet>> LocalMeasuresRepository::watchAll() {
    return m_table.watch();
}

Stream<QList<MeasureSheet>> LocalMeasuresRepository::watchSheetsForMonth(int year, int month) {
    return m_table.watch().map([year, month](const QList<MeasureSheet>& sheets) {
        QList<MeasureSheet> ofMonth;
        for (const MeasureSheet& sheet : sheets)
            if (sheet.year == year && sheet.month == month)
                ofMonth.append(sheet);
        // Stable, so names that differ only in case, such as "Nord" and "nord", keep their order
        // from the table.
        std::stable_sort(ofMonth.begin(), ofMonth.end(),
                         [](const MeasureSheet& a, const MeasureSheet& b) {
                             return a.name.toLower() < b.name.toLower();
                         });
        return ofMonth;
    });
}

QCoro::Task<MeasureSheet> LocalMeasuresRepository::save(MeasureSheet sheet) {
    // The predicate holds its own copy of the id, apart from the sheet passed beside it.
    m_table.upsert([id = sheet.id](const MeasureSheet& row) { return row.id == id; }, sheet);
    co_return sheet;
}

QCoro::Task<void> LocalMeasuresRepository::remove(QString id) {
    m_table.remove([&id](const MeasureSheet& row) { return row.id == id; });
    co_return;
}

void LocalMeasuresRepository::dispose() {
    m_table.dispose();
}

} // namespace ostrelo
