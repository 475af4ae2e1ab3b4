/*
 * Checks date, range and time picking at two levels: first through direct calls to the models and
 * parsing functions, then through the QML dialogs inside a running test application. Model tests
 * set bounds or a starting value, send moves or picks and compare the resulting state. Dialog
 * tests place a small QML scene whose go() opens the picker and whose onPicked handler copies the
 * choice into a result property, which the C++ side reads back after sending keys or clicks.
 * Models and harnesses are local to a test, so no picker state passes from one test to the next.
 */
#include "core/utils/formatting.h"
#include "core/widgets/date_picker_model.h"
#include "core/widgets/time_picker_model.h"
#include "support/app_harness.h"

#include <QSignalSpy>
#include <QTest>

using namespace ostrelo;

namespace {

// Text that is not an ISO date gives an invalid QDate, not an error, so a typing slip in a table
// row shows up as a failed comparison.
QDate iso(const char* text) {
    return QDate::fromString(QLatin1String(text), Qt::ISODate);
}

// One key press on the scene's focused item, or a run of them ("R" right, "L" left,
// "U" up, "D" down, ">" Page Down, "<" Page Up).
void press(test::AppHarness& app, const QString& keys) {
    // Characters outside the listed letters fall through to Page Up, so a mistyped key string
    // still moves the calendar.
    for (const QChar k : keys) {
        const Qt::Key key = k == 'R'   ? Qt::Key_Right
                            : k == 'L' ? Qt::Key_Left
                            : k == 'U' ? Qt::Key_Up
                            : k == 'D' ? Qt::Key_Down
                            : k == '>' ? Qt::Key_PageDown
                                       : Qt::Key_PageUp;
        app.key(key);
    }
}

} // namespace

// Qt Test runs each private slot as a test and calls a slot with the same name plus _data first to
// fill its table. QFETCH finds columns by name and type, so a renamed column must change in both
// slots.
class TestPickers : public QObject {
    Q_OBJECT
private slots:
    // Weeks start on Monday, so blanks is the weekday number of the 1st minus one: 1 November 2026
    // is a Sunday, 7 - 1 = 6, and 1 February 2028 is a Tuesday, 2 - 1 = 1.
    void monthGrid_data() {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("blanks");
        QTest::addColumn<int>("days");
        QTest::newRow("1st on a Sunday") << 2026 << 11 << 6 << 30;
        QTest::newRow("1st on a Monday") << 2027 << 3 << 0 << 31;
        QTest::newRow("leap February") << 2028 << 2 << 1 << 29;
        QTest::newRow("plain February") << 2027 << 2 << 0 << 28;
    }
    void monthGrid() {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, blanks);
        QFETCH(int, days);
        const QList<MonthGridCell> cells = monthGridCells(year, month);
        // A failed comparison leaves the test function here, so the indexing below does not run on
        // a list of the wrong length.
        QCOMPARE(cells.size(), blanks + days);
        for (int i = 0; i < blanks; ++i)
            QVERIFY(!cells[i].date.isValid());
        QCOMPARE(cells[blanks].date, QDate(year, month, 1));
        QCOMPARE(cells.last().date, QDate(year, month, days));
        // Checks the table as well as the grid: the day after the last cell must be a 1st, which
        // would fail if a row gave too few days, such as 28 for February 2028.
        QCOMPARE(cells.last().date.addDays(1).day(), 1);
    }

    // Keyboard moves stay inside the bounds and show the cursor's month.
    void keyboardMoves_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QDate>("cursor");
        QTest::newRow("a day on") << "2027-03-15"
                                  << "R" << iso("2027-03-16");
        QTest::newRow("a week back into February") << "2027-03-01"
                                                   << "U" << iso("2027-02-22");
        // 31 January has no counterpart in February, so the day is cut to the last one that
        // exists, the 28th, and does not spill over into March.
        QTest::newRow("a month on from the 31st") << "2027-01-31"
                                                  << ">" << iso("2027-02-28");
        // Two steps reach 1 January and the other three have no effect, so running into a bound
        // holds the cursor there.
        QTest::newRow("stops at the lower bound") << "2025-01-03"
                                                  << "LLLLL" << iso("2025-01-01");
        // A month on would be 20 January 2030, past the maximum; the cursor lands on the bound
        // itself instead of staying on 20 December.
        QTest::newRow("stops at the upper bound") << "2029-12-20"
                                                  << ">" << iso("2029-12-31");
        QTest::newRow("start outside is clamped") << "2031-06-01"
                                                  << "" << iso("2029-12-31");
        QTest::newRow("no date starts today") << "not a date"
                                              << "" << iso("2027-03-15");
    }
    void keyboardMoves() {
        QFETCH(QString, start);
        QFETCH(QString, keys);
        QFETCH(QDate, cursor);
        DatePickerModel model;
        // A fixed today makes the fallback for unreadable start text predictable. The bounds are
        // also in place before reset, which has to clamp a start such as 2031-06-01 to 2029-12-31.
        model.setToday(iso("2027-03-15"));
        model.setMinimumDate(QStringLiteral("2025-01-01"));
        model.setMaximumDate(QStringLiteral("2029-12-31"));
        model.reset(start);
        // Uses the same letters as press(), but calls the model directly: a row down or up is
        // seven days, and anything other than R, L, U or D counts as a month step, back unless it
        // is '>'.
        for (const QChar k : keys) {
            if (k == 'R' || k == 'L')
                model.moveDays(k == 'R' ? 1 : -1);
            else if (k == 'U' || k == 'D')
                model.moveDays(k == 'D' ? 7 : -7);
            else
                model.moveMonths(k == '>' ? 1 : -1);
        }
        QCOMPARE(model.cursorDate(), cursor);
        // The shown month has to follow the cursor: going up a week from 1 March must also turn
        // the page to February.
        QCOMPARE(model.year(), cursor.year());
        QCOMPARE(model.month(), cursor.month());
    }

    void boundsDisableDaysAndSteps() {
        DatePickerModel model;
        model.setMinimumDate(QStringLiteral("2027-03-10"));
        model.setMaximumDate(QStringLiteral("2027-03-20"));
        model.reset(QStringLiteral("2027-03-15"));
        // Both bounds lie in March 2027, so neither neighbouring month holds a selectable day and
        // both steps are off.
        QVERIFY(!model.canGoBack());
        QVERIFY(!model.canGoForward());
        // With no leading blanks, the cell index is the day minus one. Another month would shift
        // the indexes below by its number of blanks.
        const QVariantList cells = model.cells(); // March 2027 starts on a Monday
        QVERIFY(!cells[8].toMap()[QStringLiteral("enabled")].toBool());  // the 9th
        QVERIFY(cells[9].toMap()[QStringLiteral("enabled")].toBool());   // the 10th
        QVERIFY(!cells[20].toMap()[QStringLiteral("enabled")].toBool()); // the 21st
        // A pick outside the bounds is ignored, and the selection made by reset remains.
        model.pick(QStringLiteral("2027-03-25"));
        QCOMPARE(model.selected(), QStringLiteral("2027-03-15"));
    }

    void rangePicking() {
        DatePickerModel model;
        model.setRangeMode(true);
        model.resetRange({}, {});
        QVERIFY(!model.isComplete());
        model.pick(QStringLiteral("2027-03-10"));
        QVERIFY(!model.isComplete());
        model.pick(QStringLiteral("2027-03-05")); // before the start: starts over
        QCOMPARE(model.rangeStart(), QStringLiteral("2027-03-05"));
        QVERIFY(model.rangeEnd().isEmpty());
        model.pick(QStringLiteral("2027-03-12"));
        QVERIFY(model.isComplete());
        QCOMPARE(model.rangeEnd(), QStringLiteral("2027-03-12"));
        // The 20th lies after the current start, so it is the completed range, not the order of
        // the dates, that makes this pick begin anew.
        model.pick(QStringLiteral("2027-03-20")); // a third pick starts a new range
        QCOMPARE(model.rangeStart(), QStringLiteral("2027-03-20"));
        QVERIFY(!model.isComplete());

        // Ends given in reverse order are swapped, so rangeStart is never later than rangeEnd
        // here.
        model.resetRange(QStringLiteral("2027-04-30"), QStringLiteral("2027-04-01"));
        QCOMPARE(model.rangeStart(), QStringLiteral("2027-04-01"));
        QCOMPARE(model.rangeEnd(), QStringLiteral("2027-04-30"));
    }

    void clockTimes_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("minutes"); // -1: not a time
        QTest::newRow("hour only") << "8" << 480;
        QTest::newRow("colon") << "7:30" << 450;
        QTest::newRow("point") << "07.05" << 425;
        QTest::newRow("four digits") << "1745" << 1065;
        // Without a separator the last two digits are the minutes: "830" is 8 * 60 + 30 = 510, and
        // "1745" is 17 * 60 + 45 = 1065.
        QTest::newRow("three digits") << "830" << 510;
        QTest::newRow("blanks around") << " 23:59 " << 1439;
        QTest::newRow("midnight") << "0" << 0;
        QTest::newRow("hour 24") << "24:00" << -1;
        QTest::newRow("minute 60") << "12:60" << -1;
        QTest::newRow("letters") << "ab" << -1;
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("negative") << "-1:00" << -1;
        QTest::newRow("too long") << "12345" << -1;
    }
    void clockTimes() {
        QFETCH(QString, typed);
        QFETCH(int, minutes);
        QCOMPARE(parseClockTime(typed).value_or(-1), minutes);
        TimePickerModel model;
        // No row expects 600, so finding it afterwards proves that refused text left the earlier
        // time alone.
        model.setMinutes(600);
        QCOMPARE(model.setText(typed), minutes >= 0);
        QCOMPARE(model.minutes(), minutes >= 0 ? minutes : 600);
    }

    void timeStepsWrap() {
        TimePickerModel model;
        model.setMinutes(23 * 60 + 55);
        // Minutes wrap within their own hour: 55 + 5 becomes 00 with no carry into the hour.
        model.stepMinute(5);
        QCOMPARE(model.text(), QStringLiteral("23:00")); // the hour stays
        model.stepHour(1);
        QCOMPARE(model.text(), QStringLiteral("00:00"));
        // Values beyond a day wrap round: 1500 - 1440 = 60 minutes, which is 01:00.
        model.setMinutes(1500);
        QCOMPARE(model.text(), QStringLiteral("01:00"));
    }

    // The dialogs in the running application, driven by the keyboard and the pointer.
    void datePickerByKeyboard() {
        test::AppHarness app(QStringLiteral("/sign-in"), {390, 844});
        QQuickItem* scene = test::placeScene(app, R"(
            Item {
                id: scene
                property string result: "none"
                DatePickerDialog {
                    id: picker
                    minimumDate: "2025-01-01"
                    maximumDate: "2029-12-31"
                    onPicked: date => scene.result = date
                }
                function go() { picker.openAt("2027-03-15") }
            })");
        QMetaObject::invokeMethod(scene, "go");
        QTRY_VERIFY(app.visibleItem(QStringLiteral("datePicker")) ||
                    app.visibleItem(QStringLiteral("day-2027-03-15")));
        press(app, QStringLiteral("RD>")); // 16 March, 23 March, 23 April
        QCOMPARE(app.text(QStringLiteral("calendarTitle")), QStringLiteral("April 2027"));
        app.key(Qt::Key_Return);
        QTRY_COMPARE(scene->property("result").toString(), QStringLiteral("2027-04-23"));

        QMetaObject::invokeMethod(scene, "go");
        app.settle();
        // Clicking a day selects it but reports nothing yet; Escape then drops the selection, so
        // result keeps the date from the first round.
        QVERIFY(app.click(QStringLiteral("day-2027-03-02")));
        app.key(Qt::Key_Escape);
        // An unchanged value cannot be polled for, since the comparison would pass at once. The
        // pause gives a wrongly sent pick time to arrive.
        QTest::qWait(50);
        QCOMPARE(scene->property("result").toString(), QStringLiteral("2027-04-23"));

        QMetaObject::invokeMethod(scene, "go");
        app.settle();
        QVERIFY(app.click(QStringLiteral("day-2027-03-02")));
        QVERIFY(app.click(QStringLiteral("pickerOk")));
        QTRY_COMPARE(scene->property("result").toString(), QStringLiteral("2027-03-02"));
    }

    void timePickerTypedAndPicked() {
        test::AppHarness app(QStringLiteral("/sign-in"), {1440, 900});
        QQuickItem* scene = test::placeScene(app, R"(
            Item {
                id: scene
                property int result: -1
                TimePickerDialog { id: picker; onPicked: minutes => scene.result = minutes }
                function go() { picker.openAt(480) }
            })");
        QMetaObject::invokeMethod(scene, "go");
        // Waits for the field to exist before the next line dereferences it; focus may arrive
        // later, so it is polled separately.
        QTRY_VERIFY(app.visibleItem(QStringLiteral("timeField")));
        QTRY_VERIFY(app.visibleItem(QStringLiteral("timeField"))->hasActiveFocus());
        // Read as hour 25, so the error appears and OK is disabled.
        app.type(QStringLiteral("timeField"), QStringLiteral("2500"));
        QVERIFY(app.visibleItem(QStringLiteral("timeError")));
        QVERIFY(!app.visibleItem(QStringLiteral("pickerOk"))->isEnabled());
        app.key(Qt::Key_Return); // refused while the text is not a time
        QCOMPARE(scene->property("result").toInt(), -1);

        // The hour and minute choices replace the invalid text, which makes the time valid again
        // and lets OK work.
        QVERIFY(app.click(QStringLiteral("hour-17")));
        QVERIFY(app.click(QStringLiteral("minute-45")));
        QCOMPARE(app.text(QStringLiteral("timeField")), QStringLiteral("17:45"));
        QVERIFY(app.click(QStringLiteral("pickerOk")));
        QTRY_COMPARE(scene->property("result").toInt(), 17 * 60 + 45);

        QMetaObject::invokeMethod(scene, "go");
        QTRY_VERIFY(app.visibleItem(QStringLiteral("timeField")));
        app.type(QStringLiteral("timeField"), QStringLiteral("0730"));
        // Up in the text field adds five minutes, so the typed 07:30 is delivered as 07:35, or
        // 455. That differs from the 1065 left in result, so the wait cannot end on the old value.
        app.key(Qt::Key_Up);
        app.key(Qt::Key_Return);
        QTRY_COMPARE(scene->property("result").toInt(), 7 * 60 + 35);
    }

    void rangePickerByPointer() {
        test::AppHarness app(QStringLiteral("/sign-in"), {1440, 900});
        QQuickItem* scene = test::placeScene(app, R"(
            Item {
                id: scene
                property string result: ""
                DateRangePickerDialog { id: picker; onPicked: (a, b) => scene.result = a + "/" + b }
                function go() { picker.openAt("", "") }
            })");
        QMetaObject::invokeMethod(scene, "go");
        // No dates are passed in, so this relies on the calendar opening at March 2027 by itself.
        QTRY_VERIFY(app.visibleItem(QStringLiteral("day-2027-03-15")));
        // With neither end chosen, OK is disabled; the two clicks below supply the start and the
        // end.
        QVERIFY(!app.visibleItem(QStringLiteral("pickerOk"))->isEnabled());
        QVERIFY(app.click(QStringLiteral("day-2027-03-03")));
        QVERIFY(app.click(QStringLiteral("day-2027-03-09")));
        QVERIFY(app.click(QStringLiteral("pickerOk")));
        QTRY_COMPARE(scene->property("result").toString(), QStringLiteral("2027-03-03/2027-03-09"));
    }
};

// Creates a GUI application object, which the Qt Quick scenes in the dialog tests need.
QTEST_MAIN(TestPickers)
#include "tst_pickers.moc"
