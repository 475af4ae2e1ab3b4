/*
 * Tests work entries from the value types up to the controller: minutes, duplicating and copying,
 * reading from QML, the local repository, and the registry's totals and duplicates. Value tests
 * build their input with shift() and entry(). Repository tests run a LocalEntriesRepository on a
 * fixed clock, await each change and read the outcome back through latest(). Registry tests hold
 * their watch handles and call drainEvents() between a change and the read that checks it.
 * Expected ids and totals rest on the demo entries a new local repository starts with, entry-1 on
 * site-1 and entry-2 on site-2.
 */
#include "features/auth/data/auth_sources.h"
#include "features/employees/data/demo_employees.h"
#include "features/entries/data/entries_sources.h"
#include "features/entries/data/local_entries_repository.h"
#include "features/entries/domain/entry_totals.h"
#include "features/sites/data/local_sites_repository.h"
#include "support/fixtures.h"
#include "support/test_support.h"

#include <QJSValue>
#include <QMetaProperty>
#include <QQmlEngine>
#include <QTest>

using namespace ostrelo;
using ostrelo::test::await;
using ostrelo::test::drainEvents;

namespace {

// start and end are minutes of the day, so 7 * 60 is 07:00, while pause is a length in minutes.
// The shift has no employee id; tests that need the link set employeeId afterwards.
WorkerShift shift(QString id, int start, int end, int pause, QString note = {}) {
    return WorkerShift{std::move(id), QStringLiteral("Anna"), std::nullopt, start, end,
                       pause,         std::move(note)};
}

// Description, photos, custom values and updatedAt keep their defaults, so a test can set just the
// ones it is about.
WorkEntry entry(QString id, QString siteId, QDate date, QList<WorkerShift> shifts = {}) {
    WorkEntry e;
    e.id = std::move(id);
    e.siteId = std::move(siteId);
    e.date = date;
    e.shifts = std::move(shifts);
    e.createdByName = QStringLiteral("Anna");
    return e;
}

// Listens, lets pending events run and returns the last value delivered. If nothing arrives the
// result is a default T, so an empty list can also mean that the stream stayed silent.
template <typename T> T latest(const Stream<T>& stream) {
    T value{};
    // sub is declared after value and is therefore destroyed first, while the variable its
    // callback writes to still exists.
    auto sub = stream.listen([&](const T& v) { value = v; });
    drainEvents();
    return value;
}

// Keeps the order of the list, so comparing the result checks the sequence as well as the
// contents.
QStringList ids(const QList<WorkEntry>& entries) {
    QStringList out;
    for (const WorkEntry& e : entries)
        out << e.id;
    return out;
}

// Saves fail; everything else is empty.
class FailingEntriesRepository final : public EntriesRepository {
public:
    Stream<QList<WorkEntry>> watchAll() override { return Stream<QList<WorkEntry>>::single({}); }
    Stream<QList<WorkEntry>> watchEntriesForSite(const QString&) override {
        return Stream<QList<WorkEntry>>::single({});
    }
    QCoro::Task<WorkEntry> save(WorkEntry, bool) override {
        throw Failure(QStringLiteral("service unavailable"));
        // Not reached, but it makes the function a coroutine: the Failure is kept in the task and
        // comes out when the task is awaited. Without it the exception would leave the call
        // itself.
        co_return WorkEntry{};
    }
    QCoro::Task<void> remove(QString) override {
        throw Failure(QStringLiteral("service unavailable"));
        co_return;
    }
    QCoro::Task<void> deleteForSite(QString) override { co_return; }
    void dispose() override {}
};

} // namespace

// Qt Test runs each private slot as a test. One with a _data partner runs once for each row, and
// QFETCH looks columns up by name, so name and type have to agree on both sides.
class TestEntries : public QObject {
    Q_OBJECT
private slots:
    void shiftMinutes_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<int>("pause");
        QTest::addColumn<int>("minutes");
        // 990 - 420 is 570 minutes, less the break of 45.
        QTest::newRow("ordinary day") << 7 * 60 << 16 * 60 + 30 << 45 << 525;
        // An end before the start lies on the next day: 360 - 1320 + 1440 = 480, less 30.
        QTest::newRow("past midnight") << 22 * 60 << 6 * 60 << 30 << 450;
        // Equal times could be read as no time at all; here they mean 24 hours, so 1440 - 60.
        QTest::newRow("start equals end is a whole day") << 8 * 60 << 8 * 60 << 60 << 1380;
        // 60 - 90 would be -30; the result stops at 0.
        QTest::newRow("break longer than the span") << 8 * 60 << 9 * 60 << 90 << 0;
        QTest::newRow("break as long as the span") << 8 * 60 << 9 * 60 << 60 << 0;
        QTest::newRow("no break") << 0 << 1 << 0 << 1;
    }
    void shiftMinutes() {
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(int, pause);
        QFETCH(int, minutes);
        QCOMPARE(shift("s", start, end, pause).minutes(), minutes);
    }

    // Each shift is held at 0 before the sum is taken: a gives 540 - 30 = 510 and b gives 0.
    // Limiting only the sum would let b take away 30 and give 480.
    void aShiftWithTooLongABreakDoesNotReduceTheTotal() {
        const WorkEntry e =
            entry("e", "site", QDate(2027, 3, 1),
                  {shift("a", 8 * 60, 17 * 60, 30), shift("b", 8 * 60, 9 * 60, 90)});
        QCOMPARE(e.totalMinutes(), 510);
        QCOMPARE(entry("empty", "site", QDate(2027, 3, 1)).totalMinutes(), 0);
        const WorkEntry none = entry("empty", "other", QDate(2027, 3, 1));
        // An entry that is passed twice counts twice: 510 + 510 + 0.
        QCOMPARE(totalMinutesOf({e, e, none}), 1020);
        const QHash<QString, int> bySite = totalMinutesBySite({e, none, e});
        QCOMPARE(bySite.value("site"), 1020);
        // With -1 as the fallback, a missing key cannot pass for a stored 0.
        QCOMPARE(bySite.value("other", -1), 0); // listed with no minutes
    }

    // Duplicating renews the ids of the entry and its shifts, sets the given day and author, and
    // drops photos, shift notes and updatedAt. Site, description, custom values, worker names,
    // employee links and working time are carried over.
    void duplicateIsANewEntryOnTheChosenDay() {
        WorkEntry original =
            entry("e1", "site-1", QDate(2027, 3, 10),
                  {shift("a", 420, 990, 45, "Fenster"), shift("b", 480, 1020, 30)});
        // Only the first shift is linked, so the loop below compares employeeId once set and once
        // empty.
        original.shifts[0].employeeId = demo::workerEmployeeId;
        original.photos = {Attachment::picked("jpeg", test::pinnedNow())};
        original.description = QStringLiteral("Gestrichen");
        original.customValues = {{"col-1", "12,5"}};
        original.updatedAt = test::pinnedNow();
        const WorkEntry before = original;

        const WorkEntry copy = original.duplicateFor(QDate(2027, 3, 16), "Milan");

        QVERIFY(copy.id != original.id);
        QCOMPARE(copy.id.size(), 36);
        QCOMPARE(copy.siteId, original.siteId);
        QCOMPARE(copy.date, QDate(2027, 3, 16));
        QVERIFY(copy.photos.isEmpty());
        QCOMPARE(copy.description, original.description);
        QCOMPARE(copy.customValues, original.customValues);
        QCOMPARE(copy.createdByName, QStringLiteral("Milan"));
        QCOMPARE(copy.updatedAt, std::nullopt);
        QCOMPARE(copy.shifts.size(), 2);
        // minutes() is 525 for the first shift and 510 for the second, on both sides, so both
        // totals are 1035.
        for (int i = 0; i < 2; ++i) {
            QVERIFY(copy.shifts[i].id != original.shifts[i].id);
            QVERIFY(copy.shifts[i].note.isEmpty());
            QCOMPARE(copy.shifts[i].workerName, original.shifts[i].workerName);
            QCOMPARE(copy.shifts[i].employeeId, original.shifts[i].employeeId);
            QCOMPARE(copy.shifts[i].minutes(), original.shifts[i].minutes());
        }
        QCOMPARE(copy.totalMinutes(), original.totalMinutes());
        QCOMPARE(original, before); // the original is unchanged
    }

    // copyWith() changes the fields named in its argument and takes the others from the source,
    // which is how id, author and employee link survive an edit.
    void copyWithKeepsIdAuthorAndEmployee() {
        WorkEntry e = entry("e1", "site-1", QDate(2027, 3, 10), {shift("a", 420, 990, 45)});
        e.shifts[0].employeeId = QStringLiteral("employee-x");
        const WorkEntry moved = e.copyWith({.siteId = "site-2", .description = "Neu"});
        QCOMPARE(moved.id, e.id);
        QCOMPARE(moved.createdByName, e.createdByName);
        QCOMPARE(moved.siteId, QStringLiteral("site-2"));
        QCOMPARE(moved.date, e.date);
        QCOMPARE(moved.description, QStringLiteral("Neu"));
        const WorkerShift later = e.shifts[0].copyWith({.startMinutes = 480, .note = "spät"});
        QCOMPARE(later.employeeId, std::optional<QString>("employee-x"));
        QCOMPARE(later.startMinutes, 480);
        QCOMPARE(later.endMinutes, 990);
    }

    // QML reads entries and shifts but cannot change them.
    void entriesAreReadOnlyForQml() {
        const WorkEntry e = entry("e1", "site-1", QDate(2027, 3, 10), {shift("a", 420, 990, 45)});
        // The check goes through the meta-object because QML finds the properties there too.
        // WorkEntry is a gadget and not a QObject, hence readOnGadget().
        const QMetaObject& meta = WorkEntry::staticMetaObject;
        const QMetaProperty total = meta.property(meta.indexOfProperty("totalMinutes"));
        QCOMPARE(total.readOnGadget(&e).toInt(), 525);
        // propertyOffset() is the index of the first property the class declares itself. A
        // property added later is covered by the loop as well, and the message names the one that
        // can be written.
        for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i)
            QVERIFY2(!meta.property(i).isWritable(), meta.property(i).name());
        // The list comes out as QVariants that each hold a WorkerShift, which value<WorkerShift>()
        // unpacks again.
        const QVariantList shifts =
            meta.property(meta.indexOfProperty("shifts")).readOnGadget(&e).toList();
        QCOMPARE(shifts.size(), 1);
        QCOMPARE(shifts[0].value<WorkerShift>().minutes(), 525);
        const QMetaObject& shiftMeta = WorkerShift::staticMetaObject;
        for (int i = shiftMeta.propertyOffset(); i < shiftMeta.propertyCount(); ++i)
            QVERIFY2(!shiftMeta.property(i).isWritable(), shiftMeta.property(i).name());
    }

    void qmlReadsEntriesAndTheirShifts() {
        WorkEntry e = entry("e1", "site-1", QDate(2027, 3, 10),
                            {shift("a", 22 * 60, 6 * 60, 30, "Nachtschicht")});
        e.customValues = {{"col-1", "12,5"}};
        QQmlEngine engine;
        engine.globalObject().setProperty("entry", engine.toScriptValue(QVariant::fromValue(e)));
        // Reads a plain property, a nested shift, a map value by key and a count in one go. The
        // separator is '|' because the custom value contains a comma itself.
        const QJSValue result =
            engine.evaluate("[entry.totalMinutes, entry.shifts[0].minutes, entry.shifts[0].note, "
                            "entry.customValues['col-1'], entry.photoCount].join('|')");
        // A script error comes back as a result and not as a C++ exception, so it is looked at
        // before the text is compared.
        QVERIFY2(!result.isError(), qPrintable(result.toString()));
        QCOMPARE(result.toString(), QStringLiteral("450|450|Nachtschicht|12,5|0"));
    }

    void siteEntriesComeOldestFirst() {
        auto clock = std::make_shared<FixedClock>(test::pinnedNow());
        LocalEntriesRepository repository(clock);
        // Saved out of date order. The demo's entry-1 is dated 14 March, so sorting has to put it
        // between the 1st and the 20th.
        await(repository.save(entry("late", "site-1", QDate(2027, 3, 20))));
        await(repository.save(entry("early", "site-1", QDate(2027, 3, 1))));
        await(repository.save(entry("other", "site-9", QDate(2027, 3, 2))));
        QCOMPARE(ids(latest(repository.watchEntriesForSite("site-1"))),
                 (QStringList{"early", "entry-1", "late"}));
        // Not sorted by date: the demo entries come first, then the new ones in the order they
        // were saved.
        QCOMPARE(ids(latest(repository.watchAll())),
                 (QStringList{"entry-1", "entry-2", "late", "early", "other"}));
    }

    void saveStampsTheClockAndReplacesInPlace() {
        auto clock = std::make_shared<FixedClock>(test::pinnedNow());
        LocalEntriesRepository repository(clock);
        // The clock moves after the repository is made, so a stamp 600 seconds later has to come
        // from save().
        clock->advanceSeconds(600);
        const WorkEntry changed = latest(repository.watchAll())
                                      .first()
                                      .copyWith({.description = QStringLiteral("Geändert")});
        const WorkEntry stored = await(repository.save(changed, true));
        QCOMPARE(stored.updatedAt, std::optional<QDateTime>(test::pinnedNow().addSecs(600)));
        const QList<WorkEntry> all = latest(repository.watchAll());
        // Same ids in the same order: an entry with a known id takes its old position and is not
        // added at the end.
        QCOMPARE(ids(all), (QStringList{"entry-1", "entry-2"}));
        QCOMPARE(all.first().description, QStringLiteral("Geändert"));
        QCOMPARE(all.first().updatedAt, stored.updatedAt);
    }

    void deleteForSiteRemovesOnlyThatSite() {
        auto clock = std::make_shared<FixedClock>(test::pinnedNow());
        LocalEntriesRepository repository(clock);
        await(repository.save(entry("more", "site-1", QDate(2027, 3, 2))));
        // site-1 holds two entries by now, the demo's entry-1 and the one just saved, and both
        // have to go.
        await(repository.deleteForSite("site-1"));
        QCOMPARE(ids(latest(repository.watchAll())), QStringList{"entry-2"});
        await(repository.remove("entry-2"));
        QVERIFY(latest(repository.watchAll()).isEmpty());
    }

    // Entries, sites and employees come from three features and are linked by plain id strings, so
    // an id changed in one of them would leave the entries pointing nowhere.
    void demoEntriesReferToDemoSitesAndEmployees() {
        auto clock = std::make_shared<FixedClock>(test::pinnedNow());
        LocalEntriesRepository repository(clock);
        const QList<WorkEntry> entries = latest(repository.watchAll());
        // Comes first because the indexes below need two entries; a failed QCOMPARE leaves the
        // test.
        QCOMPARE(entries.size(), 2);

        QSet<QString> siteIds;
        for (const Site& site : LocalSitesRepository::demoSites(clock->today()))
            siteIds.insert(site.id);
        QHash<QString, QString> employees; // id → name
        for (const Employee& employee : demoEmployees())
            employees.insert(employee.id, employee.name);

        QCOMPARE(entries[0].siteId, QStringLiteral("site-1"));
        QCOMPARE(entries[0].date, QDate(2027, 3, 14));
        QCOMPARE(entries[0].shifts.size(), 2);
        QCOMPARE(entries[0].totalMinutes(), 525 + 510);
        QCOMPARE(entries[1].siteId, QStringLiteral("site-2"));
        QCOMPARE(entries[1].date, QDate(2027, 3, 12));
        QCOMPARE(entries[1].totalMinutes(), 330);
        for (const WorkEntry& e : entries) {
            QVERIFY(siteIds.contains(e.siteId));
            QVERIFY(!e.description.isEmpty());
            QVERIFY(!e.createdByName.isEmpty());
            QVERIFY(e.photos.isEmpty());
            QVERIFY(e.customValues.isEmpty());
            for (const WorkerShift& s : e.shifts) {
                // A failed QVERIFY leaves the test, so the next line dereferences an id that is
                // set. The shift stores the worker's name next to the link, and the two must
                // agree.
                QVERIFY(s.employeeId && employees.contains(*s.employeeId));
                QCOMPARE(s.workerName, employees.value(*s.employeeId));
                QVERIFY(!s.note.isEmpty());
            }
        }
    }

    void siteTotalFollowsChanges() {
        test::TestRegistry registry;
        // The handle is kept for the whole test and read again after each change; the new total is
        // there once the events have been drained.
        auto total = registry->watch(siteTotalMinutes("site-1"));
        QCOMPARE(total.value(), 0); // nothing known yet
        drainEvents();
        QCOMPARE(total.value(), 1035);
        auto repository = registry->read(entriesRepository);
        await(repository->save(
            entry("extra", "site-1", QDate(2027, 3, 15), {shift("x", 22 * 60, 6 * 60, 30)})));
        drainEvents();
        // The added night shift is 480 - 30 = 450 minutes, which makes 1485. Removing entry-1 then
        // takes its 1035 away.
        QCOMPARE(total.value(), 1035 + 450);
        await(repository->remove("entry-1"));
        drainEvents();
        QCOMPARE(total.value(), 450);
        auto other = registry->watch(siteTotalMinutes("site-2"));
        drainEvents();
        QCOMPARE(other.value(), 330);
    }

    void duplicateAuthor_data() {
        QTest::addColumn<QString>("identity");
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<QString>("fullName");
        QTest::addColumn<QString>("author");
        QTest::newRow("identity, trimmed") << "  Lena Brandt " << true << "Konto Name"
                                           << "Lena Brandt";
        // Spaces alone count as no identity, so the account's full name is used.
        QTest::newRow("blank identity: the account") << "   " << true << "Konto Name"
                                                     << "Konto Name";
        QTest::newRow("nothing known") << "" << false << ""
                                       << "";
        // An identity is enough by itself; no account is needed.
        QTest::newRow("device identity, nobody signed in") << "Tablet Baustelle" << false << ""
                                                           << "Tablet Baustelle";
    }
    void duplicateAuthor() {
        QFETCH(QString, identity);
        QFETCH(bool, signedIn);
        QFETCH(QString, fullName);
        QFETCH(QString, author);
        std::optional<AppUser> user;
        if (signedIn)
            user = test::fixtureUser(UserRole::Worker).withName(fullName);
        test::TestRegistry registry({Override::value(myIdentity, DeviceIdentity{identity}),
                                     Override::value(currentUser, user)});
        auto handle = registry->watch(entriesController);
        auto siteEntries = registry->watch(siteEntriesStream("site-1"));
        // Never stored: duplicate() works from the value it is given.
        const WorkEntry original = entry("e1", "site-1", QDate(2027, 3, 10));
        const auto copy = await(handle.value()->duplicate(original, QDate(2027, 3, 15)));
        QVERIFY(copy);
        QCOMPARE(copy->createdByName, author);
        // duplicateFor() clears updatedAt, so a stamp shows that the entry returned is the saved
        // one.
        QCOMPARE(copy->updatedAt, std::optional<QDateTime>(test::pinnedNow()));
        drainEvents();
        QVERIFY(ids(siteEntries.value().requireValue()).contains(copy->id));
    }

    void failedDuplicateGivesNothing() {
        test::TestRegistry registry({Override::value(
            entriesRepository,
            std::shared_ptr<EntriesRepository>(std::make_shared<FailingEntriesRepository>()))});
        auto handle = registry->watch(entriesController);
        auto controller = handle.value();
        // The Failure does not reach the caller: duplicate() gives an empty optional and the
        // controller keeps the message for errorText(). The date is invalid, yet the error
        // reported is still the one from save().
        const auto copy =
            await(controller->duplicate(entry("e1", "site-1", QDate(2027, 3, 10)), QDate()));
        QCOMPARE(copy, std::nullopt);
        QVERIFY(controller->hasFailed());
        QCOMPARE(controller->errorText(), QStringLiteral("service unavailable"));
        // remove() reports a failure as false.
        QVERIFY(!await(controller->remove("e1")));
    }

    void controllerDeletesAnEntry() {
        test::TestRegistry registry;
        // Watched before the removal, so the same handle has to show the shorter list afterwards.
        auto entries = registry->watch(allEntries);
        auto handle = registry->watch(entriesController);
        QVERIFY(await(handle.value()->remove("entry-2")));
        drainEvents();
        QCOMPARE(ids(entries.value().requireValue()), QStringList{"entry-1"});
        QVERIFY(!handle.value()->hasFailed());
    }
};

// Runs with a QCoreApplication, without a display. The .moc include is needed because the Q_OBJECT
// class is declared in a source file.
QTEST_GUILESS_MAIN(TestEntries)
#include "tst_entries.moc"
