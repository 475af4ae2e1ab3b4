/*
 * Exercises the shared QML elements inside a running application window. Each test starts an
 * AppHarness on the sign-in page, places a snippet of QML in its window, finds the parts by object
 * name, drives them with clicks, keys or property changes and compares what they show or report.
 * Handlers written into the snippets store what an element reports in extra properties, which the
 * test then reads back. The placed item is deleted at the end of the test, while the application
 * still exists.
 */
#include "support/app_harness.h"

#include <QBuffer>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

using namespace ostrelo;

namespace {
// Puts a shared element, written as QML, into the running application's window.
QQuickItem* place(test::AppHarness& app, const QByteArray& qml) {
    // The returned item is the caller's to delete, which the tests do as their last step.
    return test::placeScene(app, qml);
}
} // namespace

// Qt Test runs a slot once for each row that the slot of the same name with "_data" added has set
// up, so column names and QFETCH names must match.
class TestWidgets : public QObject {
    Q_OBJECT
private slots:
    void monthStepperNeverStepsIntoTheFuture_data() {
        QTest::addColumn<int>("month");
        QTest::addColumn<bool>("all");
        QTest::addColumn<bool>("previous");
        QTest::addColumn<bool>("next");
        // The snippet fixes the current month to March 2027, so month 3 has no next month while
        // month 1 has.
        QTest::newRow("current month") << 3 << false << true << false;
        QTest::newRow("earlier month") << 1 << false << true << true;
        // With all months shown there is nothing to step from: both buttons rest, although January
        // alone would allow both.
        QTest::newRow("all months") << 1 << true << false << false;
    }
    void monthStepperNeverStepsIntoTheFuture() {
        QFETCH(int, month);
        QFETCH(bool, all);
        QFETCH(bool, previous);
        QFETCH(bool, next);
        test::AppHarness app("/sign-in", {1440, 900}, {{"locale", "en"}});
        QQuickItem* stepper =
            place(app, QStringLiteral("MonthStepper { year: 2027; month: %1; currentYear: 2027; "
                                      "currentMonth: 3; allMonths: %2; label: \"x\" }")
                           .arg(month)
                           .arg(all ? "true" : "false")
                           .toUtf8());
        QCOMPARE(app.visibleItem("previousMonth")->isEnabled(), previous);
        QCOMPARE(app.visibleItem("nextMonth")->isEnabled(), next);
        QCOMPARE(app.visibleItem("allMonths")->property("selected").toBool(), all);
        delete stepper;
    }

    void monthStepperStepsAcrossTheYear() {
        test::AppHarness app("/sign-in", {1440, 900}, {{"locale", "en"}});
        QQuickItem* stepper =
            place(app, "MonthStepper { year: 2027; month: 1; currentYear: 2027; currentMonth: 3; "
                       "property string last: \"\"; onChanged: (y, m) => last = y + \"-\" + m }");
        QVERIFY(app.click("previousMonth"));
        QCOMPARE(stepper->property("last").toString(), QStringLiteral("2026-12"));
        // The handler only records the report and never sets year or month, so the stepper still
        // stands at January 2027. One step forward therefore gives 2027-2 and not 2027-1.
        QVERIFY(app.click("nextMonth"));
        QCOMPARE(stepper->property("last").toString(), QStringLiteral("2027-2"));
        delete stepper;
    }

    void filterBarOpensForActiveFilters_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("active");
        QTest::addColumn<QString>("people");
        QTest::addColumn<bool>("onlyButton");
        QTest::addColumn<bool>("personChoice");
        // The columns "onlyButton" and "personChoice" are the expected results: at 500 an inactive
        // bar folds into one button, and at 800 it is open without one.
        QTest::newRow("narrow, nothing active") << 500 << false << "[\"Anna\"]" << true << false;
        QTest::newRow("narrow, filter active") << 500 << true << "[\"Anna\"]" << false << true;
        QTest::newRow("wide") << 800 << false << "[\"Anna\"]" << false << true;
        // With nobody to choose from, the person choice is left out even though the bar is open.
        QTest::newRow("no people, no choice") << 800 << false << "[]" << false << false;
    }
    void filterBarOpensForActiveFilters() {
        QFETCH(int, width);
        QFETCH(bool, active);
        QFETCH(QString, people);
        QFETCH(bool, onlyButton);
        QFETCH(bool, personChoice);
        test::AppHarness app("/sign-in", {1440, 900}, {{"locale", "en"}});
        QQuickItem* bar =
            place(app, QStringLiteral("FilterBar { width: %1; filterActive: %2; people: %3 }")
                           .arg(width)
                           .arg(active ? "true" : "false", people)
                           .toUtf8());
        // visibleItem gives null for an item that is not shown, so the cast turns visibility into
        // a bool that can be compared with the row.
        QCOMPARE(bool(app.visibleItem("filtersButton")), onlyButton);
        QCOMPARE(bool(app.visibleItem("filterSearch")), !onlyButton);
        QCOMPARE(bool(app.visibleItem("filterPerson")), personChoice);
        // Clearing is offered exactly when a filter is active, whatever the width.
        QCOMPARE(bool(app.visibleItem("clearFilters")), active);
        // A folded bar must still lead to the filters: a click on its button brings up the search
        // field.
        if (onlyButton) {
            QCOMPARE(app.text("filtersButton"), QStringLiteral("Filters"));
            QVERIFY(app.click("filtersButton"));
            QVERIFY(app.visibleItem("filterSearch"));
        }
        delete bar;
    }

    // An action too wide for the half of the row it would share with the title goes below the
    // title instead of past the header's edge; narrow actions keep to the title's row.
    void pageHeaderActionsStayInside_data() {
        QTest::addColumn<int>("headerWidth");
        QTest::addColumn<int>("actionWidth");
        QTest::addColumn<bool>("besideTitle");
        QTest::newRow("fits beside the title") << 1000 << 300 << true;
        QTest::newRow("too wide for half the row") << 1000 << 560 << false;
        // The same action of 300 that fits beside the title at 1000 has to go below it at 700.
        QTest::newRow("narrow header") << 700 << 300 << false;
    }
    void pageHeaderActionsStayInside() {
        QFETCH(int, headerWidth);
        QFETCH(int, actionWidth);
        QFETCH(bool, besideTitle);
        test::AppHarness app("/sign-in", {1440, 900}, {{"locale", "en"}});
        QQuickItem* header =
            place(app, QStringLiteral("PageHeader { width: %1; title: \"Work log\"\n"
                                      "  Rectangle { objectName: \"wideAction\"; "
                                      "implicitWidth: %2; implicitHeight: 48 } }")
                           .arg(headerWidth)
                           .arg(actionWidth)
                           .toUtf8());
        // Positions are final only after the layout has run, so the window settles before anything
        // is measured.
        app.settle();
        QQuickItem* action = app.visibleItem("wideAction");
        QQuickItem* title = app.visibleItem("pageTitle");
        QVERIFY(action && title);
        // The boxes are mapped to scene coordinates because header, title and action each have a
        // coordinate system of their own.
        const QRectF box = header->mapRectToScene(QRectF(0, 0, header->width(), header->height()));
        const QRectF actionBox =
            action->mapRectToScene(QRectF(0, 0, action->width(), action->height()));
        const QRectF titleBox =
            title->mapRectToScene(QRectF(0, 0, title->width(), title->height()));
        QVERIFY2(box.contains(actionBox), qPrintable(QStringLiteral("%1 .. %2 outside %3 .. %4")
                                                         .arg(actionBox.left())
                                                         .arg(actionBox.right())
                                                         .arg(box.left())
                                                         .arg(box.right())));
        // Sharing the row is judged by vertical overlap, since the two items may differ in height:
        // the action starts above the title's lower edge only when it stands beside it.
        QCOMPARE(actionBox.top() < titleBox.bottom(), besideTitle);
        delete header;
    }

    // Every dialog has the same frame: centred, at most its width and 16 from the window's
    // edges, modal.
    void dialogFrameKeepsToTheWindow_data() {
        QTest::addColumn<int>("windowWidth");
        QTest::addColumn<int>("width");
        QTest::newRow("desktop") << 1440 << 440;
        // 360 less 16 on each side leaves 328, below the maximum of 440. At 1440 the maximum
        // applies instead.
        QTest::newRow("phone") << 360 << 328;
    }
    void dialogFrameKeepsToTheWindow() {
        QFETCH(int, windowWidth);
        QFETCH(int, width);
        test::AppHarness app("/sign-in", {windowWidth, 800}, {{"locale", "en"}});
        // The alias makes the dialog reachable from C++, where a QML id cannot be looked up.
        QQuickItem* scene = place(app, "Item { property alias dialog: dialog\n"
                                       "  AppDialog { id: dialog; maximumWidth: 440\n"
                                       "    contentItem: Item { implicitHeight: 100 } } }");
        auto* dialog = scene->property("dialog").value<QObject*>();
        QVERIFY(dialog);
        QMetaObject::invokeMethod(dialog, "open");
        // Opening may take several frames, so the state is polled before width and position are
        // read.
        QTRY_VERIFY(dialog->property("opened").toBool());
        QVERIFY(dialog->property("modal").toBool());
        QCOMPARE(qRound(dialog->property("width").toReal()), width);
        const qreal x = dialog->property("x").toReal();
        // Centred means equal margins: twice the left one plus the width gives the window. For the
        // phone that is 2 * 16 + 328 = 360, for the desktop 2 * 500 + 440 = 1440.
        QCOMPARE(qRound(2 * x + width), windowWidth);
        delete scene;
    }

    // The suggestion field offers its suggestions under it; Down and Enter take one, and so
    // does a click.
    void suggestionFieldTakesASuggestion() {
        test::AppHarness app("/sign-in", {1440, 900}, {{"locale", "en"}});
        QQuickItem* scene =
            place(app, "Item { width: 300; height: 300\n"
                       "  property string taken: \"\"\n"
                       "  SuggestionField { id: f; objectName: \"suggest\"; width: 280\n"
                       "    listObjectName: \"suggestList\"\n"
                       "    model: [\"Anna\", \"Bert\", \"Carla\"]\n"
                       "    onChosen: index => parent.taken = model[index]\n"
                       "    delegate: SuggestionRow { required property string modelData\n"
                       "      objectName: \"row_\" + modelData; text: modelData } } }");
        QQuickItem* field = app.visibleItem("suggest");
        QVERIFY(field);
        // Focus alone opens the list; nothing has been typed yet.
        field->forceActiveFocus();
        QTRY_VERIFY(app.visibleItem("suggestList"));
        // The first row is already current when the list opens, so one Down leads from "Anna" to
        // "Bert".
        app.key(Qt::Key_Down);
        app.key(Qt::Key_Return);
        QCOMPARE(scene->property("taken").toString(), QStringLiteral("Bert"));
        // Taking "Bert" left the list open, so another row can be clicked straight away. Escape is
        // what closes it.
        QVERIFY(app.click("row_Carla"));
        QCOMPARE(scene->property("taken").toString(), QStringLiteral("Carla"));
        app.key(Qt::Key_Escape);
        QTRY_VERIFY(!app.visibleItem("suggestList"));
        delete scene;
    }

    void asyncValueKeepsShowingData() {
        test::AppHarness app("/sign-in", {1440, 900}, {{"locale", "en"}});
        QQuickItem* view =
            place(app, "AsyncValueWidget { width: 400; height: 300; hasValue: false; "
                       "content: Component { Text { objectName: \"payload\"; text: \"data\" } } }");
        // With neither a value nor an error the element counts as loading.
        QVERIFY(app.visibleItem("asyncSpinner")->property("running").toBool());
        // The text is set before the flag, so it is in place when the error view appears.
        view->setProperty("errorText", "offline");
        view->setProperty("hasError", true);
        app.settle();
        QTRY_VERIFY(app.visibleItem("errorView"));
        QCOMPARE(app.text("emptyMessage"), QStringLiteral("offline"));
        QCOMPARE(app.text("emptyAction"), QStringLiteral("Retry"));
        // Data arrives; a later error keeps showing it.
        view->setProperty("hasValue", true);
        app.settle();
        // hasError is still true at this point: a value outranks the error, and the error view
        // gives way to the content.
        QVERIFY(app.visibleItem("payload"));
        QTRY_VERIFY(!app.visibleItem("errorView"));
        delete view;
    }

    // A failure shows the error view with "Retry" whatever its text, an empty one included.
    void asyncValueShowsEveryFailure_data() {
        QTest::addColumn<QString>("errorText");
        QTest::newRow("with a text") << "offline";
        // The flag alone decides that there is an error; an empty text must not hide it.
        QTest::newRow("without a text") << "";
    }
    void asyncValueShowsEveryFailure() {
        QFETCH(QString, errorText);
        test::AppHarness app("/sign-in", {1440, 900}, {{"locale", "en"}});
        QQuickItem* view =
            place(app, QStringLiteral("AsyncValueWidget { width: 400; height: 300; hasError: true; "
                                      "errorText: \"%1\"; property int retried: 0; "
                                      "onRetry: retried++; content: Component { Item {} } }")
                           .arg(errorText)
                           .toUtf8());
        QTRY_VERIFY(app.visibleItem("errorView"));
        // The spinner item can still be found beside the error view, so its "running" property is
        // what tells whether loading goes on.
        QVERIFY(!app.visibleItem("asyncSpinner")->property("running").toBool());
        QCOMPARE(app.text("emptyTitle"), QStringLiteral("Something went wrong"));
        // Without a text the message line is left out, while the title and the action remain.
        QCOMPARE(bool(app.visibleItem("emptyMessage")), !errorText.isEmpty());
        QCOMPARE(app.text("emptyAction"), QStringLiteral("Retry"));
        QVERIFY(app.click("emptyAction"));
        QCOMPARE(view->property("retried").toInt(), 1);
        delete view;
    }

    void segmentedControlReportsChoices() {
        test::AppHarness app("/sign-in", {1440, 900}, {{"locale", "en"}});
        QQuickItem* control = place(
            app, "SegmentedControl { objectName: \"unit\"; width: 360; currentIndex: 1; "
                 "options: [{ key: \"day\", label: \"Day\" }, { key: \"week\", label: \"Week\" }, "
                 "\"Month\"]; property var got: []; onActivated: i => got = got.concat([i]) }");
        // A segment's object name ends in its option's key, or in its index if the option is a
        // plain string: "unit_day", but "unit_2" for "Month".
        QCOMPARE(app.text("unit_day"), QStringLiteral("Day"));
        QCOMPARE(app.text("unit_2"), QStringLiteral("Month"));
        QVERIFY(app.visibleItem("unit_week")->property("selected").toBool());
        // Reports index 0 but leaves currentIndex at 1, because the handler does not assign it.
        // That makes "Week" still the current segment for the next click.
        QVERIFY(app.click("unit_day"));
        QVERIFY(app.click("unit_week")); // the current one: nothing to report
        // The owner decides what is current.
        QCOMPARE(control->property("got").toList(), QVariantList{0});
        QCOMPARE(control->property("currentIndex").toInt(), 1);
        delete control;
    }

    void segmentedControlFollowsKeys_data() {
        QTest::addColumn<int>("current");
        // Stored as int and cast back to Qt::Key when it is pressed.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("activated"); // -1: nothing
        QTest::newRow("right") << 0 << int(Qt::Key_Right) << 1;
        // The ends do not wrap around: right on the last segment and left on the first report
        // nothing.
        QTest::newRow("right at the end") << 2 << int(Qt::Key_Right) << -1;
        QTest::newRow("left") << 1 << int(Qt::Key_Left) << 0;
        QTest::newRow("left at the start") << 0 << int(Qt::Key_Left) << -1;
        QTest::newRow("home") << 2 << int(Qt::Key_Home) << 0;
        QTest::newRow("end") << 0 << int(Qt::Key_End) << 2;
    }
    void segmentedControlFollowsKeys() {
        QFETCH(int, current);
        QFETCH(int, key);
        QFETCH(int, activated);
        test::AppHarness app("/sign-in", {1440, 900}, {{"locale", "en"}});
        QQuickItem* control =
            place(app, QStringLiteral("SegmentedControl { width: 360; currentIndex: %1; options: "
                                      "[\"A\", \"B\", \"C\"]; property int got: -1; "
                                      "onActivated: i => got = i }")
                           .arg(current)
                           .toUtf8());
        // The control must hold the focus, or the key would go elsewhere in the window.
        control->forceActiveFocus(Qt::TabFocusReason);
        QVERIFY(control->hasActiveFocus());
        app.key(Qt::Key(key));
        // "got" starts at -1, so an unchanged value means that nothing was activated.
        QCOMPARE(control->property("got").toInt(), activated);
        delete control;
    }

    // Logos are cut to their rounded shape: a corner shows what lies beneath, the middle the
    // image.
    void logosHaveRoundCorners_data() {
        // "LOGO" in a snippet is replaced by the data URL of the test image. The brand mark has no
        // such placeholder and draws its own picture.
        QTest::addColumn<QString>("qml");
        QTest::addColumn<QColor>("middle");
        QTest::newRow("company logo")
            << "CompanyLogo { size: 64; logo: \"LOGO\" }" << QColor(Qt::red);
        QTest::newRow("brand mark") << "BrandMark { size: 64 }" << QColor(0xC2410C);
    }
    void logosHaveRoundCorners() {
        QFETCH(QString, qml);
        QFETCH(QColor, middle);
        // The image is made in memory and encoded as PNG into a data URL, so the test needs no
        // file.
        QImage red(40, 40, QImage::Format_RGB32);
        red.fill(Qt::red);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        red.save(&buffer, "PNG");
        const QString logo = "data:image/png;base64," + QString::fromLatin1(png.toBase64());
        test::AppHarness app("/sign-in", {1440, 900}, {{"locale", "en"}});
        // The logo at (20, 20) on a green square.
        QQuickItem* frame = place(app, "Rectangle { width: 120; height: 120; color: \"#00FF00\"; "
                                       "Item { x: 20; y: 20; width: 64; height: 64; " +
                                           qml.replace("LOGO", logo).toUtf8() + " } }");
        const QImage shot = app.window()->grabWindow();
        // Scene positions are used as pixel positions of the grabbed image, which holds at a
        // device pixel ratio of 1.
        const QPoint origin = frame->mapToScene(QPointF(20, 20)).toPoint();
        const auto at = [&](int x, int y) { return QColor(shot.pixel(origin + QPoint(x, y))); };
        // The logo covers the pixels 0 to 63 in both directions, so 1 and 62 lie one pixel inside
        // each corner. Green there means that the square beneath shows through.
        for (const QPoint corner : {QPoint(1, 1), QPoint(62, 1), QPoint(1, 62), QPoint(62, 62)})
            QCOMPARE(at(corner.x(), corner.y()), QColor(0x00FF00));
        QCOMPARE(at(32, 32), middle);
        QCOMPARE(at(32, 2), middle); // the straight edges are not cut
        delete frame;
    }

    void unreadableLogoShowsTheInitial() {
        test::AppHarness app("/sign-in", {1440, 900}, {{"locale", "en"}});
        QQuickItem* logo = place(app, "CompanyLogo { size: 48; name: \" bau gmbh\"; logo: "
                                      "\"data:image;base64,bm90IGFuIGltYWdl\" }");
        // No image item is shown for this logo. The initial comes from the name with its leading
        // blank skipped and the letter in upper case: " bau gmbh" gives "B".
        QVERIFY(!app.visibleItem("companyLogoImage"));
        QCOMPARE(app.text("companyLogoInitial"), QStringLiteral("B"));
        delete logo;
    }

    void periodPickerOffersFivePeriods() {
        test::AppHarness app("/sign-in", {1440, 900}, {{"locale", "de"}});
        QQuickItem* picker = place(app, "PeriodPicker { width: 900; selected: 2; property int got: "
                                        "-1; onPicked: p => got = p }");
        // The expected names rest on a "today" in March 2027 and on the German locale the harness
        // was started with.
        QCOMPARE(app.text("period0"), QStringLiteral("März 2027"));
        QCOMPARE(app.text("period1"), QStringLiteral("Februar 2027"));
        QCOMPARE(app.text("period2"), QStringLiteral("Quartal"));
        QCOMPARE(app.text("period3"), QStringLiteral("2027"));
        QCOMPARE(app.text("period4"), QStringLiteral("Alle"));
        QVERIFY(app.visibleItem("period2")->property("selected").toBool());
        QVERIFY(app.click("period4"));
        // The pick is reported as the index of the period, the same number that ends the object
        // name.
        QCOMPARE(picker->property("got").toInt(), 4);
        delete picker;
    }
};

// These tests open windows and grab their pixels, so they need a GUI application object and not
// just an event loop.
QTEST_MAIN(TestWidgets)
#include "tst_widgets.moc"
