/*
 * Checks how sites are stored, found, renamed, created and deleted. Some tests drive
 * LocalSitesRepository directly with a fixed clock; others build a TestRegistry and go through its
 * controllers and streams, swapping in the fakes defined here when a failure or the order of calls
 * matters. Results come back in two ways: await() yields what a task returns, while watched values
 * are read after drainEvents(), so a new check on a watched value belongs behind a drain. Each
 * test sets up its own repository or registry and leaves nothing behind for the next.
 */
#include "features/entries/data/entries_sources.h"
#include "features/sites/data/entry_site.h"
#include "features/sites/data/local_sites_repository.h"
#include "features/sites/data/sites_sources.h"
#include "support/test_support.h"

#include <QTest>

using namespace ostrelo;
using ostrelo::test::await;
using ostrelo::test::drainEvents;

namespace {

// Keeps the order and any duplicates of the input, because the caller compares the result with an
// exact list of stored names.
QStringList names(const QList<Site>& sites) {
    QStringList out;
    for (const Site& s : sites)
        out << s.name;
    return out;
}

// A repository whose writes fail, to see failures reach the controller's state.
class FailingSitesRepository final : public SitesRepository {
public:
    Stream<QList<Site>> watchAll() override { return Stream<QList<Site>>::single({}); }
    Stream<std::optional<Site>> watchSite(const QString&) override {
        return Stream<std::optional<Site>>::single(std::nullopt);
    }
    QCoro::Task<std::optional<Site>> findByName(QString, int, int) override {
        co_return std::nullopt;
    }
    QCoro::Task<Site> save(Site) override {
        // The co_return after the throw is not reached, yet it has to stay: it makes this function
        // a coroutine, so the Failure is kept in the task and comes out when the task is awaited,
        // not at the call itself.
        throw Failure(QStringLiteral("service unavailable"));
        co_return Site{};
    }
    QCoro::Task<void> remove(QString) override {
        throw Failure(QStringLiteral("service unavailable"));
        co_return;
    }
    void dispose() override {}
};

// Both repositories write into one log, so the order of the calls across them shows.
struct CallLog {
    QStringList calls;
    // Compared with the whole text of a call, id included, such as "delete entries of s1".
    QString failOn; // a call that throws instead
    void record(const QString& call) {
        // The call is logged before the check, so a call that throws still appears in the log.
        // Tests rely on this to tell a step that failed from a step that was not tried.
        calls << call;
        if (call == failOn)
            throw Failure(QStringLiteral("service unavailable"));
    }
};

class RecordingSitesRepository final : public SitesRepository {
public:
    // The log is shared with the other recording repository and with the test, which reads it
    // after the controller has finished.
    explicit RecordingSitesRepository(std::shared_ptr<CallLog> log)
        : m_log(std::move(log)) {}
    Stream<QList<Site>> watchAll() override { return Stream<QList<Site>>::single({}); }
    Stream<std::optional<Site>> watchSite(const QString&) override {
        return Stream<std::optional<Site>>::single(std::nullopt);
    }
    QCoro::Task<std::optional<Site>> findByName(QString, int, int) override {
        co_return std::nullopt;
    }
    QCoro::Task<Site> save(Site site) override {
        // A Failure thrown by record() leaves through the coroutine, so the awaiting code meets it
        // just as it would a failed write.
        m_log->record("save site " + site.id);
        co_return site;
    }
    QCoro::Task<void> remove(QString id) override {
        m_log->record("remove site " + id);
        co_return;
    }
    void dispose() override {}

private:
    std::shared_ptr<CallLog> m_log;
};

class RecordingEntriesRepository final : public EntriesRepository {
public:
    explicit RecordingEntriesRepository(std::shared_ptr<CallLog> log)
        : m_log(std::move(log)) {}
    Stream<QList<WorkEntry>> watchAll() override { return Stream<QList<WorkEntry>>::single({}); }
    Stream<QList<WorkEntry>> watchEntriesForSite(const QString&) override {
        return Stream<QList<WorkEntry>>::single({});
    }
    // Saving leaves no trace in the log; of this class, only the two deleting calls do. A test
    // about the order of saves would have to record here first.
    QCoro::Task<WorkEntry> save(WorkEntry entry, bool) override { co_return entry; }
    QCoro::Task<void> remove(QString id) override {
        m_log->record("remove entry " + id);
        co_return;
    }
    // Logs one line for the whole site, however many entries it has, which lets the expected call
    // lists stay free of entry ids.
    QCoro::Task<void> deleteForSite(QString siteId) override {
        m_log->record("delete entries of " + siteId);
        co_return;
    }
    void dispose() override {}

private:
    std::shared_ptr<CallLog> m_log;
};

} // namespace

// Qt Test runs the private slots as tests and repeats a slot once per row when a slot of the same
// name ending in _data supplies a table.
class TestSites : public QObject {
    Q_OBJECT
private slots:
    void demoSitesAreInTheCurrentMonthOfTheClock() {
        // The last evening of November is a deliberate edge: a date moved forward by one hour or
        // more would fall into December and fail the month check.
        FixedClock clock(QDateTime(QDate(2026, 11, 30), QTime(23, 0)));
        LocalSitesRepository repository(clock);
        QList<Site> sites;
        // The lambda writes into sites by reference, so sites must be declared before sub; locals
        // are destroyed in reverse order, and the subscription then goes first.
        auto sub = repository.watchAll().listen([&](const QList<Site>& s) { sites = s; });
        drainEvents();
        QCOMPARE(sites.size(), 2);
        for (const Site& site : sites) {
            QVERIFY(site.id.startsWith("site-"));
            QCOMPARE(site.year, 2026);
            QCOMPARE(site.month, 11);
            QVERIFY(!site.name.isEmpty());
        }
    }

    void findByNameIgnoresCaseAndBlanksButNotTheMonth_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("month");
        QTest::addColumn<QString>("expectedId");
        // The same name is stored twice, as s1 in March and s2 in April 2027, so the month alone
        // decides which one is found. A part of the name, as in the last row, is no match.
        QTest::newRow("exact") << "Villa Sonnenhang" << 3 << "s1";
        QTest::newRow("case and blanks") << "  vILLA sonnenhang " << 3 << "s1";
        QTest::newRow("other month") << "Villa Sonnenhang" << 4 << "s2";
        QTest::newRow("no site that month") << "Villa Sonnenhang" << 5 << "";
        QTest::newRow("different name") << "Villa" << 3 << "";
    }
    void findByNameIgnoresCaseAndBlanksButNotTheMonth() {
        QFETCH(QString, typed);
        QFETCH(int, month);
        QFETCH(QString, expectedId);
        FixedClock clock(test::pinnedNow());
        LocalSitesRepository repository(clock);
        await(repository.save(Site{"s1", "Villa Sonnenhang", 2027, 3}));
        await(repository.save(Site{"s2", "Villa Sonnenhang", 2027, 4}));
        const auto found = await(repository.findByName(typed, 2027, month));
        // A missing site is turned into a null QString, which Qt compares as equal to an empty
        // one, so one check covers both found and not found.
        QCOMPARE(found ? found->id : QString(), expectedId);
    }

    void saveUpsertsAndSitesAreEqualById() {
        FixedClock clock(test::pinnedNow());
        LocalSitesRepository repository(clock);
        // The id site-1 belongs to a site the new repository already holds. Saving it replaces
        // that row, and s3 adds one, so the two initial sites become three and not four.
        const Site renamed = await(repository.save(Site{"site-1", "Neuer Name", 2027, 3}));
        await(repository.save(Site{"s3", "Dritte Baustelle", 2027, 3}));
        QList<Site> sites;
        auto sub = repository.watchAll().listen([&](const QList<Site>& s) { sites = s; });
        drainEvents();
        // Insertion order; a replaced row keeps its place.
        QCOMPARE(sites.size(), 3);
        QCOMPARE(sites[0].name, QStringLiteral("Neuer Name"));
        QCOMPARE(sites[2].id, QStringLiteral("s3"));
        // Name, year and month all differ here and the sites still compare equal, so comparing two
        // sites says nothing about their contents; check the fields one by one for that. The extra
        // parentheses keep the commas inside the braces from being read as macro arguments.
        QCOMPARE(renamed, (Site{"site-1", "anything", 1999, 1}));
        QCOMPARE(renamed.copyWith("X").id, renamed.id);
    }

    void deletingASiteUpdatesEveryWatcher() {
        test::TestRegistry registry;
        // Both watchers exist before the deletion, so the test sees a change delivered to running
        // streams and not just a fresh first value.
        auto all = registry->watch(allSites);
        auto one = registry->watch(siteStream("site-1"));
        drainEvents();
        QCOMPARE(all.value().requireValue().size(), 2);
        QCOMPARE(one.value().requireValue()->id, QStringLiteral("site-1"));

        auto controller = registry->read(entriesController);
        // The removal goes through the entries controller, which deletes the entries of the site
        // along with the site.
        QVERIFY(await(controller->removeSite("site-1")));
        drainEvents();
        QCOMPARE(all.value().requireValue().size(), 1);
        // A deleted site arrives as a value that holds no site. The stream has neither failed nor
        // gone back to loading, since requireValue() still answers.
        QCOMPARE(one.value().requireValue(), std::nullopt);
        auto entries = registry->watch(allEntries);
        drainEvents();
        for (const WorkEntry& entry : entries.value().requireValue())
            QVERIFY(entry.siteId != QStringLiteral("site-1"));
        // The loop above would also pass on an empty list. The count shows that an entry of
        // another site survived.
        QCOMPARE(entries.value().requireValue().size(), 1);
    }

    void siteIsDeletedAfterItsEntries_data() {
        QTest::addColumn<QString>("failOn");
        QTest::addColumn<bool>("succeeded");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("entries first, then the site")
            << "" << true << QStringList{"delete entries of s1", "remove site s1"};
        // The failing call is itself in the expected list because it is logged before it throws.
        // What matters is the missing "remove site s1": had the site gone first, a failure here
        // would leave entries that point to no site.
        QTest::newRow("entries fail: the site stays")
            << "delete entries of s1" << false << QStringList{"delete entries of s1"};
    }
    void siteIsDeletedAfterItsEntries() {
        QFETCH(QString, failOn);
        QFETCH(bool, succeeded);
        QFETCH(QStringList, calls);
        auto log = std::make_shared<CallLog>();
        log->failOn = failOn;
        // Both fakes get the same log, which puts calls to two different repositories into one
        // sequence.
        test::TestRegistry registry(
            {Override::value(sitesRepository, std::shared_ptr<SitesRepository>(
                                                  std::make_shared<RecordingSitesRepository>(log))),
             Override::value(entriesRepository,
                             std::shared_ptr<EntriesRepository>(
                                 std::make_shared<RecordingEntriesRepository>(log)))});
        auto handle = registry->watch(entriesController);
        QCOMPARE(await(handle.value()->removeSite("s1")), succeeded);
        QCOMPARE(log->calls, calls);
        // The failure shows twice, as false from removeSite and as state kept in the controller,
        // and the two must agree.
        QCOMPARE(handle.value()->hasFailed(), !succeeded);
    }

    void controllerReportsFailures() {
        // Only the sites repository is replaced. The entries controller below therefore works with
        // the registry's usual entries repository and meets the planted failure when it removes
        // the site.
        test::TestRegistry registry(
            {Override::value(sitesRepository, std::shared_ptr<SitesRepository>(
                                                  std::make_shared<FailingSitesRepository>()))});
        auto handle = registry->watch(sitesController);
        auto controller = handle.value();
        // The await yields false and does not throw: the controller catches the Failure and keeps
        // its text for errorText().
        QVERIFY(!await(controller->save(Site{"x", "X", 2027, 3})));
        QVERIFY(controller->hasFailed());
        QCOMPARE(controller->errorText(), QStringLiteral("service unavailable"));
        auto entries = registry->watch(entriesController);
        QVERIFY(!await(entries.value()->removeSite("x")));
        QVERIFY(entries.value()->hasFailed());
    }

    void siteStreamIsKeptOncePerSite() {
        test::TestRegistry registry;
        // Two handles on site-1 and one on site-2 show that the stream is counted per id.
        // Releasing a leaves b, so site-1 stays; releasing b drops it, while site-2 lives on
        // through c.
        auto a = registry->watch(siteStream("site-1"));
        auto b = registry->watch(siteStream("site-1"));
        auto c = registry->watch(siteStream("site-2"));
        drainEvents();
        QCOMPARE(a.value().requireValue()->id, QStringLiteral("site-1"));
        QCOMPARE(c.value().requireValue()->id, QStringLiteral("site-2"));
        a.release();
        // Drained before each look at the registry, so the test holds even if an unwatched stream
        // is dropped only on a later turn of the event loop.
        drainEvents();
        QVERIFY(registry->contains(siteStream("site-1"))); // b still watches
        b.release();
        drainEvents();
        QVERIFY(!registry->contains(siteStream("site-1")));
        QVERIFY(registry->contains(siteStream("site-2")));
    }

    void entrySiteIsFoundRenamedOrCreated_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("opened"); // id of the site the editor was opened on
        QTest::addColumn<bool>("canManage");
        QTest::addColumn<QString>("expectedId"); // "new" for a new site
        QTest::addColumn<QString>("expectedName");
        QTest::addColumn<QStringList>("storedNames");
        // Names in the order they were saved: a, b, c. "Halle Nord" occurs twice because b is from
        // March and c from February.
        const QStringList untouched{"Villa Sonnenhang", "Halle Nord", "Halle Nord"};
        // Without the right to manage, the typed name is ignored when a site was opened: nothing
        // is renamed, created or looked up under "Ganz anders".
        QTest::newRow("worker keeps the opened site") << "Ganz anders"
                                                      << "a" << false << "a"
                                                      << "Villa Sonnenhang" << untouched;
        // The name differs only in case and outer blanks, so it does not count as a rename and the
        // stored spelling is kept.
        QTest::newRow("same name in other case keeps it") << " villa SONNENHANG "
                                                          << "a" << true << "a"
                                                          << "Villa Sonnenhang" << untouched;
        QTest::newRow("manager renames the opened site")
            << "  Villa am Hang "
            << "a" << true << "a"
            << "Villa am Hang" << QStringList{"Villa am Hang", "Halle Nord", "Halle Nord"};
        // No site was opened, so the name is looked up in the requested month, March. That gives b
        // and not its February namesake c.
        QTest::newRow("existing site of the month is found") << "halle nord"
                                                             << "" << false << "b"
                                                             << "Halle Nord" << untouched;
        // The blanks around the name are cut before it is stored, and the new site goes to the end
        // of the list.
        QTest::newRow("unknown name creates a site")
            << "  Dachausbau Meier "
            << "" << false << "new"
            << "Dachausbau Meier"
            << QStringList{"Villa Sonnenhang", "Halle Nord", "Halle Nord", "Dachausbau Meier"};
    }
    void entrySiteIsFoundRenamedOrCreated() {
        QFETCH(QString, typed);
        QFETCH(QString, opened);
        QFETCH(bool, canManage);
        QFETCH(QString, expectedId);
        QFETCH(QString, expectedName);
        QFETCH(QStringList, storedNames);
        FixedClock clock(test::pinnedNow());
        auto repository = std::make_shared<LocalSitesRepository>(clock);
        // The repository starts with these two sites. They have to go, or they would appear in the
        // exact list of names compared at the end.
        await(repository->remove("site-1"));
        await(repository->remove("site-2"));
        const Site a{"a", "Villa Sonnenhang", 2027, 3};
        await(repository->save(a));
        await(repository->save(Site{"b", "Halle Nord", 2027, 3}));
        await(repository->save(Site{"c", "Halle Nord", 2027, 2})); // same name, other month

        EntrySiteRequest request{typed, 2027, 3, std::nullopt, canManage};
        // The column works as a switch: any id in it opens site a, so a row that wants another
        // site opened needs a change here.
        if (!opened.isEmpty())
            request.openedSite = a;
        const Site site = await(resolveEntrySite(repository, request));

        if (expectedId == "new") {
            // The id of a new site cannot be known in advance, so its length is checked, and with
            // it the year and month taken from the request.
            QCOMPARE(site.id.size(), 36);
            QCOMPARE(site.year, 2027);
            QCOMPARE(site.month, 3);
        } else {
            QCOMPARE(site.id, expectedId);
        }
        QCOMPARE(site.name, expectedName);
        QList<Site> stored;
        auto sub = repository->watchAll().listen([&](const QList<Site>& s) { stored = s; });
        drainEvents();
        // Looks at the store and not only at the returned site. This catches a rename that was not
        // saved, a duplicate, or a row that lost its place.
        QCOMPARE(names(stored), storedNames);
    }
};

QTEST_GUILESS_MAIN(TestSites)
#include "tst_sites.moc"
