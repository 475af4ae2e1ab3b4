/*
 * Exercises a list model that is given a whole new list at a time and tells its views only what
 * differs. The tests write lists as short texts: one helper turns such a text into rows, another
 * reads the model's rows back into the same notation, and a recorder turns the model's signals
 * into text. Both the result and the steps reported on the way can so be compared as strings. The
 * last test puts a real list view on top and checks that it holds its place.
 */
#include "core/widgets/value_list_model.h"

#include <QAbstractItemModelTester>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QTest>

using namespace ostrelo;

namespace {

// The value type the models hold. The property declarations matter: the model's roles are named
// after them, in this order. The hours stay the same in each compared update, so they never turn
// up as changed.
struct Row {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(int hours MEMBER hours CONSTANT)
public:
    QString id;
    QString name;
    int hours = 0;

    friend bool operator==(const Row&, const Row&) = default;
};

// "a b=B c": rows a, b and c; a row's name is its id unless given after "=".
QList<Row> parse(const QString& layout) {
    // Empty parts are skipped, so an empty text gives an empty list rather than one row without an
    // id.
    QList<Row> rows;
    for (const QString& token : layout.split(u' ', Qt::SkipEmptyParts)) {
        const QStringList parts = token.split(u'=');
        rows.append(Row{parts[0], parts.value(1, parts[0]), 1});
    }
    return rows;
}

// What a model tells its views, one entry per structural signal or dataChanged.
class SignalLog {
public:
    // Inserts, removals and moves are taken from the signals sent before the step, so their row
    // numbers are those that hold just before it. The connections name no receiver and last as
    // long as the model, while the handlers write to this object: the model must not be updated
    // once its log is gone.
    explicit SignalLog(QAbstractItemModel* model) {
        QObject::connect(model, &QAbstractItemModel::rowsAboutToBeInserted,
                         [this](const QModelIndex&, int first, int last) {
                             add(QStringLiteral("insert %1-%2").arg(first).arg(last));
                         });
        QObject::connect(model, &QAbstractItemModel::rowsAboutToBeRemoved,
                         [this](const QModelIndex&, int first, int last) {
                             add(QStringLiteral("remove %1-%2").arg(first).arg(last));
                         });
        QObject::connect(model, &QAbstractItemModel::rowsAboutToBeMoved,
                         [this](const QModelIndex&, int first, int, const QModelIndex&, int to) {
                             // The target is the row in front of which the moved one goes, counted
                             // before the move. The first of four rows sent to the end therefore
                             // logs "move 0 to 4", although it ends up at 3.
                             add(QStringLiteral("move %1 to %2").arg(first).arg(to));
                         });
        QObject::connect(
            model, &QAbstractItemModel::dataChanged,
            [this, model](const QModelIndex& from, const QModelIndex& to, const QList<int>& roles) {
                QStringList names;
                for (int role : roles)
                    names << QString::fromLatin1(model->roleNames().value(role));
                add(QStringLiteral("change %1-%2 %3")
                        .arg(from.row())
                        .arg(to.row())
                        .arg(names.join(u',')));
            });
        QObject::connect(model, &QAbstractItemModel::modelAboutToBeReset,
                         [this] { add(QStringLiteral("reset")); });
        QObject::connect(model, &QAbstractItemModel::layoutAboutToBeChanged,
                         [this] { add(QStringLiteral("layout")); });
    }
    QString text() const { return m_entries.join(QStringLiteral("; ")); }
    void clear() { m_entries.clear(); }

private:
    void add(const QString& entry) { m_entries << entry; }
    QStringList m_entries;
};

// The rows as the QML side reads them, in the notation of parse().
QString contents(const ValueListModel& model) {
    QStringList tokens;
    for (int i = 0; i < model.property("count").toInt(); ++i) {
        const QVariantMap row = model.get(i);
        const QString id = row.value("id").toString(), name = row.value("name").toString();
        // A name equal to the id is left out, as in the tables, so "a b=B c" comes back as the
        // same text, while "a=a" would come back as "a".
        tokens << (id == name ? id : id + u'=' + name);
    }
    return tokens.join(u' ');
}

} // namespace

class TestValueListModel : public QObject {
    Q_OBJECT
private slots:
    void rolesAreTheValuesProperties() {
        ValueList<Row> model;
        model.setItems({Row{"a", "Anna", 8}});
        // The role names come in a hash without a fixed order, so the numbers are sorted first;
        // rising numbers must give the properties as declared.
        QList<int> roles = model.roleNames().keys();
        std::sort(roles.begin(), roles.end());
        QList<QByteArray> names;
        for (int role : roles)
            names << model.roleNames().value(role);
        QCOMPARE(names, (QList<QByteArray>{"id", "name", "hours"}));
        QCOMPARE(model.data(model.index(0), model.roleOf("hours")).toInt(), 8);
        QCOMPARE(model.data(model.index(0), Qt::DisplayRole), QVariant());
        QCOMPARE(model.get(0).value("name").toString(), QStringLiteral("Anna"));
        QVERIFY(model.get(1).isEmpty());
        QVERIFY(model.get(-1).isEmpty());
    }

    // The third column is the exact sequence of signals, so the table fixes the order of work as
    // well as the result: removals come before insertions, and changes last. A row counts as the
    // same one when its id is the same, whatever its name.
    void updatesRowByRow_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("reported");
        QTest::newRow("insert at the front") << "a b c"
                                             << "x a b c"
                                             << "insert 0-0";
        QTest::newRow("insert in the middle") << "a b c"
                                              << "a x y b c"
                                              << "insert 1-2";
        QTest::newRow("insert at the end") << "a b"
                                           << "a b x"
                                           << "insert 2-2";
        QTest::newRow("remove one") << "a b c"
                                    << "a c"
                                    << "remove 1-1";
        // Runs are removed from the end, so taking out row 4 leaves rows 1 and 2 where they were.
        QTest::newRow("remove runs") << "a b c d e"
                                     << "a d"
                                     << "remove 4-4; remove 1-2";
        QTest::newRow("change one row") << "a b c"
                                        << "a b=B c"
                                        << "change 1-1 name";
        QTest::newRow("change neighbours") << "a b c"
                                           << "a=A b=B c"
                                           << "change 0-1 name";
        QTest::newRow("nothing changed") << "a b c"
                                         << "a b c"
                                         << "";
        QTest::newRow("last to the front") << "a b c d"
                                           << "d a b c"
                                           << "move 3 to 0";
        QTest::newRow("first to the end") << "a b c d"
                                          << "b c d a"
                                          << "move 0 to 4";
        // The change names the row's new place: "c" is at 0 after the move.
        QTest::newRow("moved and changed") << "a b c"
                                           << "c=C a b"
                                           << "move 2 to 0; change 0-0 name";
        QTest::newRow("insert, remove and change") << "a b c"
                                                   << "a=A x c"
                                                   << "remove 1-1; insert 1-1; change 0-0 name";
        // Rows with the same id are paired in order of appearance. The second "a" meets the second
        // "a", so its new name is a change of row 1, not a removal and an insertion.
        QTest::newRow("repeated key changed") << "a=1 a=2 b"
                                              << "a=1 a=3 b"
                                              << "change 1-1 name";
        QTest::newRow("repeated key added") << "a b"
                                            << "a a b"
                                            << "insert 1-1";
        QTest::newRow("repeated key gone") << "a=1 a=2 b"
                                           << "a=1 b"
                                           << "remove 1-1";
        QTest::newRow("empty to full") << ""
                                       << "a b c"
                                       << "insert 0-2";
        QTest::newRow("full to empty") << "a b c"
                                       << ""
                                       << "remove 0-2";
        QTest::newRow("everything replaced") << "a b"
                                             << "x y"
                                             << "remove 0-1; insert 0-1";
    }
    void updatesRowByRow() {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QString, reported);
        // Alike with rows compared property by property and with a full equality.
        for (const bool withEquality : {false, true}) {
            ValueList<Row> model;
            if (withEquality)
                model.setEquality(std::equal_to<>());
            // The tester checks the model's consistency as its signals arrive and reports a breach
            // as a test failure. It is attached before the first fill so that this is watched too.
            QAbstractItemModelTester tester(&model,
                                            QAbstractItemModelTester::FailureReportingMode::QtTest);
            model.setItems(parse(before));
            QCOMPARE(contents(model), before);

            // Attached after the first fill, which would otherwise be logged as an insertion.
            SignalLog log(&model);
            model.setItems(parse(after));
            QCOMPARE(log.text(), reported);
            QCOMPARE(contents(model), after);
        }
    }

    // Many random updates (removals, insertions, reorders, changes, repeated keys) keep the
    // model equal to the list it was given, without ever a reset.
    void randomUpdatesKeepTheModelEqualToTheList() {
        ValueList<Row> model;
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        SignalLog log(&model);
        // The fixed seed draws the same lists on every run, so a failure can be repeated.
        QRandomGenerator random(20270315);
        for (int round = 0; round < 300; ++round) {
            QStringList tokens;
            const int size = int(random.bounded(14));
            for (int i = 0; i < size; ++i) {
                // Twelve possible ids for up to 13 rows make repeated keys common. One row in
                // four, on average, gets the round number as its name, which no earlier round
                // used, so a row that is kept often counts as changed.
                const QString id = QString(QChar(u'a' + random.bounded(12)));
                tokens << (random.bounded(4) == 0 ? id + u'=' + QString::number(round) : id);
            }
            QStringList shown;
            for (const Row& row : parse(tokens.join(u' ')))
                shown << (row.id == row.name ? row.id : row.id + u'=' + row.name);
            model.setItems(parse(tokens.join(u' ')));
            QCOMPARE(contents(model), shown.join(u' '));
            QVERIFY2(!log.text().contains("reset") && !log.text().contains("layout"),
                     qPrintable(log.text()));
            log.clear();
        }
    }

    void countFollowsTheRows() {
        ValueList<Row> model;
        int notified = 0;
        connect(&model, &ValueListModel::countChanged, [&] { ++notified; });
        model.setItems(parse("a b"));
        // A new name leaves the count at 2, so the notification from the first fill stays the only
        // one.
        model.setItems(parse("a=A b"));
        QCOMPARE(notified, 1);
        model.setItems(parse("a"));
        QCOMPARE(model.property("count").toInt(), 1);
        QCOMPARE(notified, 2);
    }

    void anotherKeyPairsRowsByIt() {
        ValueList<Row> model;
        // With the name as key, "Ben" is the same row under ids 2 and 7, and only the id is
        // reported. Paired by id, it would be a removal and an insertion.
        model.setKey([](const Row& row) { return row.name; });
        model.setItems({Row{"1", "Anna", 8}, Row{"2", "Ben", 6}});
        SignalLog log(&model);
        model.setItems({Row{"1", "Anna", 8}, Row{"7", "Ben", 6}});
        QCOMPARE(log.text(), QStringLiteral("change 1-1 id"));
        QCOMPARE(model.at(1).id, QStringLiteral("7"));
    }

    // A list view over the model keeps its place and its current row when one row changes
    // or a row is inserted above.
    void listViewKeepsItsPlace() {
        QList<Row> rows;
        for (int i = 0; i < 100; ++i)
            rows.append(Row{QString::number(i), QStringLiteral("row %1").arg(i), 1});
        // Declared before the engine and the window so that it is destroyed after them, as the
        // view uses it to the end.
        ValueList<Row> model;
        model.setItems(rows);

        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQuick\n"
                          "Window {\n"
                          "  required property var rows\n"
                          "  width: 300; height: 400; visible: true\n"
                          "  ListView {\n"
                          "    objectName: 'list'; anchors.fill: parent; model: rows\n"
                          "    delegate: Text { required property string name\n"
                          "                     height: 40; text: name }\n"
                          "  }\n"
                          "}\n",
                          QUrl());
        std::unique_ptr<QObject> root(
            component.createWithInitialProperties({{"rows", QVariant::fromValue(&model)}}));
        QVERIFY2(root, qPrintable(component.errorString()));
        auto* window = qobject_cast<QQuickWindow*>(root.get());
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto* list = window->findChild<QQuickItem*>("list");
        list->setProperty("currentIndex", 30);
        // Rows are 40 high in a view of 400, so 1000 puts row 25 at the top and rows 25 to 34 in
        // view, among them the current row 30 and row 27, changed below. It is set after the
        // current index because a new current row can scroll the view.
        list->setProperty("contentY", 1000);
        list->ensurePolished();
        QCOMPARE(list->property("contentY").toReal(), 1000.0);

        rows[27].name = QStringLiteral("changed");
        model.setItems(rows);
        list->ensurePolished();
        QCOMPARE(list->property("contentY").toReal(), 1000.0);
        QCOMPARE(list->property("currentIndex").toInt(), 30);
        QQuickItem* changed = nullptr;
        // The view keeps delegates only for rows in or near its visible part and gives null for
        // others, so this relies on row 27 being in view.
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, changed),
                                  Q_ARG(int, 27));
        QVERIFY(changed);
        QCOMPARE(changed->property("text").toString(), QStringLiteral("changed"));

        rows.prepend(Row{"new", "new", 1});
        model.setItems(rows);
        list->ensurePolished();
        // The row that was 30 is now 31: the current index has to follow the row, not keep its
        // number.
        QCOMPARE(list->property("currentIndex").toInt(), 31);
    }
};

QTEST_MAIN(TestValueListModel)
#include "tst_value_list_model.moc"
