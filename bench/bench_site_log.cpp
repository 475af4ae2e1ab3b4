// The site log with 1,000 entries of 3 shifts each and 5 custom columns:
//  - rows: from the entries in memory to the rows in the screen's list model (formatting,
//    filtering, the keyed merge into an empty model), beside a yardstick that fills a
//    QStandardItemModel with the same, already formatted strings;
//  - first frame: from creating the screen (its data already loaded in the registry) to its
//    first frame rendered offscreen (grabWindow, as the screenshot tool renders), as a table
//    at 1440×900 and as cards at 390×844, beside a yardstick: a QStandardItemModel filled
//    with the same strings and a bare ListView of plain Text delegates rendered the same way.
// Run: ./build/bench/bench/bench_site_log (release) or ./build/debug/bench/bench_site_log
#include "app/startup.h"
#include "core/l10n/texts.h"
#include "core/preferences/preference_store.h"
#include "core/reactive/wait.h"
#include "core/widgets/value_list_model.h"
#include "features/auth/data/auth_sources.h"
#include "features/columns/data/columns_sources.h"
#include "features/entries/data/entries_repository.h"
#include "features/entries/data/entries_sources.h"
#include "features/sitelog/domain/site_log_filter.h"
#include "features/sitelog/presentation/site_log_row.h"
#include "features/sites/data/sites_sources.h"
#include "routing/app_router.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QStandardItemModel>
#include <QtQml/qqmlextensionplugin.h>
#include <benchmark/benchmark.h>

Q_IMPORT_QML_PLUGIN(OstreloPlugin)

using namespace ostrelo;

namespace {

constexpr int entryCount = 1'000;
constexpr int shiftsPerEntry = 3;
constexpr int columnCount = 5;
const QString siteId = QStringLiteral("site-bench");

QList<CustomColumn> generateColumns() {
    const char* labels[] = {"Material", "Fläche m²", "Farbe", "Maschine", "Auftrag"};
    QList<CustomColumn> columns;
    for (int i = 0; i < columnCount; ++i)
        columns << CustomColumn{QStringLiteral("col-%1").arg(i), QString::fromUtf8(labels[i]),
                                i == 1 ? CustomColumnType::Number : CustomColumnType::Text, i};
    return columns;
}

QList<WorkEntry> generateEntries() {
    const QStringList names{"Lena Brandt",    "Milan Hoxha", "Jonas Weber",
                            "Arben Krasniqi", "Sofia Maier", "Deniz Yilmaz"};
    const QStringList notes{"", "Fenster abgeklebt", "Material geholt", "",
                            "Wände gespachtelt, zweite Schicht"};
    QRandomGenerator random(42);
    QList<WorkEntry> entries;
    entries.reserve(entryCount);
    for (int i = 0; i < entryCount; ++i) {
        WorkEntry e;
        e.id = QStringLiteral("entry-%1").arg(i);
        e.siteId = siteId;
        e.date = QDate(2027, 3, 1).addDays(i * 30 / entryCount);
        for (int s = 0; s < shiftsPerEntry; ++s) {
            const int start = 6 * 60 + int(random.bounded(4)) * 30;
            e.shifts << WorkerShift{QStringLiteral("shift-%1-%2").arg(i).arg(s),
                                    names[(i + s) % names.size()],
                                    std::nullopt,
                                    start,
                                    start + 8 * 60 + int(random.bounded(4)) * 15,
                                    30,
                                    notes[(i * 3 + s) % notes.size()]};
        }
        e.description = QStringLiteral("Wände im Erdgeschoss grundiert und zweimal gestrichen, "
                                       "Raum %1")
                            .arg(i % 40);
        for (int c = 0; c < columnCount; ++c)
            if ((i + c) % 4 != 0)
                e.customValues.insert(QStringLiteral("col-%1").arg(c),
                                      QStringLiteral("Wert %1").arg((i * 7 + c) % 97));
        e.createdByName = names[i % names.size()];
        entries << e;
    }
    return entries;
}

// What the yardstick model holds per row: the same strings the rows show.
QStringList rowStrings(const SiteLogRow& row) {
    QStringList strings{row.day, row.weekday, row.shortDate, row.total, row.description};
    for (const SiteLogShiftLine& line : row.shiftLines)
        strings << line.name << line.tableLine << line.note;
    for (const SiteLogCell& cell : row.cellValues)
        strings << cell.text;
    return strings;
}

void fillYardstick(QStandardItemModel& model, const QList<QStringList>& rows) {
    model.clear();
    for (const QStringList& strings : rows) {
        auto* item = new QStandardItem(strings.first());
        for (int role = 1; role < strings.size(); ++role)
            item->setData(strings[role], Qt::UserRole + role);
        model.appendRow(item);
    }
}

// The entries of the bench site, delivered as one ready list.
class FixedEntriesRepository final : public EntriesRepository {
public:
    explicit FixedEntriesRepository(QList<WorkEntry> entries)
        : m_entries(std::move(entries)) {}
    Stream<QList<WorkEntry>> watchAll() override {
        return Stream<QList<WorkEntry>>::single(m_entries);
    }
    Stream<QList<WorkEntry>> watchEntriesForSite(const QString& id) override {
        return Stream<QList<WorkEntry>>::single(id == siteId ? m_entries : QList<WorkEntry>{});
    }
    QCoro::Task<WorkEntry> save(WorkEntry entry, bool) override { co_return entry; }
    QCoro::Task<void> remove(QString) override { co_return; }
    QCoro::Task<void> deleteForSite(QString) override { co_return; }
    void dispose() override {}

private:
    QList<WorkEntry> m_entries;
};

// Data ready → rows ready: the rows built, filtered (no filter) and merged into an empty
// list model, as the screen does when its entries arrive.
void BM_SiteLogRows(benchmark::State& state) {
    const QList<WorkEntry> entries = generateEntries();
    const QList<CustomColumn> columns = generateColumns();
    const Texts texts = Texts::forLanguage(QStringLiteral("de"));
    for (auto _ : state) {
        ValueList<SiteLogRow> model;
        model.setEquality(std::equal_to<>());
        const QList<SiteLogRow> all = siteLogRows(entries, columns, texts);
        QList<SiteLogRow> shown;
        shown.reserve(all.size());
        for (qsizetype i = 0; i < entries.size(); ++i)
            if (siteLogMatches(entries[i], SiteLogFilter{}))
                shown << all[i];
        model.setItems(shown);
        benchmark::DoNotOptimize(model.rowCount());
    }
    state.counters["rows"] = entryCount;
}

// The yardstick of the rows: the same strings, already formatted, into a QStandardItemModel.
void BM_RowsYardstick(benchmark::State& state) {
    const auto rows =
        siteLogRows(generateEntries(), generateColumns(), Texts::forLanguage(QStringLiteral("de")));
    QList<QStringList> strings;
    for (const SiteLogRow& row : rows)
        strings << rowStrings(row);
    for (auto _ : state) {
        QStandardItemModel model;
        fillYardstick(model, strings);
        benchmark::DoNotOptimize(model.rowCount());
    }
}

// The application's engine and sources with the bench site loaded, and a window to render
// the scenes into.
struct Scene {
    Scene() {
        auto store = std::make_shared<MemoryPreferenceStore>(
            QHash<QString, QVariant>{{QStringLiteral("locale"), QStringLiteral("de")}});
        AppUser foreman;
        foreman.id = QStringLiteral("bench");
        foreman.fullName = QStringLiteral("Bench");
        foreman.role = UserRole::Foreman;
        foreman.status = MembershipStatus::Active;
        StartupOptions options;
        options.preferences = store;
        options.overrides = {
            Override::value(entriesRepository,
                            std::shared_ptr<EntriesRepository>(
                                std::make_shared<FixedEntriesRepository>(generateEntries()))),
            Override::value(currentUser, std::optional<AppUser>(foreman)),
            Override::value(initialLocation, QStringLiteral("/sign-in")),
        };
        startup = std::make_unique<Startup>(std::move(options));
        startup->window()->hide();
        Registry& registry = startup->registry();
        waitForTask(
            registry.read(sitesRepository)->save(Site{siteId, QStringLiteral("Bench"), 2027, 3}));
        for (const CustomColumn& column : generateColumns())
            waitForTask(registry.read(customColumnsRepository)->save(column));
        // Keep the screen's sources loaded, so that its data is ready when it is made.
        entries = registry.watch(siteEntriesStream(siteId));
        site = registry.watch(siteStream(siteId));
        total = registry.watch(siteTotalMinutes(siteId));
        manage = registry.watch(canManageTeam);
        columns = registry.watch(customColumnsStream);
        for (int i = 0; i < 100 && !entries.value().hasValue(); ++i)
            QCoreApplication::processEvents();
        window.setColor(Qt::white);
        window.show();
        QCoreApplication::processEvents();
    }

    QQmlComponent* component(const QByteArray& qml) {
        auto* c = new QQmlComponent(&startup->engine(), &window);
        c->setData("import QtQuick\nimport QtQuick.Controls.Basic\nimport Ostrelo\n" + qml,
                   QUrl(QStringLiteral("qrc:/bench/Scene.qml")));
        if (c->isError())
            qFatal("%s", qPrintable(c->errorString()));
        return c;
    }

    // Makes the scene and renders its first frame; the time of both in seconds.
    double firstFrame(QQmlComponent* component, QObject* model = nullptr) {
        QElapsedTimer timer;
        timer.start();
        QQmlContext* context = new QQmlContext(startup->engine().rootContext(), &window);
        if (model)
            context->setContextProperty(QStringLiteral("benchModel"), model);
        auto* item = qobject_cast<QQuickItem*>(component->create(context));
        if (!item)
            qFatal("%s", qPrintable(component->errorString()));
        item->setParentItem(window.contentItem());
        item->setSize(window.size());
        const QImage frame = window.grabWindow();
        const double seconds = timer.nsecsElapsed() / 1e9;
        if (frame.isNull())
            qFatal("no frame");
        delete item;
        delete context;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        return seconds;
    }

    std::unique_ptr<Startup> startup;
    QQuickWindow window;
    SourceHandle<AsyncValue<QList<WorkEntry>>> entries;
    SourceHandle<AsyncValue<std::optional<Site>>> site;
    SourceHandle<int> total;
    SourceHandle<bool> manage;
    SourceHandle<AsyncValue<QList<CustomColumn>>> columns;
};

Scene& scene() {
    static Scene instance;
    return instance;
}

// Data ready → first frame of the site log screen.
void BM_SiteLogFirstFrame(benchmark::State& state) {
    Scene& s = scene();
    s.window.resize(int(state.range(0)), int(state.range(1)));
    QQmlComponent* component =
        s.component("SiteLogScreen { routeParams: ({ siteId: \"" + siteId.toUtf8() +
                    "\", year: \"2027\", month: \"3\" }) }");
    s.firstFrame(component); // warm-up: fonts, caches
    for (auto _ : state)
        state.SetIterationTime(s.firstFrame(component));
    delete component;
}

// The yardstick: the same strings into a QStandardItemModel and a bare ListView of plain
// Text delegates, from filling the model to the first frame.
void BM_ListViewYardstick(benchmark::State& state) {
    Scene& s = scene();
    s.window.resize(int(state.range(0)), int(state.range(1)));
    const auto rows =
        siteLogRows(generateEntries(), generateColumns(), Texts::forLanguage(QStringLiteral("de")));
    QList<QStringList> strings;
    for (const SiteLogRow& row : rows)
        strings << rowStrings(row);
    QByteArray delegate = "Column { width: ListView.view.width; padding: 12\n";
    for (int role = 0; role < strings.first().size(); ++role)
        delegate += role == 0 ? "Text { text: model.display }\n"
                              : QByteArray("Text { text: model.r") + QByteArray::number(role) +
                                    " || \"\" }\n";
    delegate += "}";
    QQmlComponent* component =
        s.component("ListView { model: benchModel; clip: true\n delegate: " + delegate + " }");
    QStandardItemModel model;
    QHash<int, QByteArray> roles{{Qt::DisplayRole, "display"}};
    for (int role = 1; role < strings.first().size(); ++role)
        roles.insert(Qt::UserRole + role, "r" + QByteArray::number(role));
    model.setItemRoleNames(roles);
    const auto run = [&] {
        QElapsedTimer timer;
        timer.start();
        fillYardstick(model, strings);
        const double fill = timer.nsecsElapsed() / 1e9;
        return fill + s.firstFrame(component, &model);
    };
    run(); // warm-up
    for (auto _ : state)
        state.SetIterationTime(run());
    delete component;
}

BENCHMARK(BM_SiteLogRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RowsYardstick)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SiteLogFirstFrame)
    ->ArgNames({"width", "height"})
    ->Args({1440, 900})
    ->Args({390, 844})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListViewYardstick)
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
