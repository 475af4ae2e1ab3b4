// The remote site log's two hot paths.
//
// 1. Reading a fetch: 2,000 entries with three shifts and two photos each, as the service's
//    embedded select answers them, from the bytes of the answer to WorkEntry values: checked
//    and counted as the service client pages them, read straight from the bytes, then the
//    signed links looked up per photo. Beside it, in the same run, the yardstick: parsing the
//    same bytes with QJsonDocument alone (target: within 1.5× of it).
// 2. A burst of 100 writes while a live list is open: the list must fetch exactly once after
//    the burst (the counter "fetches" reports it). Beside it: 100 restarts of a bare QTimer,
//    which is what the debounce costs at the least.
#include "core/data/service/service_client.h"
#include "core/data/service/watch_query.h"
#include "features/entries/data/entry_rows.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QJsonDocument>
#include <benchmark/benchmark.h>

using namespace ostrelo;

namespace {

constexpr int entryCount = 2000;

QByteArray fetchAnswer() {
    QJsonArray rows;
    for (int i = 0; i < entryCount; ++i) {
        const QString id = QStringLiteral("entry-%1").arg(i);
        QJsonArray shifts;
        for (int s = 0; s < 3; ++s)
            shifts.append(QJsonObject{{"id", QStringLiteral("%1-s%2").arg(id).arg(s)},
                                      {"employee_id", QJsonValue::Null},
                                      {"worker_name", QStringLiteral("Worker %1").arg(s)},
                                      {"start_minutes", 420 + 15 * s},
                                      {"end_minutes", 990},
                                      {"break_minutes", 30},
                                      {"note", s == 0 ? QJsonValue("Gerüst") : QJsonValue()},
                                      {"position", 2 - s}});
        QJsonArray photos;
        for (int p = 0; p < 2; ++p)
            photos.append(QJsonObject{{"id", QStringLiteral("%1-p%2").arg(id).arg(p)},
                                      {"storage_path", QStringLiteral("%1/p%2.jpg").arg(id).arg(p)},
                                      {"captured_at", "2027-01-04T09:15:00.000+01:00"}});
        rows.append(
            QJsonObject{{"id", id},
                        {"site_id", QStringLiteral("site-%1").arg(i % 40)},
                        {"work_date", QDate(2027, 1, 1).addDays(i % 365).toString(Qt::ISODate)},
                        {"description", "Wände gespachtelt, zweiter Anstrich"},
                        {"custom_values", QJsonObject{{"c-1", 12}, {"c-2", "Blau"}}},
                        {"created_by_name", "Ann Berg"},
                        {"updated_at", "2027-01-04T17:00:00.123456+00:00"},
                        {"entry_shifts", shifts},
                        {"entry_photos", photos}});
    }
    return QJsonDocument(rows).toJson(QJsonDocument::Compact);
}

const QByteArray& answer() {
    static const QByteArray bytes = fetchAnswer();
    return bytes;
}

void BM_ParseAnswerOnly(benchmark::State& state) {
    for (auto _ : state) {
        const QJsonArray rows = QJsonDocument::fromJson(answer()).array();
        benchmark::DoNotOptimize(rows.size());
    }
}
BENCHMARK(BM_ParseAnswerOnly)->Unit(benchmark::kMillisecond);

void BM_MapFetchToEntries(benchmark::State& state) {
    const QDateTime now = QDateTime::currentDateTime();
    for (auto _ : state) {
        // The answer checked and counted as the service client pages it, then read.
        const QByteArray rows = answerRows(answer()).first;
        row::TimestampReader times;
        QList<WorkEntry> entries = entriesFromJson(rows, now, times);
        // The signed links as the signing step hands them over: text by path.
        QHash<QString, QString> links;
        for (const QString& path : photoPaths(entries))
            links.insert(path, QStringLiteral("https://x.example/sign/") + path);
        linkPhotos(entries, links);
        benchmark::DoNotOptimize(entries.size());
    }
    state.counters["entries"] = entryCount;
}
BENCHMARK(BM_MapFetchToEntries)->Unit(benchmark::kMillisecond);

void waitUntil(const std::function<bool()>& done) {
    QDeadlineTimer deadline(5000);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
}

void BM_BurstOfWritesFetchesOnce(benchmark::State& state) {
    int fetchesAfterBurst = 0;
    for (auto _ : state) {
        int fetches = 0;
        int values = 0;
        auto stream = watchQuery<int>(nullptr,
                                      [&fetches]() -> QCoro::Task<int> {
                                          ++fetches;
                                          co_return fetches;
                                      },
                                      {QStringLiteral("entries")});
        auto subscription = stream.listen([&values](const int&) { ++values; });
        waitUntil([&] { return values == 1; });
        for (int i = 0; i < 100; ++i)
            LocalWrites::instance().notify();
        waitUntil([&] { return values == 2; });
        // Nothing more may follow.
        QDeadlineTimer quiet(200);
        while (!quiet.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        fetchesAfterBurst = fetches - 1;
        subscription.cancel();
    }
    state.counters["fetches"] = fetchesAfterBurst;
}
BENCHMARK(BM_BurstOfWritesFetchesOnce)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_BareTimerRestarts(benchmark::State& state) {
    QTimer timer;
    timer.setSingleShot(true);
    timer.setInterval(150);
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i)
            timer.start();
        benchmark::DoNotOptimize(timer.isActive());
    }
    timer.stop();
}
BENCHMARK(BM_BareTimerRestarts)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
