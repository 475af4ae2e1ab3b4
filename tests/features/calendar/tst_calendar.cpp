// The calendar: the month grid's layout, the day's order, the counts, and the screen over
// the local backend — stepping months, the keys of the grid, adding and deleting from the
// day panel.
#include "features/calendar/data/calendar_sources.h"
#include "features/calendar/domain/appointment.h"
#include "features/calendar/presentation/calendar_view_model.h"
#include "features/calendar/presentation/day_panel_view_model.h"
#include "features/customers/data/customers_sources.h"
#include "support/app_harness.h"

#include <QSignalSpy>
#include <QTest>

using namespace ostrelo;

namespace {

// Builds an appointment whose title repeats its id, so a test can tell entries apart by either. An
// empty `time` stands for an appointment without a time; customer and site stay unset.
Appointment at(const QString& id, QDate day, const QString& time) {
    Appointment a;
    a.id = id;
    a.day = day;
    a.timeOfDay = time;
    a.title = id;
    return a;
}

// Signing in ends on a page of its own choosing, so the calendar is opened afterwards, and
// `settle()` lets it finish before a test reads it. The caller owns the application and must keep
// it alive as long as it uses items or the registry.
std::unique_ptr<test::AppHarness> calendarApp(QSize size = {1440, 900}) {
    auto app =
        std::make_unique<test::AppHarness>("/", size, QHash<QString, QVariant>{{"locale", "en"}});
    app->signInAs("vorarbeiter@ostrelo.example");
    app->router().go("/calendar");
    app->settle();
    return app;
}

// Reads the current value of the source and returns an empty list while it has none. Not loaded
// and really empty look the same here, so checks after a write need a QTRY macro.
QList<Appointment> storedAppointments(test::AppHarness& app) {
    return app.registry().read(appointments).valueOrNone().value_or(QList<Appointment>{});
}

} // namespace

class TestCalendar : public QObject {
    Q_OBJECT
private slots:
    // Column 0 is Monday. The number of rows is the first column plus the days of the month,
    // divided by 7 and rounded up.
    void theGrid_data() {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("firstColumn");
        QTest::addColumn<int>("rows");
        QTest::newRow("starts on a Monday") << 2027 << 3 << 0 << 5;
        // 6 empty cells and 31 days make 37, two more than five weeks can hold, hence the sixth
        // row.
        QTest::newRow("31 days from a Sunday") << 2026 << 3 << 6 << 6;
        // 0 + 28 fills exactly four weeks; no empty fifth row may follow.
        QTest::newRow("February from a Monday, no leap year") << 2027 << 2 << 0 << 4;
        QTest::newRow("leap February from a Tuesday") << 2028 << 2 << 1 << 5;
    }
    void theGrid() {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, firstColumn);
        QFETCH(int, rows);
        const MonthGrid grid = monthGrid(year, month);
        QCOMPARE(grid.firstColumn, firstColumn);
        QCOMPARE(grid.rows, rows);
    }

    // The entry without a time comes last, although its empty string would sort before "08:00".
    // The same day and month of the next year must be left out, both of the list and of the
    // counts.
    void aDayListsTimedAppointmentsFirst() {
        const QDate day(2027, 3, 17);
        const QList<Appointment> all{
            at("late", day, "14:30"), at("none", day, ""), at("early", day, "08:00"),
            at("other day", day.addDays(1), "07:00"), at("next year", day.addYears(1), "07:00")};
        QStringList order;
        for (const Appointment& a : appointmentsOn(all, day))
            order << a.id;
        QCOMPARE(order, (QStringList{"early", "late", "none"}));
        const QMap<int, int> counts = appointmentCounts(all, 2027, 3);
        QCOMPARE(counts.value(17), 3);
        QCOMPARE(counts.value(18), 1);
        // A day without appointments has no key in the map, rather than a count of 0.
        QVERIFY(!counts.contains(16));
    }

    void theTimeIsTwoDigits() {
        // The argument is minutes since midnight: 425 is five past seven, and 1439 below is the
        // last minute of the day.
        QCOMPARE(appointmentTime(7 * 60 + 5), QStringLiteral("07:05"));
        QCOMPARE(appointmentTime(23 * 60 + 59), QStringLiteral("23:59"));
    }

    // Today (15 March 2027) is selected with the demonstration's two appointments; stepping
    // across the year's end keeps the selection.
    void theMonthCardAndItsKeys() {
        auto app = calendarApp();
        QCOMPARE(app->text("calendarMonth"), QStringLiteral("March 2027"));
        QVERIFY(app->visibleItem("count_2027-03-15"));
        // The marker must have content, as an empty item of that name would also be found.
        QCOMPARE(app->visibleItem("count_2027-03-15")->childItems().isEmpty(), false);
        QVERIFY(!app->visibleItem("count_2027-03-16"));
        QCOMPARE(app->text("dayTitle"), QStringLiteral("Monday, 3/15/2027"));
        const QList<QQuickItem*> times =
            test::findItems(app->window()->contentItem(), "appointmentTime");
        QCOMPARE(times.size(), 2);
        QCOMPARE(times.at(0)->property("text").toString(), QStringLiteral("08:00"));

        // Ten steps from March 2027 reach January 2028. The title of the day still shows 15 March,
        // because stepping changes the visible month alone.
        for (int i = 0; i < 10; ++i)
            QVERIFY(app->click("nextMonth"));
        QCOMPARE(app->text("calendarMonth"), QStringLiteral("January 2028"));
        QCOMPARE(app->text("dayTitle"), QStringLiteral("Monday, 3/15/2027"));

        // The grid's keys move the selection; the month follows it.
        CalendarViewModel vm;
        // A second view model on the same registry, with a selection and month of its own: it
        // begins at today and not at the January the screen has reached.
        vm.attach(app->registry());
        // 15 March minus 15 days is the last day of February, which has 28 days in 2027. Seven
        // days on from there is 7 March.
        vm.moveDays(-15);
        QCOMPARE(vm.selectedIso(), QStringLiteral("2027-02-28"));
        QCOMPARE(vm.visibleMonth(), 2);
        vm.moveDays(7);
        QCOMPARE(vm.selectedIso(), QStringLiteral("2027-03-07"));
        vm.moveMonths(1);
        QCOMPARE(vm.selectedIso(), QStringLiteral("2027-04-07"));
        // Unlike `moveMonths()`, this leaves the selected day alone. April plus 8 is December, one
        // more step crosses into 2028, and the selection is still 7 April 2027.
        vm.stepMonth(8);
        QCOMPARE(vm.visibleYear(), 2027);
        QCOMPARE(vm.visibleMonth(), 12);
        vm.stepMonth(1);
        QCOMPARE(vm.visibleYear(), 2028);
        QCOMPARE(vm.visibleMonth(), 1);
        QCOMPARE(vm.selectedIso(), QStringLiteral("2027-04-07"));
        // Whole weeks are delivered, empty cells included. January 2028 starts on a Saturday, so 5
        // + 31 = 36 needs six rows and 42 cells.
        QCOMPARE(vm.cells().size(), 7 * monthGrid(2028, 1).rows);
    }

    void theKeysOfTheScreensGrid() {
        auto app = calendarApp();
        QQuickItem* grid = app->visibleItem("calendarGrid");
        QVERIFY(grid);
        // The grid receives keys only while it has the focus. Right then leads from 15 to 16
        // March, and Down adds a week, giving the 23rd.
        grid->forceActiveFocus();
        app->key(Qt::Key_Right);
        app->key(Qt::Key_Down);
        QCOMPARE(app->text("dayTitle"), QStringLiteral("Tuesday, 3/23/2027"));
        app->key(Qt::Key_PageDown);
        QCOMPARE(app->text("calendarMonth"), QStringLiteral("April 2027"));
    }

    // "Add" with only a time adds nothing; with a title it adds the day's appointment with
    // its time and customer, then empties the entry row.
    void addingFromTheDayPanel() {
        auto app = calendarApp();
        DayPanelViewModel panel;
        panel.setDate(QStringLiteral("2027-03-18"));
        panel.attach(app->registry());
        const qsizetype before = storedAppointments(*app).size();
        panel.setTimeMinutes(9 * 60 + 5);
        panel.add(QStringLiteral("   "));
        // Gives an unwanted write the time to show up; without this the comparison could pass too
        // early.
        test::drainEvents();
        QCOMPARE(storedAppointments(*app).size(), before);

        // The handle stays in scope so that the source remains watched while the customers load.
        const auto watched = app->registry().watch(ostrelo::customers);
        QTRY_VERIFY(watched.value().hasValue());
        const QList<Customer> customers = watched.value().requireValue();
        QVERIFY(!customers.isEmpty());
        panel.chooseCustomer(QVariant::fromValue(customers.first()));
        // Opened on purpose, so that the check after adding can see it closed again.
        panel.setLinksOpen(true);
        QSignalSpy added(&panel, &DayPanelViewModel::added);
        panel.add(QStringLiteral("  Fliesen liefern "));
        QTRY_COMPARE(added.size(), 1);
        // The signal and the stored list may arrive at different moments, so each is waited for.
        QTRY_COMPARE(appointmentsOn(storedAppointments(*app), QDate(2027, 3, 18)).size(), 1);
        const QList<Appointment> day = appointmentsOn(storedAppointments(*app), QDate(2027, 3, 18));
        QCOMPARE(day.size(), 1);
        QCOMPARE(day.first().title, QStringLiteral("Fliesen liefern"));
        QCOMPARE(day.first().timeOfDay, QStringLiteral("09:05"));
        QCOMPARE(day.first().customerId, std::optional<QString>(customers.first().id));
        QVERIFY(!day.first().siteId);
        QTRY_COMPARE(panel.items().size(), 1);
        QCOMPARE(panel.items().first().toMap().value("links").toString(),
                 customers.first().displayName());
        // A successful add clears time and customer and folds the links away, so nothing carries
        // over into the next entry.
        QCOMPARE(panel.timeText(), QString());
        QCOMPARE(panel.customerId(), QString());
        QVERIFY(!panel.linksOpen());

        // Deletion goes by id, and the panel's own list has to shrink along with the stored one.
        panel.remove(day.first().id);
        QTRY_VERIFY(appointmentsOn(storedAppointments(*app), QDate(2027, 3, 18)).isEmpty());
        QTRY_COMPARE(panel.items().size(), 0);
    }

    // Through the screen: typing and Enter adds to the selected day, the grid counts it.
    void addingOnTheScreen() {
        auto app = calendarApp({390, 844});
        QVERIFY(app->type("appointmentTitleField", "Abnahme"));
        app->key(Qt::Key_Return);
        // Two appointments are there from the start, so the new one makes three. It has no time
        // and therefore stands last in the list below.
        QTRY_COMPARE(appointmentsOn(storedAppointments(*app), QDate(2027, 3, 15)).size(), 3);
        app->settle();
        const QList<QQuickItem*> titles =
            test::findItems(app->window()->contentItem(), "appointmentTitle");
        QCOMPARE(titles.size(), 3);
        QCOMPARE(titles.last()->property("text").toString(), QStringLiteral("Abnahme"));
    }
};

QTEST_MAIN(TestCalendar)
#include "tst_calendar.moc"
