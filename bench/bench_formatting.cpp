// The formatting helpers run for every row of every list and report: measure them per call.
#include "core/l10n/texts.h"
#include "core/utils/formatting.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

using namespace ostrelo;

namespace {

// The benchmark argument is an index into this array, so /2 runs "sq"; DenseRange(0, 2) below has
// to match its length.
const char* languages[] = {"de", "en", "sq"};

void BM_ShortDate(benchmark::State& state) {
    const QString language = QString::fromLatin1(languages[state.range(0)]);
    QDate date(2027, 1, 1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(formatShortDateFor(language, date));
        // A new day for each call, so the input is never the same date twice in a run.
        date = date.addDays(1);
    }
}
void BM_MonthYear(benchmark::State& state) {
    const QString language = QString::fromLatin1(languages[state.range(0)]);
    // The counter wraps into the months 1 to 12: 0 gives 1, 11 gives 12 and 12 gives 1 again.
    int month = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(monthYearLabelFor(language, 2027, month++ % 12 + 1));
}
void BM_Price(benchmark::State& state) {
    const QString language = QString::fromLatin1(languages[state.range(0)]);
    double amount = 0.01;
    for (auto _ : state) {
        benchmark::DoNotOptimize(formatPriceFor(language, amount));
        // Grows from 0.01 over 13.38 and 26.75, so longer runs also reach amounts with more
        // digits.
        amount += 13.37;
    }
}
void BM_ParsePrice(benchmark::State& state) {
    const QString text = QStringLiteral("12 345,67");
    for (auto _ : state)
        benchmark::DoNotOptimize(parsePrice(text));
}
void BM_HoursMinutes(benchmark::State& state) {
    // Made before the loop, so only the formatting is timed.
    const Texts texts = Texts::forLanguage(QString::fromLatin1(languages[state.range(0)]));
    // Runs through 0 to 5999, up to 99 hours 59 minutes.
    int minutes = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(formatHoursMinutes(minutes++ % 6000, texts));
}
void BM_ClockTime(benchmark::State& state) {
    // Stays within one day: 1439 is 23:59, then 0 follows.
    int minutes = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(asClockTime(minutes++ % 1440));
}

BENCHMARK(BM_ShortDate)->DenseRange(0, 2);
BENCHMARK(BM_MonthYear)->DenseRange(0, 2);
BENCHMARK(BM_Price)->DenseRange(0, 2);
BENCHMARK(BM_ParsePrice);
BENCHMARK(BM_HoursMinutes)->DenseRange(0, 2);
BENCHMARK(BM_ClockTime);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Loaded before the benchmarks run, so loading does not count in their times.
    loadFormattingData();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
