// Writes to a table of 10,000 rows while one or ten watchers map every snapshot through a
// filter and a sort, as the local repositories do for their watch operations.
#include "core/data/in_memory_table.h"

#include <QCoreApplication>
#include <QDate>
#include <QRandomGenerator>
#include <benchmark/benchmark.h>

using namespace ostrelo;

namespace {

struct Row {
    QString id;
    QString siteId;
    QDate date;
    int minutes = 0;
};

// The fixed seed gives the same rows in every run. Sites go round by i % 50, so 10,000 rows make
// 200 per site.
QList<Row> generateRows(int count) {
    QRandomGenerator random(42);
    QList<Row> rows;
    rows.reserve(count);
    const QDate start(2027, 1, 1);
    for (int i = 0; i < count; ++i)
        rows.append(Row{QStringLiteral("row-%1").arg(i), QStringLiteral("site-%1").arg(i % 50),
                        start.addDays(random.bounded(365)), int(random.bounded(600))});
    return rows;
}

// A watcher as a repository builds it: the rows of one site, newest first.
Stream<QList<Row>> siteView(const InMemoryTable<Row>& table, const QString& siteId) {
    // siteId is captured by value because the mapping runs on later snapshots, after this call has
    // returned.
    return table.watch().map([siteId](const QList<Row>& rows) {
        QList<Row> mine;
        for (const Row& r : rows)
            if (r.siteId == siteId)
                mine.append(r);
        // Compares the date only; rows of the same day come in no particular order.
        std::sort(mine.begin(), mine.end(),
                  [](const Row& a, const Row& b) { return a.date > b.date; });
        return mine;
    });
}

// Times one write together with its delivery to all watchers: each iteration writes once, then
// runs the event loop until every watcher has received its list.
template <typename Write> void runWrites(benchmark::State& state, Write write) {
    InMemoryTable<Row> table(generateRows(10'000));
    const int watcherCount = int(state.range(0));
    int delivered = 0;
    // Declared after the table and the counter, so the subscriptions are destroyed before what
    // their callbacks use.
    std::vector<Subscription> watchers;
    for (int i = 0; i < watcherCount; ++i)
        watchers.push_back(
            siteView(table, QStringLiteral("site-%1").arg(i)).listen([&](const QList<Row>&) {
                ++delivered;
            }));
    // Handles what subscribing has queued, so that it does not count towards the first write.
    QCoreApplication::processEvents();
    int i = 0;
    for (auto _ : state) {
        // With ten watchers and 10 deliveries so far, the loop waits for 20. Every write must
        // therefore reach each watcher, also when its site's rows stay the same; otherwise the
        // wait would not end.
        const int expected = delivered + watcherCount;
        write(table, i++);
        while (delivered < expected)
            QCoreApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_Insert(benchmark::State& state) {
    // With one watcher, the new rows of site-1 fall outside its list of site-0, but the filter
    // still goes through the growing table.
    runWrites(state, [](InMemoryTable<Row>& table, int i) {
        table.insert(
            Row{QStringLiteral("new-%1").arg(i), QStringLiteral("site-1"), QDate(2027, 6, 1), 60});
    });
}
void BM_Upsert(benchmark::State& state) {
    runWrites(state, [](InMemoryTable<Row>& table, int i) {
        // The id wraps at 10,000 back to row-0, so it always names a generated row. Each write
        // moves its row to site-2, whose list grows while the others shrink.
        const QString id = QStringLiteral("row-%1").arg(i % 10'000);
        table.upsert([&id](const Row& r) { return r.id == id; },
                     Row{id, QStringLiteral("site-2"), QDate(2027, 6, 2), i % 600});
    });
}
void BM_Delete(benchmark::State& state) {
    // Ids count up from row-0, so the table gets smaller as the run goes on.
    runWrites(state, [](InMemoryTable<Row>& table, int i) {
        const QString id = QStringLiteral("row-%1").arg(i);
        table.remove([&id](const Row& r) { return r.id == id; });
    });
}

// The argument is the number of watchers.
BENCHMARK(BM_Insert)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Upsert)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Delete)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
