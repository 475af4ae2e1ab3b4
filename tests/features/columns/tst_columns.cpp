/*
 * Tests the rules for custom columns without any interface: the names of the types, adding, saving
 * and moving through ColumnsController, and the order and lifetime of the data. Controller tests
 * run on a repository that records its calls, so they can tell a write that changed nothing from
 * no write at all. The local repository and the registry's handling of unwatched sources are
 * tested with the real classes. Position is a number stored in each column, and lists are sorted
 * by it when read.
 */
#include "features/columns/data/columns_sources.h"
#include "features/columns/data/local_custom_columns_repository.h"
#include "support/test_support.h"

#include <QTest>

using namespace ostrelo;
using ostrelo::test::await;
using ostrelo::test::drainEvents;

namespace {

// Keeps columns in a list and writes down every call.
class RecordingColumnsRepository final : public CustomColumnsRepository {
public:
    // Kept in the order of arrival, not of display. Tests fill and read it directly, without
    // leaving a trace in `calls`.
    QList<CustomColumn> columns;
    QStringList calls;

    // Delivers one list, as it is at the moment of the call, and nothing after later writes. It
    // leaves no entry in `calls`, so watching does not disturb the expected sequences.
    Stream<QList<CustomColumn>> watchColumns() override {
        return Stream<QList<CustomColumn>>::single(sortedByPosition(columns));
    }
    QCoro::Task<QList<CustomColumn>> fetchColumns() override {
        calls << "fetch";
        co_return sortedByPosition(columns);
    }
    QCoro::Task<void> save(CustomColumn column) override {
        // Written down before storing, with the values that were handed over.
        calls << "save " + describe({column});
        store(column);
        co_return;
    }
    // Replaces or adds the given columns; stored ones that are not in the list stay as they are.
    QCoro::Task<void> saveAll(QList<CustomColumn> all) override {
        calls << "saveAll " + describe(all);
        for (const CustomColumn& column : all)
            store(column);
        co_return;
    }
    QCoro::Task<void> remove(QString id) override {
        calls << "remove " + id;
        // An unknown id removes nothing and is no error.
        columns.removeIf([&](const CustomColumn& c) { return c.id == id; });
        co_return;
    }
    void dispose() override {}

    // Turns a list into text such as "A:text:0 B:number:1". Columns count as equal when their ids
    // match, so comparing the lists themselves would miss a changed label, type or position.
    static QString describe(const QList<CustomColumn>& list) {
        QStringList parts;
        for (const CustomColumn& c : list)
            parts << QStringLiteral("%1:%2:%3").arg(c.label, toName(c.type)).arg(c.sortIndex);
        return parts.join(' ');
    }

private:
    void store(const CustomColumn& column) {
        for (CustomColumn& c : columns)
            if (c.id == column.id) {
                // Overwritten in place, so an update does not change the order of arrival.
                c = column;
                return;
            }
        columns.append(column);
    }
};

// Members are built from top to bottom: the registry needs the repository, and the handle needs
// the registry. They are destroyed in reverse, so the handle lets go first.
struct Fixture {
    std::shared_ptr<RecordingColumnsRepository> repository =
        std::make_shared<RecordingColumnsRepository>();
    test::TestRegistry registry{{Override::value(
        customColumnsRepository, std::shared_ptr<CustomColumnsRepository>(repository))}};
    // Held for the life of the fixture, because the registry drops a controller that nobody
    // watches.
    SourceHandle<std::shared_ptr<ColumnsController>> handle = registry->watch(columnsController);
    ColumnsController& controller() const { return *handle.value(); }
    QString order() const {
        return RecordingColumnsRepository::describe(sortedByPosition(repository->columns));
    }
};

} // namespace

class TestColumns : public QObject {
    Q_OBJECT
private slots:
    void typesAreStoredByName() {
        QCOMPARE(toName(CustomColumnType::Text), QStringLiteral("text"));
        QCOMPARE(toName(CustomColumnType::Number), QStringLiteral("number"));
        QCOMPARE(customColumnTypeFromName("number"), std::optional(CustomColumnType::Number));
        QCOMPARE(customColumnTypeFromName("text"), std::optional(CustomColumnType::Text));
        QCOMPARE(customColumnTypeFromName("Zahl"), std::nullopt);
        // Equality looks at the id alone; label, type and position all differ here.
        QCOMPARE((CustomColumn{"a", "A", CustomColumnType::Text, 0}),
                 (CustomColumn{"a", "B", CustomColumnType::Number, 3}));
    }

    // The controller trims the label and gives each new column the position after the last, here 0
    // and then 1.
    void addedColumnsComeLastInTheirOrder() {
        Fixture f;
        QVERIFY(await(f.controller().add("  Material ", CustomColumnType::Text)));
        QVERIFY(await(f.controller().add("Fläche", CustomColumnType::Number)));
        QCOMPARE(f.order(), QStringLiteral("Material:text:0 Fläche:number:1"));
        QCOMPARE(f.repository->columns[0].id.size(), 36);
        // Ids must differ, since saving, moving and removing all find a column by its id.
        QVERIFY(f.repository->columns[0].id != f.repository->columns[1].id);
    }

    void blankLabelIsRefused_data() {
        QTest::addColumn<QString>("label");
        QTest::newRow("empty") << "";
        QTest::newRow("blanks") << "   ";
    }
    void blankLabelIsRefused() {
        QFETCH(QString, label);
        Fixture f;
        QVERIFY(!await(f.controller().add(label, CustomColumnType::Text)));
        QVERIFY(f.controller().hasFailed());
        QVERIFY(f.repository->columns.isEmpty());
        // Puts a column in place directly, so that the refused save has something it could have
        // spoilt.
        f.repository->columns = {CustomColumn{"a", "A", CustomColumnType::Text, 0}};
        QVERIFY(!await(f.controller().save(CustomColumn{"a", label, CustomColumnType::Text, 0})));
        QCOMPARE(f.order(), QStringLiteral("A:text:0"));
    }

    // `calls` is the exact sequence expected at the repository. A move that is not possible ends
    // after the fetch, because the target lies outside the list or the id is not in it.
    void move_data() {
        QTest::addColumn<QString>("columnId");
        QTest::addColumn<int>("delta");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QString>("order");
        const QString unchanged = QStringLiteral("A:text:0 B:number:1 C:text:2");
        QTest::newRow("first up") << "a" << -1 << QStringList{"fetch"} << unchanged;
        QTest::newRow("last down") << "c" << 1 << QStringList{"fetch"} << unchanged;
        QTest::newRow("column gone") << "x" << 1 << QStringList{"fetch"} << unchanged;
        // B at position 1 changes places with C at 2, and then all positions are numbered afresh
        // from 0.
        QTest::newRow("middle down")
            << "b" << 1 << QStringList{"fetch", "saveAll A:text:0 C:text:1 B:number:2"}
            << "A:text:0 C:text:1 B:number:2";
        QTest::newRow("middle up")
            << "b" << -1 << QStringList{"fetch", "saveAll B:number:0 A:text:1 C:text:2"}
            << "B:number:0 A:text:1 C:text:2";
    }
    void move() {
        QFETCH(QString, columnId);
        QFETCH(int, delta);
        QFETCH(QStringList, calls);
        QFETCH(QString, order);
        Fixture f;
        // Stored out of order, with gaps: the display order decides.
        f.repository->columns = {CustomColumn{"c", "C", CustomColumnType::Text, 7},
                                 CustomColumn{"a", "A", CustomColumnType::Text, 0},
                                 CustomColumn{"b", "B", CustomColumnType::Number, 3}};
        // Only the id of this column is right. The label is empty and the position is 0, so the
        // controller has to work from the fetched list; saving the argument would wipe the label.
        // Moves that are not possible still count as a success.
        QVERIFY(await(f.controller().move(CustomColumn{columnId, {}, {}, 0}, delta)));
        QCOMPARE(f.repository->calls, calls);
        // Without a write the gaps 0, 3 and 7 remain, so the 7 of the first entry is checked.
        // After a write the numbering has no gaps and the whole order can be compared.
        if (calls.size() == 1)
            QCOMPARE(f.repository->columns[0].sortIndex, 7); // nothing written
        else
            QCOMPARE(f.order(), order);
    }

    void localRepositoryKeepsDisplayOrder() {
        LocalCustomColumnsRepository repository;
        QVERIFY(await(repository.fetchColumns()).isEmpty());
        // Saved with "b" in front, yet read back with "a" first, because position 0 comes before
        // 1.
        await(repository.saveAll({CustomColumn{"b", "B", CustomColumnType::Text, 1},
                                  CustomColumn{"a", "A", CustomColumnType::Number, 0}}));
        await(repository.save(CustomColumn{"b", "B2", CustomColumnType::Text, 2}));
        const QList<CustomColumn> fetched = await(repository.fetchColumns());
        QCOMPARE(fetched.size(), 2);
        QCOMPARE(fetched[0].id, QStringLiteral("a"));
        QCOMPARE(fetched[1].label, QStringLiteral("B2"));
        QList<CustomColumn> watched;
        // The subscription lasts as long as `sub`. Deliveries come through the event loop, hence
        // the draining before each look at `watched`.
        auto sub =
            repository.watchColumns().listen([&](const QList<CustomColumn>& c) { watched = c; });
        drainEvents();
        QCOMPARE(watched.size(), 2);
        QCOMPARE(watched[0].id, QStringLiteral("a"));
        await(repository.remove("a"));
        drainEvents();
        QCOMPARE(watched.size(), 1);
    }

    void columnsStayKnownWithoutWatchers() {
        test::TestRegistry registry;
        {
            // Both handles end with this block, which leaves the two sources without a watcher.
            auto columns = registry->watch(customColumnsStream);
            auto controller = registry->watch(columnsController);
            QVERIFY(await(controller.value()->add("Material", CustomColumnType::Text)));
            drainEvents();
            QCOMPARE(columns.value().requireValue().size(), 1);
        }
        // Lets the registry clear away what is no longer watched. The controller goes, while the
        // stream of columns is kept.
        drainEvents();
        QVERIFY(registry->contains(customColumnsStream));
        QVERIFY(!registry->contains(columnsController));
        // A new watcher has the columns at once, without waiting for a delivery.
        auto again = registry->watch(customColumnsStream);
        QVERIFY(again.value().hasValue());
        QCOMPARE(again.value().requireValue().first().label, QStringLiteral("Material"));
    }
};

// Runs without a GUI application, as nothing here opens a window.
QTEST_GUILESS_MAIN(TestColumns)
#include "tst_columns.moc"
