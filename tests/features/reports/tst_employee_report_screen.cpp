/*
 * Drives the hours report page of one employee inside the running app and reads back what it
 * shows. Fixture shifts and sites replace the app's own sources, so the expected figures can be
 * worked out from them by hand. Each test starts from reportScreen(), which signs in, opens the
 * route and lets the page settle. Labels are then found by object name, and rows are counted by
 * walking the window's item tree. Periods are changed by clicks, free spans through the page's
 * view model.
 */
#include "features/employees/data/demo_employees.h"
#include "features/entries/data/entries_sources.h"
#include "features/reports/presentation/employee_report_view_model.h"
#include "features/sites/data/sites_sources.h"
#include "support/app_harness.h"

#include <QTest>

using namespace ostrelo;

namespace {

// Builds an entry with exactly one shift, so the number of entries is also the number of shifts.
// Times are minutes after midnight, and an end smaller than the start means the shift runs into
// the next day. Only the worker's name is set on the shift, no employee id, so the report has to
// find these shifts by name.
WorkEntry entry(const QString& id, const QString& siteId, QDate date, int start, int end, int pause,
                const QString& name = QStringLiteral("Lena Brandt")) {
    WorkEntry e;
    e.id = id;
    e.siteId = siteId;
    e.date = date;
    e.description = QStringLiteral("Streichen");
    WorkerShift s;
    s.id = id + QStringLiteral("-s");
    s.workerName = name;
    s.startMinutes = start;
    s.endMinutes = end;
    s.breakMinutes = pause;
    e.shifts << s;
    return e;
}

// Lena's shifts around the pinned day (15 March 2027): three in March on two days and two
// sites, one across midnight; one in February; and one of somebody else.
QList<WorkEntry> entries() {
    return {entry("m1a", "s-a", QDate(2027, 3, 1), 7 * 60, 15 * 60 + 30, 30),
            entry("m1b", "s-b", QDate(2027, 3, 1), 8 * 60, 16 * 60 + 30, 30),
            entry("m2", "s-a", QDate(2027, 3, 2), 22 * 60, 6 * 60, 30),
            entry("f10", "s-b", QDate(2027, 2, 10), 8 * 60, 13 * 60, 0),
            entry("x", "s-a", QDate(2027, 3, 3), 8 * 60, 16 * 60, 0, QStringLiteral("Milan"))};
}

// The overrides must be in place when the harness is built, and signing in comes before opening
// the route. The language is fixed to English because the tests compare whole labels.
std::unique_ptr<test::AppHarness> reportScreen(QSize size = {1440, 900}) {
    auto app = std::make_unique<test::AppHarness>(
        "/", size, QHash<QString, QVariant>{{"locale", "en"}},
        std::vector<Override>{
            Override::with(allEntries,
                           [](Ref&) { return AsyncValue<QList<WorkEntry>>::data(entries()); }),
            Override::with(allSites, [](Ref&) {
                return AsyncValue<QList<Site>>::data(
                    {Site{"s-a", "Haus Berger", 2027, 3}, Site{"s-b", "Schule", 2027, 3}});
            })});
    app->signInAs("vorarbeiter@ostrelo.example");
    app->router().go("/employees/report/" + demo::workerEmployeeId);
    app->settle();
    return app;
}

// Counts this item and everything below it, depth first. QQuickItem::isVisible() is false when a
// parent is hidden, so rows on a hidden page do not count.
int countRows(QQuickItem* item) {
    int n = item->objectName() == QLatin1String("workedDayRow") && item->isVisible() ? 1 : 0;
    for (QQuickItem* child : item->childItems())
        n += countRows(child);
    return n;
}

// Starts at the root of the window, so rows count wherever the page places them.
int visibleRows(test::AppHarness& app) {
    return countRows(app.window()->contentItem());
}

} // namespace

// Each test function builds its own app, so a chosen period or span does not carry over to the
// next one.
class TestEmployeeReportScreen : public QObject {
    Q_OBJECT
private slots:
    // This month: the summary over Lena's March shifts and one row per shift.
    void summaryOfThisMonth_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("desktop") << QSize(1440, 900);
        QTest::newRow("phone") << QSize(390, 844);
    }
    void summaryOfThisMonth() {
        QFETCH(QSize, size);
        auto app = reportScreen(size);
        QVERIFY(app->visibleItem("employeeReportScreen"));
        // Waits until the summary is there; the labels below are read through pointers that need
        // their items to exist.
        QTRY_VERIFY(app->visibleItem("employeeReportSummary"));
        QCOMPARE(app->text("pageTitle"), QStringLiteral("Lena Brandt"));
        // Two of the three shifts fall on 1 March, so three rows make two days.
        QCOMPARE(app->visibleItem("summaryDays")->property("label").toString(), "2 Days");
        QCOMPARE(app->visibleItem("summarySites")->property("label").toString(), "2 sites");
        // (480 + 480 + 450) / 2 days
        QCOMPARE(app->visibleItem("summaryAverage")->property("label").toString(),
                 "Average per day: 11h 45min");
        // Three breaks of 30 minutes make 90 minutes.
        QCOMPARE(app->visibleItem("summaryBreak")->property("label").toString(), "Break: 1h 30min");
        // 480 + 480 + 450 = 1410 minutes.
        QCOMPARE(app->visibleItem("reportTotalPill")->property("label").toString(), "23h 30min");
        // Milan's shift on 3 March would be a fourth row; it must stay out.
        QCOMPARE(visibleRows(*app), 3);
        QVERIFY(app->visibleItem("printEmployeeReport")->property("enabled").toBool());
    }

    // Choosing last month shows February's one shift; a month without shifts says so and
    // cannot be printed.
    void periodChange() {
        auto app = reportScreen();
        QTRY_COMPARE(visibleRows(*app), 3);
        // The button index picks the period: 1 is last month, 2 this quarter.
        QVERIFY(app->click("period1"));
        QTRY_COMPARE(visibleRows(*app), 1);
        QCOMPARE(app->visibleItem("summaryDays")->property("label").toString(), "1 Day");
        QCOMPARE(app->visibleItem("summarySites")->property("label").toString(), "1 site");
        QCOMPARE(app->visibleItem("summaryAverage")->property("label").toString(),
                 "Average per day: 5h");
        QCOMPARE(app->visibleItem("reportTotalPill")->property("label").toString(), "5h");

        // The view model is a child of the screen item. Setting the span on it reaches the page
        // without going through the date picker.
        auto* vm = app->visibleItem("employeeReportScreen")->findChild<EmployeeReportViewModel*>();
        QVERIFY(vm);
        // A span from the 2nd to the 2nd of March: the shift across midnight only.
        vm->setSpan("2027-03-02", "2027-03-02");
        QTRY_COMPARE(visibleRows(*app), 1);
        // 22:00 to 06:00 is 480 minutes, less 30 of break. All of it belongs to 2 March, the day
        // the shift starts.
        QCOMPARE(app->visibleItem("reportTotalPill")->property("label").toString(), "7h 30min");
        QVERIFY(app->visibleItem("clearSpan"));
        QVERIFY(app->text("chooseDates").contains(QStringLiteral("3/2/2027")));
        // Choosing a period clears the span.
        QVERIFY(app->click("period2")); // this quarter
        // January to March: the three March shifts and the one of 10 February.
        QTRY_COMPARE(visibleRows(*app), 4);
        QVERIFY(!app->visibleItem("clearSpan"));

        // No fixture entry lies in 2026, so the empty notice takes the place of the summary.
        vm->setSpan("2026-01-01", "2026-01-31");
        QTRY_VERIFY(app->visibleItem("employeeReportEmpty"));
        QCOMPARE(visibleRows(*app), 0);
        QVERIFY(!app->visibleItem("employeeReportSummary"));
        QVERIFY(!app->visibleItem("printEmployeeReport")->property("enabled").toBool());
    }

    // An unknown employee has no rows and the title "Hours report".
    void unknownEmployee() {
        auto app = reportScreen();
        // Lena's report is already open here, so her rows and title must also give way to the
        // empty state.
        app->router().go("/employees/report/nobody");
        app->settle();
        QTRY_COMPARE(app->text("pageTitle"), QStringLiteral("Hours report"));
        QVERIFY(app->visibleItem("employeeReportEmpty"));
        QVERIFY(!app->visibleItem("printEmployeeReport")->property("enabled").toBool());
    }
};

// A main with a GUI application, since the tests show a window.
QTEST_MAIN(TestEmployeeReportScreen)
#include "tst_employee_report_screen.moc"
