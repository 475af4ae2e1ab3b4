#include "support/app_harness.h"

#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

using namespace ostrelo;

namespace {
// Puts a shared element, written as QML, into the running application's window.
QQuickItem* place(test::AppHarness& app, const QByteArray& qml) {
    QQmlComponent component(&app.startup->engine());
    component.setData("import QtQuick\nimport Ostrelo\n" + qml, QUrl("qrc:/test/Widget.qml"));
    QObject* object = component.create();
    if (!object)
        qFatal("%s", qPrintable(component.errorString()));
    auto* item = qobject_cast<QQuickItem*>(object);
    item->setParentItem(app.window()->contentItem());
    item->setZ(1000);
    app.settle();
    return item;
}
} // namespace

class TestWidgets : public QObject {
    Q_OBJECT
private slots:
    void monthStepperNeverStepsIntoTheFuture_data() {
        QTest::addColumn<int>("month");
        QTest::addColumn<bool>("all");
        QTest::addColumn<bool>("previous");
        QTest::addColumn<bool>("next");
        QTest::newRow("current month") << 3 << false << true << false;
        QTest::newRow("earlier month") << 1 << false << true << true;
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
        QTest::newRow("narrow, nothing active") << 500 << false << "[\"Anna\"]" << true << false;
        QTest::newRow("narrow, filter active") << 500 << true << "[\"Anna\"]" << false << true;
        QTest::newRow("wide") << 800 << false << "[\"Anna\"]" << false << true;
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
        QCOMPARE(bool(app.visibleItem("filtersButton")), onlyButton);
        QCOMPARE(bool(app.visibleItem("filterSearch")), !onlyButton);
        QCOMPARE(bool(app.visibleItem("filterPerson")), personChoice);
        QCOMPARE(bool(app.visibleItem("clearFilters")), active);
        if (onlyButton) {
            QCOMPARE(app.text("filtersButton"), QStringLiteral("Filters"));
            QVERIFY(app.click("filtersButton"));
            QVERIFY(app.visibleItem("filterSearch"));
        }
        delete bar;
    }

    void asyncValueKeepsShowingData() {
        test::AppHarness app("/sign-in", {1440, 900}, {{"locale", "en"}});
        QQuickItem* view =
            place(app, "AsyncValueWidget { width: 400; height: 300; hasValue: false; "
                       "content: Component { Text { objectName: \"payload\"; text: \"data\" } } }");
        QVERIFY(app.visibleItem("asyncSpinner")->property("running").toBool());
        view->setProperty("errorText", "offline");
        app.settle();
        QTRY_VERIFY(app.visibleItem("errorView"));
        QCOMPARE(app.text("emptyMessage"), QStringLiteral("offline"));
        QCOMPARE(app.text("emptyAction"), QStringLiteral("Retry"));
        // Data arrives; a later error keeps showing it.
        view->setProperty("hasValue", true);
        app.settle();
        QVERIFY(app.visibleItem("payload"));
        QTRY_VERIFY(!app.visibleItem("errorView"));
        delete view;
    }

    void periodPickerOffersFivePeriods() {
        test::AppHarness app("/sign-in", {1440, 900}, {{"locale", "de"}});
        QQuickItem* picker = place(app, "PeriodPicker { width: 900; selected: 2; property int got: "
                                        "-1; onPicked: p => got = p }");
        QCOMPARE(app.text("period0"), QStringLiteral("März 2027"));
        QCOMPARE(app.text("period1"), QStringLiteral("Februar 2027"));
        QCOMPARE(app.text("period2"), QStringLiteral("Quartal"));
        QCOMPARE(app.text("period3"), QStringLiteral("2027"));
        QCOMPARE(app.text("period4"), QStringLiteral("Alle"));
        QVERIFY(app.visibleItem("period2")->property("selected").toBool());
        QVERIFY(app.click("period4"));
        QCOMPARE(picker->property("got").toInt(), 4);
        delete picker;
    }
};

QTEST_MAIN(TestWidgets)
#include "tst_widgets.moc"
