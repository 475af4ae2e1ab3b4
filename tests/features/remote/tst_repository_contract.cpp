// The same repository tests against both backends: the local one in memory and over a data
// file, and the remote one over the fake hosted service (real HTTP and WebSocket on the
// loopback interface). Then what only the remote backend can meet: a change by another client, a
// dropped connection, failing and hanging requests, an expired token.
#include "core/data/ids.h"
#include "core/data/service/service_error.h"
#include "features/employees/data/employees_controller.h"
#include "features/remote/contract_backends.h"
#include "features/sitelog/domain/month_summary.h"

#include <QDeadlineTimer>
#include <QLoggingCategory>
#include <QTest>
#include <algorithm>

using namespace ostrelo;
using namespace ostrelo::contract;
using test::await;

namespace {

// Listens until a value meets `done` (5 s at most): that value, or nothing (with a warning
// that says why) when the stream failed or never got there.
template <typename T>
std::optional<T> waitFor(Stream<T> stream, const std::function<bool(const T&)>& done,
                         int timeoutMs = 5000) {
    // Only the newest value is kept and judged. If two values arrive in one round of events, the
    // first is overwritten before `done` sees it, so a condition should describe a state that
    // lasts, not one that passes by.
    std::optional<T> last;
    ErrorInfo error;
    // Both callbacks write to locals of this function by reference, so the listening must not
    // outlast the call. `sub` keeps it in scope while the loop below runs.
    auto sub = stream.listen([&](const T& v) { last = v; }, [&](const ErrorInfo& e) { error = e; });
    QDeadlineTimer deadline(timeoutMs);
    // The loop ends in one of three ways: the newest value fits, the stream reports an error, or
    // the deadline passes. Events have to be processed here because the test itself occupies the
    // main thread; without that, no reply or timer would be handled and each wait would run to its
    // deadline.
    while (!(last && done(*last)) && error.isNull() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    // The error is looked at first, so a stream that fails in the same round in which a fitting
    // value came still counts as failed.
    if (!error.isNull()) {
        qWarning().noquote() << "the stream failed:" << error.text;
        return std::nullopt;
    }
    // `done` is asked once more because the loop may have ended by the deadline. A fitting value
    // that came in the very last round is still accepted.
    if (!last || !done(*last)) {
        qWarning() << (last ? "the stream did not reach the expected value in time"
                            : "the stream gave no value in time");
        return std::nullopt;
    }
    return last;
}

// Gives a copy of the first item with that id, or nothing. Callers that dereference the result
// directly have first waited for a list in which the id is present.
template <typename T> std::optional<T> byId(const QList<T>& items, const QString& id) {
    for (const T& item : items)
        if (item.id == id)
            return item;
    return std::nullopt;
}

// Every worker gets the same night shift, and several tests count on its length: 22:00 to 06:00 is
// 8 hours, less 30 minutes of break, so 450 minutes each. The end (360) is smaller than the start
// (1320), so a plain subtraction would give a negative time. Entry and shifts get new ids on every
// call.
WorkEntry entryOn(const QString& siteId, QDate day, QStringList workers) {
    WorkEntry entry;
    entry.id = newId();
    entry.siteId = siteId;
    entry.date = day;
    entry.description = QStringLiteral("Fassade grundiert");
    entry.createdByName = QStringLiteral("Vorarbeiter");
    entry.customValues = {{QStringLiteral("col-1"), QStringLiteral("12,5")}};
    for (const QString& name : workers) {
        WorkerShift shift;
        shift.id = newId();
        shift.workerName = name;
        shift.startMinutes = 22 * 60; // over midnight
        shift.endMinutes = 6 * 60;
        shift.breakMinutes = 30;
        entry.shifts.append(shift);
    }
    return entry;
}

// The length is given by hand: 4 leading bytes, 19 characters of text and the literal's closing
// zero make 24. Whoever shortens the text must lower the number too, or the constructor reads past
// the end of the literal.
QByteArray jpegBytes() {
    // Any bytes do for storage; the photo pipeline is tested elsewhere.
    return QByteArray("\xFF\xD8\xFF\xE0 not really a photo", 24);
}

Customer customerNamed(CustomerKind kind, const QString& company, const QString& first,
                       const QString& last) {
    Customer customer;
    customer.id = newId();
    customer.kind = kind;
    customer.companyName = company;
    customer.firstName = first;
    customer.lastName = last;
    return customer;
}

// The customers of `list` whose ids are in `ids`, in the list's order.
QStringList idsAmong(const QList<Customer>& list, const QStringList& ids) {
    // A customer that appears twice in `list` appears twice here as well. The tests use that: a
    // size of 1 for one id shows that a second save replaced the record and did not add another.
    QStringList out;
    for (const Customer& customer : list)
        if (ids.contains(customer.id))
            out << customer.id;
    return out;
}

// Turns the thrown account failure into a value, so that a test can compare it with QCOMPARE.
// Exceptions of other types pass through and fail the test with their own message.
AuthFailure failureOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const AuthException& e) {
        return e.failure();
    }
    // Reached only when `action` returned normally. Throwing here keeps a test that expects a
    // refusal from passing when the call was in fact allowed.
    throw std::runtime_error("no account failure");
}

} // namespace

// The tests every backend passes.
class TestRepositoryContract : public QObject {
    Q_OBJECT
public:
    using Factory = std::function<std::unique_ptr<Repositories>()>;
    // The factory is called at the start of every test function, and the backend it makes is
    // released when that function returns. The tests therefore know the backend only through
    // `Repositories` and share no backend object with one another.
    explicit TestRepositoryContract(Factory factory)
        : m_factory(std::move(factory)) {}

private slots:
    // Qt Test calls this once, before the first test function. The filter rules hold for the whole
    // process, not just for this class.
    void initTestCase() {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.httpserver.warning=false"));
    }

    void sitesAreFoundByTheirLiteralName() {
        auto backend = m_factory();
        // Percent sign and underscore are the wildcards of SQL's LIKE. Read as a pattern, "Haus
        // 50%_A" would also fit the second site, "Haus 50xxA", with each x taken by one wildcard;
        // the lookup must still return this one.
        const Site site{newId(), QStringLiteral("Haus 50%_A"), 2027, 3};
        await(backend->sites->save(site));
        await(backend->sites->save(Site{newId(), QStringLiteral("Haus 50xxA"), 2027, 3}));
        // The name is asked for with outer spaces and in lower case: the lookup has to ignore both
        // while taking every other character literally.
        const auto found = await(backend->sites->findByName(" haus 50%_a ", 2027, 3));
        QVERIFY(found);
        QCOMPARE(found->id, site.id);
        // The same name in another month is no match, and neither is the mere beginning of a name,
        // as the next line checks.
        QVERIFY(!await(backend->sites->findByName("Haus 50%_A", 2027, 4)));
        QVERIFY(!await(backend->sites->findByName("Haus 50", 2027, 3)));
        // A star is a character of the name, not "anything": the entry must not be filed
        // under another site.
        QVERIFY(!await(backend->sites->findByName("Haus*", 2027, 3)));
        // Were the star a wildcard, it would stand for the percent sign and find the first site.
        QVERIFY(!await(backend->sites->findByName("Haus 50*_A", 2027, 3)));
        const Site starred{newId(), QStringLiteral("Haus*"), 2027, 3};
        await(backend->sites->save(starred));
        // The counterpart to the refusals above: once a site is really called "Haus*", the star
        // finds it and none of the other "Haus" sites.
        const auto exact = await(backend->sites->findByName("haus*", 2027, 3));
        QVERIFY(exact);
        QCOMPARE(exact->id, starred.id);
    }

    // More entries than the service answers in one request: every one of them counts in the
    // month overview.
    void everyEntryCountsInTheMonthOverview() {
        auto backend = m_factory();
        const Site site{newId(), QStringLiteral("Großbaustelle"), 2031, 2};
        await(backend->sites->save(site));
        constexpr int count = 2500;
        QList<WorkEntry> many;
        many.reserve(count);
        // The days run from 1 to 28 and start over: i = 27 gives the 28th, i = 28 the 1st again.
        // February 2031 has 28 days, so each date is valid and falls in the month that is summed
        // up below.
        for (int i = 0; i < count; ++i)
            many.append(entryOn(site.id, QDate(2031, 2, 1 + i % 28), {QStringLiteral("Bo")}));
        backend->putEntries(many);

        const auto sites =
            waitFor<QList<Site>>(backend->sites->watchAll(), [&](const QList<Site>& l) {
                return byId(l, site.id).has_value();
            });
        QVERIFY(sites);
        // Any list that is not empty ends this wait, and the count is checked only afterwards. A
        // backend that published its first page before the others were loaded would therefore fail
        // below. The limit is 60 seconds in place of the usual 5 because of the 2500 entries.
        const auto entries = waitFor<QList<WorkEntry>>(
            backend->entries->watchAll(), [](const QList<WorkEntry>& l) { return !l.isEmpty(); },
            60000);
        QVERIFY(entries);
        const MonthSummaries months = summarizeMonths(2031, *sites, *entries);
        QCOMPARE(months.value(2).entryCount, count);
        // 2500 entries with one shift of 450 minutes each make 1,125,000 minutes. The sum would
        // also be off if single shifts over midnight were counted wrongly, even with the right
        // number of entries.
        QCOMPARE(months.value(2).minutes, count * (8 * 60 - 30));
        QSet<QString> ids;
        for (const WorkEntry& entry : *entries)
            ids.insert(entry.id);
        QCOMPARE(ids.size(), entries->size()); // no entry twice across the pages
    }

    void aSiteIsWatchedUntilItIsRemoved() {
        auto backend = m_factory();
        const Site site{newId(), QStringLiteral("Schule Nord"), 2027, 3};
        const Site saved = await(backend->sites->save(site));
        QCOMPARE(saved.name, site.name);
        // This one stream is listened to twice, here and again after the removal, so a stream must
        // serve a new listener after an earlier one has gone.
        auto all = backend->sites->watchAll();
        QVERIFY(waitFor<QList<Site>>(
            all, [&](const QList<Site>& s) { return byId(s, site.id).has_value(); }));
        await(backend->sites->save(site.copyWith(QStringLiteral("Schule Süd"))));
        // The value watched is itself optional, so the result is nested: an empty outer value
        // means the wait failed, an empty inner one means that the site does not exist. That is
        // why the month is read through two dereferences below.
        const auto renamed = waitFor<std::optional<Site>>(
            backend->sites->watchSite(site.id), [](const std::optional<Site>& s) {
                return s && s->name == QStringLiteral("Schule Süd");
            });
        QVERIFY(renamed);
        QCOMPARE((*renamed)->month, 3);
        await(backend->sites->remove(site.id));
        // Here the wanted value is the empty inner optional. QVERIFY looks at the outer one, so it
        // passes when the stream reported "no such site" and fails when the wait ran out.
        QVERIFY(waitFor<std::optional<Site>>(backend->sites->watchSite(site.id),
                                             [](const std::optional<Site>& s) { return !s; }));
        QVERIFY(waitFor<QList<Site>>(all, [&](const QList<Site>& s) { return !byId(s, site.id); }));
    }

    void anEntryKeepsItsShiftsValuesAndPhotos() {
        auto backend = m_factory();
        const Site site = await(backend->sites->save(Site{newId(), "Halle 7", 2027, 3}));
        WorkEntry entry = entryOn(site.id, QDate(2027, 3, 12), {"Bo", "Ann"});
        entry.photos = QList<Attachment>{Attachment::picked(jpegBytes(), backend->clock->now())};
        const WorkEntry saved = await(backend->entries->save(entry, true));
        QCOMPARE(saved.photos.size(), 1);
        // The photo keeps the id it was picked with; saving must not hand out a new one.
        QCOMPARE(saved.photos.first().id, entry.photos.first().id);

        const auto listed = waitFor<QList<WorkEntry>>(
            backend->entries->watchEntriesForSite(site.id),
            [&](const QList<WorkEntry>& l) { return byId(l, entry.id).has_value(); });
        QVERIFY(listed);
        // Dereferenced without a check because the wait above ended only on a list that contains
        // this id.
        const WorkEntry read = *byId(*listed, entry.id);
        QCOMPARE(read.date, entry.date);
        QCOMPARE(read.shifts.size(), 2);
        // The workers were added as "Bo", "Ann", which is not alphabetical order. Reading them
        // back this way round shows that the order of entry is kept and the shifts are not sorted
        // by name.
        QCOMPARE(read.shifts[0].workerName, QStringLiteral("Bo"));
        QCOMPARE(read.shifts[1].workerName, QStringLiteral("Ann"));
        // Two workers at 450 minutes each, 900 together.
        QCOMPARE(read.totalMinutes(), 2 * (8 * 60 - 30));
        QCOMPARE(read.customValues, entry.customValues);
        QCOMPARE(read.description, entry.description);
        QCOMPARE(read.photos.size(), 1);
        // `entryOn` does not set this time, so it has to come from saving.
        QVERIFY(read.updatedAt.has_value());
    }

    void anEditWithoutShiftsOrPhotosLeavesNoneBehind() {
        auto backend = m_factory();
        const Site site = await(backend->sites->save(Site{newId(), "Halle 8", 2027, 3}));
        WorkEntry entry = entryOn(site.id, QDate(2027, 3, 12), {"Bo"});
        entry.photos = QList<Attachment>{Attachment::picked(jpegBytes(), backend->clock->now())};
        // The entry that came back replaces the local one, so the edit below starts from what the
        // repository returned, including its view of the photo.
        entry = await(backend->entries->save(entry, false));
        // Both lists are set, though empty. The test wants that understood as "there are none now"
        // and not as "nothing changed"; otherwise the old shift and photo would stay with the
        // entry.
        WorkEntryChanges cleared;
        cleared.shifts = QList<WorkerShift>();
        cleared.photos = QList<Attachment>();
        await(backend->entries->save(entry.copyWith(cleared), false));
        const auto listed = waitFor<QList<WorkEntry>>(
            backend->entries->watchEntriesForSite(site.id), [&](const QList<WorkEntry>& l) {
                const auto e = byId(l, entry.id);
                return e && e->shifts.isEmpty() && e->photos.isEmpty();
            });
        QVERIFY(listed);
        // The edit went under the same id, so it must have replaced the entry and not put a second
        // one beside it.
        QCOMPARE(listed->size(), 1);
    }

    void deletingASitesEntriesLeavesOtherSitesAlone() {
        auto backend = m_factory();
        const Site a = await(backend->sites->save(Site{newId(), "A-Straße", 2027, 3}));
        const Site b = await(backend->sites->save(Site{newId(), "B-Weg", 2027, 3}));
        const WorkEntry a1 =
            await(backend->entries->save(entryOn(a.id, QDate(2027, 3, 1), {"Bo"})));
        const WorkEntry a2 =
            await(backend->entries->save(entryOn(a.id, QDate(2027, 3, 2), {"Bo"})));
        // This entry has the same date as `a2` but belongs to the other site. A deletion that went
        // by anything but the site would take it along.
        const WorkEntry b1 =
            await(backend->entries->save(entryOn(b.id, QDate(2027, 3, 2), {"Bo"})));
        await(backend->entries->deleteForSite(a.id));
        // The condition would hold for an empty list too. Only the check for `b1` after it shows
        // that the deletion stopped at site A.
        const auto all =
            waitFor<QList<WorkEntry>>(backend->entries->watchAll(), [&](const QList<WorkEntry>& l) {
                return !byId(l, a1.id) && !byId(l, a2.id);
            });
        QVERIFY(all);
        QVERIFY(byId(*all, b1.id));
        await(backend->entries->remove(b1.id));
        QVERIFY(
            waitFor<QList<WorkEntry>>(backend->entries->watchEntriesForSite(b.id),
                                      [&](const QList<WorkEntry>& l) { return !byId(l, b1.id); }));
    }

    void columnsComeByPosition() {
        auto backend = m_factory();
        const CustomColumn second{newId(), "Farbe", CustomColumnType::Text, 41};
        const CustomColumn first{newId(), "Fläche", CustomColumnType::Number, 40};
        // Saved with position 41 before position 40, so a backend that returned the columns in the
        // order of saving would fail the comparison below.
        await(backend->columns->saveAll({second, first}));
        // Only the two columns of this test are compared, so any others the backend holds do not
        // disturb the count or the order.
        QList<CustomColumn> ours;
        for (const CustomColumn& c : await(backend->columns->fetchColumns()))
            if (c.id == first.id || c.id == second.id)
                ours << c;
        QCOMPARE(ours.size(), 2);
        QCOMPARE(ours[0].id, first.id);
        QCOMPARE(ours[0].type, CustomColumnType::Number);
        await(backend->columns->remove(first.id));
        QVERIFY(waitFor<QList<CustomColumn>>(backend->columns->watchColumns(),
                                             [&](const QList<CustomColumn>& l) {
                                                 return !byId(l, first.id) && byId(l, second.id);
                                             }));
    }

    void namesBecomeEmployeesOnce() {
        auto backend = m_factory();
        // One call with the same name twice, once with outer spaces, and an empty name. The second
        // call then meets a name that already exists. Trimming, repeats within a call and repeats
        // across calls must all end in a single "Zoran Neu".
        await(backend->employees->ensureNames({" Zoran Neu ", "Zoran Neu", ""}));
        await(backend->employees->ensureNames({"Zoran Neu"}));
        const auto employees = waitFor<QList<Employee>>(
            backend->employees->watchEmployees(), [](const QList<Employee>& l) {
                return std::any_of(l.begin(), l.end(),
                                   [](const Employee& e) { return e.name == "Zoran Neu"; });
            });
        QVERIFY(employees);
        QCOMPARE(std::count_if(employees->begin(), employees->end(),
                               [](const Employee& e) { return e.name == "Zoran Neu"; }),
                 1);
    }

    void anAccountGetsOneEmployeeRecord() {
        auto backend = m_factory();
        // The two calls differ only in the case of the address and the spaces around it. The
        // second must find the record of the first by its address and return the same id, not
        // create another.
        const Employee first =
            await(backend->employees->ensureAccountEmployee(" Lea@Example.com ", "Lea Kurz", {}));
        const Employee again =
            await(backend->employees->ensureAccountEmployee("lea@example.com", "Lea Kurz", {}));
        QCOMPARE(again.id, first.id);
        QVERIFY(again.hasAccount);
        QCOMPARE(again.email, QStringLiteral("lea@example.com"));
        // Deactivating is an ordinary save of a changed copy: the employee stays in the watched
        // list with `isActive` false, and disappears only with the removal further down.
        await(backend->employees->save(again.withActive(false)));
        const auto list = waitFor<QList<Employee>>(backend->employees->watchEmployees(),
                                                   [&](const QList<Employee>& l) {
                                                       const auto e = byId(l, first.id);
                                                       return e && !e->isActive;
                                                   });
        QVERIFY(list);
        await(backend->employees->remove(first.id));
        await(backend->employees->remove(first.id)); // no failure when gone
        QVERIFY(
            waitFor<QList<Employee>>(backend->employees->watchEmployees(),
                                     [&](const QList<Employee>& l) { return !byId(l, first.id); }));
    }

    // The address an employee is added or edited with is kept trimmed and in lower case.
    void anEmployeesAddressIsStoredInLowerCase() {
        auto backend = m_factory();
        // The employee is saved through the controller and not directly through the repository,
        // because the rule about the address is tested on the controller's `save`.
        EmployeesController controller(backend->employees, backend->auth,
                                       [] { return QStringLiteral("de"); });
        const Employee added{newId(), QStringLiteral("Mia Berg"),
                             QStringLiteral(" Mia.Berg@Example.COM "), true, false};
        QVERIFY(await(controller.save(added)));
        // The wait looks for the name alone. An address stored in the wrong form then shows up in
        // the comparison below with its actual text, and not as a wait that merely ran out.
        const auto listed = waitFor<QList<Employee>>(
            backend->employees->watchEmployees(), [](const QList<Employee>& l) {
                return std::any_of(l.begin(), l.end(),
                                   [](const Employee& e) { return e.name == "Mia Berg"; });
            });
        QVERIFY(listed);
        const Employee mia = *std::find_if(listed->begin(), listed->end(),
                                           [](const Employee& e) { return e.name == "Mia Berg"; });
        QCOMPARE(mia.email, QStringLiteral("mia.berg@example.com"));

        QVERIFY(await(controller.save(mia.withEmail(" Mia.Neu@Example.COM "))));
        // For the same reason this waits for any address other than the old one, and leaves the
        // exact spelling to the last comparison.
        const auto edited = waitFor<QList<Employee>>(
            backend->employees->watchEmployees(), [&](const QList<Employee>& l) {
                const auto e = byId(l, mia.id);
                return e && e->email != QStringLiteral("mia.berg@example.com");
            });
        QVERIFY(edited);
        QCOMPARE(byId(*edited, mia.id)->email, QStringLiteral("mia.neu@example.com"));
    }

    void theCompanyProfileFollowsItsWrites() {
        auto backend = m_factory();
        // Every wait in this test listens to this one stream. Each looks for the effect of the
        // write just before it, so a value left over from an earlier step cannot satisfy it.
        auto company = backend->company->watchCompany();
        await(backend->company->saveName("  Maler Berg GmbH "));
        QVERIFY(waitFor<Company>(company,
                                 [](const Company& c) { return c.name == "Maler Berg GmbH"; }));
        await(backend->company->saveLogo(QByteArray("logo-bytes")));
        QVERIFY(waitFor<Company>(
            company, [](const Company& c) { return c.logo == QByteArray("logo-bytes"); }));
        // No value means "remove the logo", in contrast to the bytes saved before.
        await(backend->company->saveLogo(std::nullopt));
        QVERIFY(waitFor<Company>(company, [](const Company& c) { return !c.hasLogo(); }));
        await(backend->company->saveNotifications(" chef@berg.example ", false));
        await(backend->company->saveOnboarding("Maler", "  ", "2–5"));
        // Two writes went out without a wait between them, and the condition names fields of the
        // later one. The checks after it show that each write touches only its own fields: the
        // trimmed name from the start and the notification settings are still there.
        const auto done = waitFor<Company>(
            company, [](const Company& c) { return c.setupDone && c.teamSize == "2–5"; });
        QVERIFY(done);
        QCOMPARE(done->name, QStringLiteral("Maler Berg GmbH"));
        QCOMPARE(done->notificationEmail, QStringLiteral("chef@berg.example"));
        QVERIFY(!done->notificationsEnabled);
    }

    void aCustomerKeepsEveryField() {
        auto backend = m_factory();
        Customer customer;
        customer.id = newId();
        customer.kind = CustomerKind::Person;
        customer.customerNumber = "K-2027-7";
        customer.contactPerson = "Bo Berg";
        customer.salutation = "Frau";
        customer.firstName = "Ann";
        customer.lastName = "Öztürk";
        customer.companyName = "Früher Bau AG"; // kept, though a person shows her name
        customer.email = "ann@example.com";
        customer.phone = "+43 664 123";
        customer.street = "Hauptstraße 1/3";
        customer.postalCode = "8010";
        customer.city = "Graz";
        customer.country = "Österreich";
        customer.vatId = "ATU99999999";
        customer.note = "Schlüssel beim Nachbarn\nab 7 Uhr";
        // Customers are compared as a whole, here on what `save` returns and below on what the
        // watched list delivers. The umlauts and the line break in the note have to survive as
        // well.
        QCOMPARE(await(backend->customers->save(customer)), customer);

        const auto listed =
            waitFor<QList<Customer>>(backend->customers->watchAll(), [&](const QList<Customer>& l) {
                return byId(l, customer.id).has_value();
            });
        QVERIFY(listed);
        const Customer read = *byId(*listed, customer.id);
        QCOMPARE(read, customer);
        QCOMPARE(read.displayName(), QStringLiteral("Ann Öztürk"));

        // The copy differs in kind and city and keeps the id. Saving it must replace all fields of
        // the stored record, which the comparison with `changed` verifies.
        Customer changed = customer.withKind(CustomerKind::Organisation);
        changed.city = "Wien";
        await(backend->customers->save(changed));
        const auto replaced =
            waitFor<QList<Customer>>(backend->customers->watchAll(), [&](const QList<Customer>& l) {
                const auto c = byId(l, customer.id);
                return c && c->city == "Wien";
            });
        QVERIFY(replaced);
        QCOMPARE(*byId(*replaced, customer.id), changed);
        QCOMPARE(idsAmong(*replaced, {customer.id}).size(), 1); // replaced, not added
    }

    void customersComeByDisplayName() {
        auto backend = m_factory();
        // Saved out of order; the organisation without a company name goes by its person.
        const QList<Customer> saved{
            customerNamed(CustomerKind::Organisation, "Mayer Bau", "Zora", "Zett"),
            customerNamed(CustomerKind::Organisation, "zeta GmbH", "", ""),
            customerNamed(CustomerKind::Organisation, "  ", "Bernd", "Berg"),
            customerNamed(CustomerKind::Person, "Zuletzt AG", "Anna", "Auer"),
        };
        QStringList ids;
        for (const Customer& customer : saved) {
            await(backend->customers->save(customer));
            ids << customer.id;
        }
        // Waits until all four customers are listed. Filtering by id leaves out other customers
        // the backend may hold, such as the demo customer of the fake service.
        const auto listed =
            waitFor<QList<Customer>>(backend->customers->watchAll(), [&](const QList<Customer>& l) {
                return idsAmong(l, ids).size() == ids.size();
            });
        QVERIFY(listed);
        // By display name: "Anna Auer", "Bernd Berg", "Mayer Bau", "zeta GmbH". The person's
        // company "Zuletzt AG" must not move her to the end, and a company name of nothing but
        // spaces counts as missing, so the third customer sorts under its person.
        QStringList expected{saved[3].id, saved[2].id, saved[0].id, saved[1].id};
        // The backend itself states in which direction it lists customers. In descending order the
        // same four are expected from "zeta GmbH" back to "Anna Auer".
        if (backend->customerOrder == Qt::DescendingOrder)
            std::reverse(expected.begin(), expected.end());
        QCOMPARE(idsAmong(*listed, ids), expected);
    }

    void aRemovedCustomerLeavesTheWatchedList() {
        auto backend = m_factory();
        const Customer gone = customerNamed(CustomerKind::Organisation, "Abriss KG", "", "");
        const Customer kept = customerNamed(CustomerKind::Person, "", "Kurt", "Bleib");
        await(backend->customers->save(gone));
        await(backend->customers->save(kept));
        auto all = backend->customers->watchAll();
        // Both customers have to be seen first. Without this step, the later list with only one of
        // them would not prove that the other had left it.
        QVERIFY(waitFor<QList<Customer>>(all, [&](const QList<Customer>& l) {
            return idsAmong(l, {gone.id, kept.id}).size() == 2;
        }));
        await(backend->customers->remove(gone.id));
        await(backend->customers->remove(gone.id)); // no failure when gone
        QVERIFY(waitFor<QList<Customer>>(all, [&](const QList<Customer>& l) {
            return idsAmong(l, {gone.id, kept.id}) == QStringList{kept.id};
        }));
    }

    void signInAndOut() {
        auto backend = m_factory();
        // A wrong password has to surface as this particular failure. The sign-in that follows on
        // the same backend shows that the refused attempt does not block a correct one.
        QCOMPARE(failureOf([&] { await(backend->auth->signIn(backend->foreman, "wrong")); }),
                 AuthFailure::InvalidCredentials);
        // The address is given in capitals and with a leading space, and still has to lead to the
        // same account.
        const AppUser foreman =
            await(backend->auth->signIn(" " + backend->foreman.toUpper(), backend->password));
        QCOMPARE(foreman.role, UserRole::Foreman);
        QVERIFY(foreman.isCompanyOwner);
        auto state = backend->auth->authStateChanges();
        QVERIFY(waitFor<std::optional<AppUser>>(
            state, [&](const std::optional<AppUser>& u) { return u && u->id == foreman.id; }));
        // The foreman is signed in and owns the company, and the id is their own: this deletion
        // must be refused. They are still signed in afterwards, so the sign-out below has
        // something to end.
        QCOMPARE(failureOf([&] { await(backend->auth->deleteAccount(foreman.id)); }),
                 AuthFailure::NotAllowed);
        await(backend->auth->signOut());
        QVERIFY(waitFor<std::optional<AppUser>>(
            state, [](const std::optional<AppUser>& u) { return !u; }));
    }

private:
    Factory m_factory;
};

// What only the remote backend meets.
class TestRemoteFaults : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.httpserver.warning=false"));
    }

    void anotherClientsChangeArrivesAlsoAfterTheConnectionDropped() {
        RemoteBackend backend;
        const Site site = await(backend.sites->save(Site{newId(), "Rathaus", 2027, 3}));
        auto list = backend.entries->watchEntriesForSite(site.id);
        std::optional<QList<WorkEntry>> last;
        // Listens directly and not through `waitFor`, because this one listening has to stay up
        // through the dropped connection. Each new list replaces `last`, which the QTRY checks
        // read while they process events.
        auto sub = list.listen([&](const QList<WorkEntry>& l) { last = l; });
        QTRY_VERIFY(last.has_value());
        // A first list and a joined topic come before the row is written. Otherwise the row could
        // arrive with the first fetch and the test would say nothing about reported changes.
        QTRY_VERIFY(backend.service.joinedTopics().size() > 0);

        // The company is read from the row of the site just saved, so the entries written below
        // belong to the signed-in user's company. Rows of another company stay invisible to this
        // client.
        const QJsonValue company = backend.service.row("sites", site.id)->value("company_id");
        // Writes the row straight into the service, past this client's repositories. That is how a
        // change by someone else looks from here: the client can learn of it only from the
        // service.
        const auto putEntry = [&](const QString& id) {
            backend.service.putRow("entries", QJsonObject{{"id", id},
                                                          {"company_id", company},
                                                          {"site_id", site.id},
                                                          {"work_date", "2027-03-04"},
                                                          {"created_by_name", "Tablet"}});
        };
        const QString first = newId();
        putEntry(first);
        QTRY_VERIFY_WITH_TIMEOUT(byId(*last, first), 5000);

        backend.service.dropRealtime();
        // The second entry is written only after the connection is back and a topic is joined. It
        // thus tests that live changes are reported again; what is written during the gap is the
        // subject of the next test.
        QTRY_VERIFY_WITH_TIMEOUT(backend.service.realtimeConnections() > 0, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(backend.service.joinedTopics().size() > 0, 5000);
        const QString second = newId();
        putEntry(second);
        QTRY_VERIFY_WITH_TIMEOUT(byId(*last, second), 5000);
    }

    // What changed while the live connection was down was never reported: the lists fetch
    // again once their channels are joined anew.
    void changesMadeWhileDisconnectedArriveAfterReconnecting() {
        RemoteBackend backend;
        const Site site = await(backend.sites->save(Site{newId(), "Bahnhof", 2027, 3}));
        auto list = backend.entries->watchEntriesForSite(site.id);
        std::optional<QList<WorkEntry>> last;
        auto sub = list.listen([&](const QList<WorkEntry>& l) { last = l; });
        QTRY_VERIFY(last.has_value());
        QTRY_VERIFY(backend.service.joinedTopics().size() > 0);

        // No wait may be put between the drop and the write. It would let the client reconnect
        // first, and the row would then arrive as an ordinary live change.
        backend.service.dropRealtime();
        // Written by another device before this one is connected again.
        const QString awayId = newId();
        backend.service.putRow(
            "entries",
            QJsonObject{{"id", awayId},
                        {"company_id", backend.service.row("sites", site.id)->value("company_id")},
                        {"site_id", site.id},
                        {"work_date", "2027-03-04"},
                        {"created_by_name", "Tablet"}});
        QTRY_VERIFY_WITH_TIMEOUT(backend.service.joinedTopics().size() > 0, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(byId(*last, awayId), 5000);
    }

    void aFailingSaveSaysWhyAndSavingAgainCompletesIt() {
        RemoteBackend backend;
        const Site site = await(backend.sites->save(Site{newId(), "Kita", 2027, 3}));
        // Two workers, so that the check after the repeated save can tell a complete entry from
        // one with only part of its shifts.
        const WorkEntry entry = entryOn(site.id, QDate(2027, 3, 5), {"Bo", "Ann"});
        // On the real schema the shifts are written inside the database, so the procedure
        // call as a whole is what fails there.
        backend.service.failNext(
            "POST", contract::realSchema ? "/rest/v1/rpc/save_entry" : "/rest/v1/entry_shifts", 500,
            QJsonObject{{"code", "PGRST000"}, {"message", "database unavailable"}});
        // QFAIL leaves the test function, so the checks after this block run only if the save
        // really threw.
        try {
            await(backend.entries->save(entry));
            QFAIL("the save succeeded");
        } catch (const ServiceError& e) {
            // Status and message are those given to `failNext`: the service's own reason must
            // reach the caller and not be replaced by a general text.
            QCOMPARE(e.status(), 500);
            QCOMPARE(e.message(), QStringLiteral("database unavailable"));
        }
        QCOMPARE(backend.service.rows("entry_shifts").size() > 0 &&
                     std::any_of(backend.service.rows("entry_shifts").begin(),
                                 backend.service.rows("entry_shifts").end(),
                                 [&](const QJsonValue& r) { return r["entry_id"] == entry.id; }),
                 false);
        QVERIFY(!backend.service.row("entries", entry.id)); // not without its people either
        // The same entry with the same id once more. `failNext` affected one request only, so this
        // attempt goes through, and the list must then hold the entry once with both shifts.
        await(backend.entries->save(entry));
        const auto listed = waitFor<QList<WorkEntry>>(backend.entries->watchEntriesForSite(site.id),
                                                      [&](const QList<WorkEntry>& l) {
                                                          const auto e = byId(l, entry.id);
                                                          return e && e->shifts.size() == 2;
                                                      });
        QVERIFY(listed);
        QCOMPARE(listed->size(), 1);
    }

    // Qt Test runs the function of the same name without "_data" once for each row here.
    // `newStored` says which version must be in place after the failure: a failure in storing the
    // entry and its shifts leaves the old one, a failure in one of the photo steps that follow
    // leaves the new one.
    void aFailureAtAnyStepLeavesTheOldOrTheNewEntryWhole_data() {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("newStored");
        QTest::newRow("the procedure call")
            << QByteArray("POST") << "/rest/v1/rpc/save_entry" << false;
        QTest::newRow("the entry row inside it")
            << QByteArray("POST") << "/rest/v1/entries" << false;
        QTest::newRow("clearing the old shifts")
            << QByteArray("DELETE") << "/rest/v1/entry_shifts" << false;
        QTest::newRow("writing the new shifts")
            << QByteArray("POST") << "/rest/v1/entry_shifts" << false;
        QTest::newRow("listing the stored photos")
            << QByteArray("GET") << "/rest/v1/entry_photos" << true;
        QTest::newRow("uploading a photo")
            << QByteArray("POST") << "/storage/v1/object/entry-photos" << true;
        QTest::newRow("writing a photo row")
            << QByteArray("POST") << "/rest/v1/entry_photos" << true;
    }

    void aFailureAtAnyStepLeavesTheOldOrTheNewEntryWhole() {
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(bool, newStored);
        // On the real schema this skips the three rows that fail inside the procedure: the entry
        // row, clearing the shifts and writing them. The failing procedure call itself and the
        // three photo rows still run.
        if (contract::realSchema && !newStored && !path.contains(QLatin1String("/rpc/")))
            QSKIP("inside save_entry the database's own transaction holds (the service tests)");
        RemoteBackend backend;
        const Site site = await(backend.sites->save(Site{newId(), "Lager", 2027, 3}));
        const WorkEntry before = entryOn(site.id, QDate(2027, 3, 5), {"Bo", "Ann"});
        await(backend.entries->save(before));
        // The new version takes over the id, so saving it is an edit, and it differs in day,
        // description and workers. Any mixture, such as the new description with "Bo" and "Ann",
        // therefore matches neither expected list. The photo is needed so that the photo requests
        // take place at all.
        WorkEntry after = entryOn(site.id, QDate(2027, 3, 6), {"Cem"});
        after.id = before.id;
        after.description = QStringLiteral("Dach gedeckt");
        after.photos = QList<Attachment>{Attachment::picked(jpegBytes(), backend.clock->now())};

        // The entry's description, day and workers as the service holds them.
        const auto stored = [&] {
            // Reads the service's tables and not the repository, so the result does not depend on
            // what the client believes it has saved.
            const auto row = backend.service.row("entries", before.id);
            QStringList workers;
            QList<QJsonObject> shifts;
            for (const QJsonValue& s : backend.service.rows("entry_shifts"))
                if (s["entry_id"] == before.id)
                    shifts << s.toObject();
            // The rows are put in the order of their positions before the names are read, since
            // the comparison is of whole lists and the table's own order is not relied on.
            std::sort(shifts.begin(), shifts.end(), [](const QJsonObject& a, const QJsonObject& b) {
                return a["position"].toInt() < b["position"].toInt();
            });
            for (const QJsonObject& s : shifts)
                workers << s["worker_name"].toString();
            // A missing entry row gives two empty texts, so the test fails with a readable
            // difference between two lists.
            return QStringList{row ? row->value("description").toString() : QString(),
                               row ? row->value("work_date").toString() : QString()} +
                   workers;
        };
        const QStringList old{before.description, "2027-03-05", "Bo", "Ann"};
        const QStringList fresh{after.description, "2027-03-06", "Cem"};
        QCOMPARE(stored(), old);

        backend.service.failNext(method, path, 500,
                                 QJsonObject{{"code", "PGRST000"}, {"message", "database down"}});
        QVERIFY_THROWS_EXCEPTION(ServiceError, await(backend.entries->save(after)));
        // The heart of the test: after the failure the service holds exactly one of the two
        // versions, complete with its workers.
        QCOMPARE(stored(), newStored ? fresh : old);

        // The caller's way out is to save the same entry again, whichever step failed before.
        const WorkEntry saved = await(backend.entries->save(after));
        QCOMPARE(stored(), fresh);
        QCOMPARE(saved.photos.size(), 1);
        // Exactly one stored file, and it is the one the saved photo points to. A failed attempt
        // that left its upload behind, or a repeat under a second path, would make this list
        // longer.
        QCOMPARE(backend.service.objectPaths("entry-photos"),
                 QStringList{*saved.photos.first().storagePath});
    }

    void aHangingSaveEndsAtTheTimeout() {
        // The backend gets a limit of 400 milliseconds, so the test need not sit through a timeout
        // of normal length.
        RemoteBackend backend(std::chrono::milliseconds(400));
        backend.service.hangNext("POST", "/rest/v1/rpc/save_entry");
        const WorkEntry entry = entryOn(newId(), QDate(2027, 3, 5), {"Bo"});
        try {
            await(backend.entries->save(entry));
            QFAIL("the save succeeded");
        } catch (const ServiceError& e) {
            // No answer ever came, so there is no HTTP status to report and 0 stands for that. A
            // message is still required, so that the caller has something to show.
            QCOMPARE(e.status(), 0);
            QVERIFY2(!e.message().isEmpty(), "no message");
        }
        QVERIFY(!backend.service.row("entries", entry.id));
    }

    void anExpiredTokenIsRenewedOnceAndTheRequestRepeated() {
        RemoteBackend backend;
        // Setting up the backend may already have sent requests. Clearing them means that the
        // count below covers only what happens after the tokens expire.
        backend.service.clearRequests();
        backend.service.expireTokens();
        // The save simply succeeds for the caller: renewing the token and repeating the request
        // happen beneath the repository.
        const Site saved = await(backend.sites->save(Site{newId(), "Turm", 2027, 3}));
        QVERIFY(backend.service.row("sites", saved.id));
        int refreshes = 0;
        for (const auto& r : backend.service.requests())
            if (r.path == "/auth/v1/token" && r.param("grant_type") == "refresh_token")
                ++refreshes;
        // Exactly one renewal: none would mean the expired token was never noticed, more than one
        // that the client renewed it needlessly.
        QCOMPARE(refreshes, 1);
    }

    // Two devices add the same person by address at the same moment: one employee, linked
    // to the account, whatever case the address was typed in.
    void twoDevicesAddingOneAddressMakeOneEmployee() {
        RemoteBackend backend;
        // The second device is a client with an HTTP stack and session store of its own. It shares
        // only the service with the first, so neither can learn from the other what it has just
        // created.
        auto other = std::make_shared<SupabaseClient>(
            ServiceSettings{backend.service.url(), backend.service.publishableKey()},
            std::make_shared<WriteAwareClient>(std::make_shared<NetworkHttpClient>()),
            std::make_shared<MemorySessionStore>(), std::make_shared<SystemClock>());
        SupabaseAuthRepository otherAuth(other, backend.clock);
        // Signed in as the same foreman, so both devices work in the same company, where an
        // address may occur only once.
        await(otherAuth.signIn(backend.foreman, backend.password));
        SupabaseEmployeesRepository otherEmployees(other);

        // Both calls are made before either result is awaited. Awaiting the first one straight
        // away would have the devices add the person one after the other, and the collision would
        // not be tested.
        auto first = backend.employees->ensureAccountEmployee("Neu@Example.com", "Nora Neu", {});
        auto second = otherEmployees.ensureAccountEmployee("neu@example.COM ", "Nora Neu", {});
        const Employee a = await(std::move(first));
        const Employee b = await(std::move(second));
        QCOMPARE(a.id, b.id);
        // The addresses are put in lower case before counting, so two rows that differ only in
        // spelling would count as 2. The comparison after that checks that the stored spelling
        // itself is in lower case.
        int rows = 0;
        for (const QJsonValue& row : backend.service.rows("employees"))
            rows += row.toObject().value("email").toString().toLower() == "neu@example.com";
        QCOMPARE(rows, 1);
        QCOMPARE(backend.service.row("employees", a.id)->value("email").toString(),
                 QStringLiteral("neu@example.com"));
        // The service itself keeps one row per company and address.
        Employee copy{newId(), "Nora Zwei", "NEU@example.com", true, false};
        // The copy has a new id and the address in another case, so neither the id nor the exact
        // spelling can be what makes the service refuse it.
        QVERIFY_THROWS_EXCEPTION(ServiceError, await(backend.employees->save(copy)));
    }

    // The last column holds PostgreSQL's own error codes: 22P02 for text that cannot be read as
    // the column's type, 23514 for a violated check constraint. The test expects them unchanged in
    // the exception.
    void theRealSchemaRefusesWhatTheServiceRefuses_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("month");
        QTest::addColumn<QString>("code");
        QTest::newRow("an id that is no UUID") << "site-1" << 3 << "22P02";
        QTest::newRow("a month out of range") << newId() << 13 << "23514";
    }

    void theRealSchemaRefusesWhatTheServiceRefuses() {
        if (!contract::realSchema)
            QSKIP("the fake's in-memory tables do not check column types and constraints");
        QFETCH(QString, id);
        QFETCH(int, month);
        QFETCH(QString, code);
        RemoteBackend backend;
        try {
            // Only one value is wrong in each row: the first has a valid month, the second a valid
            // id. The code compared below therefore belongs to the fault that was meant.
            await(backend.sites->save(Site{id, QStringLiteral("Lager"), 2027, month}));
            QFAIL("the save succeeded");
        } catch (const ServiceError& e) {
            QCOMPARE(e.status(), 400);
            QCOMPARE(e.code(), code);
        }
    }

    void anotherCompanysRowsStayInvisible() {
        RemoteBackend backend;
        const QString other = backend.service.addCompany("Fremdfirma");
        const QString foreign = newId();
        backend.service.putRow("sites", QJsonObject{{"id", foreign},
                                                    {"name", "Geheim"},
                                                    {"year", 2027},
                                                    {"month", 3},
                                                    {"company_id", other}});
        // Any list will do, the first one included: the other company's site must not appear even
        // for a moment before some filter takes effect.
        const auto sites = waitFor<QList<Site>>(backend.sites->watchAll(),
                                                [](const QList<Site>&) { return true; });
        QVERIFY(sites);
        QVERIFY(!byId(*sites, foreign));
        // Name, year and month all fit the stored row, so only its company can be the reason that
        // nothing is found.
        QVERIFY(!await(backend.sites->findByName("Geheim", 2027, 3)));
    }

    void anotherCompanysCustomerIsNeitherSeenNorRemoved() {
        RemoteBackend backend;
        const QString other = backend.service.addCompany("Fremdfirma");
        const QString foreign = newId();
        backend.service.putRow("customers", QJsonObject{{"id", foreign},
                                                        {"kind", "organisation"},
                                                        {"company_name", "Geheim AG"},
                                                        {"company_id", other}});
        const Customer ours = customerNamed(CustomerKind::Organisation, "Eigen AG", "", "");
        await(backend.customers->save(ours));
        // Waiting for our own customer shows that the list has really been loaded. An empty first
        // list would also lack the foreign one and prove nothing.
        const auto listed =
            waitFor<QList<Customer>>(backend.customers->watchAll(), [&](const QList<Customer>& l) {
                return byId(l, ours.id).has_value();
            });
        QVERIFY(listed);
        QVERIFY(!byId(*listed, foreign));
        // Removing a customer of another company throws nothing, just like removing one that is
        // already gone. Whether the row survived is therefore asked of the service itself on the
        // next line.
        await(backend.customers->remove(foreign));
        QVERIFY(backend.service.row("customers", foreign));
        // Ours went to the signed-in foreman's company, like the demo customer.
        QCOMPARE(backend.service.row("customers", ours.id)->value("company_id"),
                 backend.service.row("customers", fake::FakeService::demoCustomerId())
                     ->value("company_id"));
    }
};

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // `qExec` returns 0 when all tests passed. The results are joined with OR, so one failing run
    // keeps the exit code from being 0 while the later runs still take place.
    int status = 0;
    // OSTRELO_FAKE_SERVICE=postgres: the remote backend's tests once more, with the fake
    // service on the real schema.
    if (qEnvironmentVariable("OSTRELO_FAKE_SERVICE") == QLatin1String("postgres")) {
        if (fake::PgCluster::binFolder().isEmpty()) {
            std::printf("SKIP: the PostgreSQL 15 server programs are not installed "
                        "(postgresql-15, see scripts/install-deps.sh)\n");
            // A code other than 0 and 1, so that missing server programs can be told apart from
            // both a pass and a failure.
            return 77;
        }
        QString why;
        const std::unique_ptr<fake::PgCluster> cluster =
            fake::PgCluster::startWithProjectSchema(&why);
        // Unlike missing programs, a database that is installed but does not start is a failure,
        // and it is reported with its reason.
        if (!cluster) {
            std::fprintf(stderr, "FAIL: the test database cannot be started: %s\n",
                         qPrintable(why));
            return 1;
        }
        // Set before the first backend is made, since the tests decide by this pointer what to
        // skip and which request to make fail. `cluster` keeps the ownership; this is only a view
        // of it.
        contract::realSchema = cluster.get();
        {
            TestRepositoryContract remote([] { return std::make_unique<RemoteBackend>(); });
            status |= QTest::qExec(&remote, argc, argv);
        }
        {
            TestRemoteFaults faults;
            status |= QTest::qExec(&faults, argc, argv);
        }
        // Cleared while the cluster still exists. The cluster is destroyed on the return that
        // follows, and the global pointer must not be left pointing to it.
        contract::realSchema = nullptr;
        return status;
    }
    {
        // The same test class runs three times, each time with another factory. Each run stands in
        // a block of its own, so its test object is gone before the next one is made.
        TestRepositoryContract local([] { return std::make_unique<LocalBackend>(); });
        status |= QTest::qExec(&local, argc, argv);
    }
    {
        TestRepositoryContract stored([] { return std::make_unique<StoredLocalBackend>(); });
        status |= QTest::qExec(&stored, argc, argv);
    }
    {
        TestRepositoryContract remote([] { return std::make_unique<RemoteBackend>(); });
        status |= QTest::qExec(&remote, argc, argv);
    }
    {
        // Not repeated for the local backends: these tests steer the fake service directly, and
        // only the remote backend has one.
        TestRemoteFaults faults;
        status |= QTest::qExec(&faults, argc, argv);
    }
    return status;
}

#include "tst_repository_contract.moc"
