// The foreman's console over a company of 50 workers with 300 sites and 10,000 entries in the
// current month: from the loaded data to the console's first frame rendered offscreen (the
// screen made, its figures, crews and team computed, the window grabbed), at 1440×900 and
// 390×844, beside a yardstick of the same run: a bare ListView of plain Text rows with the
// 300 site names over a QStringListModel, rendered the same way. Target: ≤ 100 ms.
// Run: ./build/bench/bench/bench_foreman_console (release)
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
#include "features/sites/data/sites_sources.h"

#include <QElapsedTimer>
#include <QGuiApplication>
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

namespace {

const QDate today(2027, 3, 15);
constexpr int workerCount = 50;
constexpr int siteCount = 300;
constexpr int entryCount = 10'000;

QString workerName(int i) {
    return QStringLiteral("Worker %1 Name").arg(i);
}

struct Data {
    QList<Site> sites;
    QList<WorkEntry> entries;
};

// 300 sites of March 2027; 10,000 entries on them, one to four shifts of the 50 workers each.
const Data& data() {
    static const Data generated = [] {
        QRandomGenerator random(7);
        Data d;
        for (int i = 0; i < siteCount; ++i)
            d.sites.append(
                Site{QStringLiteral("site-%1").arg(i),
                     QStringLiteral("Baustelle %1, Straße %2").arg(i).arg(random.bounded(200)),
                     today.year(), today.month()});
        for (int i = 0; i < entryCount; ++i) {
            WorkEntry entry;
            entry.id = QStringLiteral("entry-%1").arg(i);
            entry.siteId = d.sites.at(random.bounded(siteCount)).id;
            entry.date = QDate(today.year(), today.month(), 1 + random.bounded(today.day()));
            const int shifts = 1 + random.bounded(4);
            for (int s = 0; s < shifts; ++s) {
                const int start = 6 * 60 + random.bounded(4 * 60);
                entry.shifts.append(WorkerShift{QStringLiteral("shift-%1-%2").arg(i).arg(s),
                                                workerName(random.bounded(workerCount)),
                                                std::nullopt, start, start + 8 * 60, 30,
                                                QString()});
            }
            d.entries.append(entry);
        }
        return d;
    }();
    return generated;
}

void drain() {
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
}

// The application over the data, signed in as the company's owner with 50 workers (one of
// them waiting), the guide hidden; its own window hidden.
struct App {
    App() {
        auto clock = std::make_shared<FixedClock>(QDateTime(today, QTime(9, 30)));
        auth = std::make_shared<LocalAuthRepository>(clock, QStringLiteral(OSTRELO_DEMO_PASSWORD),
                                                     std::chrono::milliseconds(0));
        StartupOptions options;
        options.preferences = std::make_shared<MemoryPreferenceStore>(
            QHash<QString, QVariant>{{QStringLiteral("locale"), QStringLiteral("de")},
                                     {QStringLiteral("guide_dismissed"), true}});
        options.overrides = {
            Override::value(appClock, std::shared_ptr<const Clock>(clock)),
            Override::value(authRepository, std::shared_ptr<AuthRepository>(auth)),
            Override::value(sitesRepository,
                            std::shared_ptr<SitesRepository>(
                                std::make_shared<bench::BenchSites>(data().sites))),
            Override::value(entriesRepository,
                            std::shared_ptr<EntriesRepository>(
                                std::make_shared<bench::BenchEntries>(data().entries))),
        };
        startup = std::make_unique<Startup>(std::move(options));
        startup->window()->hide();
        waitForTask(auth->signIn(QStringLiteral("vorarbeiter@ostrelo.example"),
                                 QStringLiteral(OSTRELO_DEMO_PASSWORD)));
        for (int i = 0; i < workerCount; ++i)
            waitForTask(auth->createAccount(QStringLiteral("worker%1@bench.example").arg(i),
                                            workerName(i), QStringLiteral("bench-123"),
                                            UserRole::Worker));
        // The data is there before the clock starts: the sources the console watches are held.
        Registry& registry = startup->registry();
        sites = registry.watch(allSites);
        entries = registry.watch(allEntries);
        summaries = registry.watch(monthSummaries(today.year()));
        crews = registry.watch(siteCrews(CrewMonth{today.year(), today.month()}));
        team = registry.watch(myTeam);
        drain();
        if (crews.value().size() != siteCount || team.value().size() < workerCount)
            qFatal("the bench data did not load");
    }

    std::shared_ptr<LocalAuthRepository> auth;
    std::unique_ptr<Startup> startup;
    SourceHandle<AsyncValue<QList<Site>>> sites;
    SourceHandle<AsyncValue<QList<WorkEntry>>> entries;
    SourceHandle<MonthSummaries> summaries;
    SourceHandle<QList<SiteCrew>> crews;
    SourceHandle<QList<AppUser>> team;
};

App& app() {
    static App instance;
    return instance;
}

// Creates the window of `qml`, renders its first frame; the time of both in milliseconds.
double firstFrame(QQmlComponent& component, const QVariantMap& properties = {}) {
    QElapsedTimer clock;
    clock.start();
    std::unique_ptr<QObject> window(component.createWithInitialProperties(properties));
    auto* quick = qobject_cast<QQuickWindow*>(window.get());
    if (!quick)
        qFatal("%s", qPrintable(component.errorString()));
    const QImage frame = quick->grabWindow();
    const double ms = clock.nsecsElapsed() / 1e6;
    if (frame.isNull())
        qFatal("no frame");
    return ms;
}

void BM_ForemanConsoleFirstFrame(benchmark::State& state) {
    App& a = app();
    QQmlComponent component(&a.startup->engine());
    component.setData(
        QStringLiteral("import QtQuick\nimport QtQuick.Controls.Basic\n"
                       "import Ostrelo\n"
                       "ApplicationWindow { width: %1; height: %2; color: Theme.surface\n"
                       "  HomeHubScreen { anchors.fill: parent } }")
            .arg(state.range(0))
            .arg(state.range(1))
            .toUtf8(),
        QUrl(QStringLiteral("qrc:/bench/Console.qml")));
    firstFrame(component); // warm-up: the QML types are loaded once
    for (auto _ : state)
        state.SetIterationTime(firstFrame(component) / 1000);
    state.counters["sites"] = siteCount;
    state.counters["entries"] = entryCount;
}

// The yardstick: a bare ListView of plain Text rows with the 300 site names.
void BM_BareListViewYardstick(benchmark::State& state) {
    App& a = app();
    QStringList names;
    for (const Site& site : data().sites)
        names << site.name;
    QStringListModel model(names);
    QQmlComponent component(&a.startup->engine());
    component.setData(
        QStringLiteral("import QtQuick\nimport QtQuick.Controls.Basic\n"
                       "ApplicationWindow { width: %1; height: %2; property var names\n"
                       "  ListView { anchors.fill: parent; model: names\n"
                       "    delegate: Text { required property string display; "
                       "text: display } } }")
            .arg(state.range(0))
            .arg(state.range(1))
            .toUtf8(),
        QUrl(QStringLiteral("qrc:/bench/Yardstick.qml")));
    const QVariantMap properties{{QStringLiteral("names"), QVariant::fromValue<QObject*>(&model)}};
    firstFrame(component, properties);
    for (auto _ : state)
        state.SetIterationTime(firstFrame(component, properties) / 1000);
}

BENCHMARK(BM_ForemanConsoleFirstFrame)
    ->ArgNames({"width", "height"})
    ->Args({1440, 900})
    ->Args({390, 844})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareListViewYardstick)
    ->ArgNames({"width", "height"})
    ->Args({1440, 900})
    ->Args({390, 844})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
