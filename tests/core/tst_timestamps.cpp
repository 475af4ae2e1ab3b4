// Reading the service's points in time: the direct reader of its own form must give exactly
// what QDateTime's ISO 8601 parser gives (then turned into local time), in a zone with
// daylight saving time, and an invalid value for text that is no point in time.
#include "core/data/row_reading.h"

#include <QTest>
#include <ctime>

using namespace ostrelo;

namespace {

// What QDateTime makes of the text, read as the service writes it (a space for the "T" and a
// bare "+00" included), in local time.
QDateTime reference(const QString& text) {
    // The text is first parsed as it stands. The rewriting below is tried only when that fails, so
    // a form QDateTime accepts by itself is judged by that answer.
    QDateTime parsed = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!parsed.isValid()) {
        QString normalized = text;
        // "yyyy-MM-dd" fills indices 0 to 9, so index 10 holds the separator. A bare "+00" at the
        // end then becomes "+00:00"; other bare offsets are left alone.
        normalized.replace(10, 1, QLatin1Char('T'));
        if (normalized.endsWith(QLatin1String("+00")))
            normalized.append(QLatin1String(":00"));
        parsed = QDateTime::fromString(normalized, Qt::ISODateWithMs);
    }
    return parsed.isValid() ? parsed.toLocalTime() : QDateTime();
}

// Two QDateTime values compare equal when they name the same instant, whatever their kind or
// offset. Comparing these texts instead also catches a wrong kind, offset or wall time, and a
// failure prints all four. Two invalid values give the same text and so count as equal.
QString describe(const QDateTime& time) {
    if (!time.isValid())
        return QStringLiteral("invalid");
    return QStringLiteral("%1 kind %2 offset %3 utc %4")
        .arg(time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")))
        .arg(int(time.timeSpec()))
        .arg(time.offsetFromUtc())
        .arg(time.toMSecsSinceEpoch());
}

// The same without the kind of time: a reader's time carries the local offset instead.
QString wallClock(const QDateTime& time) {
    if (!time.isValid())
        return QStringLiteral("invalid");
    return QStringLiteral("%1 offset %2 utc %3")
        .arg(time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")))
        .arg(time.offsetFromUtc())
        .arg(time.toMSecsSinceEpoch());
}

} // namespace

// Checks two readers of timestamps, row::parseTimestamp and row::TimestampReader, against
// reference(), and then row::timestamp, which takes its text from a JSON object. The table gives
// single texts, most with a fixed answer, and the loop test sweeps the days around both clock
// changes. The expected local times hold only in the time zone that initTestCase() sets.
class TestTimestamps : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs this before the other test functions and skips them if it fails, so no local
    // time is worked out in the machine's own zone.
    void initTestCase() {
        // Central European time: a change to summer time on 2027-03-28 at 01:00 UTC (02:00
        // local becomes 03:00) and back on 2027-10-31 at 01:00 UTC (03:00 becomes 02:00).
        qputenv("TZ", "Europe/Berlin");
        tzset();
        // Noon on 1 July is summer time in Berlin, two hours ahead of UTC, or 7200 seconds. A
        // system that does not take up the zone stops here instead of failing row by row.
        QCOMPARE(QDateTime(QDate(2027, 7, 1), QTime(12, 0)).offsetFromUtc(), 7200);
    }

    void readsLikeQDateTime_data() {
        QTest::addColumn<QString>("text");
        // The instant in UTC ("yyyy-MM-ddTHH:mm:ss.zzz"), empty for "invalid"; "qt" where only
        // QDateTime's own answer is the measure (a time inside a skipped or doubled hour).
        QTest::addColumn<QString>("utc");
        // The local wall time (Berlin) with its offset, for valid cases with a known answer.
        QTest::addColumn<QString>("local");

        const auto row = [](const char* name, const char* text, const char* utc,
                            const char* local) {
            // The text is decoded as UTF-8 because one row holds digits outside Latin-1; the
            // expected columns are plain ASCII.
            QTest::newRow(name) << QString::fromUtf8(text) << QString::fromLatin1(utc)
                                << QString::fromLatin1(local);
        };
        // The service's form.
        row("microseconds, +00:00", "2027-01-04T17:00:00.123456+00:00", "2027-01-04T17:00:00.123",
            "2027-01-04 18:00:00.123 +3600");
        row("Z", "2027-01-04T17:00:00Z", "2027-01-04T17:00:00.000",
            "2027-01-04 18:00:00.000 +3600");
        row("lower-case z", "2027-01-04T17:00:00z", "2027-01-04T17:00:00.000",
            "2027-01-04 18:00:00.000 +3600");
        row("one digit", "2027-01-04T17:00:00.5Z", "2027-01-04T17:00:00.500",
            "2027-01-04 18:00:00.500 +3600");
        // The fraction is a decimal part of a second, so ".12" is 120 ms and not 12. Taking off
        // the two hours gives 15:00 UTC, which is 16:00 in Berlin in winter.
        row("two digits, +02:00", "2027-01-04T17:00:00.12+02:00", "2027-01-04T15:00:00.120",
            "2027-01-04 16:00:00.120 +3600");
        row("milliseconds, -05:30", "2027-01-04T17:00:00.007-05:30", "2027-01-04T22:30:00.007",
            "2027-01-04 23:30:00.007 +3600");
        // Digits past the third are rounded, not cut: ".0996" is 99.6 ms and becomes 100.
        row("rounded up", "2027-01-04T17:00:00.0996Z", "2027-01-04T17:00:00.100",
            "2027-01-04 18:00:00.100 +3600");
        row("rounded down", "2027-01-04T17:00:00.123444Z", "2027-01-04T17:00:00.123",
            "2027-01-04 18:00:00.123 +3600");
        // 999.6 ms rounds to 1000, which has to move the seconds on rather than be held at 999.
        row("carry into the next second", "2027-01-04T17:00:00.9996+00:00",
            "2027-01-04T17:00:01.000", "2027-01-04 18:00:01.000 +3600");
        // Here the rounding runs through seconds, minutes, hours, day and month into the year: the
        // result is midnight UTC on 1 January 2028, 01:00 in Berlin.
        row("carry into the next year", "2027-12-31T23:59:59.9999999Z", "2028-01-01T00:00:00.000",
            "2028-01-01 01:00:00.000 +3600");
        // 123.5 ms lies exactly between two results, so the row fixes no answer of its own and
        // asks only for the same one as QDateTime.
        row("half a millisecond", "2027-01-04T17:00:00.1235Z", "qt", "");
        row("another half", "2027-01-04T17:00:00.0005Z", "qt", "");
        row("nine digits", "2027-01-04T17:00:00.123456789Z", "2027-01-04T17:00:00.123",
            "2027-01-04 18:00:00.123 +3600");
        row("space and bare +00", "2026-12-15 08:30:00.123456+00", "2026-12-15T08:30:00.123",
            "2026-12-15 09:30:00.123 +3600");
        row("bare +02", "2027-01-04T17:00:00+02", "2027-01-04T15:00:00.000",
            "2027-01-04 16:00:00.000 +3600");
        row("-00:00", "2027-01-04T17:00:00-00:00", "2027-01-04T17:00:00.000",
            "2027-01-04 18:00:00.000 +3600");
        row("leap day", "2028-02-29T12:00:00Z", "2028-02-29T12:00:00.000",
            "2028-02-29 13:00:00.000 +3600");
        row("before 1970", "1965-06-01T12:00:00+01:00", "1965-06-01T11:00:00.000", "qt");
        // Without offset: local time.
        row("no offset, winter", "2027-01-04T17:00:00", "2027-01-04T16:00:00.000",
            "2027-01-04 17:00:00.000 +3600");
        row("no offset, summer", "2027-07-04T17:00:00.250", "2027-07-04T15:00:00.250",
            "2027-07-04 17:00:00.250 +7200");
        // Around the change to summer time (2027-03-28, 01:00 UTC).
        row("last winter second", "2027-03-28T00:59:59.999Z", "2027-03-28T00:59:59.999",
            "2027-03-28 01:59:59.999 +3600");
        // One millisecond after the row above, the wall clock goes from 01:59:59.999 to 03:00 and
        // the offset from 3600 to 7200, so an offset found for one instant need not hold for the
        // next.
        row("first summer second", "2027-03-28T01:00:00Z", "2027-03-28T01:00:00.000",
            "2027-03-28 03:00:00.000 +7200");
        row("summer, +02:00", "2027-03-28T03:30:00+02:00", "2027-03-28T01:30:00.000",
            "2027-03-28 03:30:00.000 +7200");
        // No clock in Berlin shows 02:30 that night, so there is no single right instant to write
        // down.
        row("skipped hour, no offset", "2027-03-28T02:30:00", "qt", "");
        row("before the change, no offset", "2027-03-28T01:59:59", "2027-03-28T00:59:59.000",
            "2027-03-28 01:59:59.000 +3600");
        // Around the change back (2027-10-31, 01:00 UTC).
        row("last summer second", "2027-10-31T00:59:59Z", "2027-10-31T00:59:59.000",
            "2027-10-31 02:59:59.000 +7200");
        row("first winter second", "2027-10-31T01:00:00Z", "2027-10-31T01:00:00.000",
            "2027-10-31 02:00:00.000 +3600");
        // This row and the next have the same wall time, 02:30, but lie an hour apart, at 00:30
        // and 01:30 UTC. Only the offset tells them apart, which is why it is part of the compared
        // text.
        row("doubled hour, first", "2027-10-31T02:30:00+02:00", "2027-10-31T00:30:00.000",
            "2027-10-31 02:30:00.000 +7200");
        row("doubled hour, second", "2027-10-31T02:30:00+01:00", "2027-10-31T01:30:00.000",
            "2027-10-31 02:30:00.000 +3600");
        row("doubled hour, no offset", "2027-10-31T02:30:00", "qt", "");
        // Other forms QDateTime reads.
        row("no seconds", "2027-01-04T17:00+01:00", "2027-01-04T16:00:00.000",
            "2027-01-04 17:00:00.000 +3600");
        // 24:00 is the midnight that ends the day, so the date moves on to 5 January.
        row("24:00", "2027-01-04T24:00:00Z", "2027-01-05T00:00:00.000",
            "2027-01-05 01:00:00.000 +3600");
        row("comma", "2027-01-04T17:00:00,5Z", "2027-01-04T17:00:00.500",
            "2027-01-04 18:00:00.500 +3600");
        row("offset without colon", "2027-01-04T17:00:00+0230", "2027-01-04T14:30:00.000",
            "2027-01-04 15:30:00.000 +3600");
        row("ten digits", "2027-01-04T17:00:00.1234567891Z", "2027-01-04T17:00:00.123",
            "2027-01-04 18:00:00.123 +3600");
        row("offset beyond 14 hours", "2027-01-04T17:00:00+15:00", "2027-01-04T02:00:00.000",
            "2027-01-04 03:00:00.000 +3600");
        // A date alone means local midnight, which in winter is 23:00 UTC of the day before.
        row("date only", "2027-01-04", "2027-01-03T23:00:00.000", "2027-01-04 00:00:00.000 +3600");
        // No point in time.
        row("empty", "", "", "");
        row("words", "yesterday", "", "");
        row("30 February", "2027-02-30T17:00:00Z", "", "");
        row("month 13", "2027-13-04T17:00:00Z", "", "");
        row("hour 25", "2027-01-04T25:00:00Z", "", "");
        row("minute 60", "2027-01-04T17:60:00Z", "", "");
        row("leap second", "2027-01-04T17:00:60Z", "", "");
        row("dot without digits", "2027-01-04T17:00:00.Z", "", "");
        row("sign in the fraction", "2027-01-04T17:00:00.-1Z", "", "");
        row("offset minute 60", "2027-01-04T17:00:00+01:60", "", "");
        row("text after the offset", "2027-01-04T17:00:00.123+01:00x", "", "");
        row("space before the offset", "2027-01-04T17:00:00 +01:00", "", "");
        row("cut short", "2027-01-04T17:0", "", "");
        row("one-digit hour", "2027-01-04T7:00:00Z", "", "");
        row("letters for digits", "2027-0a-04T17:00:00Z", "", "");
        // The year is in Arabic-Indic digits, which Unicode classes as decimal digits too; the
        // text must still be refused.
        row("other digits", "٢٠٢٧-01-04T17:00:00Z", "", "");
        row("24:00 with a fraction", "2027-01-04T24:00:00.5Z", "", "");
    }

    // Each text goes through both readers and must agree with reference() before the table's own
    // answers are looked at. That first step covers invalid texts too, as both sides then read
    // "invalid".
    void readsLikeQDateTime() {
        QFETCH(QString, text);
        QFETCH(QString, utc);
        QFETCH(QString, local);
        const QDateTime read = row::parseTimestamp(text);
        const QDateTime expected = reference(text);
        QCOMPARE(describe(read), describe(expected));
        row::TimestampReader reader;
        QCOMPARE(wallClock(reader.read(text)), wallClock(expected));
        if (read.isValid())
            QCOMPARE(read.timeSpec(), Qt::LocalTime);
        if (utc == QLatin1String("qt"))
            return;
        if (utc.isEmpty()) {
            QVERIFY(!read.isValid());
            return;
        }
        QVERIFY(read.isValid());
        QCOMPARE(read.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")), utc);
        if (local != QLatin1String("qt"))
            QCOMPARE(read.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz ")) +
                         QString::asprintf("%+d", read.offsetFromUtc()),
                     local);
    }

    // Every minute of the two days of change, each with a fraction, in each form the service
    // or a client might write: the same as QDateTime's reading, every time.
    void matchesQDateTimeAroundEachChange() {
        const QList<QDateTime> changes{QDateTime(QDate(2027, 3, 28), QTime(1, 0), Qt::UTC),
                                       QDateTime(QDate(2027, 10, 31), QTime(1, 0), Qt::UTC)};
        // ".9996" rounds up into the next second and ".0004" down to nothing, so both directions
        // occur at each time.
        const QStringList fractions{QString(), QStringLiteral(".5"), QStringLiteral(".123456"),
                                    QStringLiteral(".9996"), QStringLiteral(".0004")};
        const QStringList offsets{QStringLiteral("Z"),
                                  QStringLiteral("+00:00"),
                                  QStringLiteral("+01:00"),
                                  QStringLiteral("+02:00"),
                                  QStringLiteral("-03:30"),
                                  QStringLiteral("+00"),
                                  QString()};
        int compared = 0;
        // One reader for everything, forwards and back across each change, so that what it
        // remembers of one time is put to the test by the next.
        row::TimestampReader reader;
        for (const QDateTime& change : changes) {
            // Steps of 7 minutes from a day before to a day after give 412 times for each change.
            // With 5 fractions and 7 offsets that makes 28840 comparisons over both, well above
            // the limit checked at the end.
            for (int minute = -24 * 60; minute <= 24 * 60; minute += 7) {
                // The added remainder varies the seconds: minute 65 adds 3905 s, so in March the
                // time is 02:05:05, which without an offset falls into the skipped hour.
                const QDateTime at = change.addSecs(minute * 60 + (minute % 60));
                const QString base = at.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
                for (qsizetype i = 0; i < fractions.size(); ++i) {
                    for (const QString& offset : offsets) {
                        QString text = base + fractions.at(i) + offset;
                        // The step of 7 makes odd and even minutes alternate, so "T" and a space
                        // take turns as the separator. An odd negative minute leaves -1, which
                        // counts as true as well.
                        if (minute % 2)
                            text[10] = u' ';
                        const QDateTime read = row::parseTimestamp(text);
                        if (describe(read) != describe(reference(text)))
                            QFAIL(qPrintable(text + QStringLiteral(": ") + describe(read) +
                                             QStringLiteral(" instead of ") +
                                             describe(reference(text))));
                        const QDateTime fromReader = reader.read(text);
                        if (wallClock(fromReader) != wallClock(reference(text)))
                            QFAIL(qPrintable(
                                text + QStringLiteral(" (reader): ") + wallClock(fromReader) +
                                QStringLiteral(" instead of ") + wallClock(reference(text))));
                        ++compared;
                    }
                }
            }
        }
        // Far apart and back again: summer, winter, summer of another year, the last winter.
        for (const char* text :
             {"2027-07-01T12:00:00Z", "2027-01-01T12:00:00Z", "2031-07-01T12:00:00.5+02:00",
              "2027-03-28T00:59:59.999Z", "2027-03-28T01:00:00Z", "2027-10-31T00:59:59.999Z",
              "2027-10-31T01:00:00Z", "1985-07-01T12:00:00Z"}) {
            // The reader comes straight from the loop above, so the order of this list matters:
            // each text meets what the one before it left behind.
            const QString at = QString::fromLatin1(text);
            QCOMPARE(wallClock(reader.read(at)), wallClock(reference(at)));
        }
        QVERIFY(compared > 10000);
    }

    // A column gives a time only if it holds readable text. Unreadable text, a number, null and a
    // missing key all come out as nullopt, not as an optional around an invalid QDateTime.
    void readsColumnsOfARow() {
        const QJsonObject data{{"at", "2027-01-04T17:00:00.123456+00:00"},
                               {"bad", "soon"},
                               {"number", 12},
                               {"null", QJsonValue()}};
        QCOMPARE(row::timestamp(data, QLatin1StringView("at")),
                 std::optional<QDateTime>(
                     QDateTime(QDate(2027, 1, 4), QTime(17, 0, 0, 123), Qt::UTC).toLocalTime()));
        QCOMPARE(row::timestamp(data, QLatin1StringView("bad")), std::nullopt);
        QCOMPARE(row::timestamp(data, QLatin1StringView("number")), std::nullopt);
        QCOMPARE(row::timestamp(data, QLatin1StringView("null")), std::nullopt);
        QCOMPARE(row::timestamp(data, QLatin1StringView("absent")), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(TestTimestamps)
#include "tst_timestamps.moc"
