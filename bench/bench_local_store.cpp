// The local data file:
//  - start-up to the first frame: the application started over a data file (opened,
//    checked, its tables loaded as the first screen needs them) until its first frame is
//    rendered offscreen (grabWindow, as the screenshot tool renders), with the demo data
//    only and with 10,000 more entries; once on the sign-in screen and once signed in on the
//    month's work log, which reads every entry. The demo-only file is the yardstick of the
//    full one (target: within 1.3×).
//    The full file also holds 5,000 photos (64 KiB each, on every second entry), which stay
//    in the file until shown; bench/worklog_ratio.sh measures the peak memory of the same two
//    starts of the application (target: within 1.5×), with files this program writes
//    (`bench_local_store --write-data DIR`).
//  - loading 10,000 entries into the repository, beside a bare query and JSON parse of the
//    same rows;
//  - one entry save (3 shifts) through the local repository over the file, beside the same
//    save in memory and a bare QSqlQuery insert of the same record in its own transaction,
//    on a file with the same journal and sync settings (target: ≤ 5 ms).
// Run: ./build/bench/bench/bench_local_store (release) or ./build/debug/bench/bench_local_store
#include "app/startup.h"
#include "build_config.h"
#include "core/data/store/local_data.h"
#include "core/data/store/local_store.h"
#include "core/reactive/wait.h"
#include "features/auth/data/auth_sources.h"
#include "features/entries/data/entry_rows.h"
#include "features/entries/data/local_entries_repository.h"
#include "routing/app_router.h"

#include <QApplication>
#include <QDir>
#include <QJsonDocument>
#include <QQuickWindow>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <benchmark/benchmark.h>

Q_IMPORT_QML_PLUGIN(OstreloPlugin)

using namespace ostrelo;

namespace {

QTemporaryDir& folder() {
    static QTemporaryDir dir;
    return dir;
}

constexpr int kPhotoBytes = 64 * 1024;

WorkEntry benchEntry(int n, bool withPhoto = false) {
    WorkEntry entry;
    entry.id = QStringLiteral("bench-entry-%1").arg(n);
    entry.siteId = n % 2 ? QStringLiteral("site-1") : QStringLiteral("site-2");
    entry.date = QDate::currentDate().addDays(-(n % 28));
    entry.description = QStringLiteral("Wände gespachtelt, Decke grundiert, Material geholt");
    entry.createdByName = QStringLiteral("Jonas Keller");
    entry.customValues = {{QStringLiteral("col-1"), QStringLiteral("12,5")}};
    for (int s = 0; s < 3; ++s) {
        WorkerShift shift;
        shift.id = QStringLiteral("bench-shift-%1-%2").arg(n).arg(s);
        shift.workerName = QStringLiteral("Arbeiter %1").arg(s);
        shift.startMinutes = 7 * 60;
        shift.endMinutes = 16 * 60 + s * 15;
        shift.breakMinutes = 30;
        entry.shifts.append(shift);
    }
    if (withPhoto) {
        QByteArray bytes(kPhotoBytes, char(n));
        bytes.replace(0, 4, "\xFF\xD8\xFF\xE0"); // a JPEG's start, as a photo's bytes begin
        Attachment photo = Attachment::picked(bytes, QDateTime::currentDateTime());
        photo.id = QStringLiteral("bench-photo-%1").arg(n);
        entry.photos.append(photo);
    }
    return entry;
}

// A data file as a first start leaves it (demo data), plus `extra` entries, every second one
// with a photo.
QString dataFileIn(const QString& dir, const QString& name, int extra) {
    const QString path = QDir(dir).filePath(name);
    if (QFile::exists(path))
        return path;
    {
        StartupOptions options;
        options.preferences = std::make_shared<MemoryPreferenceStore>();
        options.dataFile = path;
        Startup first(std::move(options));
        first.window()->grabWindow();
    }
    auto store = LocalStore::open(path);
    const RecordCodec<WorkEntry> codec = entryRecords();
    // In batches, so that the photos' bytes are never all in memory at once.
    for (int start = 0; start < extra; start += 1000) {
        QList<StoredRecord> records;
        for (int n = start; n < std::min(extra, start + 1000); ++n)
            records.append(codec.encode(benchEntry(n, n % 2 == 0)));
        store->write(codec.kind, records);
    }
    return path;
}

QString dataFile(const QString& name, int extra) {
    return dataFileIn(folder().path(), name, extra);
}

void startToFirstFrame(benchmark::State& state, const QString& path, bool signedIn) {
    for (auto _ : state) {
        StartupOptions options;
        options.preferences = std::make_shared<MemoryPreferenceStore>();
        options.dataFile = path;
        if (signedIn) {
            options.overrides.push_back(Override::value(initialLocation, QStringLiteral("/plan")));
            options.beforeLoad = [](Registry& registry) {
                waitForTask(registry.read(authRepository)
                                ->signIn(QStringLiteral("vorarbeiter@ostrelo.example"),
                                         QStringLiteral(OSTRELO_DEMO_PASSWORD)));
            };
        }
        Startup startup(std::move(options));
        startup.window()->resize(1440, 900);
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(startup.window()->grabWindow());
    }
}

void BM_StartToFirstFrame_DemoOnly(benchmark::State& state) {
    startToFirstFrame(state, dataFile(QStringLiteral("demo.db"), 0), false);
}
void BM_StartToFirstFrame_10000Entries(benchmark::State& state) {
    startToFirstFrame(state, dataFile(QStringLiteral("big.db"), 10000), false);
}
void BM_StartToWorkLog_DemoOnly(benchmark::State& state) {
    startToFirstFrame(state, dataFile(QStringLiteral("demo.db"), 0), true);
}
void BM_StartToWorkLog_10000Entries(benchmark::State& state) {
    startToFirstFrame(state, dataFile(QStringLiteral("big.db"), 10000), true);
}

// Loading the 10,000 entries of the full file into the repository, beside its yardstick:
// reading the same rows with a bare QSqlQuery and parsing each with QJsonDocument.
void BM_LoadEntries_10000(benchmark::State& state) {
    const QString path = dataFile(QStringLiteral("big.db"), 10000);
    for (auto _ : state) {
        LocalEntriesRepository entries(std::make_shared<SystemClock>(),
                                       LocalData{LocalStore::open(path), true});
        entries.dispose();
    }
}
void BM_LoadEntries_10000_BareQueryAndParse(benchmark::State& state) {
    const QString path = dataFile(QStringLiteral("big.db"), 10000);
    for (auto _ : state) {
        {
            QSqlDatabase db =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("read"));
            db.setDatabaseName(path);
            db.open();
            QSqlQuery query(db);
            query.setForwardOnly(true);
            query.exec(QStringLiteral(
                "SELECT key, data FROM records WHERE kind = 'entries' ORDER BY seq"));
            int rows = 0;
            while (query.next())
                rows += QJsonDocument::fromJson(query.value(1).toByteArray()).isObject();
            benchmark::DoNotOptimize(rows);
        }
        QSqlDatabase::removeDatabase(QStringLiteral("read"));
    }
}

void saveEntries(benchmark::State& state, const LocalData& data) {
    LocalEntriesRepository entries(std::make_shared<SystemClock>(), data);
    int n = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(waitForTask(entries.save(benchEntry(100000 + n++))));
    entries.dispose();
}

void BM_SaveEntry_DataFile(benchmark::State& state) {
    QFile::remove(folder().filePath(QStringLiteral("save.db")));
    saveEntries(state,
                LocalData{LocalStore::open(folder().filePath(QStringLiteral("save.db"))), true});
}
void BM_SaveEntry_InMemory(benchmark::State& state) {
    saveEntries(state, LocalData{});
}

// The yardstick: the same record written with bare Qt SQL calls, one transaction each.
void BM_SaveEntry_BareSqlInsert(benchmark::State& state) {
    const QString path = folder().filePath(QStringLiteral("bare.db"));
    QFile::remove(path);
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bare"));
        db.setDatabaseName(path);
        db.open();
        QSqlQuery query(db);
        query.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
        query.exec(QStringLiteral("PRAGMA synchronous=FULL"));
        query.exec(QStringLiteral("CREATE TABLE records (key TEXT PRIMARY KEY, data TEXT)"));
        const RecordCodec<WorkEntry> codec = entryRecords();
        int n = 0;
        for (auto _ : state) {
            const QByteArray data =
                QJsonDocument(codec.encode(benchEntry(n)).data).toJson(QJsonDocument::Compact);
            query.exec(QStringLiteral("BEGIN IMMEDIATE"));
            query.prepare(QStringLiteral("INSERT INTO records (key, data) VALUES (?, ?)"));
            query.addBindValue(QStringLiteral("bench-entry-%1").arg(n++));
            query.addBindValue(QString::fromUtf8(data));
            query.exec();
            query.exec(QStringLiteral("COMMIT"));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bare"));
}

} // namespace

BENCHMARK(BM_StartToFirstFrame_DemoOnly)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_StartToFirstFrame_10000Entries)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_StartToWorkLog_DemoOnly)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_StartToWorkLog_10000Entries)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_LoadEntries_10000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_LoadEntries_10000_BareQueryAndParse)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SaveEntry_DataFile)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(BM_SaveEntry_InMemory)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(BM_SaveEntry_BareSqlInsert)->Unit(benchmark::kMillisecond)->Iterations(300);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Only the data files, for bench/worklog_ratio.sh.
    if (argc == 3 && qstrcmp(argv[1], "--write-data") == 0) {
        const QString dir = QString::fromLocal8Bit(argv[2]);
        QDir().mkpath(dir);
        dataFileIn(dir, QStringLiteral("demo.db"), 0);
        dataFileIn(dir, QStringLiteral("big.db"), 10000);
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
