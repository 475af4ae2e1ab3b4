// Work entries read straight from JSON bytes: the service's answer and the local data file's
// records. Each case is a row of the embedded select and the entry it must give, or the
// failure it must give.
#include "core/data/in_memory_table.h"
#include "core/data/store/local_store.h"
#include "features/entries/data/entry_rows.h"

#include <QJsonDocument>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace ostrelo;

namespace {

// A fixed reading time makes the fallback for photos without a readable time predictable, so it
// can be compared exactly.
const QDateTime kNow = QDateTime(QDate(2027, 2, 1), QTime(12, 0), Qt::UTC).toLocalTime();

// The entry that a row holding just kKeys must give. The id, site and day here and in kKeys have
// to change together.
WorkEntry entry(const QString& id = QStringLiteral("e-1")) {
    WorkEntry out;
    out.id = id;
    out.siteId = QStringLiteral("s-1");
    out.date = QDate(2027, 1, 4);
    return out;
}

// The defaults stand for keys that a row leaves out: no name gives empty text and no times give 0.
// The break, note and employee stay as a new WorkerShift has them.
WorkerShift shift(const QString& id, const QString& worker = {}, int start = 0, int end = 0) {
    WorkerShift out;
    out.id = id;
    out.workerName = worker;
    out.startMinutes = start;
    out.endMinutes = end;
    return out;
}

// Leaving out the path stands for a row whose storage_path is missing, null or no text.
Attachment photo(const QString& id, const QDateTime& at,
                 std::optional<QString> path = std::nullopt) {
    Attachment out;
    out.id = id;
    out.capturedAt = at;
    out.storagePath = std::move(path);
    return out;
}

const QByteArray kKeys = "\"id\":\"e-1\",\"site_id\":\"s-1\",\"work_date\":\"2027-01-04\"";

// Puts further members behind the required ones. They are passed without braces or a leading
// comma; empty input adds no comma, which keeps the JSON valid.
QByteArray rowWith(const QByteArray& more) {
    return "{" + kKeys + (more.isEmpty() ? QByteArray() : "," + more) + "}";
}

// Compares field by field so that a failure names the field that differs. A failing QCOMPARE
// leaves just this function and not the test that called it, so the call should stay the last step
// of a test.
void compareEntries(const WorkEntry& actual, const WorkEntry& expected) {
    QCOMPARE(actual.id, expected.id);
    QCOMPARE(actual.siteId, expected.siteId);
    QCOMPARE(actual.date, expected.date);
    QCOMPARE(actual.description, expected.description);
    QCOMPARE(actual.createdByName, expected.createdByName);
    // Comparing presence first makes it valid to dereference both times below.
    QCOMPARE(actual.updatedAt.has_value(), expected.updatedAt.has_value());
    if (expected.updatedAt)
        QCOMPARE(actual.updatedAt->toMSecsSinceEpoch(), expected.updatedAt->toMSecsSinceEpoch());
    QCOMPARE(actual.customValues.keys(), expected.customValues.keys());
    QCOMPARE(actual.customValues.values(), expected.customValues.values());
    // The sizes must match before the loop, which indexes both lists by the expected length.
    QCOMPARE(actual.shifts.size(), expected.shifts.size());
    for (qsizetype i = 0; i < expected.shifts.size(); ++i) {
        const WorkerShift& a = actual.shifts[i];
        const WorkerShift& e = expected.shifts[i];
        QCOMPARE(a.id, e.id);
        QVERIFY(a.employeeId == e.employeeId);
        QCOMPARE(a.workerName, e.workerName);
        QCOMPARE(a.startMinutes, e.startMinutes);
        QCOMPARE(a.endMinutes, e.endMinutes);
        QCOMPARE(a.breakMinutes, e.breakMinutes);
        QCOMPARE(a.note, e.note);
    }
    QCOMPARE(actual.photos.size(), expected.photos.size());
    for (qsizetype i = 0; i < expected.photos.size(); ++i) {
        const Attachment& a = actual.photos[i];
        const Attachment& e = expected.photos[i];
        QCOMPARE(a.id, e.id);
        // Milliseconds since the epoch compare the instant, whatever offset each time was written
        // with.
        QCOMPARE(a.capturedAt.toMSecsSinceEpoch(), e.capturedAt.toMSecsSinceEpoch());
        QVERIFY(a.storagePath == e.storagePath);
        QVERIFY(a.url == e.url);
        QCOMPARE(a.caption, e.caption);
    }
    // The type's own comparison comes last, as it can only say that something differs and not
    // what.
    QVERIFY(actual == expected);
}

// Each call starts with a new TimestampReader, so no test sees state left by an earlier one.
QList<WorkEntry> read(const QByteArray& answer) {
    row::TimestampReader times;
    return entriesFromJson(answer, kNow, times);
}

} // namespace

// The first tests pass bytes straight to the reader through read(). The last two go through a data
// file on disk, to show that stored entries are read by the same rules and that their failures
// name the record.
class TestEntryJson : public QObject {
    Q_OBJECT

private slots:
    // Each row is a single JSON object; the test itself puts the brackets of the answer around it.
    void rowsBecomeEntries_data() {
        QTest::addColumn<QByteArray>("row");
        QTest::addColumn<WorkEntry>("expected");

        QTest::newRow("the required keys only") << rowWith({}) << entry();
        // The unknown members hold nested objects and arrays, so skipping one means passing over
        // its whole value, not just up to the next comma.
        QTest::newRow("keys in any order, unknown ones skipped")
            << QByteArray("{\"zz\":{\"a\":[1,{\"b\":null}]},\"work_date\":\"2027-01-04\","
                          "\"site_id\":\"s-1\",\"x\":\"\\u00e9\",\"id\":\"e-1\",\"more\":[true]}")
            << entry();
        // The day is taken as written, without converting to local time: an hour east of UTC this
        // instant already falls on 5 January, yet the 4th is expected.
        QTest::newRow("a point in time as the day")
            << QByteArray("{\"id\":\"e-1\",\"site_id\":\"s-1\",\"work_date\":\"2027-01-04T23:30:00+"
                          "00:00\"}")
            << entry();
        {
            // Text columns accept other plain values and keep their JSON spelling. The id is
            // stricter, as the failure cases below show.
            WorkEntry e = entry();
            e.description = QStringLiteral("3");
            e.createdByName = QStringLiteral("false");
            QTest::newRow("numbers and flags read as text")
                << rowWith("\"description\":3,\"created_by_name\":false") << e;
        }
        // A null counts like a missing key, for the lists as well as for the texts, so the result
        // equals that of the bare row.
        QTest::newRow("nulls read as empty text")
            << rowWith("\"description\":null,\"created_by_name\":null,\"updated_at\":null,"
                       "\"custom_values\":null,\"entry_shifts\":null,\"entry_photos\":null")
            << entry();
        {
            // Every value becomes text in one fixed form: -3.0 gives "-3", 1e20 gives "1e+20", an
            // array loses its spaces and an object has its keys sorted. c-3 is null and therefore
            // absent, not empty.
            WorkEntry e = entry();
            e.customValues = {{QStringLiteral("c-1"), QStringLiteral("12")},
                              {QStringLiteral("c-2"), QStringLiteral("Blau")},
                              {QStringLiteral("c-4"), QStringLiteral("12.5")},
                              {QStringLiteral("c-5"), QStringLiteral("true")},
                              {QStringLiteral("c-6"), QStringLiteral("[1,\"a\"]")},
                              {QStringLiteral("c-7"), QStringLiteral("{\"a\":2,\"b\":1}")},
                              {QStringLiteral("c-8"), QStringLiteral("1e+20")},
                              {QStringLiteral("c-9"), QStringLiteral("-3")},
                              {QStringLiteral("ä"), QStringLiteral("x")}};
            QTest::newRow("custom values as text, nulls left out")
                << rowWith(
                       "\"custom_values\":{\"c-1\":12,\"c-2\":\"Blau\",\"c-3\":null,\"c-4\":12.5,"
                       "\"c-5\":true,\"c-6\":[1, \"a\"],\"c-7\":{\"b\":1,\"a\":2},\"c-8\":1e20,"
                       "\"c-9\":-3.0,\"\\u00e4\":\"x\"}")
                << e;
        }
        {
            // The last value wins even when it is null: "a" was 1 and then null, so it disappears,
            // while "b" was null and then "x", so it stays.
            WorkEntry e = entry();
            e.customValues = {{QStringLiteral("b"), QStringLiteral("x")}};
            QTest::newRow("the last of a repeated custom value counts")
                << rowWith("\"custom_values\":{\"a\":1,\"a\":null,\"b\":null,\"b\":\"x\"}") << e;
        }
        // A value of the wrong kind is ignored here and does not make the row fail.
        QTest::newRow("custom values that are no object")
            << rowWith("\"custom_values\":[1,2]") << entry();
        {
            // Positions are b 0, c 1 and a 2; d has none and counts as 0. Sorting keeps b ahead of
            // d because b comes first in the array, which gives b, d, c, a. The spaces around
            // "Ann" are cut off, and the number 7 becomes the note's text.
            WorkEntry e = entry();
            e.shifts = {shift("b", "Bo"), shift("d"), shift("c"), shift("a", "Ann", 420, 990)};
            e.shifts[0].employeeId = QStringLiteral("emp-1");
            e.shifts[0].note = QStringLiteral("7");
            e.shifts[3].breakMinutes = 30;
            QTest::newRow("shifts by position, ties in their order")
                << rowWith("\"entry_shifts\":["
                           "{\"id\":\"a\",\"worker_name\":\"  Ann \",\"start_minutes\":420,"
                           "\"end_minutes\":990,\"break_minutes\":30,\"position\":2},"
                           "{\"position\":0,\"id\":\"b\",\"worker_name\":\"Bo\",\"employee_id\":"
                           "\"emp-1\","
                           "\"note\":7},"
                           "{\"id\":\"c\",\"position\":1,\"note\":null,\"employee_id\":null},"
                           "{\"id\":\"d\"}]")
                << e;
        }
        {
            // The quoted "420" is not a number and gives 0, and 990.7 loses its fraction and gives
            // 990. 1e12 does not fit an int, so the break stays as a new shift has it. None of
            // these makes the row fail.
            WorkEntry e = entry();
            e.shifts = {shift("a", {}, 0, 990)};
            QTest::newRow("minutes that are no whole number of minutes")
                << rowWith("\"entry_shifts\":[{\"id\":\"a\",\"start_minutes\":\"420\","
                           "\"end_minutes\":990.7,\"break_minutes\":1e12,\"position\":\"1\"}]")
                << e;
        }
        {
            WorkEntry e = entry();
            e.shifts = {shift("r"), shift("q", {}, 5)};
            QTest::newRow("keys written with escapes")
                << rowWith("\"entry_shifts\":[{\"id\":\"q\",\"position\":1,"
                           "\"start_minutes\":5},{\"id\":\"r\",\"position\":0}]")
                << e;
        }
        {
            // The first list holds a shift without an id, which would fail if it were read. It
            // must be passed over without an error, because a later list replaces it.
            WorkEntry e = entry();
            e.shifts = {shift("z")};
            QTest::newRow("the last of repeated shifts counts")
                << rowWith("\"entry_shifts\":[{\"no\":\"id\"}],\"entry_shifts\":[{\"id\":\"z\"}]")
                << e;
        }
        {
            // "yesterday" and the number 17 are no readable times, so p-2 and p-3 get the reading
            // time. The path 5 counts as no path, unlike the text columns, which turn numbers into
            // text. The caption "x" is not taken over from such a row, so the expected photo has
            // none set. p-4 shows that a space instead of the T and a short offset are accepted.
            WorkEntry e = entry();
            e.updatedAt = row::parseTimestamp(u"2027-01-04T17:00:00.123456+00:00");
            e.photos = {photo("p-1", row::parseTimestamp(u"2027-01-04T09:15:00.000+01:00"),
                              QStringLiteral("e-1/p-1.jpg")),
                        photo("p-2", kNow), photo("p-3", kNow),
                        photo("p-4", row::parseTimestamp(u"2027-01-04 08:30:00+00"))};
            QTest::newRow("photos with their times, unreadable ones now")
                << rowWith("\"updated_at\":\"2027-01-04T17:00:00.123456+00:00\",\"entry_photos\":["
                           "{\"id\":\"p-1\",\"storage_path\":\"e-1/p-1.jpg\","
                           "\"captured_at\":\"2027-01-04T09:15:00.000+01:00\",\"caption\":\"x\"},"
                           "{\"id\":\"p-2\",\"storage_path\":null,\"captured_at\":\"yesterday\"},"
                           "{\"id\":\"p-3\",\"storage_path\":5,\"captured_at\":17},"
                           "{\"id\":\"p-4\",\"captured_at\":\"2027-01-04 08:30:00+00\"}]")
                << e;
        }
        {
            WorkEntry e = entry(QStringLiteral("e-é"));
            e.description = QStringLiteral("Wände 👍 \"gut\"\n\tfertig/");
            e.createdByName = QStringLiteral("Jörg Ärmel");
            e.shifts = {shift("s", QStringLiteral("Ilir Hoxha ë"))};
            QTest::newRow("unicode, escapes and surrogate pairs")
                << QByteArray(
                       "{\"id\":\"e-\\u00e9\",\"site_id\":\"s-1\",\"work_date\":\"2027-01-04\","
                       "\"description\":\"W\\u00e4nde \\ud83d\\udc4d \\\"gut\\\"\\n\\tfertig\\/\","
                       "\"created_by_name\":\"J\xC3\xB6rg \xC3\x84rmel\","
                       "\"entry_shifts\":[{\"id\":\"s\",\"worker_name\":\" Ilir Hoxha \\u00eb\"}]}")
                << e;
        }
        // Both earlier values would fail on their own, a number as the id and "x" as the day. Only
        // the last value of a key is judged.
        QTest::newRow("the last of a repeated key counts")
            << QByteArray("{\"id\":5,\"id\":\"e-1\",\"site_id\":\"s-1\",\"work_date\":\"x\","
                          "\"work_date\":\"2027-01-04\"}")
            << entry();
    }
    void rowsBecomeEntries() {
        QFETCH(QByteArray, row);
        QFETCH(WorkEntry, expected);
        // The size is checked before first(), which needs a list that is not empty.
        const QList<WorkEntry> entries = read("[" + row + "]");
        QCOMPARE(entries.size(), 1);
        compareEntries(entries.first(), expected);
    }

    void unreadableRowsFailNamingTheColumn_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("failure");
        // Puts the brackets around the rows, so a case can pass one row or several separated by
        // commas.
        const auto row = [](const char* name, const QByteArray& rows, const char* failure) {
            QTest::newRow(name) << "[" + rows + "]" << QString::fromUtf8(failure);
        };
        row("no id", "{\"site_id\":\"s-1\",\"work_date\":\"2027-01-04\"}",
            "entries.id: text expected");
        row("a number as the id", "{\"id\":1,\"site_id\":\"s-1\",\"work_date\":\"2027-01-04\"}",
            "entries.id: text expected");
        row("a null site", "{\"id\":\"e-1\",\"site_id\":null,\"work_date\":\"2027-01-04\"}",
            "entries.site_id: text expected");
        // A missing day is reported as missing text, whereas text that is no date is quoted in the
        // message, as in the next case.
        row("no day", "{\"id\":\"e-1\",\"site_id\":\"s-1\"}", "entries.work_date: text expected");
        row("no date as the day", "{\"id\":\"e-1\",\"site_id\":\"s-1\",\"work_date\":\"soon\"}",
            "entries.work_date: not a date: soon");
        // A value that is no object has no columns at all, so the first required one, the id, is
        // reported.
        row("a row that is no object", "5", "entries.id: text expected");
        // One unreadable shift fails the whole answer, even after a shift that could be read.
        row("a shift without id", rowWith("\"entry_shifts\":[{\"id\":\"a\"},{\"position\":1}]"),
            "entry_shifts.id: text expected");
        row("a shift that is no object", rowWith("\"entry_shifts\":[3]"),
            "entry_shifts.id: text expected");
        row("a photo with a number as id", rowWith("\"entry_photos\":[{\"id\":2}]"),
            "entry_photos.id: text expected");
        // The entry's own columns first, then the shifts, then the photos, whatever the order
        // of the keys.
        row("the entry before its shifts",
            "{\"entry_shifts\":[{}],\"id\":\"e-1\",\"work_date\":\"2027-01-04\"}",
            "entries.site_id: text expected");
        row("the shifts before the photos", rowWith("\"entry_photos\":[{}],\"entry_shifts\":[{}]"),
            "entry_shifts.id: text expected");
        // The second row lacks both its site and its day, and the third lacks everything. The
        // message must come from the earliest row and, within it, from the first missing column.
        row("the first row that fails", rowWith({}) + "," + "{\"id\":\"e-2\"}" + ",{}",
            "entries.site_id: text expected");
    }
    void unreadableRowsFailNamingTheColumn() {
        QFETCH(QByteArray, answer);
        QFETCH(QString, failure);
        try {
            read(answer);
            // Reached only when read() returns normally; without it a row accepted by mistake
            // would pass unnoticed.
            QFAIL("an unreadable row was read");
        } catch (const rawjson::Malformed& malformed) {
            // A syntax error is kept apart from an unreadable row: these answers are all valid
            // JSON, so Malformed means that the case itself or the parser is wrong.
            QFAIL(qPrintable(malformed.message()));
        } catch (const Failure& unreadable) {
            QCOMPARE(unreadable.message(), failure);
        }
    }

    // A document that is no JSON fails as such, even after a row that cannot be read.
    void aMalformedAnswerFailsAsAWhole_data() {
        QTest::addColumn<QByteArray>("answer");
        // The last brace is cut off and the closing bracket left out, so the text ends inside the
        // second row.
        QTest::newRow("truncated") << "[" + rowWith({}) + "," + rowWith({}).chopped(1);
        // The {} alone would fail for its missing id, but the surplus bracket at the very end
        // makes the text no JSON. The row's failure must therefore wait until the whole answer has
        // been parsed.
        QTest::newRow("after an unreadable row") << "[{}," + rowWith({}) + "]]";
        // This is valid JSON, but an answer has to be a list of rows, and a single object counts
        // as malformed too.
        QTest::newRow("an object") << rowWith({});
        // The byte C3 announces a second byte, but the closing quote follows instead.
        QTest::newRow("invalid UTF-8") << "[" + rowWith("\"description\":\"\xC3\"") + "]";
        // No bytes at all is an error, not an empty list of entries.
        QTest::newRow("empty") << QByteArray();
    }
    void aMalformedAnswerFailsAsAWhole() {
        QFETCH(QByteArray, answer);
        QVERIFY_THROWS_EXCEPTION(rawjson::Malformed, read(answer));
    }

    void photosGetTheLinksOfTheirPaths() {
        QList<WorkEntry> entries =
            read("[" +
                 rowWith("\"entry_photos\":[{\"id\":\"p-1\",\"storage_path\":\"a.jpg\"},"
                         "{\"id\":\"p-2\"},{\"id\":\"p-3\",\"storage_path\":\"b.jpg\"}]") +
                 "]");
        // The photo without a path adds nothing to the list, and the others keep their order.
        QCOMPARE(photoPaths(entries), (QStringList{"a.jpg", "b.jpg"}));
        // Only a.jpg has a link here. p-2 has no path and b.jpg is not in the map, so both stay
        // without a url, and neither is treated as an error.
        linkPhotos(entries, {{QStringLiteral("a.jpg"), QStringLiteral("https://x/a")}});
        QCOMPARE(entries[0].photos[0].urlText(), QStringLiteral("https://x/a"));
        QVERIFY(!entries[0].photos[1].url);
        QVERIFY(!entries[0].photos[2].url);
    }

    // The data file: entries are read from their stored bytes, with the photos' captions;
    // a record that cannot be read names its kind and key, whether the file was read while
    // opening (with the entries kept as bytes) or when the entries are loaded.
    void theDataFileReadsEntriesFromTheirBytes() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("data.db"));
        WorkEntry stored = entry();
        stored.shifts = {shift("a", "Ann", 420, 990)};
        Attachment picture = Attachment::picked(QByteArray("jpeg"), kNow);
        // A fixed id replaces the one the picked photo came with.
        picture.id = QStringLiteral("p-1");
        picture.caption = QStringLiteral("Südwand");
        stored.photos = {picture};
        {
            // Passing the entry as the table's starting rows writes it to the new file. The table
            // is disposed of and the block closed before the file is opened again, so the loop
            // reads from disk and not from this table.
            InMemoryTable<WorkEntry> table({stored}, LocalStore::open(path), entryRecords());
            table.dispose();
        }
        // The second pass names "entries" as the kind to keep as bytes while opening, the first
        // opens the file plainly. Both must give the same entry.
        for (const bool opening : {false, true}) {
            const auto store =
                opening ? LocalStore::open(path, LocalStore::migrations(), [](const auto&) {},
                                           {QStringLiteral("entries")})
                        : LocalStore::open(path);
            // The starting rows are empty, so the single row found next can only come from the
            // file.
            InMemoryTable<WorkEntry> table({}, store, entryRecords());
            QCOMPARE(table.rows().size(), 1);
            const WorkEntry loaded = table.rows().first();
            QVERIFY(loaded.shifts == stored.shifts);
            QCOMPARE(loaded.photos.size(), 1);
            QCOMPARE(loaded.photos[0].caption, QStringLiteral("Südwand"));
            QCOMPARE(loaded.photos[0].capturedAt, picture.capturedAt);
            // The bytes stay on disk until the photo is shown.
            QVERIFY(!loaded.photos[0].bytes);
            // The photo's url text points to the bytes inside the data file; partOf() turns it
            // into a reference that readPart() can load.
            const auto part = LocalStore::partOf(loaded.photos[0].urlText());
            QVERIFY(part);
            QCOMPARE(LocalStore::readPart(*part), QByteArray("jpeg"));
            table.dispose();
        }
    }

    void anUnreadableStoredEntryIsReported_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("reason");
        const QByteArray truncated = "{\"id\":\"e-1\",\"site_id\":";
        // The expected reason is taken from Qt's own parser on the same bytes, so the test does
        // not depend on how the Qt in use words its errors.
        QJsonParseError error;
        QJsonDocument::fromJson(truncated, &error);
        QTest::newRow("no JSON") << truncated << error.errorString();
        // "[]" parses without an error, so the reason expected for it is the text Qt has for no
        // error.
        QJsonDocument::fromJson("[]", &error);
        QTest::newRow("no object") << QByteArray("[]") << error.errorString();
        QTest::newRow("no site") << QByteArray("{\"id\":\"e-1\",\"work_date\":\"2027-01-04\"}")
                                 << QStringLiteral("entries.site_id: text expected");
    }
    void anUnreadableStoredEntryIsReported() {
        QFETCH(QByteArray, data);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("data.db"));
        {
            // A valid record is stored first, so the file has its tables and a row for e-1 that
            // can then be spoilt.
            InMemoryTable<WorkEntry> table({entry()}, LocalStore::open(path), entryRecords());
            table.dispose();
        }
        {
            // The record is overwritten with plain SQL on a connection of its own, because the
            // table writes only entries that can be read again.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "damage");
            db.setDatabaseName(path);
            QVERIFY(db.open());
            QSqlQuery query(db);
            QVERIFY(query.prepare(QStringLiteral("UPDATE records SET data = ? WHERE kind = "
                                                 "'entries' AND key = 'e-1'")));
            query.addBindValue(data);
            QVERIFY(query.exec());
            // If the update matched no row, the valid entry would remain and the failure expected
            // below would never come.
            QCOMPARE(query.numRowsAffected(), 1);
            db.close();
        }
        // Must stand outside the block: Qt wants the database and query objects gone before their
        // connection is removed.
        QSqlDatabase::removeDatabase(QStringLiteral("damage"));
        for (const bool opening : {false, true}) {
            // Opening and loading both stand inside the try, as the damage may be reported by
            // either, depending on how the file is opened.
            try {
                const auto store =
                    opening ? LocalStore::open(path, LocalStore::migrations(), [](const auto&) {},
                                               {QStringLiteral("entries")})
                            : LocalStore::open(path);
                InMemoryTable<WorkEntry> table({}, store, entryRecords());
                QFAIL("an unreadable entry was read");
            } catch (const LocalStoreFailure& failure) {
                QCOMPARE(failure.kind(), LocalStoreFailure::Kind::Damaged);
                // The message has to name the kind and key of the record as well as the reason; on
                // failure the whole message is printed.
                QVERIFY2(failure.message().contains(QLatin1String("entries 'e-1'")) &&
                             failure.message().contains(reason),
                         qPrintable(failure.message()));
            }
        }
    }
};

// Nothing here needs a window, so the tests run without a GUI application.
QTEST_GUILESS_MAIN(TestEntryJson)
#include "tst_entry_json.moc"
