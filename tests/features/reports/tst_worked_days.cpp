/*
 * Checks how workedDays picks one employee's shifts out of work entries and how
 * summarizeWorkedDays adds the resulting rows up. The fixtures month() and sites() feed both:
 * entries around November 2026, and a site list that lacks one of the sites used. The rows test
 * turns each row into a line of text and compares it with the expected lines, while the summary
 * test passes the same November rows on to the totals. Times are minutes after midnight, and an
 * end that is not later than the start lies on the next day.
 */
#include "features/reports/domain/worked_days.h"

#include <QTest>

using namespace ostrelo;

namespace {

// One shift in short form for entry(). A row with just a name is an eight-hour shift from 480
// (08:00) to 960 (16:00) without a break, an employee id or a note.
struct ShiftRow {
    QString name;
    std::optional<QString> employeeId;
    int start = 480;
    int end = 960;
    int pause = 0;
    QString note;
};

WorkEntry entry(const QString& id, const QString& siteId, QDate date, QList<ShiftRow> rows,
                const QString& description = QStringLiteral("Arbeit")) {
    WorkEntry e;
    e.id = id;
    e.siteId = siteId;
    e.date = date;
    e.description = description;
    int n = 0;
    for (const ShiftRow& row : rows) {
        WorkerShift s;
        // The entry's id plus a running number keeps the shift ids distinct within an entry:
        // "twice" gets twice0, twice1 and twice2.
        s.id = id + QString::number(n++);
        s.workerName = row.name;
        s.employeeId = row.employeeId;
        s.startMinutes = row.start;
        s.endMinutes = row.end;
        s.breakMinutes = row.pause;
        s.note = row.note;
        e.shifts << s;
    }
    return e;
}

// The employee the rows are asked for. Shifts with another id must stay out even when the name is
// the same.
const QString kMara = QStringLiteral("e-mara");

// November 2026 with shifts across midnight and on the month's first and last days, and
// entries just outside it.
QList<WorkEntry> month() {
    // "byName" has no employee id and must be found by its name despite the blanks and the small
    // letters; "other" has the right name but a foreign id and must not be found. "twice" holds
    // two of her shifts around one of somebody else. "fullDay" starts and ends at 08:00, which
    // counts as 24 hours.
    return {
        entry("before", "s1", QDate(2026, 10, 31), {{"Mara Kovač", kMara, 22 * 60, 6 * 60, 30}}),
        entry("first", "s1", QDate(2026, 11, 1), {{"Mara Kovač", kMara, 22 * 60, 6 * 60, 30}}),
        entry("byName", "s2", QDate(2026, 11, 3),
              {{"  mara kovač ", std::nullopt, 7 * 60, 15 * 60, 45, "Fenster"}}),
        entry("other", "s2", QDate(2026, 11, 4), {{"Mara Kovač", QStringLiteral("e-other")}}),
        entry("twice", "s1", QDate(2026, 11, 5),
              {{"Mara Kovač", kMara, 6 * 60, 10 * 60, 0},
               {"Jonas", std::nullopt},
               {"Mara Kovač", kMara, 12 * 60, 16 * 60, 0}}),
        entry("fullDay", "s3", QDate(2026, 11, 10), {{"Mara Kovač", kMara, 8 * 60, 8 * 60, 60}}),
        entry("last", "s2", QDate(2026, 11, 30), {{"Mara Kovač", kMara, 23 * 60, 7 * 60, 0}}),
        entry("after", "s1", QDate(2026, 12, 1), {{"Mara Kovač", kMara, 8 * 60, 9 * 60, 0}}),
    };
}

// Site s3 is left out on purpose of the fixture's entries: its row must still appear, with an
// empty site name.
QList<Site> sites() {
    return {Site{"s1", "Haus Berger", 2026, 11}, Site{"s2", "Schule", 2026, 11}};
}

} // namespace

class TestWorkedDays : public QObject {
    Q_OBJECT
private slots:
    void rows_data() {
        QTest::addColumn<int>("period");
        QTest::addColumn<QDate>("spanStart"); // invalid: no span
        QTest::addColumn<QDate>("spanEnd");
        QTest::addColumn<QStringList>("expected"); // "date site start-end worked note"
        // Worked minutes are the end minus the start, plus 1440 when the shift runs into the next
        // day, minus the break. 22:00 to 06:00 gives 360 - 1320 + 1440 - 30 = 450, and the full
        // day gives 1440 - 60 = 1380. The last word is the shift's note, or the entry's
        // description where the note is empty.
        const QStringList november{"2026-11-30 Schule 1380-420 480 Arbeit",
                                   "2026-11-10  480-480 1380 Arbeit",
                                   "2026-11-05 Haus Berger 360-600 240 Arbeit",
                                   "2026-11-05 Haus Berger 720-960 240 Arbeit",
                                   "2026-11-03 Schule 420-900 435 Fenster",
                                   "2026-11-01 Haus Berger 1320-360 450 Arbeit"};
        QTest::newRow("this month") << int(Period::ThisMonth) << QDate() << QDate() << november;
        // The night shift of 31 October ends in November but belongs to the day on which it
        // starts.
        QTest::newRow("last month") << int(Period::LastMonth) << QDate() << QDate()
                                    << QStringList{"2026-10-31 Haus Berger 1320-360 450 Arbeit"};
        QTest::newRow("span 3rd to 5th includes the 5th")
            << int(Period::ThisMonth) << QDate(2026, 11, 3) << QDate(2026, 11, 5)
            << QStringList{"2026-11-05 Haus Berger 360-600 240 Arbeit",
                           "2026-11-05 Haus Berger 720-960 240 Arbeit",
                           "2026-11-03 Schule 420-900 435 Fenster"};
        // A span takes the place of the period: the October row appears although the period is
        // this month. Both ends of the span are included.
        QTest::newRow("span over the month's edges")
            << int(Period::ThisMonth) << QDate(2026, 10, 31) << QDate(2026, 11, 1)
            << QStringList{"2026-11-01 Haus Berger 1320-360 450 Arbeit",
                           "2026-10-31 Haus Berger 1320-360 450 Arbeit"};
    }
    void rows() {
        QFETCH(int, period);
        QFETCH(QDate, spanStart);
        QFETCH(QDate, spanEnd);
        QFETCH(QStringList, expected);
        std::optional<DateSpan> span;
        if (spanStart.isValid())
            span = DateSpan{spanStart, spanEnd};
        // "Today" is 26 November, so this month is November. The entry of the 30th lies after
        // today and is still expected.
        const QList<WorkedDay> days =
            workedDays(kMara, QStringLiteral("Mara Kovač"), month(), Period(period),
                       QDate(2026, 12, 1).addDays(-5), sites(), span);
        QStringList got;
        for (const WorkedDay& day : days)
            got << QStringLiteral("%1 %2 %3-%4 %5 %6")
                       .arg(day.date.toString(Qt::ISODate), day.siteName)
                       .arg(day.startMinutes)
                       .arg(day.endMinutes)
                       .arg(day.workedMinutes)
                       .arg(day.note);
        // Rows of one date keep no particular order.
        QStringList sortedGot = got, sortedExpected = expected;
        // Both lists are sorted the same way, so that the two shifts of the 5th may come in either
        // order.
        std::sort(sortedGot.begin(), sortedGot.end(), std::greater<>());
        std::sort(sortedExpected.begin(), sortedExpected.end(), std::greater<>());
        QCOMPARE(sortedGot, sortedExpected);
        // Sorting hid the order of the rows, so it is checked here on the unsorted result: newest
        // date first, equal dates allowed.
        for (qsizetype i = 1; i < days.size(); ++i)
            QVERIFY(days[i - 1].date >= days[i].date);
    }

    void summary() {
        const QList<WorkedDay> days =
            workedDays(kMara, QStringLiteral("Mara Kovač"), month(), Period::ThisMonth,
                       QDate(2026, 11, 26), sites(), std::nullopt);
        const WorkedSummary s = summarizeWorkedDays(days);
        // The total is 3225 minutes from six rows.
        QCOMPARE(s.totalMinutes, 480 + 1380 + 240 + 240 + 435 + 450);
        QCOMPARE(s.days, 5); // two shifts on the 5th are one day
        // The site missing from the site list counts too, by its id.
        QCOMPARE(s.sites, 3);
        QCOMPARE(s.averageMinutes, 645); // 3225 / 5
        QCOMPARE(s.breakMinutes, 0 + 60 + 0 + 0 + 45 + 30);
        QCOMPARE(s.perSite.size(), 3);
        QCOMPARE(s.perSite[0].siteName, QStringLiteral("Schule")); // first in the sorted rows
        // Sites come in the order in which the rows first name them, not by their minutes: 915 for
        // Schule, then 1380 for s3, then 930 for Haus Berger.
        QCOMPARE(s.perSite[0].minutes, 480 + 435);
        QCOMPARE(s.perSite[1].siteId, QStringLiteral("s3"));
        QCOMPARE(s.perSite[2].minutes, 240 + 240 + 450);
    }

    void averageRounds_data() {
        QTest::addColumn<QList<int>>("minutes");
        QTest::addColumn<int>("average");
        // Without rows there are no days to divide by; the average is 0.
        QTest::newRow("none") << QList<int>{} << 0;
        QTest::newRow("half up") << QList<int>{61, 60} << 61; // 60.5
        // 181 / 3 is 60.33 and rounds down.
        QTest::newRow("below half") << QList<int>{61, 60, 60} << 60;
    }
    void averageRounds() {
        QFETCH(QList<int>, minutes);
        QFETCH(int, average);
        QList<WorkedDay> rows;
        // Each row gets a date of its own, because the average divides by distinct days and not by
        // rows.
        int day = 1;
        for (int m : minutes)
            rows << WorkedDay{QDate(2026, 11, day++), "s1", "A", 0, 0, 0, m, {}};
        QCOMPARE(summarizeWorkedDays(rows).averageMinutes, average);
    }
};

QTEST_MAIN(TestWorkedDays)
#include "tst_worked_days.moc"
