/*
 * Tests the entry editor from the draft it opens with, through the operations on that draft, to
 * what save() stores. A Fixture puts its own repositories, user and identity into a registry, and
 * open() asks that registry for the editor of a key. A test then changes the draft through the
 * editor and awaits save(), which gives the site on success and nothing on failure. What reached
 * the repositories is read from the lists kept by RecordingEntries and RecordingEmployees, which
 * pass their calls on to local repositories. The route's key is tested apart, without a Fixture.
 */
#include "features/auth/data/auth_sources.h"
#include "features/employees/data/employees_sources.h"
#include "features/employees/data/local_employees_repository.h"
#include "features/entries/data/entries_sources.h"
#include "features/entries/data/entry_editor.h"
#include "features/entries/data/local_entries_repository.h"
#include "features/entries/presentation/entry_editor_view_model.h"
#include "features/sites/data/local_sites_repository.h"
#include "features/sites/data/sites_sources.h"
#include "support/fixtures.h"
#include "support/test_support.h"

#include <QTest>

using namespace ostrelo;
using ostrelo::test::await;
using ostrelo::test::drainEvents;

namespace {

// The local entries repository, remembering every save with its notify flag; saves fail
// while `failing` is set.
class RecordingEntries final : public EntriesRepository {
public:
    explicit RecordingEntries(std::shared_ptr<const Clock> clock)
        : local(std::move(clock)) {}
    Stream<QList<WorkEntry>> watchAll() override { return local.watchAll(); }
    Stream<QList<WorkEntry>> watchEntriesForSite(const QString& siteId) override {
        return local.watchEntriesForSite(siteId);
    }
    QCoro::Task<WorkEntry> save(WorkEntry entry, bool notify) override {
        // Thrown before anything is recorded, so saves lists just the attempts that were passed
        // on. As this is a coroutine, the Failure comes out when the task is awaited.
        if (failing)
            throw Failure(QStringLiteral("service unavailable"));
        // Records the entry as the editor handed it over, before the local repository stamps it.
        // The pair's second part is the notify flag.
        saves << qMakePair(entry, notify);
        QCoro::Task<WorkEntry> saving = local.save(entry, notify);
        co_return co_await std::move(saving);
    }
    // Not a coroutine: the local repository's task is returned as it is, and `failing` has no
    // effect on it.
    QCoro::Task<void> remove(QString id) override { return local.remove(id); }
    QCoro::Task<void> deleteForSite(QString siteId) override { return local.deleteForSite(siteId); }
    void dispose() override { local.dispose(); }

    LocalEntriesRepository local;
    QList<QPair<WorkEntry, bool>> saves;
    bool failing = false;
};

// The local employees repository, remembering the names it was asked to ensure.
class RecordingEmployees final : public EmployeesRepository {
public:
    Stream<QList<Employee>> watchEmployees() override { return local.watchEmployees(); }
    QCoro::Task<void> save(Employee employee) override { return local.save(employee); }
    QCoro::Task<void> remove(QString id) override { return local.remove(id); }
    QCoro::Task<void> ensureNames(QStringList names) override {
        // Adds one list for each call, so ensured.size() counts calls, and the size of an element
        // counts the names in that call.
        ensured << names;
        return local.ensureNames(names);
    }
    QCoro::Task<Employee> ensureAccountEmployee(QString email, QString fullName,
                                                std::optional<QString> userId) override {
        return local.ensureAccountEmployee(email, fullName, userId);
    }
    QCoro::Task<bool> sendInvitation(QString email, QString language, QString name) override {
        return local.sendInvitation(email, language, name);
    }
    void dispose() override { local.dispose(); }

    LocalEmployeesRepository local;
    QList<QStringList> ensured;
};

// A registry over the local repositories with the demo data of 15 March 2027 (sites
// "site-1" and "site-2", entry "entry-1" on "site-1"), signed in with the given role and
// identity.
struct Fixture {
    // Without a fullName nobody is signed in, and role has no effect. The overrides hand the
    // registry the same repository objects that the members point to, so a test can inspect or
    // change f.entries and f.sites while the editor works with them.
    explicit Fixture(UserRole role = UserRole::Foreman, QString identity = "Vera Vormann",
                     std::optional<QString> fullName = QStringLiteral("Vera Vormann"))
        : clock(std::make_shared<FixedClock>(test::pinnedNow()))
        , sites(std::make_shared<LocalSitesRepository>(*clock))
        , entries(std::make_shared<RecordingEntries>(clock))
        , employees(std::make_shared<RecordingEmployees>())
        , registry(
              {
                  Override::value(sitesRepository, std::shared_ptr<SitesRepository>(sites)),
                  Override::value(entriesRepository, std::shared_ptr<EntriesRepository>(entries)),
                  Override::value(employeesRepository,
                                  std::shared_ptr<EmployeesRepository>(employees)),
                  Override::value(
                      currentUser,
                      fullName ? std::optional<AppUser>(test::fixtureUser(role).withName(*fullName))
                               : std::nullopt),
                  Override::value(myIdentity, DeviceIdentity{identity}),
              },
              clock) {}

    // The editor of a key, with the site's streams watched and delivered first (as the
    // screen does), unless `settleFirst` is off.
    std::shared_ptr<EntryEditor> open(EntryEditorKey key, bool settleFirst = true) {
        // Without a site there is nothing to wait for. The handles are stored in members so that
        // both streams stay watched after open() returns.
        if (key.siteId && settleFirst) {
            siteHandle = registry->watch(siteStream(*key.siteId));
            entriesHandle = registry->watch(siteEntriesStream(*key.siteId));
            drainEvents();
        }
        // Watched after the events were drained, because the editor takes the site's data as it
        // finds it on creation. The member keeps the editor watched, and a second open() replaces
        // it.
        editorHandle = registry->watch(entryEditor(key));
        return editorHandle.value();
    }

    // Watches only for the length of the call, so the result is a snapshot. A source that has no
    // value also gives an empty list, so empty does not prove that there are no sites.
    QList<Site> allSitesNow() {
        auto handle = registry->watch(allSites);
        drainEvents();
        return handle.value().valueOrNone().value_or(QList<Site>{});
    }
    // Reads the entries of one site the way allSitesNow() reads the sites, with the same meaning
    // of an empty list.
    QList<WorkEntry> entriesOf(const QString& siteId) {
        auto handle = registry->watch(siteEntriesStream(siteId));
        drainEvents();
        return handle.value().valueOrNone().value_or(QList<WorkEntry>{});
    }

    // The order of the members matters, as they are built from top to bottom and destroyed in
    // reverse. The clock comes before the repositories made from it, these come before the
    // registry that is given them, and the handles come last so that they are gone before the
    // registry is.
    std::shared_ptr<FixedClock> clock;
    std::shared_ptr<LocalSitesRepository> sites;
    std::shared_ptr<RecordingEntries> entries;
    std::shared_ptr<RecordingEmployees> employees;
    test::TestRegistry registry;
    SourceHandle<AsyncValue<std::optional<Site>>> siteHandle;
    SourceHandle<AsyncValue<QList<WorkEntry>>> entriesHandle;
    SourceHandle<std::shared_ptr<EntryEditor>> editorHandle;
};

// Without ids this is the key of a new entry, with a siteId alone that of a new entry on the site,
// and with both that of an existing entry.
EntryEditorKey key(int year, int month, std::optional<QString> siteId = std::nullopt,
                   std::optional<QString> entryId = std::nullopt) {
    return EntryEditorKey{year, month, std::move(siteId), std::move(entryId)};
}

// The copy keeps the id, by which updateShift() finds the row to replace.
WorkerShift named(const WorkerShift& shift, const QString& name) {
    return shift.copyWith({.workerName = name});
}

} // namespace

// Tests that open an editor make a Fixture of their own, so nothing saved or typed in one shows up
// in another. A slot ending in _data supplies the rows for the slot it is named after.
class TestEntryEditor : public QObject {
    Q_OBJECT
private slots:
    // --- The initial draft -------------------------------------------------------------

    void newEntryStartsOnTheDefaultDay_data() {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<QDate>("date");
        // The fixture's clock stands on this day, so March 2027 is the current month.
        QTest::newRow("current month: today") << 2027 << 3 << QDate(2027, 3, 15);
        QTest::newRow("past month: its first day") << 2027 << 1 << QDate(2027, 1, 1);
        // The year counts too: March alone does not make it the current month, so the entry starts
        // on the 1st and not on the 15th.
        QTest::newRow("same month of another year") << 2026 << 3 << QDate(2026, 3, 1);
    }
    void newEntryStartsOnTheDefaultDay() {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(QDate, date);
        Fixture f;
        const auto editor = f.open(key(year, month));
        const EntryDraft& draft = editor->draft();
        QCOMPARE(draft.entry.date, date);
        QVERIFY(editor->isNew());
        // The preset day, author and shift do not count as changes, so an editor that was only
        // opened has nothing to save.
        QVERIFY(!editor->isDirty());
        QCOMPARE(draft.siteName, QString());
        QCOMPARE(draft.entry.siteId, QString());
        QVERIFY(!draft.entry.id.isEmpty());
        QCOMPARE(draft.entry.createdByName, QStringLiteral("Vera Vormann"));
        QCOMPARE(draft.entry.shifts.size(), 1);
        // One shift is prepared for the author, from 480 to 1020, which is 08:00 to 17:00, with a
        // break of 30 minutes.
        const WorkerShift& shift = draft.entry.shifts.first();
        QCOMPARE(shift.workerName, QStringLiteral("Vera Vormann"));
        QCOMPARE(shift.startMinutes, 480);
        QCOMPARE(shift.endMinutes, 1020);
        QCOMPARE(shift.breakMinutes, 30);
        QCOMPARE(shift.note, QString());
        // The shift has an id from the start, since the editor's operations address shifts by id,
        // and it differs from the entry's.
        QVERIFY(!shift.id.isEmpty() && shift.id != draft.entry.id);
        QVERIFY(draft.entry.photos.isEmpty());
        QVERIFY(draft.entry.description.isEmpty());
        QVERIFY(draft.entry.customValues.isEmpty());
    }

    void entryIdPicksTheSitesEntry_data() {
        QTest::addColumn<QString>("siteId");
        QTest::addColumn<QString>("entryId");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("siteName");
        QTest::newRow("found") << "site-1"
                               << "entry-1" << true << "Gartenstraße 14, Ludwigsburg";
        // entry-2 exists, but on site-2; the search covers just the entries of the site in the
        // key.
        QTest::newRow("entry of another site")
            << "site-1"
            << "entry-2" << false << "Gartenstraße 14, Ludwigsburg";
        QTest::newRow("unknown entry") << "site-1"
                                       << "nope" << false << "Gartenstraße 14, Ludwigsburg";
        // There is no site to take a name from, so the name stays empty, yet the draft keeps the
        // siteId it was opened with.
        QTest::newRow("unknown site") << "gone"
                                      << "entry-1" << false << "";
    }
    void entryIdPicksTheSitesEntry() {
        QFETCH(QString, siteId);
        QFETCH(QString, entryId);
        QFETCH(bool, found);
        QFETCH(QString, siteName);
        Fixture f;
        const auto editor = f.open(key(2027, 3, siteId, entryId));
        const EntryDraft& draft = editor->draft();
        // Holds for all four rows: isNew() follows the entry id in the key and not whether that
        // entry was found.
        QVERIFY(!editor->isNew());
        QCOMPARE(draft.siteName, siteName);
        if (found) {
            QCOMPARE(draft.entry.id, entryId);
            QCOMPARE(draft.entry.shifts.size(), 2);
            // The date of the stored entry. A draft that was not found gets the clock's day
            // instead, the 15th.
            QCOMPARE(draft.entry.date, QDate(2027, 3, 14));
        } else {
            // A new entry on the site it was opened on.
            QVERIFY(draft.entry.id != entryId);
            QCOMPARE(draft.entry.siteId, siteId);
            QCOMPARE(draft.entry.date, QDate(2027, 3, 15));
            QCOMPARE(draft.entry.shifts.size(), 1);
        }
    }

    void siteDataIsTakenAsItIsWhenTheEditorIsMade() {
        Fixture f;
        // Nobody watched the site yet: its entries are not known, so the entry is not found,
        // and the draft is not rebuilt when they arrive.
        const auto editor = f.open(key(2027, 3, "site-1", "entry-1"), false);
        QVERIFY(editor->draft().entry.id != QStringLiteral("entry-1"));
        drainEvents();
        QVERIFY(editor->draft().entry.id != QStringLiteral("entry-1"));
        // Still the same object after the streams have delivered, so the registry did not make a
        // second editor behind the handle.
        QCOMPARE(f.editorHandle.value(), editor);
    }

    void authorNameFallsBack_data() {
        QTest::addColumn<QString>("identity");
        QTest::addColumn<QString>("fullName");
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<QString>("author");
        QTest::newRow("identity, trimmed") << "  Anna Arbeit "
                                           << "Vera" << true << "Anna Arbeit";
        // The identity is trimmed first; if nothing is left, the account's name takes its place.
        QTest::newRow("blank identity: the user's name")
            << "   "
            << "Vera Vormann" << true << "Vera Vormann";
        QTest::newRow("nobody") << ""
                                << "" << false << "";
    }
    void authorNameFallsBack() {
        QFETCH(QString, identity);
        QFETCH(QString, fullName);
        QFETCH(bool, signedIn);
        QFETCH(QString, author);
        // Nobody signed in is passed as std::nullopt, which differs from a user with an empty
        // name.
        Fixture f(UserRole::Worker, identity,
                  signedIn ? std::optional<QString>(fullName) : std::nullopt);
        const auto editor = f.open(key(2027, 3));
        QCOMPARE(editor->draft().entry.createdByName, author);
        // The first shift gets the author's name as well, so with nobody known it starts without
        // one.
        QCOMPARE(editor->draft().entry.shifts.first().workerName, author);
        QVERIFY(!editor->canManage());
    }

    void everyOpeningStartsFresh() {
        Fixture f;
        auto editor = f.open(key(2027, 3));
        editor->setDescription("typed");
        QVERIFY(editor->isDirty());
        // Both owners have to let go: the handle is what the registry counts as a watcher, and the
        // test's own pointer would keep the object alive by itself.
        f.editorHandle.release();
        editor.reset();
        drainEvents(); // the editor is disposed with its last watcher
        // The same key as before, so a draft that had survived would show "typed" here.
        const auto again = f.open(key(2027, 3));
        QCOMPARE(again->draft().entry.description, QString());
        QVERIFY(!again->isDirty());
    }

    // --- Operations --------------------------------------------------------------------

    void operationsReplaceTheDraft() {
        Fixture f;
        const auto editor = f.open(key(2027, 3, "site-1", "entry-1"));
        int changes = 0;
        // Counts the signals; the sum is compared at the end with the number of operations called.
        connect(editor.get(), &EntryEditor::draftChanged, this, [&] { ++changes; });
        // A copy, so the ids of the original shifts stay at hand after the draft has changed.
        const WorkEntry before = editor->draft().entry;

        editor->setSiteName("  Neuer Name ");
        // The draft keeps the name as typed, spaces included; they are taken off when saving.
        QCOMPARE(editor->draft().siteName, QStringLiteral("  Neuer Name "));
        editor->setDate(QDate(2027, 3, 2));
        QCOMPARE(editor->draft().entry.date, QDate(2027, 3, 2));
        editor->setDescription("Fenster");
        editor->setCustomValue("col", "");
        QVERIFY(editor->draft().entry.customValues.contains("col")); // empty stays stored
        // entry-1 has two shifts, so this makes three. The returned id lets the caller address the
        // new row at once.
        const QString added = editor->addShift();
        QCOMPARE(editor->draft().entry.shifts.size(), 3);
        const WorkerShift fresh = editor->draft().entry.shifts.last();
        QCOMPARE(fresh.id, added);
        QCOMPARE(fresh.workerName, QString());
        QCOMPARE(fresh.startMinutes, 480);
        QCOMPARE(fresh.endMinutes, 1020);
        QCOMPARE(fresh.breakMinutes, 30);
        // copyWith() keeps the id, so the edited copy replaces the row that was just added.
        editor->updateShift(fresh.copyWith({.breakMinutes = 0, .note = "Gerüst"}));
        QCOMPARE(editor->draft().entry.shifts.last().breakMinutes, 0);
        // The employee link stays with the shift.
        const WorkerShift linked = editor->draft().entry.shifts.first();
        editor->updateShift(linked.copyWith({.workerName = "Lena B."}));
        QCOMPARE(editor->draft().entry.shifts.first().employeeId, linked.employeeId);
        // Removes the second of the original shifts by its id; the first and the added one remain.
        editor->removeShift(before.shifts.at(1).id);
        QCOMPARE(editor->draft().entry.shifts.size(), 2);
        const Attachment photo = Attachment::picked("jpeg", test::pinnedNow());
        editor->addPhotos({photo});
        QCOMPARE(editor->draft().entry.photos, QList<Attachment>{photo});
        editor->removePhoto(photo.id);
        QVERIFY(editor->draft().entry.photos.isEmpty());
        // Four fields set, one shift added, two updated and one removed, photos added once and
        // removed once: 4 + 1 + 2 + 1 + 1 + 1 = 10.
        QCOMPARE(changes, 10);
        QVERIFY(editor->isDirty());
        QCOMPARE(editor->draft().entry.id, before.id);
        // Nothing was stored.
        QVERIFY(f.entries->saves.isEmpty());
    }

    // --- Saving ------------------------------------------------------------------------

    void namesAreTrimmedAndBlankRowsDropped_data() {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("saved");
        // A row that is empty or holds only spaces is left out of the saved entry, so four typed
        // rows become two shifts in their old order.
        QTest::newRow("blank rows dropped")
            << QStringList{"Anna", "   ", "", "Ben"} << QStringList{"Anna", "Ben"};
        QTest::newRow("names trimmed")
            << QStringList{"  Anna ", "\tBen"} << QStringList{"Anna", "Ben"};
    }
    void namesAreTrimmedAndBlankRowsDropped() {
        QFETCH(QStringList, typed);
        QFETCH(QStringList, saved);
        Fixture f;
        const auto editor = f.open(key(2027, 3));
        editor->setSiteName("Baustelle Nord");
        const WorkerShift first = editor->draft().entry.shifts.first();
        // A new draft already has one shift, so the first name goes there and the loop adds a row
        // for each further name.
        editor->updateShift(named(first, typed.first()));
        for (int i = 1; i < typed.size(); ++i) {
            const QString id = editor->addShift();
            // updateShift() replaces the shift with the same id. The new content comes from
            // newEditorShift(), so it must be given the id of the row that addShift() made.
            editor->updateShift(named(newEditorShift(), typed.at(i)).copyWith({.id = id}));
        }
        const auto site = await(editor->save());
        QVERIFY(site);
        QCOMPARE(f.entries->saves.size(), 1);
        QStringList names;
        for (const WorkerShift& s : f.entries->saves.first().first.shifts)
            names << s.workerName;
        QCOMPARE(names, saved);
        // The draft is now the stored entry, with the site's name.
        QCOMPARE(editor->draft().entry.shifts.size(), saved.size());
        QCOMPARE(editor->draft().siteName, QStringLiteral("Baustelle Nord"));
        QVERIFY(!editor->isDirty());
    }

    // Asks draftProblem() about one draft after another; it judges the draft alone, without a
    // save.
    void nothingIsSavedWithoutAName() {
        Fixture f;
        const auto editor = f.open(key(2027, 3));
        editor->setSiteName("Baustelle Nord");
        editor->updateShift(named(editor->draft().entry.shifts.first(), "   "));
        QCOMPARE(draftProblem(editor->draft()), DraftProblem::NobodyNamed);
        // Now the site's name and the worker's name are both blank, and the site's name is the one
        // reported.
        editor->setSiteName("  ");
        QCOMPARE(draftProblem(editor->draft()), DraftProblem::SiteNameMissing);
        editor->setSiteName("Nord");
        // Spaces around a name do no harm: " Anna" counts as somebody named.
        editor->updateShift(named(editor->draft().entry.shifts.first(), " Anna"));
        QCOMPARE(draftProblem(editor->draft()), DraftProblem::None);
    }

    void savingFindsOrCreatesTheSite_data() {
        // The role travels as an int and is turned back with UserRole(role). Empty ids become
        // std::nullopt when the key is built.
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("siteId");  // opened on; empty for none
        QTest::addColumn<QString>("entryId"); // empty for a new entry
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("savedUnder"); // site id; "new" for a new site
        QTest::addColumn<QString>("siteName");   // of that site afterwards
        QTest::addColumn<bool>("notified");
        QTest::addColumn<bool>("ensured");
        const int foreman = int(UserRole::Foreman);
        const int worker = int(UserRole::Worker);
        // Opened without a site, so the typed name is looked up among the sites, ignoring case and
        // outer spaces. The stored spelling is kept, not the typed one.
        QTest::newRow("existing name in other capitalisation reuses the site")
            << foreman << ""
            << ""
            << "  gartenSTRAßE 14, ludwigsburg "
            << "site-1"
            << "Gartenstraße 14, Ludwigsburg" << true << true;
        QTest::newRow("a new name creates a site") << foreman << ""
                                                   << ""
                                                   << " Lager West "
                                                   << "new"
                                                   << "Lager West" << true << true;
        // The changed name renames the site the entry is on; the entry does not move to another
        // site. It is an existing entry, so the save does not notify.
        QTest::newRow("manager renaming an existing entry's site renames it")
            << foreman << "site-1"
            << "entry-1"
            << "Gartenstraße 16"
            << "site-1"
            << "Gartenstraße 16" << false << true;
        // A difference in case alone is no rename; otherwise the site would end up in capitals.
        QTest::newRow("same name in other case keeps the site unchanged")
            << foreman << "site-1"
            << "entry-1"
            << "GARTENSTRAßE 14, LUDWIGSBURG"
            << "site-1"
            << "Gartenstraße 14, Ludwigsburg" << false << true;
        // The entry is still saved on its site, but the typed name is dropped and the site keeps
        // its own.
        QTest::newRow("a worker cannot rename a site")
            << worker << "site-1"
            << "entry-1"
            << "Anderer Name"
            << "site-1"
            << "Gartenstraße 14, Ludwigsburg" << false << false;
        // Taken together, the rows show that the notify flag depends on the entry being new, and
        // the ensured names on the role.
        QTest::newRow("new entry on a site: notified, names only for managers")
            << worker << "site-2"
            << ""
            << "Neubau Lindenhof, Bahnhofstraße 3, Esslingen"
            << "site-2"
            << "Neubau Lindenhof, Bahnhofstraße 3, Esslingen" << true << false;
    }
    void savingFindsOrCreatesTheSite() {
        QFETCH(int, role);
        QFETCH(QString, siteId);
        QFETCH(QString, entryId);
        QFETCH(QString, typed);
        QFETCH(QString, savedUnder);
        QFETCH(QString, siteName);
        QFETCH(bool, notified);
        QFETCH(bool, ensured);
        Fixture f{UserRole(role)};
        const auto editor =
            f.open(key(2027, 3, siteId.isEmpty() ? std::nullopt : std::optional(siteId),
                       entryId.isEmpty() ? std::nullopt : std::optional(entryId)));
        QCOMPARE(editor->canManage(), UserRole(role) == UserRole::Foreman);
        editor->setSiteName(typed);
        // Counted after opening and before saving, so a difference afterwards is the work of
        // save().
        const int sitesBefore = f.allSitesNow().size();

        const auto site = await(editor->save());
        QVERIFY(site);
        const QList<Site> sites = f.allSitesNow();
        if (savedUnder == "new") {
            QCOMPARE(sites.size(), sitesBefore + 1);
            // The typed name carries no date, so a new site gets the year and month of the
            // editor's key.
            QCOMPARE(site->year, 2027);
            QCOMPARE(site->month, 3);
        } else {
            QCOMPARE(sites.size(), sitesBefore);
            QCOMPARE(site->id, savedUnder);
        }
        // save() returns a Site value, which has to equal one in the repository's current list.
        const auto stored = std::find(sites.cbegin(), sites.cend(), *site);
        QVERIFY(stored != sites.cend());
        QCOMPARE(stored->name, siteName);
        QCOMPARE(site->name, siteName);
        // The draft takes over the site's name as stored, even where something else was typed, as
        // in the worker's row.
        QCOMPARE(editor->draft().siteName, siteName);

        QCOMPARE(f.entries->saves.size(), 1);
        QCOMPARE(f.entries->saves.first().first.siteId, site->id);
        QCOMPARE(f.entries->saves.first().second, notified);
        // The names go out in one call or not at all. That call carries one name for each saved
        // shift: two for entry-1, one for a new entry.
        QCOMPARE(f.employees->ensured.size(), ensured ? 1 : 0);
        if (ensured)
            QCOMPARE(f.employees->ensured.first().size(),
                     f.entries->saves.first().first.shifts.size());
        // Every entry of a renamed site shows under the new name: it is the same site.
        QVERIFY(!f.entriesOf(site->id).isEmpty());
    }

    void failureKeepsTheDraft() {
        Fixture f;
        const auto editor = f.open(key(2027, 3));
        editor->setSiteName("Baustelle Nord");
        editor->setDescription("Wände");
        // A copy, compared with the draft after the failure and used for its id after the second
        // attempt.
        const EntryDraft before = editor->draft();
        f.entries->failing = true;
        // The Failure does not reach the caller; save() gives an empty optional and hasFailed()
        // turns true.
        QVERIFY(!await(editor->save()));
        QVERIFY(editor->hasFailed());
        QCOMPARE(editor->draft(), before);
        QVERIFY(editor->isDirty());
        // The user can save again.
        f.entries->failing = false;
        const auto site = await(editor->save());
        QVERIFY(site);
        // The failed attempt threw before it was recorded, so there is one save. It has the id
        // from before the failure, so trying again does not turn the draft into a different entry.
        QCOMPARE(f.entries->saves.size(), 1);
        QCOMPARE(f.entries->saves.first().first.id, before.entry.id);
    }

    void savingReadsTheSitesCurrentValue() {
        Fixture f;
        const auto editor = f.open(key(2027, 3, "site-1", "entry-1"));
        // Renamed elsewhere meanwhile: the editor's name now differs only in case from it.
        await(f.sites->save(Site{"site-1", "Hof", 2027, 3}));
        drainEvents();
        // Compared with "Hof" this differs only in case and changes nothing. Compared with the
        // name the editor was opened with, it would look like a rename and the site would become
        // "HOF".
        editor->setSiteName("HOF");
        const auto site = await(editor->save());
        QVERIFY(site);
        QCOMPARE(site->name, QStringLiteral("Hof"));
    }

    // --- The route's key ---------------------------------------------------------------

    void routeParametersGiveTheKey_data() {
        QTest::addColumn<QVariantMap>("params");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<QString>("siteId");
        QTest::addColumn<QString>("entryId");
        QTest::newRow("new row: today's month") << QVariantMap{} << 2027 << 3 << ""
                                                << "";
        // Year and month arrive as text and have to be turned into numbers.
        QTest::newRow("query month")
            << QVariantMap{{"year", "2026"}, {"month", "11"}} << 2026 << 11 << ""
            << "";
        // Each part falls back by itself: the unreadable year becomes 2027 while month 2 is kept.
        QTest::newRow("not a number")
            << QVariantMap{{"year", "x"}, {"month", "2"}} << 2027 << 2 << ""
            << "";
        // Being a number is not enough: 13 is no month, so the month of the given day is used.
        QTest::newRow("no such month") << QVariantMap{{"month", "13"}} << 2027 << 3 << ""
                                       << "";
        QTest::newRow("edit") << QVariantMap{{"siteId", "s1"}, {"entryId", "e1"}} << 2027 << 3
                              << "s1"
                              << "e1";
    }
    void routeParametersGiveTheKey() {
        QFETCH(QVariantMap, params);
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(QString, siteId);
        QFETCH(QString, entryId);
        // The date passed in supplies the year or month that the parameters lack, so the result
        // does not depend on the day the test runs.
        const EntryEditorKey k = entryEditorKeyFor(params, QDate(2027, 3, 15));
        QCOMPARE(k.year, year);
        QCOMPARE(k.month, month);
        QCOMPARE(k.siteId.value_or(QString()), siteId);
        QCOMPARE(k.entryId.value_or(QString()), entryId);
        // The key on the right has no ids, so the two match in the rows without a siteId and
        // differ in the "edit" row: the ids are part of the source key.
        QCOMPARE(sourceKey(k) == sourceKey(key(year, month)), siteId.isEmpty());
    }
};

// QTEST_MAIN picks the application class by the Qt modules the test is built with, where
// QTEST_GUILESS_MAIN would always take QCoreApplication. As the Q_OBJECT class is declared in a
// source file, the .moc file has to be included below it.
QTEST_MAIN(TestEntryEditor)
#include "tst_entry_editor.moc"
