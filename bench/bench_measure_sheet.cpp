// A measure sheet of 500 surfaces and 20 photos with 5 measuring lines each, its data already
// loaded: from creating the sheet editor screen to its first frame rendered offscreen
// (grabWindow, as the screenshot tool renders), at 1440×900 and 390×844, beside a yardstick
// from the same run: a bare ListView of plain Text rows with the same strings (label, both
// sides, area) over a QStandardItemModel and a row of 20 rectangles, rendered the same way.
// Target: the editor's first frame in at most 100 ms.
// Run: ./build/bench/bench/bench_measure_sheet (release) or ./build/debug/bench/bench_measure_sheet
#include "app/startup.h"
#include "core/preferences/preference_store.h"
#include "features/auth/data/auth_sources.h"
#include "features/measures/data/measures_sources.h"
#include "routing/app_router.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardItemModel>
#include <QtQml/qqmlextensionplugin.h>
#include <benchmark/benchmark.h>

// Times two ways of building a first frame in one shared scene: the sheet editor, and a plain list
// over the same strings. The scene starts the application once with a fixed in-memory repository
// and a preset user, and holds the loaded sheets so that no measurement includes loading. Each
// benchmark resizes the shared window, compiles its QML, does one unmeasured run and then reports
// its own times, which leave out the teardown between frames. The application object must exist
// before the scene is first used, which is why the scene is built on demand and not as a global.
Q_IMPORT_QML_PLUGIN(OstreloPlugin)

using namespace ostrelo;

namespace {

constexpr int surfaceCount = 500;
constexpr int photoCount = 20;
constexpr int linesPerPhoto = 5;
// Shared by the generated sheet and the editor's route parameter; the two must match for the
// editor to find its sheet.
const QString sheetId = QStringLiteral("sheet-bench");

QByteArray photoJpeg(int seed) {
    QImage image(1600, 1200, QImage::Format_RGB32);
    // Steps of 37 degrees give each of the 20 photos its own hue: seed 9 gives 333, seed 10 wraps
    // from 370 to 10.
    image.fill(QColor::fromHsv((seed * 37) % 360, 120, 200));
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 85);
    return out;
}

MeasureSheet benchSheet() {
    MeasureSheet sheet;
    sheet.id = sheetId;
    sheet.year = 2027;
    sheet.month = 3;
    sheet.name = QStringLiteral("Wohnanlage Lindenweg");
    sheet.description = QStringLiteral("Alle Wände und Decken, zwei Anstriche");
    sheet.createdByName = QStringLiteral("Bench");
    for (int i = 0; i < surfaceCount; ++i) {
        MeasureItem item;
        item.id = QStringLiteral("item-%1").arg(i);
        // Four walls to a room: surface 0 is "Raum 0 Wand 1", surface 499 is "Raum 124 Wand 4".
        item.label = QStringLiteral("Raum %1 Wand %2").arg(i / 4).arg(i % 4 + 1);
        // Lengths run from 2.5 to 8.1 m and heights from 2.4 to 2.8 m; the cycles of 17 and 5 vary
        // the numbers yet keep them the same in each run.
        item.lengthM = 2.5 + (i % 17) * 0.35;
        item.heightM = 2.4 + (i % 5) * 0.1;
        item.secondDimension = i % 3 == 0 ? MeasureDimension::Width : MeasureDimension::Height;
        sheet.items << item;
    }
    const QDateTime taken(QDate(2027, 3, 4), QTime(9, 0));
    for (int p = 0; p < photoCount; ++p) {
        MeasurePhoto photo{Attachment::picked(photoJpeg(p), taken), {}};
        photo.attachment.caption = QStringLiteral("Foto %1").arg(p + 1);
        // The lines lie below one another and slope slightly: the first goes from y 0.1 to 0.15,
        // the fifth from 0.7 to 0.75, with labels from "2,5 m" to "6,5 m".
        for (int l = 0; l < linesPerPhoto; ++l)
            photo.lines << MeasureLine{QStringLiteral("line-%1-%2").arg(p).arg(l),
                                       0.1,
                                       0.1 + l * 0.15,
                                       0.9,
                                       0.15 + l * 0.15,
                                       QStringLiteral("%1,5 m").arg(l + 2)};
        sheet.photos << photo;
    }
    return sheet;
}

// The bench sheet, delivered as one ready list.
class FixedMeasuresRepository final : public MeasuresRepository {
public:
    explicit FixedMeasuresRepository(QList<MeasureSheet> sheets)
        : m_sheets(std::move(sheets)) {}
    Stream<QList<MeasureSheet>> watchAll() override {
        return Stream<QList<MeasureSheet>>::single(m_sheets);
    }
    // Ignores the month, so the same sheets come back whatever is asked for.
    Stream<QList<MeasureSheet>> watchSheetsForMonth(int, int) override {
        return Stream<QList<MeasureSheet>>::single(m_sheets);
    }
    // Hands the sheet back without storing it; later reads still deliver the original data.
    QCoro::Task<MeasureSheet> save(MeasureSheet sheet) override { co_return sheet; }
    QCoro::Task<void> remove(QString) override { co_return; }
    void dispose() override {}

private:
    QList<MeasureSheet> m_sheets;
};

// Searches the item tree breadth first. An item counts only if it is visible, which in Qt Quick
// also requires visible parents; its position inside the window is not checked.
bool shows(QQuickItem* root, const QString& name) {
    QList<QQuickItem*> pending{root};
    while (!pending.isEmpty()) {
        QQuickItem* item = pending.takeFirst();
        if (item->objectName() == name && item->isVisible())
            return true;
        pending << item->childItems();
    }
    return false;
}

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
            Override::value(measuresRepository, std::shared_ptr<MeasuresRepository>(
                                                    std::make_shared<FixedMeasuresRepository>(
                                                        QList<MeasureSheet>{benchSheet()}))),
            Override::value(currentUser, std::optional<AppUser>(foreman)),
            Override::value(initialLocation, QStringLiteral("/sign-in")),
        };
        startup = std::make_unique<Startup>(std::move(options));
        startup->window()->hide();
        sheets = startup->registry().watch(allSheets);
        // Lets the stream deliver through the event loop, for at most 100 rounds, so a source that
        // never gets a value cannot hang the start.
        for (int i = 0; i < 100 && !sheets.value().hasValue(); ++i)
            QCoreApplication::processEvents();
        window.setColor(Qt::white);
        window.show();
        QCoreApplication::processEvents();
    }

    QQmlComponent* component(const QByteArray& qml) {
        // The window is the parent, so a component the caller does not delete goes with it.
        // Compiling happens here, outside the measured time.
        auto* c = new QQmlComponent(&startup->engine(), &window);
        c->setData("import QtQuick\nimport QtQuick.Controls.Basic\nimport Ostrelo\n" + qml,
                   QUrl(QStringLiteral("qrc:/bench/Scene.qml")));
        if (c->isError())
            qFatal("%s", qPrintable(c->errorString()));
        return c;
    }

    // Makes the scene and renders its first frame; the time of both in seconds.
    double firstFrame(QQmlComponent* component, QObject* model = nullptr,
                      const QString& readyItem = {}) {
        QElapsedTimer timer;
        // The clock covers creating the context and items, attaching and sizing them, and the
        // grab. The checks and the teardown come after it is read.
        timer.start();
        QQmlContext* context = new QQmlContext(startup->engine().rootContext(), &window);
        if (model)
            context->setContextProperty(QStringLiteral("benchModel"), model);
        auto* item = qobject_cast<QQuickItem*>(component->create(context));
        if (!item)
            qFatal("%s", qPrintable(component->errorString()));
        // A created item has no visual parent yet; without this it would not be drawn in the
        // window.
        item->setParentItem(window.contentItem());
        item->setSize(window.size());
        // Renders synchronously and reads the image back, so the frame is finished when the clock
        // is read.
        const QImage frame = window.grabWindow();
        const double seconds = timer.nsecsElapsed() / 1e9;
        if (frame.isNull())
            qFatal("no frame");
        if (!readyItem.isEmpty() && !shows(item, readyItem))
            qFatal("the first frame does not show %s", qPrintable(readyItem));
        // The item goes before the context its bindings are evaluated in.
        delete item;
        delete context;
        // processEvents leaves deferred deletions pending, so they are sent explicitly; otherwise
        // objects released with deleteLater would pile up from frame to frame.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        return seconds;
    }

    // Members are destroyed in reverse order: the sheets handle first, then the window with its
    // child components and contexts, and last the application that owns their engine.
    std::unique_ptr<Startup> startup;
    QQuickWindow window;
    SourceHandle<AsyncValue<QList<MeasureSheet>>> sheets;
};

Scene& scene() {
    static Scene instance;
    return instance;
}

// Data ready → first frame of the sheet editor with its surfaces.
void BM_SheetEditorFirstFrame(benchmark::State& state) {
    Scene& s = scene();
    s.window.resize(int(state.range(0)), int(state.range(1)));
    // The parentheses around the braces make QML read an object literal and not a block of
    // statements.
    QQmlComponent* component = s.component("MeasureEditorScreen { routeParams: ({ sheetId: \"" +
                                           sheetId.toUtf8() + "\" }) }");
    // Takes the one-off costs of a first creation out of the results. It also proves that the
    // first surface is shown: an editor without its data ends the run here instead of giving a
    // fast but empty frame.
    s.firstFrame(component, nullptr, QStringLiteral("measureItem_item-0")); // warm-up
    for (auto _ : state)
        state.SetIterationTime(s.firstFrame(component));
    delete component;
    state.counters["surfaces"] = surfaceCount;
    state.counters["photos"] = photoCount;
}

// The yardstick: the same strings into a QStandardItemModel and a bare ListView of plain
// Text rows, with a row of 20 rectangles for the photos, from filling the model to the frame.
void BM_ListViewYardstick(benchmark::State& state) {
    Scene& s = scene();
    s.window.resize(int(state.range(0)), int(state.range(1)));
    const MeasureSheet sheet = benchSheet();
    QQmlComponent* component = s.component(
        "Column { ListView { width: parent.width; height: parent.height - 100; clip: true\n"
        " model: benchModel\n delegate: Row { spacing: 8; Text { text: model.display }\n"
        " Text { text: model.first } Text { text: model.second } Text { text: model.area } } }\n"
        " Row { spacing: 8; Repeater { model: 20; Rectangle { width: 92; height: 92; color: "
        "\"gray\" } } } }");
    QStandardItemModel model;
    model.setItemRoleNames({{Qt::DisplayRole, "display"},
                            {Qt::UserRole + 1, "first"},
                            {Qt::UserRole + 2, "second"},
                            {Qt::UserRole + 3, "area"}});
    const auto run = [&] {
        QElapsedTimer timer;
        timer.start();
        // Part of the measured time: from the second run on it also frees the 500 rows of the run
        // before.
        model.clear();
        for (const MeasureItem& item : sheet.items) {
            auto* row = new QStandardItem(item.label);
            row->setData(shortDecimal(item.lengthM), Qt::UserRole + 1);
            row->setData(shortDecimal(item.heightM), Qt::UserRole + 2);
            row->setData(shortDecimal(item.areaM2()), Qt::UserRole + 3);
            // The model takes ownership of the row.
            model.appendRow(row);
        }
        const double fill = timer.nsecsElapsed() / 1e9;
        // Two clocks are added up, filling and then creating and rendering, so the teardown inside
        // firstFrame stays out of this figure too.
        return fill + s.firstFrame(component, &model);
    };
    run(); // warm-up
    for (auto _ : state)
        state.SetIterationTime(run());
    delete component;
}

BENCHMARK(BM_SheetEditorFirstFrame)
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
    // Must come before the application object, which picks its platform plugin when constructed. A
    // platform set from outside is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
