// The month overview over generated data, each beside a yardstick of the same run:
// - the month summaries of a year over 100,000 entries (target ≤ 100 ms), beside a plain
//   QHash accumulation of the same entries' minutes per site;
// - the overview of 300 sites with 10,000 entries: from the data to the rows of the list (a
//   fresh screen, and a changed entry arriving), and from the data to the first frame rendered
//   offscreen, beside a bare ListView of plain Text delegates over a QStringListModel of the
//   300 names, rendered the same way.
#include "app/startup.h"
#include "bench_repositories.h"
#include "build_config.h"
#include "core/preferences/preference_store.h"
#include "core/reactive/wait.h"
#include "core/utils/clock.h"
#include "features/auth/data/auth_sources.h"
#include "features/auth/data/local_auth_repository.h"
#include "features/entries/data/entries_sources.h"
#include "features/sitelog/data/month_sources.h"
#include "features/sitelog/domain/month_summary.h"
#include "features/sitelog/presentation/month_view_model.h"
#include "features/sites/data/sites_sources.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHash>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QStringListModel>
#include <QtQml/qqmlextensionplugin.h>
#include <benchmark/benchmark.h>

Q_IMPORT_QML_PLUGIN(OstreloPlugin)

using namespace ostrelo;
using bench::BenchEntries;
using bench::BenchSites;

namespace {

// --- Generated data -------------------------------------------------------------------------

const QDate today(2027, 12, 15);

struct Data {
    QList<Site> sites;
    QList<WorkEntry> entries;
};

// `sitesPerMonth` sites in every month of `years` years up to 2027; `entryCount` entries with
// one to four shifts of a crew of 40 names, each dated in its site's month.
Data generate(int years, int sitesPerMonth, int entryCount) {
    QRandomGenerator random(11);
    Data data;
    for (int year = 2027 - years + 1; year <= 2027; ++year)
        for (int month = 1; month <= 12; ++month)
            for (int i = 0; i < sitesPerMonth; ++i)
                data.sites.append(Site{QStringLiteral("site-%1-%2-%3").arg(year).arg(month).arg(i),
                                       QStringLiteral("Baustelle %1, Straße %2 (%3/%4)")
                                           .arg(i)
                                           .arg(random.bounded(200))
                                           .arg(month)
                                           .arg(year),
                                       year, month});
    data.entries.reserve(entryCount);
    for (int i = 0; i < entryCount; ++i) {
        const Site& site = data.sites.at(random.bounded(int(data.sites.size())));
        WorkEntry entry;
        entry.id = QStringLiteral("entry-%1").arg(i);
        entry.siteId = site.id;
        entry.date = QDate(site.year, site.month, 1 + random.bounded(28));
        const int shifts = 1 + random.bounded(4);
        for (int s = 0; s < shifts; ++s) {
            const int start = 6 * 60 + random.bounded(4 * 60);
            entry.shifts.append(
                WorkerShift{QStringLiteral("shift-%1-%2").arg(i).arg(s),
                            QStringLiteral("Worker %1 Name").arg(random.bounded(40)), std::nullopt,
                            start, start + 8 * 60 + random.bounded(120), 30, QString()});
        }
        entry.description = QStringLiteral("Wände gestrichen");
        data.entries.append(entry);
    }
    return data;
}

const Data& largeYearData() { // 3 years × 12 months × 100 sites, 100,000 entries
    static const Data data = generate(3, 100, 100'000);
    return data;
}
const Data& overviewData() { // 12 months × 25 sites = 300 sites, 10,000 entries
    static const Data data = generate(1, 25, 10'000);
    return data;
}

// --- Month summaries ------------------------------------------------------------------------

void BM_MonthSummaries100k(benchmark::State& state) {
    const Data& data = largeYearData();
    for (auto _ : state) {
        MonthSummaries summaries = summarizeMonths(2027, data.sites, data.entries);
        benchmark::DoNotOptimize(summaries);
    }
    state.counters["entries"] = double(data.entries.size());
}

// The yardstick: the minutes of every entry added up per site id in a QHash.
void BM_QHashAccumulationYardstick100k(benchmark::State& state) {
    const Data& data = largeYearData();
    for (auto _ : state) {
        QHash<QString, int> minutes;
        for (const WorkEntry& entry : data.entries)
            minutes[entry.siteId] += entry.totalMinutes();
        benchmark::DoNotOptimize(minutes);
    }
}

// --- The overview through the application's sources ------------------------------------------

void drain() {
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
}

// The application (local backend, in-memory preferences) over the overview data, signed in as
// the foreman, with its own window hidden: the screens below get their own windows.
struct App {
    App() {
        auto clock = std::make_shared<FixedClock>(QDateTime(today, QTime(9, 30)));
        auth = std::make_shared<LocalAuthRepository>(clock, QStringLiteral(OSTRELO_DEMO_PASSWORD),
                                                     std::chrono::milliseconds(0));
        entries = std::make_shared<BenchEntries>(overviewData().entries);
        StartupOptions options;
        options.preferences = std::make_shared<MemoryPreferenceStore>(
            QHash<QString, QVariant>{{QStringLiteral("locale"), QStringLiteral("de")}});
        options.overrides = {
            Override::value(appClock, std::shared_ptr<const Clock>(clock)),
            Override::value(authRepository, std::shared_ptr<AuthRepository>(auth)),
            Override::value(sitesRepository,
                            std::shared_ptr<SitesRepository>(
                                std::make_shared<BenchSites>(overviewData().sites))),
            Override::value(entriesRepository, std::shared_ptr<EntriesRepository>(entries)),
        };
        startup = std::make_unique<Startup>(std::move(options));
        startup->window()->hide();
        waitForTask(auth->signIn(QStringLiteral("vorarbeiter@ostrelo.example"),
                                 QStringLiteral(OSTRELO_DEMO_PASSWORD)));
        // The data is there before the clock starts: the sources the screen watches are held.
        sites = startup->registry().watch(allSites);
        allEntryRows = startup->registry().watch(allEntries);
        summaries = startup->registry().watch(monthSummaries(2027));
        drain();
    }
    Registry& registry() { return startup->registry(); }

    std::shared_ptr<LocalAuthRepository> auth;
    std::shared_ptr<BenchEntries> entries;
    std::unique_ptr<Startup> startup;
    SourceHandle<AsyncValue<QList<Site>>> sites;
    SourceHandle<AsyncValue<QList<WorkEntry>>> allEntryRows;
    SourceHandle<MonthSummaries> summaries;
};

App& app() {
    static App instance;
    return instance;
}

// Data ready → rows ready, for a fresh screen: the view model attaches to the loaded sources
// and lays out the cards of the month (25 sites) or of all months (300).
void BM_OverviewRowsFresh(benchmark::State& state) {
    App& a = app();
    const bool all = state.range(0) != 0;
    for (auto _ : state) {
        MonthViewModel vm;
        vm.attach(a.registry());
        if (all)
            vm.toggleAllMonths();
        benchmark::DoNotOptimize(vm.siteCount());
        if (vm.siteCount() != (all ? 300 : 25))
            state.SkipWithError("unexpected number of rows");
    }
}

// Data ready → rows ready, for a change: one entry is stored, the new snapshot reaches the
// sources and the screen's rows are merged.
void BM_OverviewRowsAfterAChange(benchmark::State& state) {
    App& a = app();
    MonthViewModel vm;
    vm.attach(a.registry());
    vm.toggleAllMonths();
    int i = 0;
    int refreshes = 0;
    QObject::connect(&vm, &MonthViewModel::changed, [&] { ++refreshes; });
    for (auto _ : state) {
        const int before = refreshes;
        WorkEntry changed = overviewData().entries.at((i * 37) % overviewData().entries.size());
        changed.description = QStringLiteral("Wände gestrichen (%1)").arg(i++);
        a.entries->store(changed);
        while (refreshes == before)
            QCoreApplication::processEvents();
    }
    state.counters["rows"] = vm.siteCount();
}

// Data ready → first frame: a window with the month overview is created over the loaded
// sources and rendered offscreen.
void BM_OverviewFirstFrame(benchmark::State& state) {
    App& a = app();
    const bool all = state.range(0) != 0;
    QQmlComponent component(&a.startup->engine());
    component.setData("import QtQuick\nimport Ostrelo\n"
                      "Window { width: 1440; height: 900; color: Theme.surface\n"
                      "  MonthScreen { anchors.fill: parent } }",
                      QUrl(QStringLiteral("qrc:/bench/Overview.qml")));
    double createMs = 0, renderMs = 0;
    QElapsedTimer clock;
    for (auto _ : state) {
        clock.start();
        std::unique_ptr<QObject> window(component.create());
        auto* quick = qobject_cast<QQuickWindow*>(window.get());
        if (!quick) {
            state.SkipWithError(qPrintable(component.errorString()));
            break;
        }
        if (all)
            quick->findChild<MonthViewModel*>()->toggleAllMonths();
        createMs += clock.nsecsElapsed() / 1e6;
        clock.start();
        const QImage frame = quick->grabWindow();
        benchmark::DoNotOptimize(frame.constBits());
        renderMs += clock.nsecsElapsed() / 1e6;
    }
    // Where the time goes: creating the items, and rendering them.
    state.counters["create_ms"] = benchmark::Counter(createMs, benchmark::Counter::kAvgIterations);
    state.counters["render_ms"] = benchmark::Counter(renderMs, benchmark::Counter::kAvgIterations);
}

// The yardstick: a bare ListView of plain Text delegates over the 300 names, same size, same
// rendering.
void BM_BareListViewFirstFrameYardstick(benchmark::State& state) {
    App& a = app();
    QStringList names;
    for (const Site& site : overviewData().sites)
        names << site.name;
    QStringListModel model(names);
    QQmlComponent component(&a.startup->engine());
    component.setData("import QtQuick\n"
                      "Window { width: 1440; height: 900; required property var names\n"
                      "  ListView { anchors.fill: parent; model: names\n"
                      "    delegate: Text { required property string display; text: display } } }",
                      QUrl(QStringLiteral("qrc:/bench/Yardstick.qml")));
    for (auto _ : state) {
        std::unique_ptr<QObject> window(component.createWithInitialProperties(
            {{QStringLiteral("names"), QVariant::fromValue<QObject*>(&model)}}));
        auto* quick = qobject_cast<QQuickWindow*>(window.get());
        if (!quick) {
            state.SkipWithError(qPrintable(component.errorString()));
            break;
        }
        const QImage frame = quick->grabWindow();
        benchmark::DoNotOptimize(frame.constBits());
    }
}

BENCHMARK(BM_MonthSummaries100k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QHashAccumulationYardstick100k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OverviewRowsFresh)->ArgName("all")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OverviewRowsAfterAChange)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OverviewFirstFrame)->ArgName("all")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareListViewFirstFrameYardstick)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
