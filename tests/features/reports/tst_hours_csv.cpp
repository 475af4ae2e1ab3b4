// The hours export: which shifts a site's or an employee's month takes, their order, and the
// file read back by Python's csv module.
#include "core/utils/period.h"
#include "features/reports/domain/hours_csv.h"
#include "support/csv_reader.h"
#include "support/xlsx_reader.h"

#include <QTest>

using namespace ostrelo;

namespace {

// Times are minutes after midnight. The id joins name and start, so several shifts of one person
// differ as long as they start at different times. Without an employee id the shift is unlinked
// and can be matched by its name only.
WorkerShift shift(const QString& name, int start, int end, int pause,
                  std::optional<QString> employee = std::nullopt) {
    WorkerShift s;
    s.id = name + QString::number(start);
    s.workerName = name;
    s.employeeId = employee;
    s.startMinutes = start;
    s.endMinutes = end;
    s.breakMinutes = pause;
    return s;
}

// The id joins site and date, so it is unique only while a site has one entry per day.
WorkEntry entry(const QString& site, QDate date, QList<WorkerShift> shifts) {
    WorkEntry e;
    e.id = site + date.toString(Qt::ISODate);
    e.siteId = site;
    e.date = date;
    e.shifts = std::move(shifts);
    return e;
}

// The second name begins with "=", which a spreadsheet would take for a formula; the CSV test
// relies on it.
const QList<Site> sites{Site{"s1", "Villa Sonnenhang", 2027, 3},
                        Site{"s2", "=cmd|' /C calc'!A0", 2027, 3}};

// Three shifts in March and one in April. Anna appears linked by id as "Anna Berger" and unlinked
// as "anna berger", to test matching by either. Ben is listed after Anna on 2 March but starts an
// hour earlier, so the expected order cannot come from the input order.
const QList<WorkEntry> entries{
    entry("s1", QDate(2027, 3, 2),
          {shift("Anna Berger", 8 * 60, 17 * 60, 30, "e-anna"), shift("Ben", 7 * 60, 12 * 60, 0)}),
    entry("s2", QDate(2027, 3, 1), {shift("anna berger", 9 * 60, 10 * 60 + 15, 0)}),
    entry("s1", QDate(2027, 4, 1), {shift("Anna Berger", 8 * 60, 9 * 60, 0, "e-anna")}),
};

// Shortens each row to person and first five letters of the site, such as "Ben@Villa" or "anna
// berger@=cmd|", so that one list comparison checks both selection and order.
QStringList people(const QList<HoursRow>& rows) {
    QStringList names;
    for (const HoursRow& row : rows)
        names << row.person + "@" + row.site.left(5);
    return names;
}

} // namespace

// Checks the selection of rows first and then the files made from them. The CSV and the
// spreadsheet are read back by Python, so the expected cells are what another program sees.
class TestHoursCsv : public QObject {
    Q_OBJECT
private slots:
    // By site, Ben's 07:00 start comes before Anna's 08:00. By employee, both spellings of Anna
    // stand together ahead of Ben. The order travels as an int column and is cast back in the
    // test.
    void theMonthsShifts_data() {
        QTest::addColumn<HoursFilter>("filter");
        QTest::addColumn<int>("order");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("all by site")
            << HoursFilter{} << int(HoursOrder::BySite)
            << QStringList{"anna berger@=cmd|", "Ben@Villa", "Anna Berger@Villa"};
        QTest::newRow("all by employee")
            << HoursFilter{} << int(HoursOrder::ByEmployee)
            << QStringList{"anna berger@=cmd|", "Anna Berger@Villa", "Ben@Villa"};
        QTest::newRow("one site") << HoursFilter{QString("s1"), std::nullopt, QString()}
                                  << int(HoursOrder::BySite)
                                  << QStringList{"Ben@Villa", "Anna Berger@Villa"};
        // Linked to him, or not linked and under his name in any case; never Ben's.
        QTest::newRow("one employee")
            << HoursFilter{std::nullopt, QString("e-anna"), QString("Anna Berger")}
            << int(HoursOrder::ByEmployee) << QStringList{"anna berger@=cmd|", "Anna Berger@Villa"};
    }
    void theMonthsShifts() {
        QFETCH(HoursFilter, filter);
        QFETCH(int, order);
        QFETCH(QStringList, rows);
        QCOMPARE(people(monthHours(entries, sites, 2027, 3, filter, HoursOrder(order))), rows);
    }

    // The sq file separates with semicolons because its decimals use a comma; the en file uses a
    // comma and a decimal point. Both are made from the same rows.
    void theFileReadsBack() {
        const QList<HoursRow> rows =
            monthHours(entries, sites, 2027, 3, HoursFilter{}, HoursOrder::BySite);
        const QByteArray bytes = hoursCsv(rows, QStringLiteral("sq"));
        // The UTF-8 byte order mark must come first in the file.
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        const auto read = test::readCsvWithPython(bytes, QLatin1Char(';'));
        QVERIFY(read);
        // A heading line, three shifts and the total.
        QCOMPARE(read->size(), 5);
        // The site's name that looks like a formula is neutralised and, holding no
        // separator, left unquoted.
        QCOMPARE(read->at(1), (QStringList{"2027-03-01", "anna berger", "'=cmd|' /C calc'!A0",
                                           "09:00", "10:15", "0", "75", "1,25"}));
        // 08:00 to 17:00 is 540 minutes, less 30 of break: 510 minutes or 8.5 hours.
        QCOMPARE(read->at(3).at(6), QStringLiteral("510"));
        QCOMPARE(read->at(3).at(7), QStringLiteral("8,50"));
        // The total fills only the last two columns: 75 + 300 + 510 = 885 minutes, and 885 / 60 =
        // 14.75 hours.
        QCOMPARE(read->at(4).mid(6), (QStringList{"885", "14,75"}));
        // Checks the raw bytes, as a CSV reader would hide the line ends and any needless quotes.
        QVERIFY(bytes.contains("\r\n2027-03-02;Ben;Villa Sonnenhang;07:00;12:00;0;300;5,00\r\n"));
        // A given name ends the file name in lower case with hyphens; without one, the order does.
        QCOMPARE(hoursCsvFileName(2027, 3, HoursOrder::ByEmployee, "Anna Berger"),
                 QStringLiteral("hours-2027-03-anna-berger.csv"));
        QCOMPARE(hoursCsvFileName(2027, 3, HoursOrder::BySite),
                 QStringLiteral("hours-2027-03-by-site.csv"));
        const QByteArray en = hoursCsv(rows, QStringLiteral("en"));
        QVERIFY(en.contains("2027-03-02,Ben,Villa Sonnenhang,07:00,12:00,0,300,5.00\r\n"));
        // The last line ends with a line break too.
        QVERIFY(en.endsWith("\r\nTotal,,,,,,885,14.75\r\n"));
    }

    // The spreadsheet keeps each cell's type in any locale: dates as dates, start and end as
    // times, minutes and hours as numbers, and a name a spreadsheet would take for a number or
    // a date ("0815", "1/2", "12.3") as text.
    void theSpreadsheetKeepsItsTypes() {
        // Read as a number, "0815" would lose its leading zero.
        const QList<Site> named{Site{"s1", "0815", 2027, 3}};
        const QList<WorkEntry> worked{
            entry("s1", QDate(2027, 3, 2),
                  {shift("1/2", 7 * 60 + 30, 12 * 60, 15), shift("12.3", 8 * 60, 9 * 60, 0)})};
        const QList<HoursRow> rows =
            monthHours(worked, named, 2027, 3, HoursFilter{}, HoursOrder::BySite);
        const auto read = test::readXlsxWithPython(hoursXlsx(rows, QStringLiteral("de")));
        QVERIFY(read);
        // A heading row, two shifts and the total.
        QCOMPARE(read->size(), 4);
        QCOMPARE(read->at(0).at(0).value, QStringLiteral("Datum"));
        const auto& first = read->at(1);
        QCOMPARE(first.size(), 8);
        // "n" marks a number cell, "s" a text cell. A date is a number with a date format on top.
        QCOMPARE(first[0].type, QStringLiteral("n")); // 2027-03-02 as a day number
        QCOMPARE(first[0].value, QStringLiteral("46448"));
        QCOMPARE(first[0].format, QStringLiteral("yyyy-mm-dd"));
        QCOMPARE(first[1].type, QStringLiteral("s"));
        QCOMPARE(first[1].value, QStringLiteral("1/2"));
        QCOMPARE(first[2].type, QStringLiteral("s"));
        QCOMPARE(first[2].value, QStringLiteral("0815"));
        QCOMPARE(first[3].format, QStringLiteral("hh:mm"));
        // A time is stored as a fraction of a day: 07:30 is 7.5 / 24 = 0.3125.
        QCOMPARE(first[3].value.toDouble(), 7.5 / 24);
        QCOMPARE(first[5].value, QStringLiteral("15"));
        // 07:30 to 12:00 is 270 minutes, less 15 of break: 255 minutes, which is 4.25 hours.
        QCOMPARE(first[6].value, QStringLiteral("255"));
        QCOMPARE(first[7].format, QStringLiteral("0.00"));
        QCOMPARE(first[7].value.toDouble(), 4.25);
        QCOMPARE(read->at(2).at(1).value, QStringLiteral("12.3"));
        QCOMPARE(read->at(2).at(1).type, QStringLiteral("s"));
        QCOMPARE(read->at(3).at(0).value, QStringLiteral("Gesamt"));
        // 255 + 60 minutes.
        QCOMPARE(read->at(3).at(6).value, QStringLiteral("315"));
    }

    // The total hours come from the total minutes: three shifts of 20 minutes show 0.33 hours
    // each, and 1.00 in all, as the reports say.
    void theTotalAddsUpToTheReports() {
        const QList<WorkEntry> short_{
            entry("s1", QDate(2027, 3, 1),
                  {shift("Ben", 8 * 60, 8 * 60 + 20, 0), shift("Ben", 9 * 60, 9 * 60 + 20, 0),
                   shift("Ben", 10 * 60, 10 * 60 + 20, 0)})};
        const QByteArray en =
            hoursCsv(monthHours(short_, sites, 2027, 3, HoursFilter{}, HoursOrder::BySite), "en");
        // Adding up the rounded rows would give 0.99; 60 minutes give 1.00.
        QCOMPARE(en.count(",20,0.33\r\n"), 3);
        QVERIFY2(en.endsWith("\r\nTotal,,,,,,60,1.00\r\n"), en.constData());
    }

    // An export of a quarter, a year or a chosen span takes the shifts of those days, named
    // after the span; a whole month keeps the month's name.
    void aSpanTakesItsDays() {
        const auto between = [](QDate first, QDate last) {
            return people(
                hoursBetween(entries, sites, first, last, HoursFilter{}, HoursOrder::ByEmployee));
        };
        // 1 March lies before the span, so the unlinked "anna berger" is missing. Anna's April
        // shift stands before Ben's March one, as the employee is sorted before the date.
        QCOMPARE(between(QDate(2027, 3, 2), QDate(2027, 4, 30)),
                 (QStringList{"Anna Berger@Villa", "Anna Berger@Villa", "Ben@Villa"}));
        // Null dates leave the span open at both ends, so all four shifts are taken.
        QCOMPARE(between(QDate(), QDate()).size(), 4);
        // Both ends are inclusive: a span of a single day still finds that day's shift.
        QCOMPARE(between(QDate(2027, 4, 1), QDate(2027, 4, 1)), (QStringList{"Anna Berger@Villa"}));
        // Three whole months are not one month, so both dates go into the name.
        QCOMPARE(hoursCsvFileName(QDate(2027, 1, 1), QDate(2027, 3, 31), HoursOrder::ByEmployee,
                                  "Anna Berger"),
                 QStringLiteral("hours-2027-01-01-2027-03-31-anna-berger.csv"));
        // 1 to 28 February 2027 is exactly one month and gets the short name.
        QCOMPARE(hoursCsvFileName(QDate(2027, 2, 1), QDate(2027, 2, 28), HoursOrder::BySite),
                 QStringLiteral("hours-2027-02-by-site.csv"));
        QCOMPARE(hoursCsvFileName(QDate(), QDate(), HoursOrder::BySite),
                 QStringLiteral("hours-all-by-site.csv"));
        // 17 May lies in the second quarter.
        const auto [first, last] = periodBounds(Period::ThisQuarter, QDate(2027, 5, 17));
        QCOMPARE(first, QDate(2027, 4, 1));
        QCOMPARE(last, QDate(2027, 6, 30));
    }
};

// Lets HoursFilter be a column of test data, which QTest stores by meta type. The macro has to
// stand at global scope, hence the qualified name.
Q_DECLARE_METATYPE(ostrelo::HoursFilter)

QTEST_GUILESS_MAIN(TestHoursCsv)
#include "tst_hours_csv.moc"
