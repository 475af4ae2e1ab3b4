// Totals of the site log over 10,000 generated entries with two to five shifts each on 200
// sites: every entry's minutes and the minutes per site, as the month overview and the
// reports add them up. Beside it, in the same run, the yardstick: a bare loop over a
// std::vector of the same shifts as plain ints, summing into a vector per site.
#include "features/entries/domain/entry_totals.h"

#include <QHash>
#include <QRandomGenerator>
#include <benchmark/benchmark.h>
#include <vector>

using namespace ostrelo;

namespace {

constexpr int entryCount = 10'000;
constexpr int siteCount = 200;

QList<WorkEntry> generateEntries() {
    QRandomGenerator random(7);
    QList<WorkEntry> entries;
    entries.reserve(entryCount);
    const QDate start(2027, 1, 1);
    for (int i = 0; i < entryCount; ++i) {
        WorkEntry entry;
        entry.id = QStringLiteral("entry-%1").arg(i);
        entry.siteId = QStringLiteral("site-%1").arg(random.bounded(siteCount));
        entry.date = start.addDays(random.bounded(365));
        const int shifts = 2 + random.bounded(4);
        for (int s = 0; s < shifts; ++s) {
            const int begin = 5 * 60 + random.bounded(6 * 60);
            // Now and then a night shift that ends after midnight.
            const int end = random.bounded(20) == 0 ? random.bounded(6 * 60)
                                                    : begin + 4 * 60 + random.bounded(6 * 60);
            entry.shifts.append(WorkerShift{QStringLiteral("shift-%1-%2").arg(i).arg(s),
                                            QStringLiteral("Worker %1").arg(s), std::nullopt, begin,
                                            end, 15 * random.bounded(5), QString()});
        }
        entries.append(entry);
    }
    return entries;
}

const QList<WorkEntry>& entries() {
    static const QList<WorkEntry> generated = generateEntries();
    return generated;
}

// The same shifts as plain ints, with the site as an index.
struct PlainShift {
    int site, start, end, pause;
};

std::vector<PlainShift> plainShifts() {
    std::vector<PlainShift> shifts;
    for (const WorkEntry& entry : entries()) {
        const int site = entry.siteId.mid(5).toInt();
        for (const WorkerShift& s : entry.shifts)
            shifts.push_back({site, s.startMinutes, s.endMinutes, s.breakMinutes});
    }
    return shifts;
}

void BM_EntryAndSiteTotals(benchmark::State& state) {
    const QList<WorkEntry>& all = entries();
    for (auto _ : state) {
        const int total = totalMinutesOf(all);
        const QHash<QString, int> perSite = totalMinutesBySite(all);
        benchmark::DoNotOptimize(total);
        benchmark::DoNotOptimize(perSite);
    }
    state.SetItemsProcessed(state.iterations() * all.size());
}
BENCHMARK(BM_EntryAndSiteTotals)->Unit(benchmark::kMicrosecond);

void BM_Yardstick_PlainIntLoop(benchmark::State& state) {
    const std::vector<PlainShift> shifts = plainShifts();
    for (auto _ : state) {
        std::vector<int> perSite(siteCount, 0);
        int total = 0;
        for (const PlainShift& s : shifts) {
            const int span = s.end > s.start ? s.end - s.start : s.end + 1440 - s.start;
            const int minutes = span > s.pause ? span - s.pause : 0;
            perSite[size_t(s.site)] += minutes;
            total += minutes;
        }
        benchmark::DoNotOptimize(total);
        benchmark::DoNotOptimize(perSite.data());
    }
    state.SetItemsProcessed(state.iterations() * entryCount);
}
BENCHMARK(BM_Yardstick_PlainIntLoop)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
