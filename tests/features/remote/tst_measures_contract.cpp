// The measure sheet repository and its controller against every backend: the local one in
// memory and over a data file, and the remote one over the fake hosted service (real HTTP on
// the loopback interface; with OSTRELO_FAKE_SERVICE=postgres on the project's real schema).
#include "core/data/ids.h"
#include "features/measures/data/local_measures_repository.h"
#include "features/measures/data/measures_controller.h"
#include "features/measures/data/supabase_measures_repository.h"
#include "features/remote/contract_backends.h"

#include <QDeadlineTimer>
#include <QLoggingCategory>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace ostrelo;
using namespace ostrelo::contract;
using test::await;

namespace {

// What a test needs from a backend. The defaults describe one with no service, no store that can
// fail and nothing to reopen; the tests branch or skip on these answers. Backends are owned
// through a pointer to this base, hence the virtual destructor.
struct MeasureBackend {
    virtual ~MeasureBackend() = default;
    std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>(test::pinnedNow());
    std::shared_ptr<MeasuresRepository> sheets;
    // Month lists come by name ascending locally, descending from the service.
    Qt::SortOrder monthOrder = Qt::AscendingOrder;
    // Null means a local backend. Tests use it to leave out checks on the service's tables and
    // stored files.
    virtual fake::FakeService* service() { return nullptr; }
    // Returns whether a failure could be arranged; on false the test is skipped.
    virtual bool failNextStoreWrite() { return false; }
    virtual void reopen() {}
};

// LocalData without a store leaves the repository with its memory alone.
struct MemoryMeasures : MeasureBackend {
    MemoryMeasures() { sheets = std::make_shared<LocalMeasuresRepository>(*clock, LocalData{}); }
};

struct StoredMeasures : MeasureBackend {
    QTemporaryDir dir;
    std::shared_ptr<LocalStore> store;
    // A virtual call in a constructor runs this class's own version, which is the one needed here.
    // The resets in it do nothing the first time, as both pointers are still null.
    StoredMeasures() { reopen(); }
    // sheets belongs to the base and would otherwise be destroyed after dir, which removes the
    // folder with the data file. Repository and store are therefore released first, in that order.
    ~StoredMeasures() override {
        sheets.reset();
        store.reset();
    }
    // Drops the old repository and store before opening the same file again, so what is read
    // afterwards comes from the file and not from objects kept in memory.
    void reopen() override {
        sheets.reset();
        store.reset();
        store = LocalStore::open(dir.filePath(QStringLiteral("ostrelo.db")));
        sheets = std::make_shared<LocalMeasuresRepository>(*clock, LocalData{store, false});
    }
    // Creates a trigger that aborts inserts of measure sheet records while other kinds still pass.
    // A TEMP trigger exists just on the connection that made it, so it has to go through the
    // store's own connection, and it is gone once that connection closes. Until then it stops each
    // such insert, not just the next.
    bool failNextStoreWrite() override {
        QSqlQuery query(QSqlDatabase::database(store->connectionName()));
        return query.exec(QStringLiteral(
            "CREATE TEMP TRIGGER fail_once BEFORE INSERT ON records "
            "WHEN NEW.kind = 'measure_sheets' BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    }
};

// remote is built before the constructor body runs, so its client is ready when the repository
// takes it.
struct RemoteMeasures : MeasureBackend {
    RemoteBackend remote;
    RemoteMeasures() {
        sheets = std::make_shared<SupabaseMeasuresRepository>(remote.client, clock);
        monthOrder = Qt::DescendingOrder;
    }
    fake::FakeService* service() override { return &remote.service; }
};

using Factory = std::function<std::unique_ptr<MeasureBackend>()>;

// Waits for a value that done accepts and passes over earlier ones, such as a list from before the
// last save. An error or five seconds without a match gives nullopt. Callers spell out T because
// it cannot be deduced from a lambda passed as std::function.
template <typename T>
std::optional<T> waitFor(Stream<T> stream, const std::function<bool(const T&)>& done) {
    std::optional<T> last;
    ErrorInfo error;
    auto sub = stream.listen([&](const T& v) { last = v; }, [&](const ErrorInfo& e) { error = e; });
    QDeadlineTimer deadline(5000);
    while (!(last && done(*last)) && error.isNull() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    if (!error.isNull())
        qWarning().noquote() << "the stream failed:" << error.text;
    // done is asked once more about the last value, so it must give the same answer each time it
    // is called.
    return last && done(*last) ? last : std::nullopt;
}

// Returns a copy, which stays valid after the list is gone, or nullopt when no sheet has the id.
std::optional<MeasureSheet> byId(const QList<MeasureSheet>& sheets, const QString& id) {
    for (const MeasureSheet& sheet : sheets)
        if (sheet.id == id)
            return sheet;
    return std::nullopt;
}

// The second measure goes into heightM even when secondDimension says Width; the dimension changes
// what the number means, not where it is kept.
MeasureItem item(const QString& label, double first, double second,
                 MeasureDimension secondDimension = MeasureDimension::Height) {
    MeasureItem i = MeasureItem::empty();
    i.label = label;
    i.lengthM = first;
    i.heightM = second;
    i.secondDimension = secondDimension;
    return i;
}

// Each call takes a new id, so two lines with the same ends remain separate lines.
MeasureLine line(double x1, double y1, double x2, double y2, const QString& label) {
    return MeasureLine{newId(), x1, y1, x2, y2, label};
}

// The three surfaces give 12.5 × 8 = 100, 4.25 × 3 = 12.75 and 0.3333 × 1, which counts as 0.33.
// The description holds a line break that has to survive storage.
MeasureSheet sheetOf(int year, int month, const QString& name) {
    MeasureSheet sheet = newMeasureSheet(year, month, QStringLiteral("Ana Berisha"));
    sheet.name = name;
    sheet.description = QStringLiteral("Fassade\nzwei Seiten");
    sheet.items = {item(QStringLiteral("Nordwand"), 12.5, 8),
                   item(QStringLiteral("Boden"), 4.25, 3, MeasureDimension::Width),
                   item(QStringLiteral("Decke"), 0.3333, 1)};
    return sheet;
}

// The second line starts and ends at the same point and has no label: such a line must be kept
// like any other. The length 8 covers the two leading bytes and " photo".
MeasurePhoto photoWithLines() {
    Attachment a = Attachment::picked(QByteArray("\xFF\xD8 photo", 8), test::pinnedNow());
    a.caption = QStringLiteral("Nordseite");
    return MeasurePhoto{
        a,
        {line(0.1, 0.2, 0.9, 0.2, QStringLiteral("12,5 m")), line(0.5, 0.5, 0.5, 0.5, QString())}};
}

// Counts in the service's table itself, so rows left behind that the repository would no longer
// show are found too.
int rowsOf(fake::FakeService& service, const QString& table, const QString& column,
           const QString& value) {
    int n = 0;
    for (const QJsonValue row : service.rows(table))
        if (row.toObject().value(column).toString() == value)
            ++n;
    return n;
}

class TestMeasuresContract : public QObject {
    Q_OBJECT
public:
    // The factory makes this class unusable with the QTEST main macros, which need a default
    // constructor. Each test calls the factory for a backend of its own.
    explicit TestMeasuresContract(Factory factory)
        : m_factory(std::move(factory)) {}

private slots:
    void initTestCase() {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.httpserver.warning=false"));
    }

    void aSheetKeepsItsSurfacesPhotosAndLines() {
        auto backend = m_factory();
        MeasureSheet sheet = sheetOf(2027, 3, QStringLiteral("Haus Berger"));
        sheet.photos = {photoWithLines()};
        const MeasureSheet saved = await(backend->sheets->save(sheet));
        QCOMPARE(saved.photos.size(), 1);
        QCOMPARE(saved.photos.first().id(), sheet.photos.first().id());
        QCOMPARE(saved.photos.first().lines, sheet.photos.first().lines);
        // With a service behind it, the save has to return the photo already marked as stored.
        if (backend->service())
            QVERIFY(saved.photos.first().attachment.isStored());

        const auto month = waitFor<QList<MeasureSheet>>(
            backend->sheets->watchSheetsForMonth(2027, 3),
            [&](const auto& l) { return byId(l, sheet.id).has_value(); });
        QVERIFY(month);
        const MeasureSheet stored = *byId(*month, sheet.id);
        QCOMPARE(stored.name, sheet.name);
        QCOMPARE(stored.description, sheet.description);
        // The real schema records the caller's own name as the author.
        if (!realSchema)
            QCOMPARE(stored.createdByName, sheet.createdByName);
        QVERIFY(!stored.createdByName.isEmpty());
        QCOMPARE(stored.items, sheet.items);
        // Each surface is rounded to two places before adding: 0.3333 counts as 0.33, so the total
        // is 113.08 and not 113.0833.
        QCOMPARE(stored.totalArea(), 100.0 + 12.75 + 0.33);
        QCOMPARE(stored.photos.size(), 1);
        QCOMPARE(stored.photos.first().attachment.caption, QStringLiteral("Nordseite"));
        QCOMPARE(stored.photos.first().lines, sheet.photos.first().lines);

        // Over a data file this forces the next read to come from disk. For the other backends it
        // does nothing, and the check simply reads again.
        backend->reopen();
        const auto reopened =
            waitFor<QList<MeasureSheet>>(backend->sheets->watchAll(), [&](const auto& l) {
                return byId(l, sheet.id).has_value();
            });
        QVERIFY(reopened);
        QCOMPARE(byId(*reopened, sheet.id)->photos.first().lines.size(), 2);
    }

    // Saving again replaces the items and lines (no second set); a removed last item leaves
    // no row behind.
    void savingAgainReplacesItemsAndLines() {
        auto backend = m_factory();
        MeasureSheet sheet = sheetOf(2027, 4, QStringLiteral("Dach"));
        sheet.photos = {photoWithLines()};
        const MeasureSheet first = await(backend->sheets->save(sheet));
        // Saves what the first save returned, so the photo goes in again with the state it was
        // given there.
        const MeasureSheet second = await(backend->sheets->save(first));
        QCOMPARE(second.items, sheet.items);
        if (auto* service = backend->service()) {
            // Three items and two lines, as after the first save; rows added instead of replaced
            // would make six and four.
            QCOMPARE(rowsOf(*service, "measure_items", "sheet_id", sheet.id), 3);
            QCOMPARE(rowsOf(*service, "measure_lines", "photo_id", sheet.photos.first().id()), 2);
        }
        // Removes the items and the photo's lines but keeps the photo, so emptied lists must be
        // written as removals and not be passed over as nothing to save.
        MeasureSheet emptied = second.withItems({});
        emptied.photos = {second.photos.first().withLines({})};
        await(backend->sheets->save(emptied));
        const auto list =
            waitFor<QList<MeasureSheet>>(backend->sheets->watchAll(), [&](const auto& l) {
                const auto s = byId(l, sheet.id);
                // Waits for the emptied state, since the stream may deliver the earlier version of
                // the sheet first.
                return s && s->items.isEmpty() && s->photos.size() == 1 &&
                       s->photos.first().lines.isEmpty();
            });
        QVERIFY(list);
        QCOMPARE(byId(*list, sheet.id)->totalArea(), 0.0);
        if (auto* service = backend->service()) {
            QCOMPARE(rowsOf(*service, "measure_items", "sheet_id", sheet.id), 0);
            QCOMPARE(rowsOf(*service, "measure_lines", "photo_id", sheet.photos.first().id()), 0);
        }
    }

    // "Birne" is saved before "Apfel", so a list in order of saving would fail where ascending
    // order is expected. The June sheet must stay out: with three sheets the wait for exactly two
    // would time out.
    void aMonthListsItsSheetsByName() {
        auto backend = m_factory();
        await(backend->sheets->save(sheetOf(2027, 5, QStringLiteral("Birne"))));
        await(backend->sheets->save(sheetOf(2027, 5, QStringLiteral("Apfel"))));
        await(backend->sheets->save(sheetOf(2027, 6, QStringLiteral("Anderer Monat"))));
        const auto month =
            waitFor<QList<MeasureSheet>>(backend->sheets->watchSheetsForMonth(2027, 5),
                                         [](const auto& l) { return l.size() == 2; });
        QVERIFY(month);
        const QStringList names{month->at(0).name, month->at(1).name};
        QCOMPARE(names, backend->monthOrder == Qt::AscendingOrder
                            ? QStringList({"Apfel", "Birne"})
                            : QStringList({"Birne", "Apfel"}));
    }

    void deletingASheetTakesEverythingWithIt() {
        auto backend = m_factory();
        MeasureSheet sheet = sheetOf(2027, 7, QStringLiteral("Weg"));
        sheet.photos = {photoWithLines()};
        // A second sheet in the same month shows that the delete touches just the one asked for.
        const MeasureSheet kept = sheetOf(2027, 7, QStringLiteral("Bleibt"));
        await(backend->sheets->save(sheet));
        await(backend->sheets->save(kept));
        // Checks that the photo's file was really uploaded; without this, the empty folder
        // expected after the delete would prove nothing.
        if (auto* service = backend->service())
            QCOMPARE(service->objectPaths("measure-photos").size(), 1);
        const auto controller = makeController<MeasuresController>(backend->sheets);
        QVERIFY(await(controller->remove(sheet.id)));
        QVERIFY(waitFor<QList<MeasureSheet>>(backend->sheets->watchAll(), [&](const auto& l) {
            return !byId(l, sheet.id) && byId(l, kept.id);
        }));
        // The photo's file and the rows of items and lines must go with the sheet, not just the
        // sheet's own row.
        if (auto* service = backend->service()) {
            QVERIFY(service->objectPaths("measure-photos").isEmpty());
            QCOMPARE(rowsOf(*service, "measure_items", "sheet_id", sheet.id), 0);
            QCOMPARE(rowsOf(*service, "measure_lines", "photo_id", sheet.photos.first().id()), 0);
        }
        // Deleting what is gone is no failure.
        QVERIFY(await(controller->remove(sheet.id)));
    }

    void aFailedDeleteIsTheControllersFailure() {
        auto backend = m_factory();
        auto* service = backend->service();
        if (!service)
            QSKIP("the local backend cannot fail a delete");
        const MeasureSheet sheet = sheetOf(2027, 8, QStringLiteral("Bleibt"));
        await(backend->sheets->save(sheet));
        // Armed after the save, so the failure meets the delete that follows. The controller has
        // to turn it into a false result and hasFailed() instead of letting an exception out.
        service->failNext("DELETE", "/rest/v1/measure_sheets", 500,
                          QJsonObject{{"message", "injected"}});
        const auto controller = makeController<MeasuresController>(backend->sheets);
        QVERIFY(!await(controller->remove(sheet.id)));
        QVERIFY(controller->hasFailed());
        QVERIFY(waitFor<QList<MeasureSheet>>(backend->sheets->watchAll(), [&](const auto& l) {
            return byId(l, sheet.id).has_value();
        }));
    }

    // Qt Test runs the test of the same name once for each row. An empty method stands for a
    // failing write in the local store; the other rows name the request that the service refuses.
    void aFailedSaveLeavesNoHalfSheet_data() {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::newRow("the store's write") << QByteArray() << QString();
        QTest::newRow("the procedure") << QByteArray("POST") << "/rest/v1/rpc/save_measure_sheet";
        QTest::newRow("the sheet row") << QByteArray("POST") << "/rest/v1/measure_sheets";
        QTest::newRow("removing items") << QByteArray("DELETE") << "/rest/v1/measure_items";
        QTest::newRow("inserting items") << QByteArray("POST") << "/rest/v1/measure_items";
    }
    void aFailedSaveLeavesNoHalfSheet() {
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        auto backend = m_factory();
        const MeasureSheet before = sheetOf(2027, 9, QStringLiteral("Vorher"));
        // The first save has to succeed, so the failure is armed after it. What it wrote is the
        // state that must still be there at the end.
        await(backend->sheets->save(before));
        auto* service = backend->service();
        if (method.isEmpty()) {
            if (!backend->failNextStoreWrite())
                QSKIP("this backend has no store");
        } else {
            if (!service)
                QSKIP("this backend has no such step");
            // Against the real schema just the call of the procedure can be refused from outside.
            if (realSchema && !path.contains(QLatin1String("/rpc/")))
                QSKIP("on the real schema the procedure's steps run inside the database");
            service->failNext(method, path, 500, QJsonObject{{"message", "injected"}});
        }
        // Changes both the name and the items, so a half-finished save would show in one of them.
        // If inserting items fails after the old ones were removed, for example, the three old
        // items must still come back.
        MeasureSheet changed = before.withName(QStringLiteral("Nachher"));
        changed.items = {item(QStringLiteral("Neu"), 2, 2)};
        bool failed = false;
        try {
            await(backend->sheets->save(changed));
        } catch (const std::exception&) {
            failed = true;
        }
        QVERIFY(failed);
        const auto list =
            waitFor<QList<MeasureSheet>>(backend->sheets->watchAll(), [&](const auto& l) {
                return byId(l, before.id).has_value();
            });
        QVERIFY(list);
        const MeasureSheet stored = *byId(*list, before.id);
        QCOMPARE(stored.name, before.name);
        QCOMPARE(stored.items, before.items);
    }

private:
    Factory m_factory;
};

// Runs the whole contract against one kind of backend. qExec returns 0 when all tests passed.
int runContract(const Factory& factory, int argc, char** argv) {
    TestMeasuresContract tests(factory);
    return QTest::qExec(&tests, argc, argv);
}

} // namespace

// With OSTRELO_FAKE_SERVICE=postgres just the remote backend runs, on a real database; otherwise
// all three backends run in turn.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariable("OSTRELO_FAKE_SERVICE") == QLatin1String("postgres")) {
        if (fake::PgCluster::binFolder().isEmpty()) {
            std::printf("SKIP: the PostgreSQL 15 server programs are not installed "
                        "(postgresql-15, see scripts/install-deps.sh)\n");
            // A status other than 1 keeps missing server programs apart from a database that fails
            // to start.
            return 77;
        }
        QString why;
        const std::unique_ptr<fake::PgCluster> cluster =
            fake::PgCluster::startWithProjectSchema(&why);
        if (!cluster) {
            std::fprintf(stderr, "FAIL: the test database cannot be started: %s\n",
                         qPrintable(why));
            return 1;
        }
        // A plain pointer to the cluster owned here. It is set before the run because the tests
        // consult it, and cleared before the cluster is destroyed at the end of main.
        contract::realSchema = cluster.get();
        const int status =
            runContract([] { return std::make_unique<RemoteMeasures>(); }, argc, argv);
        contract::realSchema = nullptr;
        return status;
    }
    int status = 0;
    // Joining the results with |= lets each backend run even after an earlier one failed. The
    // status is 0 only if all three returned 0; results of 1 and 2, for example, give 3.
    status |= runContract([] { return std::make_unique<MemoryMeasures>(); }, argc, argv);
    status |= runContract([] { return std::make_unique<StoredMeasures>(); }, argc, argv);
    status |= runContract([] { return std::make_unique<RemoteMeasures>(); }, argc, argv);
    return status;
}

#include "tst_measures_contract.moc"
