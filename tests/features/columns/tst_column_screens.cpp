/*
 * Checks the column dialogs and the column row as loose QML elements, without the page that
 * normally holds them. Snippets are compiled with the running application's engine and laid over
 * its sign-in screen, operated by clicks and keys, and the result is read back from the columns
 * repository. Dialogs open and close over time, so tests wait for their `opened` and `visible`
 * properties before going on. The last test uses a window of its own and saves pictures.
 */
#include "features/columns/data/columns_sources.h"
#include "support/app_harness.h"

#include <QDir>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QTest>

using namespace ostrelo;

namespace {

// Puts a QML element of the columns into the running application's window.
QObject* place(test::AppHarness& app, const QByteArray& qml) {
    // The application's own engine gives the snippet the same theme, language and registered types
    // as the rest of the interface.
    QQmlComponent component(&app.startup->engine());
    // Two import lines are put in front, so line numbers in QML errors are two higher than in the
    // snippet. The URL names the source in those errors and is the base for relative paths.
    component.setData("import QtQuick\nimport Ostrelo\n" + qml, QUrl("qrc:/test/Columns.qml"));
    QObject* object = component.create();
    // A snippet that does not compile is a mistake in the test itself, so the whole run stops with
    // the QML error instead of failing later on a null object.
    if (!object)
        qFatal("%s", qPrintable(component.errorString()));
    // An item made from C++ has no visual parent and would be neither drawn nor clickable. The
    // high z puts it above the screen that is already there.
    if (auto* item = qobject_cast<QQuickItem*>(object)) {
        item->setParentItem(app.window()->contentItem());
        item->setZ(1000);
    }
    app.settle();
    // The caller owns the object. Tests delete it at their end, while the application and its
    // engine still exist.
    return object;
}

// Asks the repository itself, so a test sees what was really saved and not what the interface
// shows.
QList<CustomColumn> storedColumns(test::AppHarness& app) {
    return test::await(app.registry().read(customColumnsRepository)->fetchColumns());
}

// `openFor` is a function written in QML, which C++ can reach only by name and with QVariant
// arguments. An invalid QVariant opens the dialog for a new column.
void openFor(QObject* dialog, const QVariant& column) {
    QMetaObject::invokeMethod(dialog, "openFor", Q_ARG(QVariant, column));
}

} // namespace

class TestColumnScreens : public QObject {
    Q_OBJECT
private slots:
    void newColumnIsStoredWithItsType() {
        test::AppHarness app("/sign-in", {1440, 900}, {{"locale", "en"}});
        // The alias makes the dialog reachable from C++, as an id is not visible outside QML, and
        // the surrounding Item gives it a place in the window.
        QObject* host = place(app, "Item { property alias dialog: d; ColumnDialog { id: d } }");
        QObject* dialog = host->property("dialog").value<QObject*>();
        openFor(dialog, QVariant());
        app.settle();
        QTRY_VERIFY(dialog->property("opened").toBool());
        QCOMPARE(app.text("columnDialogTitle"), QStringLiteral("New column"));
        QCOMPARE(app.visibleItem("columnLabel")->property("label").toString(),
                 QStringLiteral("Column name"));
        // The name can be typed at once, without a click into the field first.
        QVERIFY(app.visibleItem("columnLabel")
                    ->property("field")
                    .value<QQuickItem*>()
                    ->hasActiveFocus());
        QCOMPARE(app.text("columnType_text"), QStringLiteral("Text"));
        QCOMPARE(app.text("columnType_number"), QStringLiteral("Number"));

        // Blanks only: Save does nothing and the dialog stays.
        QVERIFY(app.type("columnLabel", "   "));
        QVERIFY(app.click("columnSave"));
        QVERIFY(storedColumns(app).isEmpty());
        QVERIFY(dialog->property("opened").toBool());

        // Typing adds to the blanks left from before, so the field holds "   Area m2". The stored
        // label lacks them, which shows that saving trims.
        QVERIFY(app.type("columnLabel", "Area m2"));
        QVERIFY(app.click("columnType_number"));
        QVERIFY(app.click("columnSave"));
        // The dialog closes with a delay, so a column is looked for only after it has gone.
        QTRY_VERIFY(!dialog->property("visible").toBool());
        const QList<CustomColumn> columns = storedColumns(app);
        QCOMPARE(columns.size(), 1);
        QCOMPARE(columns[0].label, QStringLiteral("Area m2"));
        QCOMPARE(columns[0].type, CustomColumnType::Number);
        QCOMPARE(columns[0].sortIndex, 0);
        delete host;
    }

    // Enter in the name field does the work of the Save button.
    void enterSavesAChangedColumn() {
        test::AppHarness app("/sign-in", {390, 844}, {{"locale", "en"}});
        const CustomColumn existing{"col-1", "Material", CustomColumnType::Number, 0};
        // The column must be stored before it is edited. The list still having one entry
        // afterwards shows that saving replaced it by its id instead of adding another.
        test::await(app.registry().read(customColumnsRepository)->save(existing));
        QObject* host = place(app, "Item { property alias dialog: d; ColumnDialog { id: d } }");
        QObject* dialog = host->property("dialog").value<QObject*>();
        openFor(dialog, QVariant::fromValue(existing));
        app.settle();
        QTRY_VERIFY(dialog->property("opened").toBool());
        QCOMPARE(app.text("columnDialogTitle"), QStringLiteral("Column name"));
        QCOMPARE(app.text("columnLabel"), QStringLiteral("Material"));
        QVERIFY(app.visibleItem("columnType_number")->property("selected").toBool());

        QVERIFY(app.click("columnType_text"));
        // The text is added to the existing "Material", giving "Material used".
        QVERIFY(app.type("columnLabel", " used"));
        app.key(Qt::Key_Return);
        QTRY_VERIFY(!dialog->property("visible").toBool());
        const QList<CustomColumn> columns = storedColumns(app);
        QCOMPARE(columns.size(), 1);
        QCOMPARE(columns[0].id, QStringLiteral("col-1"));
        QCOMPARE(columns[0].label, QStringLiteral("Material used"));
        QCOMPARE(columns[0].type, CustomColumnType::Text);
        delete host;
    }

    void deleteAsksFirst() {
        test::AppHarness app("/sign-in", {1440, 900}, {{"locale", "en"}});
        const CustomColumn existing{"col-1", "Material", CustomColumnType::Text, 0};
        // Something has to be stored first, or the empty list at the end would prove nothing.
        test::await(app.registry().read(customColumnsRepository)->save(existing));
        QObject* host =
            place(app, "Item { property alias dialog: d; DeleteColumnDialog { id: d } }");
        QObject* dialog = host->property("dialog").value<QObject*>();
        openFor(dialog, QVariant::fromValue(existing));
        app.settle();
        QTRY_VERIFY(dialog->property("opened").toBool());
        QCOMPARE(app.text("deleteColumnTitle"), QStringLiteral("Delete column"));
        QCOMPARE(app.text("deleteColumnLabel"), QStringLiteral("Material"));
        QCOMPARE(app.text("deleteColumnCancel"), QStringLiteral("Cancel"));
        QVERIFY(app.click("deleteColumnConfirm"));
        QTRY_VERIFY(!dialog->property("visible").toBool());
        QVERIFY(storedColumns(app).isEmpty());
        delete host;
    }

    void rowDisablesMovesAtTheEnds_data() {
        QTest::addColumn<bool>("first");
        QTest::addColumn<bool>("last");
        QTest::newRow("first") << true << false;
        QTest::newRow("middle") << false << false;
        QTest::newRow("last") << false << true;
        QTest::newRow("only") << true << true;
    }
    // The row does not know its position; it relies on the two flags it is given. A single column
    // is both first and last, so neither arrow works.
    void rowDisablesMovesAtTheEnds() {
        QFETCH(bool, first);
        QFETCH(bool, last);
        test::AppHarness app("/sign-in", {1440, 900}, {{"locale", "en"}});
        // The two placeholders become the QML literals true or false. `downs` counts the row's
        // signal within QML, so C++ can read the number as an ordinary property.
        QObject* row = place(app, QStringLiteral("ColumnRow { width: 600; label: \"Fläche\"; "
                                                 "type: \"number\"; isFirst: %1; isLast: %2; "
                                                 "property int downs: 0; "
                                                 "onMoveDownRequested: downs++ }")
                                      .arg(first ? "true" : "false", last ? "true" : "false")
                                      .toUtf8());
        QCOMPARE(app.visibleItem("columnMoveUp")->isEnabled(), !first);
        QCOMPARE(app.visibleItem("columnMoveDown")->isEnabled(), !last);
        // A column of type "number" shows the icon called "tag".
        QCOMPARE(app.visibleItem("columnTypeIcon")->property("name").toString(),
                 QStringLiteral("tag"));
        QCOMPARE(app.visibleItem("columnDelete")->property("tooltip").toString(),
                 QStringLiteral("Delete column"));
        // `click()` reports false for a disabled button. The counter confirms it from the other
        // side: no request arrives on the last row, and exactly one on the others.
        QCOMPARE(app.click("columnMoveDown"), !last);
        QCOMPARE(row->property("downs").toInt(), last ? 0 : 1);
        delete row;
    }

    // Renders the rows and the open dialog in a window of their own at phone and desktop
    // width, light and dark, into OSTRELO_SHOTS (or the temporary folder) to look at.
    void rendersInBothThemes_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("theme");
        QTest::newRow("phone light") << QSize(390, 844) << "light";
        QTest::newRow("phone dark") << QSize(390, 844) << "dark";
        QTest::newRow("desktop light") << QSize(1440, 900) << "light";
        QTest::newRow("desktop dark") << QSize(1440, 900) << "dark";
    }
    void rendersInBothThemes() {
        QFETCH(QSize, size);
        QFETCH(QString, theme);
        // The theme is given as a stored setting at the start, so the scene is light or dark from
        // its first frame.
        test::AppHarness app("/sign-in", size, {{"locale", "en"}, {"theme_mode", theme}});
        QQmlComponent component(&app.startup->engine());
        // Width and height fill the two placeholders. At phone width the rows get 390 - 32 = 358
        // pixels, which the long label has to cope with. The dialog opens once the scene is
        // complete.
        component.setData(QStringLiteral(R"(
            import QtQuick
            import QtQuick.Window
            import Ostrelo
            Window {
                width: %1; height: %2; visible: true; color: Theme.surface
                Column {
                    x: 16; y: 16; width: parent.width - 32; spacing: 4
                    ColumnRow { width: parent.width; label: "Material"; isFirst: true }
                    ColumnRow { width: parent.width; label: "Covered area in square metres on the ground floor"; type: "number" }
                    ColumnRow { width: parent.width; label: "Weather"; isLast: true }
                }
                ColumnDialog { id: dialog }
                Component.onCompleted: dialog.openFor({ id: "c", label: "Area", type: "number" })
            })")
                              .arg(size.width())
                              .arg(size.height())
                              .toUtf8(),
                          QUrl("qrc:/test/ColumnsScene.qml"));
        // Declared after the application and therefore destroyed before it, so the window never
        // outlives its engine.
        std::unique_ptr<QObject> scene(component.create());
        QVERIFY2(scene, qPrintable(component.errorString()));
        auto* window = qobject_cast<QQuickWindow*>(scene.get());
        QVERIFY(window);
        // Looks for the object name that the dialog carries itself; the id `dialog` in the snippet
        // cannot be searched from C++.
        QObject* dialog = scene->findChild<QObject*>("columnDialog");
        QVERIFY(dialog);
        // Both waits are needed before the picture is taken: a dialog still opening would be
        // caught halfway, and a window not yet exposed may have nothing to show.
        QTRY_VERIFY(dialog->property("opened").toBool());
        QTRY_VERIFY(window->isExposed());
        const QImage image = window->grabWindow();
        QVERIFY(!image.isNull());
        // The picture is measured in device pixels. With a ratio of 2 a window of 390 x 844 gives
        // 780 x 1688.
        QCOMPARE(image.size(), size * window->devicePixelRatio());
        const QString dir = qEnvironmentVariable("OSTRELO_SHOTS", QDir::tempPath());
        // Size and theme are part of the name, as in columns-390x844-dark.png, so no row
        // overwrites the picture of another. Saving fails if the folder does not exist.
        QVERIFY(image.save(QStringLiteral("%1/columns-%2x%3-%4.png")
                               .arg(dir)
                               .arg(size.width())
                               .arg(size.height())
                               .arg(theme)));
    }
};

QTEST_MAIN(TestColumnScreens)
#include "tst_column_screens.moc"
