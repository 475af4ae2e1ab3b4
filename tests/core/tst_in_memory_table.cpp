/*
 * Exercises an in-memory table through its public calls, together with the shape and uniqueness of
 * generated ids. The watching cases follow one path: build a table of Row, listen to watch(),
 * write, then call drainEvents() so that queued snapshots reach the listener. Rows and snapshots
 * are compared as strings made by ids(), so a wrong order fails as well as a wrong value. rows()
 * can be read straight after a write, but what a listener has collected is complete only once the
 * events are drained.
 */
#include "core/data/ids.h"
#include "core/data/in_memory_table.h"
#include "support/test_support.h"

#include <QRegularExpression>
#include <QTest>

using namespace ostrelo;
using ostrelo::test::drainEvents;

namespace {
struct Row {
    QString id;
    QString label;
    friend bool operator==(const Row&, const Row&) = default;
};
// The id is captured by value, so the predicate stays valid after the argument, often a temporary,
// is gone.
auto withId(const QString& id) {
    return [id](const Row& r) { return r.id == id; };
}
QStringList ids(const QList<Row>& rows) {
    QStringList out;
    for (const Row& r : rows)
        out << r.id + QLatin1Char('=') + r.label;
    return out;
}
using Snapshots = QList<QStringList>;
} // namespace

class TestInMemoryTable : public QObject {
    Q_OBJECT
private slots:
    // An operation is a verb followed by one or two ids. Every row starts from a=1, b=2, and the
    // second column is the whole table after the write.
    void writesUpsertsAndDeletes_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("insert appends") << "insert c" << QStringList{"a=1", "b=2", "c=new"};
        QTest::newRow("upsert of an existing id keeps the position")
            << "upsert a" << QStringList{"a=new", "b=2"};
        QTest::newRow("upsert of an unknown id appends")
            << "upsert z" << QStringList{"a=1", "b=2", "z=new"};
        QTest::newRow("upsert of several replaces in place and appends, in one write")
            << "upsertEach b z" << QStringList{"a=1", "b=new", "z=new"};
        QTest::newRow("delete removes every match") << "delete a" << QStringList{"b=2"};
        QTest::newRow("delete of nothing keeps the rows")
            << "delete q" << QStringList{"a=1", "b=2"};
    }
    void writesUpsertsAndDeletes() {
        QFETCH(QString, operation);
        QFETCH(QStringList, expected);
        InMemoryTable<Row> table({{"a", "1"}, {"b", "2"}});
        Snapshots seen;
        auto sub = table.watch().listen([&](const QList<Row>& rows) { seen << ids(rows); });
        drainEvents();
        // Only the first word is split off: "upsertEach b z" gives the verb "upsertEach" and the
        // id "b z", which the upsertEach branch splits once more.
        const auto [verb, id] = std::pair(operation.section(' ', 0, 0), operation.section(' ', 1));
        if (verb == "insert")
            table.insert({id, "new"});
        else if (verb == "upsertEach")
            table.upsertEach({{id.section(' ', 0, 0), "new"}, {id.section(' ', 1), "new"}},
                             [](const Row& a, const Row& b) { return a.id == b.id; });
        else if (verb == "upsert")
            table.upsert(withId(id), {id, "new"});
        else
            table.remove(withId(id));
        QCOMPARE(ids(table.rows()), expected);
        // Watchers are told of every write, even one that changed nothing.
        drainEvents();
        // For "delete q" both entries are a=1, b=2, so two equal snapshots must have arrived, not
        // one.
        QCOMPARE(seen, (Snapshots{{"a=1", "b=2"}, expected}));
    }

    void deliveryIsDeferredAndInWriteOrder() {
        InMemoryTable<Row> table;
        Snapshots seen;
        auto sub = table.watch().listen([&](const QList<Row>& rows) { seen << ids(rows); });
        table.insert({"a", "1"});
        table.upsert(withId("a"), {"a", "2"});
        // The writer sees its rows at once; the watcher only later.
        QCOMPARE(ids(table.rows()), QStringList{"a=2"});
        QVERIFY(seen.isEmpty());
        drainEvents();
        // One snapshot for each state: empty at the time of listening, after the insert, after the
        // upsert. The first is still empty although the table already held a=2 when it was
        // delivered.
        QCOMPARE(seen, (Snapshots{{}, {"a=1"}, {"a=2"}}));
    }

    void lateWatcherGetsOneCurrentSnapshot() {
        InMemoryTable<Row> table;
        table.insert({"a", "1"});
        table.insert({"b", "2"});
        table.remove(withId("a"));
        // Lets whatever the three writes queued run out before there is a watcher, so that seen
        // can hold just what listening itself brings.
        drainEvents();
        Snapshots seen;
        auto sub = table.watch().listen([&](const QList<Row>& rows) { seen << ids(rows); });
        drainEvents();
        QCOMPARE(seen, (Snapshots{{"b=2"}}));
    }

    void twoWatchersSeeTheSameSequence() {
        InMemoryTable<Row> table(QList<Row>{{"a", "1"}});
        Snapshots first, second;
        auto s1 = table.watch().listen([&](const QList<Row>& rows) { first << ids(rows); });
        auto s2 = table.watch().listen([&](const QList<Row>& rows) { second << ids(rows); });
        table.insert({"b", "2"});
        table.remove(withId("a"));
        drainEvents();
        // The state at listening, after the insert and after the remove. The size is checked first
        // because two empty lists would compare equal too.
        QCOMPARE(first.size(), 3);
        QCOMPARE(first, second);
    }

    void snapshotsNeverChangeAfterwards() {
        InMemoryTable<Row> table(QList<Row>{{"a", "1"}});
        // A copied QList may share its data with its source until one of them is modified, so the
        // writes below must not reach the rows held here.
        const QList<Row> before = table.rows();
        QList<Row> delivered;
        auto sub = table.watch().listen([&](const QList<Row>& rows) { delivered = rows; });
        drainEvents();
        table.upsert(withId("a"), {"a", "changed"});
        table.insert({"b", "2"});
        // Nothing was drained since the two writes, so delivered is still the first snapshot; its
        // content must not have moved with the table.
        QCOMPARE(ids(before), QStringList{"a=1"});
        QCOMPARE(ids(delivered), QStringList{"a=1"});
        // A holder changing its copy does not reach the table.
        QList<Row> copy = table.rows();
        copy[0].label = "tampered";
        copy.clear();
        QCOMPARE(ids(table.rows()), (QStringList{"a=changed", "b=2"}));
    }

    void findGivesTheFirstMatchOrNothing() {
        InMemoryTable<Row> empty;
        QVERIFY(!empty.find(withId("a")));
        InMemoryTable<Row> table({{"a", "1"}, {"a", "2"}});
        // Two rows may carry the same id; the earlier one in table order is found.
        QCOMPARE(table.find(withId("a"))->label, QStringLiteral("1"));
    }

    void cancelledWatcherGetsNothingMore() {
        InMemoryTable<Row> table;
        int events = 0;
        Subscription sub = table.watch().listen([&](const QList<Row>&) { ++events; });
        table.insert({"a", "1"});
        sub.cancel();
        drainEvents();
        QCOMPARE(events, 0); // not even the initial snapshot that was already queued
    }

    void disposeEndsWatchersAndRefusesWrites() {
        InMemoryTable<Row> table;
        bool done = false;
        auto sub = table.watch().listen([](const QList<Row>&) {}, {}, [&] { done = true; });
        table.dispose();
        drainEvents();
        QVERIFY(done);
        QVERIFY_THROWS_EXCEPTION(Failure, table.insert({"a", "1"}));
    }

    void newIdIsARandomVersion4Uuid() {
        // The fixed 4 is the UUID version digit. [89ab] are the hex digits whose top two bits are
        // 10, the variant bits. Capital letters do not match.
        static const QRegularExpression shape(
            "^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");
        QSet<QString> seen;
        for (int i = 0; i < 1000; ++i) {
            const QString id = newId();
            QVERIFY2(shape.match(id).hasMatch(), qPrintable(id));
            seen.insert(id);
        }
        // A repeated id would collapse in the set and leave fewer than 1000 entries.
        QCOMPARE(seen.size(), 1000);
    }
};

QTEST_GUILESS_MAIN(TestInMemoryTable)
#include "tst_in_memory_table.moc"
