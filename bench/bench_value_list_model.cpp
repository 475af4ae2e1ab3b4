// Merges a list of 10,000 values with one changed row into the screens' list model, beside
// two yardsticks of the same run: a model that takes the same values with a reset, and a bare
// deep copy of the list.
#include "core/widgets/value_list_model.h"

#include <QCoreApplication>
#include <QDate>
#include <QRandomGenerator>
#include <benchmark/benchmark.h>

using namespace ostrelo;

namespace {

struct Entry {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString site MEMBER site CONSTANT)
    Q_PROPERTY(QDate date MEMBER date CONSTANT)
    Q_PROPERTY(int minutes MEMBER minutes CONSTANT)
    Q_PROPERTY(QString note MEMBER note CONSTANT)
public:
    QString id;
    QString site;
    QDate date;
    int minutes = 0;
    QString note;

    friend bool operator==(const Entry&, const Entry&) = default;
};

constexpr int rowCount = 10'000;

QList<Entry> generateEntries() {
    QRandomGenerator random(42);
    QList<Entry> entries;
    entries.reserve(rowCount);
    const QDate start(2027, 1, 1);
    for (int i = 0; i < rowCount; ++i)
        entries.append(Entry{QStringLiteral("entry-%1").arg(i),
                             QStringLiteral("Site %1").arg(i % 50),
                             start.addDays(random.bounded(365)), int(random.bounded(600)),
                             QStringLiteral("Plastering, second coat")});
    return entries;
}

// The same list with the minutes of the middle row changed.
QList<Entry> withOneChange(QList<Entry> entries) {
    entries[rowCount / 2].minutes += 15;
    return entries;
}

// The yardstick model: keeps the same type-erased rows, but replaces them with a reset.
class ResetModel : public QAbstractListModel {
public:
    int rowCount(const QModelIndex& = {}) const override { return int(m_rows.size()); }
    QVariant data(const QModelIndex&, int) const override { return {}; }
    void setItems(const QList<Entry>& entries) {
        beginResetModel();
        m_rows.clear();
        m_rows.reserve(entries.size());
        for (const Entry& entry : entries)
            m_rows.append(QVariant::fromValue(entry));
        endResetModel();
    }

private:
    QList<QVariant> m_rows;
};

// Merges the list with one change into the model, once with rows compared property by
// property and once with the value's full equality.
void BM_MergeOneChange(benchmark::State& state) {
    const QList<Entry> a = generateEntries(), b = withOneChange(a);
    ValueList<Entry> model;
    if (state.range(0))
        model.setEquality(std::equal_to<>());
    model.setItems(a);
    int changes = 0;
    QObject::connect(&model, &QAbstractItemModel::dataChanged, [&] { ++changes; });
    bool flip = false;
    for (auto _ : state) {
        model.setItems((flip = !flip) ? b : a);
        benchmark::DoNotOptimize(changes);
    }
    if (changes != int(state.iterations()))
        state.SkipWithError("expected exactly one dataChanged per merge");
}

void BM_ResetYardstick(benchmark::State& state) {
    const QList<Entry> a = generateEntries(), b = withOneChange(a);
    ResetModel model;
    model.setItems(a);
    bool flip = false;
    for (auto _ : state) {
        model.setItems((flip = !flip) ? b : a);
        benchmark::ClobberMemory();
    }
}

void BM_ListCopyYardstick(benchmark::State& state) {
    const QList<Entry> a = generateEntries();
    for (auto _ : state) {
        QList<Entry> copy = a;
        copy.detach();
        benchmark::DoNotOptimize(copy.data());
    }
}

BENCHMARK(BM_MergeOneChange)->ArgName("equality")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ResetYardstick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ListCopyYardstick)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

#include "bench_value_list_model.moc"
