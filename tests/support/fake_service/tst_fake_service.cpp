// The fake hosted service driven through the application's own service clients.
#include "core/data/service/auth_client.h"
#include "core/data/service/realtime_client.h"
#include "core/data/service/service_client.h"
#include "core/data/service/service_error.h"
#include "core/data/service/storage_client.h"
#include "core/utils/clock.h"
#include "support/fake_service/fake_service.h"
#include "support/test_support.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>
#include <QWebSocket>
#include <vector>

using namespace ostrelo;
using fake::FakeService;
using test::await;

namespace {

// One signed-in (or anonymous) application talking to the fake.
struct App {
    // Members are built in declaration order, and the constructors of `auth` and `storage` take
    // `rest` (and `auth` also `store`), so both must stay declared above them.
    std::shared_ptr<ServiceClient> rest;
    // The session store is kept outside the auth client so that tests can call `load()` on it and
    // see what was persisted, separately from what `auth.session()` holds in memory.
    std::shared_ptr<MemorySessionStore> store = std::make_shared<MemorySessionStore>();
    AuthClient auth;
    StorageClient storage;

    // An empty `key` means the service's own publishable key. The timeout goes to the REST client:
    // the default of five seconds suits ordinary calls, while `faultsAreInjected` passes 300 ms so
    // that a request left hanging ends quickly.
    explicit App(FakeService& service, std::chrono::milliseconds timeout = std::chrono::seconds(5),
                 QString key = {})
        : rest(std::make_shared<ServiceClient>(
              ServiceSettings{service.url(), key.isEmpty() ? service.publishableKey() : key},
              std::make_shared<NetworkHttpClient>(), timeout))
        , auth(rest, store, std::make_shared<SystemClock>())
        , storage(rest) {
        // The lambdas capture `this`, so an App has to stay where it was constructed; a copied or
        // moved one would keep asking the old object for its token. The token is read at call
        // time, so a renewed session is picked up without setting the provider again.
        rest->setAccessTokenProvider([this] { return auth.accessToken(); });
        // Receives the token the service refused and hands it to the auth client. This link is
        // what lets the tests call `expireTokens()` and still get their rows from the next
        // request.
        rest->setUnauthorizedHandler(
            [this](QString refused) { return auth.renewAfterRefusal(std::move(refused)); });
    }
    // The default password fits the accounts made by `seedDemo()`; users made with `addUser()`
    // need theirs passed in. A refused sign-in leaves here as a ServiceError, which `errorOf` can
    // catch.
    void signIn(const QString& email, const QString& password = FakeService::demoPassword()) {
        await(auth.signInWithPassword(email, password));
    }
    // Callers pass only filters, order and limits, because the column list is set to `id` here.
    // The ids come back in the order of the service's answer, so a test that compares several of
    // them should ask for an order.
    QStringList ids(const QString& table, RestQuery query = {}) {
        QStringList ids;
        for (const QJsonValue& row : await(rest->select(table, query.select("id"))))
            ids << row.toObject().value("id").toString();
        return ids;
    }
};

// What a call threw, or nothing when it succeeded.
template <typename F> std::optional<ServiceError> errorOf(F&& call) {
    // Only ServiceError is turned into a result. Any other exception passes through and fails the
    // running test, so an unexpected kind of failure cannot be mistaken for a refusal by the
    // service.
    try {
        call();
    } catch (const ServiceError& error) {
        return error;
    }
    return std::nullopt;
}

// Returns a real QJsonObject, so a call can stand inside the braces of a QJsonArray and become one
// element of it. A key given twice keeps its last value, since `insert` replaces.
QJsonObject obj(std::initializer_list<QPair<QString, QJsonValue>> pairs) {
    QJsonObject o;
    for (const auto& [k, v] : pairs)
        o.insert(k, v);
    return o;
}

// Two companies, each with an owner (foreman) and a worker; the first also has an operator.
struct TwoCompanies {
    // Declare the fixture before the Apps that use it: locals are destroyed in reverse order, so
    // the server then outlives its clients.
    FakeService service;
    // `a` and `b` are company ids, the others are user ids as returned by `addUser()`. Tests
    // compare them with `session()->userId()` and use them as keys into `profiles`.
    QString a, b, ownerA, workerA, ownerB, admin;
    TwoCompanies() {
        // Listening comes first, so that an App built from this fixture reads the `url()` of a
        // service that is already running.
        service.listen();
        a = service.addCompany("Alpha Bau");
        b = service.addCompany("Beta Bau");
        ownerA = service.addUser("owner@a.test", "secret-a", "Anna Owner", "foreman", a);
        workerA = service.addUser("worker@a.test", "secret-a", "Walter Worker", "worker", a);
        // Company B gets this one account. It serves as the outsider in the isolation tests and as
        // the member of another company whose role owner A may not change.
        ownerB = service.addUser("owner@b.test", "secret-b", "Berta Owner", "foreman", b);
        // The operator belongs to company A as well. That is why A's owner sees three profiles,
        // and why the operator sees `site-a` again once no other company is being viewed.
        admin = service.addUser("ops@platform.test", "secret-p", "Otto Ops", "admin", a);
        // Rows put straight into the service need no signed-in user and may belong to either
        // company. Their ids are fixed, so tests can name them in filters and expected results.
        service.putRow("sites", {{"id", "site-a"},
                                 {"company_id", a},
                                 {"name", "Alpha St"},
                                 {"year", 2027},
                                 {"month", 3}});
        service.putRow("sites", {{"id", "site-b"},
                                 {"company_id", b},
                                 {"name", "Beta St"},
                                 {"year", 2027},
                                 {"month", 3}});
        // Parents go in before their children: the site, then the entry that names it, then the
        // shift that names the entry. The cascade and embedding tests rely on this chain.
        service.putRow("entries", {{"id", "entry-a"},
                                   {"company_id", a},
                                   {"site_id", "site-a"},
                                   {"work_date", "2027-03-02"}});
        service.putRow("entry_shifts", {{"id", "shift-a"},
                                        {"company_id", a},
                                        {"entry_id", "entry-a"},
                                        {"worker_name", "Ann"},
                                        {"position", 0}});
        // An entry of the other company, needed as the wrong parent for a stray shift in the
        // `save_entry` test.
        service.putRow("entries", {{"id", "entry-b"},
                                   {"company_id", b},
                                   {"site_id", "site-b"},
                                   {"work_date", "2027-03-02"}});
    }
};

} // namespace

// Qt Test runs each private slot as a separate test. Those that need a service create their own,
// so no rows, sessions or faults carry over and the slots can be reordered. The check macros
// return from the slot on failure, which means the steps after a failed check do not run; the
// `name` in the case tables tells which case it was.
class TestFakeService : public QObject {
    Q_OBJECT
private slots:
    // Uses the bare HTTP client, because an App's REST client is configured with a key and could
    // not send a request without one.
    void requestsWithoutTheRightKeyAreRefused() {
        FakeService service;
        QVERIFY(service.listen());
        struct Case {
            const char* name;
            QList<QPair<QByteArray, QByteArray>> headers;
            QByteArray message;
        };
        // Both cases end in 401 and differ only in the message, so the text has to be checked as
        // well to tell a missing key from a wrong one.
        const QList<Case> cases{
            {"no key", {}, "No API key found in request"},
            {"wrong key", {{"apikey", "sb_publishable_wrong"}}, "Invalid API key"},
        };
        NetworkHttpClient http;
        for (const Case& c : cases) {
            HttpRequest request;
            request.url = QUrl(service.url().toString() + "/rest/v1/sites");
            request.headers = c.headers;
            const HttpResponse response = await(http.send(request));
            QVERIFY2(response.status == 401, c.name);
            QVERIFY2(response.body.contains(c.message), c.name);
        }
        // the key as a query parameter is accepted
        HttpRequest request;
        // No access token is sent here, only the key. That is enough for a 200; which rows an
        // anonymous caller gets is checked in `companiesAreIsolated`.
        request.url =
            QUrl(service.url().toString() + "/rest/v1/sites?apikey=" + service.publishableKey());
        QCOMPARE(await(http.send(request)).status, 200);
    }

    void selectEmbedsToManyAndToOne() {
        TwoCompanies t;
        t.service.putRow("customers", {{"id", "c-1"},
                                       {"company_id", t.a},
                                       {"kind", "person"},
                                       {"first_name", "Eva"},
                                       {"last_name", "Kunde"}});
        // The appointment names a customer but no site, so one request can show both outcomes of a
        // to-one relation: an object for `customers` and null for `sites`.
        t.service.putRow(
            "appointments",
            {{"id", "ap-1"}, {"company_id", t.a}, {"day", "2027-03-03"}, {"customer_id", "c-1"}});
        App app(t.service);
        app.signIn("owner@a.test", "secret-a");
        // In `place:sites!site_id(name)`, `place` is the name the result gets, `sites` the table
        // and `site_id` the foreign key column to follow. The blanks after the commas are
        // deliberate input too: they must not end up in column or relation names.
        const QJsonArray entries = await(app.rest->select(
            "entries", RestQuery()
                           .select("id, entry_shifts(id,worker_name), entry_photos(id), "
                                   "place:sites!site_id(name)")
                           .eq("id", "entry-a")));
        QCOMPARE(entries.size(), 1);
        const QJsonObject entry = entries.first().toObject();
        QCOMPARE(entry.value("entry_shifts").toArray().first().toObject().value("worker_name"),
                 QJsonValue("Ann"));
        // A to-many relation without rows is an empty array, not null and not a missing key, so a
        // caller can loop over it without a check.
        QCOMPARE(entry.value("entry_photos"), QJsonValue(QJsonArray()));
        QCOMPARE(entry.value("place").toObject().value("name"), QJsonValue("Alpha St"));

        // `single` works without a filter because the fixture holds exactly one appointment; a
        // second visible one would break this call.
        const QJsonObject appointment = await(app.rest->single(
            "appointments", RestQuery().select("id,sites(name),customers(display_name)")));
        QVERIFY(appointment.value("sites").isNull());
        // `display_name` was never put into the row. The service derives it from the first and
        // last name, here "Eva" and "Kunde".
        QCOMPARE(appointment.value("customers").toObject().value("display_name"),
                 QJsonValue("Eva Kunde"));

        // a relation that does not exist is an error, not an empty answer
        const auto error = errorOf(
            [&] { await(app.rest->select("sites", RestQuery().select("id,receipts(id)"))); });
        QVERIFY(error);
        QCOMPARE(error->code(), QStringLiteral("PGRST200"));
    }

    void filtersOrderAndLimit() {
        FakeService service;
        service.listen();
        const QString company = service.addCompany("Filter GmbH");
        service.addUser("f@test.test", "secret-f", "F", "foreman", company);
        struct Row {
            const char* id;
            QJsonValue name;
            int sort;
        };
        // Labels and sort indexes are chosen so that id order, label order and index order all
        // differ: by index the ids run 2, 3, 1, 5, 4. The labels also carry a comma, a percent
        // sign, a plus sign and a null, each of which needs its own care in a filter or in the
        // URL.
        for (const Row& r :
             {Row{"1", "Ann Smith", 3}, Row{"2", "a,b", 1}, Row{"3", QJsonValue(), 2},
              Row{"4", "100%", 5}, Row{"5", "Bob + Co", 4}})
            service.putRow(
                "custom_columns",
                {{"id", r.id}, {"company_id", company}, {"label", r.name}, {"sort_index", r.sort}});
        App app(service);
        app.signIn("f@test.test", "secret-f");
        struct Case {
            const char* name;
            RestQuery query;
            QStringList expected;
        };
        // SQL rules decide the less obvious results. A null label is neither equal nor unequal, so
        // row 3 drops out of both negated filters. `gt 3` compares numbers and leaves indexes 5
        // and 4, which are ids 4 and 5. Descending by label gives "a,b", "Bob + Co", "Ann Smith",
        // "100%" and then null, because lowercase letters have higher code points than capitals
        // and digits. With limit 2 and offset 1, the index order 2, 3, 1, 5, 4 loses its first id
        // and yields 3 and 1.
        const QList<Case> cases{
            {"eq", RestQuery().eq("label", "a,b"), {"2"}},
            {"eq with plus", RestQuery().eq("label", "Bob + Co"), {"5"}},
            {"neq skips null", RestQuery().neq("label", "a,b").order("id", true), {"1", "4", "5"}},
            {"gt number", RestQuery().gt("sort_index", "3").order("id", true), {"4", "5"}},
            {"lte number", RestQuery().lte("sort_index", "2").order("id", true), {"2", "3"}},
            {"ilike wildcard", RestQuery().ilike("label", "*SMITH*"), {"1"}},
            {"ilike literal percent", RestQuery().ilike("label", likeLiteral("100%")), {"4"}},
            {"in quoted",
             RestQuery().in("label", {"a,b", "Ann Smith"}).order("id", true),
             {"1", "2"}},
            {"is null", RestQuery().is("label", "null"), {"3"}},
            {"not eq",
             RestQuery().param("label", "not.eq.Ann Smith").order("id", true),
             {"2", "4", "5"}},
            // text compares by code point, as under the C collation
            {"order desc nulls last", RestQuery().order("label"), {"2", "5", "1", "4", "3"}},
            {"order asc nulls first",
             RestQuery().order("label", true, true),
             {"3", "4", "1", "5", "2"}},
            {"limit offset", RestQuery().order("sort_index", true).limit(2).offset(1), {"3", "1"}},
        };
        // The failure message asks for the ids again, so that it can show what came back next to
        // the name of the case.
        for (const Case& c : cases)
            QVERIFY2(app.ids("custom_columns", c.query) == c.expected,
                     qPrintable(QStringLiteral("%1: %2").arg(
                         c.name, app.ids("custom_columns", c.query).join(','))));
    }

    void writeRules() {
        TwoCompanies t;
        App app(t.service);
        app.signIn("owner@a.test", "secret-a");
        struct Case {
            const char* name;
            QString table;
            QJsonArray rows;
            // Both the HTTP status and the code are checked. Codes starting with PGRST are those
            // of PostgREST, the five-character ones are PostgreSQL's SQLSTATE values, such as
            // 23505 for the duplicate key.
            int status;
            QString code;
        };
        // Each row is meant to break a single rule, so the expected code shows which check refused
        // it. A new case that breaks two rules at once would depend on the order of the checks.
        const QList<Case> cases{
            {"unknown column", "sites", {obj({{"id", "s-x"}, {"nmae", "typo"}})}, 400, "PGRST204"},
            {"duplicate key", "sites", {obj({{"id", "site-a"}, {"name", "again"}})}, 409, "23505"},
            {"missing parent",
             "entries",
             {obj({{"id", "e-x"}, {"site_id", "nope"}})},
             409,
             "23503"},
            {"other company's id",
             "sites",
             {obj({{"id", "s-y"}, {"company_id", t.b}})},
             403,
             "42501"},
            {"unknown table", "nothing", {obj({{"id", "x"}})}, 404, "PGRST205"},
        };
        WriteOptions byName;
        // An upsert needs a unique column to detect the conflict on, and `name` is not one. The
        // call is refused although a site called "Alpha St" exists, rather than falling back to a
        // plain insert.
        byName.upsert = true;
        byName.onConflict = QStringLiteral("name");
        const auto noKey = errorOf([&] {
            await(app.rest->insert("sites", {obj({{"name", "Alpha St"}})}, byName));
        });
        QVERIFY(noKey);
        QCOMPARE(noKey->code(), QStringLiteral("42P10"));
        for (const Case& c : cases) {
            const auto error = errorOf([&] { await(app.rest->insert(c.table, c.rows)); });
            QVERIFY2(error, c.name);
            QVERIFY2(error->status() == c.status && error->code() == c.code,
                     qPrintable(QStringLiteral("%1: %2 %3")
                                    .arg(c.name)
                                    .arg(error->status())
                                    .arg(error->code())));
        }
        // Counts the rows in the service itself, across both companies: just `site-a` and
        // `site-b`. The check has to stay above the successful inserts that follow.
        QCOMPARE(t.service.rows("sites").size(), 2); // nothing half-written

        // insert: the company is filled in, ids and times are set, the select shapes the answer
        WriteOptions returning;
        // `year` is sent with the row but left out here, so its absence from the answer shows that
        // the answer is cut to these columns. `company_id` and `created_at` are the reverse: not
        // sent, but asked for.
        returning.returning = QStringLiteral("id,name,company_id,created_at");
        const QJsonArray inserted = await(app.rest->insert(
            "sites", {obj({{"name", "New St"}, {"year", 2027}, {"month", 4}})}, returning));
        QCOMPARE(inserted.size(), 1);
        const QJsonObject site = inserted.first().toObject();
        QCOMPARE(site.value("company_id").toString(), t.a);
        QVERIFY(!site.value("id").toString().isEmpty());
        QVERIFY(!site.value("created_at").toString().isEmpty());
        QVERIFY(!site.contains("year"));

        // upsert merges into the existing row; several rows with different keys are accepted
        WriteOptions upsert;
        upsert.upsert = true;
        // The two rows carry different keys on purpose. The missing `year` of the first must not
        // be written as null just because the second has one: `site-a` keeps 2027 while `s-2` gets
        // 2026.
        await(app.rest->insert("sites",
                               {obj({{"id", "site-a"}, {"name", "Renamed"}}),
                                obj({{"id", "s-2"}, {"name", "Two"}, {"year", 2026}})},
                               upsert));
        QCOMPARE(t.service.row("sites", "site-a")->value("name"), QJsonValue("Renamed"));
        QCOMPARE(t.service.row("sites", "site-a")->value("year"), QJsonValue(2027));
        QCOMPARE(t.service.row("sites", "s-2")->value("year"), QJsonValue(2026));

        // update and delete answer the rows they touched
        const QJsonArray updated = await(app.rest->update("sites", obj({{"name", "Changed"}}),
                                                          RestQuery().eq("id", "s-2"), "id,name"));
        QCOMPARE(updated.size(), 1);
        QCOMPARE(updated.first().toObject().value("name"), QJsonValue("Changed"));

        // exactly one row, or 406
        const auto none =
            errorOf([&] { await(app.rest->single("sites", RestQuery().eq("id", "missing"))); });
        QVERIFY(none);
        QCOMPARE(none->status(), 406);
        QCOMPARE(none->code(), QStringLiteral("PGRST116"));
    }

    void companiesAreIsolated() {
        TwoCompanies t;
        // This shift belongs to company B but hangs on an entry of company A. If embedding
        // followed `entry_id` alone, A's owner would see two shifts below instead of one.
        t.service.putRow("entry_shifts", {{"id", "shift-b"},
                                          {"company_id", t.b},
                                          {"entry_id", "entry-a"},
                                          {"worker_name", "Spy"}});
        App a(t.service), b(t.service), anonymous(t.service);
        a.signIn("owner@a.test", "secret-a");
        b.signIn("owner@b.test", "secret-b");

        QCOMPARE(a.ids("sites"), QStringList{"site-a"});
        QCOMPARE(b.ids("sites"), QStringList{"site-b"});
        // A caller who is not signed in gets an empty list, not an error: row visibility filters
        // the answer instead of refusing the request.
        QCOMPARE(anonymous.ids("sites"), QStringList());
        QCOMPARE(b.ids("companies"), QStringList{t.b});
        QCOMPARE(a.ids("profiles").size(), 3); // owner, worker, operator of company A

        // embedded rows of another company stay hidden
        const QJsonArray shifts = await(a.rest->select(
            "entries", RestQuery().select("id,entry_shifts(id)").eq("id", "entry-a")));
        QCOMPARE(shifts.first().toObject().value("entry_shifts").toArray().size(), 1);

        // B cannot change or delete A's rows, nor take them over by an upsert
        QCOMPARE(await(b.rest->update("sites", obj({{"name", "Hacked"}}),
                                      RestQuery().eq("id", "site-a"), "id"))
                     .size(),
                 0);
        // Removing an invisible row raises no error either, so the next line reads the site from
        // the service itself to prove that it is still there.
        await(b.rest->remove("sites", RestQuery().eq("id", "site-a")));
        QCOMPARE(t.service.row("sites", "site-a")->value("name"), QJsonValue("Alpha St"));
        WriteOptions upsert;
        upsert.upsert = true;
        // Unlike the filtered update, an upsert names the row by its key and meets the existing
        // one. It cannot be skipped silently and is refused with 403.
        const auto takeOver = errorOf([&] {
            await(b.rest->insert("sites", {obj({{"id", "site-a"}, {"name", "Mine"}})}, upsert));
        });
        QVERIFY(takeOver);
        QCOMPARE(takeOver->status(), 403);
        // moving one's own row to another company is refused
        const auto move = errorOf([&] {
            await(b.rest->update("sites", obj({{"company_id", t.a}}),
                                 RestQuery().eq("id", "site-b")));
        });
        QVERIFY(move);
        QCOMPARE(move->code(), QStringLiteral("42501"));

        // storage: B can neither read, sign nor remove A's file
        await(a.storage.upload("entry-photos", "entry-a/p.jpg", "JPEGDATA"));
        // Storage answers an outsider in three ways: a download fails, a request for signed links
        // leaves the path out, and a removal succeeds without removing. The last two raise no
        // error, so their results have to be checked.
        QVERIFY(errorOf([&] { await(b.storage.download("entry-photos", "entry-a/p.jpg")); }));
        QVERIFY(await(b.storage.signedUrls("entry-photos", {"entry-a/p.jpg"})).isEmpty());
        await(b.storage.remove("entry-photos", {"entry-a/p.jpg"}));
        QCOMPARE(t.service.objectPaths("entry-photos"), QStringList{"entry-a/p.jpg"});
        const auto overwrite =
            errorOf([&] { await(b.storage.upload("entry-photos", "entry-a/p.jpg", "EVIL")); });
        QVERIFY(overwrite);
        // The stored bytes are compared as well, because an upload could report an error and still
        // have replaced the content.
        QCOMPARE(t.service.objectBytes("entry-photos", "entry-a/p.jpg"), QByteArray("JPEGDATA"));
    }

    void accountRowsChangeOnlyWithTheRight() {
        TwoCompanies t;
        App owner(t.service), worker(t.service);
        owner.signIn("owner@a.test", "secret-a");
        worker.signIn("worker@a.test", "secret-a");
        struct Case {
            const char* name;
            App* app;
            QString target;
            QJsonObject changes;
            bool allowed;
        };
        // The cases share one service, so their changes add up. The last one leaves the worker
        // blocked, which is checked after the loop; cases in which the worker acts are placed
        // before it.
        const QList<Case> cases{
            {"own name", &worker, t.workerA, obj({{"full_name", "W. Worker"}}), true},
            {"own role", &worker, t.workerA, obj({{"role", "admin"}}), false},
            {"own operator flag", &worker, t.workerA, obj({{"is_platform", true}}), false},
            {"move to another company", &worker, t.workerA, obj({{"company_id", t.b}}), false},
            {"worker blocks the owner", &worker, t.ownerA, obj({{"status", "blocked"}}), false},
            {"owner blocks a worker", &owner, t.workerA, obj({{"status", "blocked"}}), true},
        };
        for (const Case& c : cases) {
            const auto error = errorOf([&] {
                await(c.app->rest->update("profiles", c.changes, RestQuery().eq("id", c.target)));
            });
            // An error has to be present exactly when the case is not allowed, so the comparison
            // catches both a forbidden change that went through and a permitted one that was
            // refused.
            QVERIFY2(bool(error) != c.allowed, c.name);
            if (error)
                QVERIFY2(error->code() == QLatin1String("42501"), c.name);
        }
        QCOMPARE(t.service.row("profiles", t.workerA)->value("role"), QJsonValue("worker"));
        QCOMPARE(t.service.row("profiles", t.workerA)->value("status"), QJsonValue("blocked"));
        const auto newProfile = errorOf([&] {
            await(worker.rest->insert("profiles", {obj({{"id", "x"}, {"role", "admin"}})}));
        });
        QVERIFY(newProfile);
        // The owner's delete raises no error, yet the company stays. As with invisible rows,
        // success here does not mean that a row was removed, hence the look into the service.
        await(owner.rest->remove("companies", RestQuery().eq("id", t.a)));
        QVERIFY(t.service.row("companies", t.a));
    }

    void deletesCascadeAndTriggersMaintainColumns() {
        TwoCompanies t;
        App app(t.service);
        app.signIn("owner@a.test", "secret-a");
        t.service.putRow("entry_photos", {{"id", "photo-a"},
                                          {"company_id", t.a},
                                          {"entry_id", "entry-a"},
                                          {"storage_path", "x.jpg"}});
        // Sheet, photo and line form a chain of two steps: the line names only the photo, not the
        // sheet. Deleting the sheet therefore shows whether a cascade continues through the
        // children it removes.
        t.service.putRow("measure_sheets", {{"id", "sheet"}, {"company_id", t.a}});
        t.service.putRow("measure_photos",
                         {{"id", "mp"}, {"company_id", t.a}, {"sheet_id", "sheet"}});
        t.service.putRow("measure_lines", {{"id", "ml"}, {"company_id", t.a}, {"photo_id", "mp"}});
        t.service.putRow("customers", {{"id", "cust"}, {"company_id", t.a}});
        t.service.putRow("offers", {{"id", "offer"}, {"company_id", t.a}, {"customer_id", "cust"}});

        await(app.rest->remove("entries", RestQuery().eq("id", "entry-a")));
        QCOMPARE(t.service.rows("entry_shifts").size(), 0);
        QCOMPARE(t.service.rows("entry_photos").size(), 0);
        await(app.rest->remove("measure_sheets", RestQuery().eq("id", "sheet")));
        QCOMPARE(t.service.rows("measure_photos").size(), 0);
        QCOMPARE(t.service.rows("measure_lines").size(), 0);
        await(app.rest->remove("customers", RestQuery().eq("id", "cust")));
        // Offers are not removed along with their customer. The offer stays and only its reference
        // is set to null, in contrast to the cascades above.
        QVERIFY(t.service.row("offers", "offer")->value("customer_id").isNull());

        struct Case {
            const char* name;
            QJsonObject customer;
            QString displayName;
        };
        // The kind decides which fields count. An organisation uses its trimmed company name, so "
        // Acme " becomes "Acme" and the first name is ignored. A person joins the trimmed first
        // and last names to "Al Bo" and ignores the company name. An organisation without a
        // company name falls back to the personal name, here "Bo".
        const QList<Case> cases{
            {"organisation",
             obj({{"kind", "organisation"}, {"company_name", " Acme "}, {"first_name", "Al"}}),
             "Acme"},
            {"person",
             obj({{"kind", "person"},
                  {"company_name", "Acme"},
                  {"first_name", " Al "},
                  {"last_name", "Bo"}}),
             "Al Bo"},
            {"organisation without name", obj({{"kind", "organisation"}, {"last_name", "Bo"}}),
             "Bo"},
        };
        for (const Case& c : cases) {
            // The derived name is not part of the object sent, so it has to be asked for in the
            // answer.
            WriteOptions returning;
            returning.returning = QStringLiteral("display_name");
            const QJsonArray rows = await(app.rest->insert("customers", {c.customer}, returning));
            QVERIFY2(rows.first().toObject().value("display_name").toString() == c.displayName,
                     c.name);
        }
        WriteOptions returning;
        // Year and month are not sent; they are taken from `invoice_date`, so 2027-11-05 gives
        // 2027 and 11, as numbers counted from January = 1.
        returning.returning = QStringLiteral("year,month");
        QJsonObject invoice =
            await(app.rest->insert("invoices", {obj({{"invoice_date", "2027-11-05"}})}, returning))
                .first()
                .toObject();
        QCOMPARE(invoice.value("year"), QJsonValue(2027));
        QCOMPARE(invoice.value("month"), QJsonValue(11));
    }

    // A sign-up that waits for its confirmation is kept in the secret store with the verifier
    // of its code challenge: after a restart the confirmation link's code still completes it.
    void aWaitingSignUpSurvivesARestart() {
        FakeService service;
        service.listen();
        service.setConfirmationRequired(true);
        auto store = std::make_shared<MemorySessionStore>();
        auto rest = std::make_shared<ServiceClient>(
            ServiceSettings{service.url(), service.publishableKey()},
            std::make_shared<NetworkHttpClient>(), std::chrono::seconds(5));
        auto clock = std::make_shared<SystemClock>();
        {
            // Leaving this block destroys the first client together with what it held in memory.
            // The second client gets the same store, which stands for what remains on the device
            // after a restart.
            AuthClient before(rest, store, clock);
            const SignUpOutcome outcome = await(before.signUp("restart@x.test", "long-enough", {}));
            QCOMPARE(outcome.kind, SignUpOutcome::Kind::ConfirmationSent);
            // The caller chooses which details to keep. The password given to `signUp` is not
            // among them, and a later check makes sure that it does not turn up in what is read
            // back.
            await(before.keepPendingSignUp({{"email", "restart@x.test"}, {"fullName", "Rita"}}));
        }
        AuthClient after(rest, store, clock);
        const std::optional<QJsonObject> details = await(after.pendingSignUp());
        QVERIFY(details);
        QCOMPARE(details->value("fullName").toString(), QStringLiteral("Rita"));
        QCOMPARE(await(after.pendingSignUp()), details); // reading it leaves it there
        QVERIFY(!QJsonDocument(*details).toJson().contains("long-enough"));
        // This client never ran `signUp`, so the exchange can succeed only with a verifier that
        // came out of the store.
        await(after.exchangeCode(service.lastAuthCode("restart@x.test")));
        QVERIFY(after.session());
        // Dropping the kept details is a call of its own; the test makes it before it expects
        // `pendingSignUp()` to be empty.
        await(after.forgetPendingSignUp());
        QVERIFY(!await(after.pendingSignUp()));
        // The session itself is a secret of its own beside it.
        QVERIFY(await(store->load()));
    }

    void signUpOutcomes() {
        FakeService service;
        service.listen();
        App app(service);
        // auto-confirmed: a session, a profile and the user's own company
        SignUpOutcome outcome = await(app.auth.signUp(
            "new@x.test", "long-enough", {{"full_name", "Nina New"}, {"role", "admin"}}));
        QCOMPARE(outcome.kind, SignUpOutcome::Kind::SignedIn);
        // `single` needs no filter here or for the company below, because the new user sees just
        // their own profile and their own company.
        const QJsonObject profile = await(app.rest->single("profiles", RestQuery()));
        QCOMPARE(profile.value("full_name"), QJsonValue("Nina New"));
        QCOMPARE(profile.value("role"), QJsonValue("foreman")); // nobody signs up as admin
        const QJsonObject company = await(app.rest->single("companies", RestQuery()));
        QCOMPARE(company.value("owner_id").toString(), outcome.session->userId());

        service.setConfirmationRequired(true);
        App second(service);
        outcome = await(second.auth.signUp("later@x.test", "long-enough", {}));
        QCOMPARE(outcome.kind, SignUpOutcome::Kind::ConfirmationSent);
        QVERIFY(!second.auth.session());
        // Seven characters including a letter cannot match a mailed code by accident, since those
        // have six. The failed attempt must not use up the real code either, because the next step
        // signs in with it.
        const auto wrongCode =
            errorOf([&] { await(second.auth.verifyCode("later@x.test", "000000x", "signup")); });
        QVERIFY(wrongCode);
        QCOMPARE(wrongCode->code(), QStringLiteral("otp_expired"));
        await(second.auth.verifyCode("later@x.test", service.lastCode("later@x.test"), "signup"));
        QVERIFY(second.auth.session());

        // the confirmation link's code is exchanged with the verifier the client kept
        App linked(service);
        outcome = await(linked.auth.signUp("link@x.test", "long-enough", {}));
        QCOMPARE(outcome.kind, SignUpOutcome::Kind::ConfirmationSent);
        QVERIFY(!service.lastAuthCode("link@x.test").isEmpty());
        App stranger(service); // another device lacks the verifier
        // The other App has a store of its own and so no verifier. Its failed exchange must leave
        // the code valid, as the rightful client redeems the same code next.
        QVERIFY(errorOf(
            [&] { await(stranger.auth.exchangeCode(service.lastAuthCode("link@x.test"))); }));
        await(linked.auth.exchangeCode(service.lastAuthCode("link@x.test")));
        QCOMPARE(linked.auth.session()->user.value("email"), QJsonValue("link@x.test"));

        // an address that is registered and confirmed: a made-up user without identities
        App third(service);
        // An address already in use is reported through the outcome, not as an exception, so
        // callers have to look at `kind` even when the call succeeds.
        outcome = await(third.auth.signUp("new@x.test", "long-enough", {}));
        QCOMPARE(outcome.kind, SignUpOutcome::Kind::AlreadyRegistered);

        const auto weak = errorOf([&] { await(third.auth.signUp("w@x.test", "123", {})); });
        QVERIFY(weak);
        QCOMPARE(weak->code(), QStringLiteral("weak_password"));
    }

    void signInRefreshAndSignOut() {
        TwoCompanies t;
        App app(t.service);
        const auto wrong = errorOf([&] { app.signIn("owner@a.test", "wrong"); });
        QVERIFY(wrong);
        QCOMPARE(wrong->code(), QStringLiteral("invalid_credentials"));

        // a mailed code from the send-code function signs in
        await(app.rest->invoke("send-code", {{"email", "worker@a.test"}, {"language", "de"}}));
        const QString code = t.service.lastCode("worker@a.test");
        QCOMPARE(code.size(), 6);
        await(app.auth.verifyCode("worker@a.test", code));
        QCOMPARE(app.auth.session()->userId(), t.workerA);
        // an unknown address gets the same answer and no code
        await(app.rest->invoke("send-code", {{"email", "nobody@a.test"}}));
        QVERIFY(t.service.lastCode("nobody@a.test").isEmpty());

        // expired tokens: the client refreshes once and repeats the request
        const QString firstRefresh = app.auth.session()->refreshToken;
        t.service.expireTokens();
        QCOMPARE(app.ids("sites"), QStringList{"site-a"});
        QVERIFY(app.auth.session()->refreshToken != firstRefresh);
        // the used refresh token is spent
        NetworkHttpClient http;
        // Built by the app's client but sent through the bare HTTP client, so the plain status
        // comes back and the app's own session handling does not step in.
        HttpRequest reuse = app.rest->request("POST", "/auth/v1/token", "grant_type=refresh_token");
        reuse.body = QJsonDocument(obj({{"refresh_token", firstRefresh}})).toJson();
        QCOMPARE(await(http.send(reuse)).status, 400);

        // signing out ends the session on the service
        const QString refresh = app.auth.session()->refreshToken;
        await(app.auth.signOut());
        reuse.body = QJsonDocument(obj({{"refresh_token", refresh}})).toJson();
        const HttpResponse after = await(http.send(reuse));
        QCOMPARE(after.status, 400);
        QVERIFY(after.body.contains("refresh_token_not_found"));
    }

    // After a wake-up every open list fetches at once with the expired token; the refresh
    // tokens rotate, so only one refresh may go out and every list must get its rows.
    void concurrentRefusalsShareOneRefresh() {
        TwoCompanies t;
        App app(t.service);
        app.signIn("owner@a.test", "secret-a");
        t.service.expireTokens();
        // Emptied after the sign-in, so that the count at the end covers only the requests made
        // from here on.
        t.service.clearRequests();
        // Holding the refresh back for 300 ms keeps it open while the other refusals come in. With
        // an immediate answer the requests might never overlap, and the test would prove nothing.
        t.service.delayNext("POST", "/auth/v1/token", 300);
        std::vector<QCoro::Task<QJsonArray>> fetches;
        // A QCoro task starts running when it is created, so all six requests are under way before
        // the first one is awaited. Awaiting inside this loop would run them one after another.
        for (int i = 0; i < 6; ++i)
            fetches.push_back(app.rest->select("sites", RestQuery().select("id")));
        // Tasks can only be moved, hence the reference and the `std::move`. Each list must contain
        // its one row, which shows that waiting callers repeat their request instead of failing.
        for (auto& fetch : fetches)
            QCOMPARE(await(std::move(fetch)).size(), 1);
        QVERIFY(app.auth.session());
        // Memory and store are both checked: a refusal handled too late could leave a live session
        // in one and clear the other.
        QVERIFY(await(app.store->load()));
        int refreshes = 0;
        for (const auto& request : t.service.requests())
            refreshes += request.path == QLatin1String("/auth/v1/token") ? 1 : 0;
        QCOMPARE(refreshes, 1);
    }

    // A refresh refused for a token the session no longer holds leaves the newer session.
    void aStaleRefusalKeepsTheNewerSession() {
        TwoCompanies t;
        App app(t.service);
        app.signIn("owner@a.test", "secret-a");
        // Makes the refresh fail as if its token had been used before, but only after 300 ms,
        // which leaves time to replace the session while the request is pending.
        fake::Fault refused;
        refused.method = "POST";
        refused.pathPrefix = "/auth/v1/token";
        refused.status = 400;
        refused.body = obj({{"code", "refresh_token_already_used"},
                            {"message", "Invalid Refresh Token: Already Used"}});
        refused.delayMs = 300;
        t.service.addFault(refused);
        // The code is mailed before the refresh starts, so that only the verification has to fit
        // into the 300 ms window.
        await(app.rest->invoke("send-code", {{"email", "worker@a.test"}, {"language", "de"}}));
        // Started but not awaited: it carries the owner's refresh token, while the next line signs
        // in the worker. When the refusal arrives, the session it concerns is no longer the
        // current one.
        auto refreshing = app.auth.refresh();
        await(app.auth.verifyCode("worker@a.test", t.service.lastCode("worker@a.test")));
        // The refresh reports failure, yet the session must be the worker's, in memory and in the
        // store. Clearing it on any refused refresh would sign out a user whose token is good.
        QVERIFY(!await(std::move(refreshing)));
        QVERIFY(app.auth.session());
        QCOMPARE(app.auth.session()->userId(), t.workerA);
        QVERIFY(await(app.store->load()));
    }

    // A sign-out while a refresh is under way wins: nothing is stored again afterwards, and
    // the session the late answer carried is ended on the service.
    void signOutWinsOverARefreshInFlight() {
        TwoCompanies t;
        App app(t.service);
        app.signIn("owner@a.test", "secret-a");
        t.service.delayNext("POST", "/auth/v1/token", 300);
        // Left running on purpose, so that the sign-out finishes while the answer is still held
        // back.
        auto refreshing = app.auth.refresh();
        await(app.auth.signOut());
        // Awaiting the refresh before looking at the session matters: only then has the late
        // answer been dealt with, and anything it wrongly stored would show in the checks below.
        QVERIFY(!await(std::move(refreshing)));
        QVERIFY(!app.auth.session());
        QVERIFY(!await(app.store->load()));
        QCOMPARE(app.auth.accessToken(), QString());
    }

    // Storage and server functions refuse an expired token in their own words; the client
    // renews it once and repeats the call there too.
    void storageAndFunctionsRenewARefusedToken() {
        TwoCompanies t;
        App app(t.service);
        app.signIn("owner@a.test", "secret-a");
        // Echoes the user the service recognised, so the answer proves that the repeated call
        // arrived with a valid token and not merely that it was accepted.
        t.service.onFunction("echo", [](const fake::Call& call) {
            return fake::Reply{200, obj({{"user", call.userId}})};
        });
        t.service.expireTokens();
        await(app.storage.upload("entry-photos", "entry-a/p.jpg", "bytes", "image/jpeg"));
        QCOMPARE(t.service.objectPaths("entry-photos"), QStringList{"entry-a/p.jpg"});
        // Expired a second time, because the upload has already renewed the token and the function
        // call would otherwise never be refused.
        t.service.expireTokens();
        const QJsonValue answer = await(app.rest->invoke("echo", {}));
        QCOMPARE(answer.toObject().value("user").toString(), t.ownerA);
        QVERIFY(app.auth.session());
    }

    void logFileKeepsNoSecrets() {
        FakeService service;
        service.listen();
        service.seedDemo();
        QTemporaryDir dir;
        const QString path = dir.filePath("requests.jsonl");
        // The log is set before the App sends anything, so the sign-in is its first line and the
        // select its second; the checks below rely on these positions.
        QVERIFY(service.setLogFile(path));
        App app(service);
        app.signIn("vorarbeiter@ostrelo.example");
        app.ids("sites");
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Without `trimmed()` the line break at the end of the file would produce an extra empty
        // element and the count would be wrong.
        const QList<QByteArray> lines = file.readAll().trimmed().split('\n');
        QCOMPARE(lines.size(), 2);
        QVERIFY(!lines.first().contains(FakeService::demoPassword().toUtf8()));
        QVERIFY(!lines.last().contains(app.auth.accessToken().toUtf8()));
        const QJsonObject select = QJsonDocument::fromJson(lines.last()).object();
        // The log records only that the header was present, as `true`, not its value. Query items
        // are kept as name and value pairs, so `select=id` appears as ["select","id"].
        QCOMPARE(select.value("headers").toObject().value("authorization"), QJsonValue(true));
        QCOMPARE(select.value("query").toArray().first(), QJsonValue(QJsonArray{"select", "id"}));
    }

    void storageAndSignedLinks() {
        TwoCompanies t;
        App app(t.service);
        app.signIn("owner@a.test", "secret-a");
        // The blank in the path is intended: upload, download, signed link and removal must all
        // encode it the same way, or they would address different objects.
        await(app.storage.upload("receipt-photos", "r1/a b.jpg", "BYTES"));
        QCOMPARE(await(app.storage.download("receipt-photos", "r1/a b.jpg")), QByteArray("BYTES"));
        // A path without an object is left out of the result instead of failing the whole request,
        // so callers must be ready for fewer links than they asked for.
        const QHash<QString, QUrl> links =
            await(app.storage.signedUrls("receipt-photos", {"r1/a b.jpg", "r1/missing.jpg"}));
        QCOMPARE(links.keys(), QStringList{"r1/a b.jpg"});
        QNetworkAccessManager plain; // no key, no token
        QNetworkReply* reply = plain.get(QNetworkRequest(links.value("r1/a b.jpg")));
        // Creating the spy after `get()` is in time, because the reply reports its end from the
        // event loop, which runs only inside `wait()`.
        QSignalSpy finished(reply, &QNetworkReply::finished);
        QVERIFY(finished.wait(5000));
        QCOMPARE(reply->readAll(), QByteArray("BYTES"));
        reply->deleteLater();

        const auto missingBucket =
            errorOf([&] { await(app.storage.download("no-bucket", "x.jpg")); });
        QVERIFY(missingBucket);
        QCOMPARE(missingBucket->status(), 404); // the status the body names
        await(app.storage.remove("receipt-photos", {"r1/a b.jpg"}));
        QVERIFY(t.service.objectPaths("receipt-photos").isEmpty());
    }

    void saveEntryWritesTheEntryWithItsShiftsOrNothing() {
        TwoCompanies t;
        App owner(t.service), other(t.service);
        owner.signIn("owner@a.test", "secret-a");
        other.signIn("owner@b.test", "secret-b");
        const QJsonObject entry{{"id", "entry-a"},
                                {"site_id", "site-a"},
                                {"work_date", "2027-03-04"},
                                {"description", "neu"}};
        // Ties the shift to `entry-a`; the stray shift further down overwrites that field to
        // create a mismatch.
        const auto shift = [](const QString& id, const QString& name, int position) {
            return QJsonObject{
                {"id", id}, {"entry_id", "entry-a"}, {"worker_name", name}, {"position", position}};
        };
        // Reads the shifts from the service at each call, so the same helper shows the state
        // before and after a failed save.
        const auto workers = [&] {
            QStringList names;
            for (const QJsonValue& s : t.service.rows("entry_shifts"))
                if (s["entry_id"] == QJsonValue("entry-a"))
                    names << s["worker_name"].toString();
            return names;
        };

        QCOMPARE(await(owner.rest->rpc(
                     "save_entry",
                     {{"entry", entry},
                      {"shifts", QJsonArray{shift("s1", "Bo", 0), shift("s2", "Cem", 1)}}})),
                 QJsonValue());
        QCOMPARE(t.service.row("entries", "entry-a")->value("description"), QJsonValue("neu"));
        // The fixture's shift is gone: the given list replaces the entry's shifts, it is not added
        // to them. A caller therefore has to send the complete list each time.
        QCOMPARE(workers(), (QStringList{"Bo", "Cem"}));

        // a failure inside leaves everything as it was
        t.service.failNext("POST", "/rest/v1/entry_shifts", 500,
                           QJsonObject{{"code", "PGRST000"}, {"message", "down"}});
        // The same changed entry is used in the refused calls that follow. A description still
        // reading "neu" at the end shows that none of them wrote anything.
        QJsonObject changed = entry;
        changed.insert("description", "halb");
        const auto failed = errorOf([&] {
            await(owner.rest->rpc(
                "save_entry", {{"entry", changed}, {"shifts", QJsonArray{shift("s3", "Dan", 0)}}}));
        });
        QVERIFY(failed);
        QCOMPARE(failed->status(), 500);
        QCOMPARE(t.service.row("entries", "entry-a")->value("description"), QJsonValue("neu"));
        QCOMPARE(workers(), (QStringList{"Bo", "Cem"}));

        // another company's entry, a shift of another entry, missing arguments
        const auto foreign = errorOf([&] {
            await(other.rest->rpc("save_entry", {{"entry", changed}, {"shifts", QJsonArray()}}));
        });
        QVERIFY(foreign);
        QCOMPARE(foreign->code(), QStringLiteral("42501"));
        QJsonObject stray = shift("s4", "Eva", 0);
        stray.insert("entry_id", "entry-b");
        QCOMPARE(errorOf([&] {
                     await(owner.rest->rpc("save_entry",
                                           {{"entry", changed}, {"shifts", QJsonArray{stray}}}));
                 })->code(),
                 QStringLiteral("22023"));
        // PostgREST looks a procedure up by its name together with its argument names. Leaving out
        // `shifts` therefore gives the same PGRST202 as a procedure that does not exist.
        QCOMPARE(errorOf([&] {
                     await(owner.rest->rpc("save_entry", {{"entry", changed}}));
                 })->code(),
                 QStringLiteral("PGRST202"));
        QCOMPARE(t.service.row("entries", "entry-a")->value("description"), QJsonValue("neu"));
    }

    void proceduresAndFunctions() {
        TwoCompanies t;
        App owner(t.service), worker(t.service), ops(t.service);
        owner.signIn("owner@a.test", "secret-a");
        worker.signIn("worker@a.test", "secret-a");
        ops.signIn("ops@platform.test", "secret-p");

        // Used twice: the worker may not promote himself, while the owner's identical call goes
        // through. Only the caller differs, so the refusal depends on nothing else.
        const QJsonObject promote{{"target_user", t.workerA}, {"target_role", "foreman"}};
        QVERIFY(errorOf([&] { await(worker.rest->rpc("set_company_member_role", promote)); }));
        await(owner.rest->rpc("set_company_member_role", promote));
        QCOMPARE(t.service.row("profiles", t.workerA)->value("role"), QJsonValue("foreman"));
        const auto foreign = errorOf([&] {
            await(owner.rest->rpc("set_company_member_role",
                                  {{"target_user", t.ownerB}, {"target_role", "worker"}}));
        });
        QVERIFY(foreign);
        QCOMPARE(foreign->status(), 403);

        // an operator viewing a company is scoped to it
        QCOMPARE(await(ops.rest->rpc("admin_viewing_company", {})), QJsonValue(QJsonArray()));
        // Viewing replaces the operator's scope and does not widen it: with company B chosen,
        // `site-b` is visible and `site-a` is not.
        await(ops.rest->rpc("set_admin_company_view", {{"target", t.b}}));
        QCOMPARE(ops.ids("sites"), QStringList{"site-b"});
        QCOMPARE(await(ops.rest->rpc("admin_viewing_company", {}))
                     .toArray()
                     .first()
                     .toObject()
                     .value("company_name"),
                 QJsonValue("Beta Bau"));
        QVERIFY(errorOf([&] {
            await(owner.rest->rpc("set_admin_company_view", {{"target", t.b}}));
        }));
        // A null target ends the viewing, and the operator is back to the rows of their own
        // company A.
        await(ops.rest->rpc("set_admin_company_view", {{"target", QJsonValue()}}));
        QCOMPARE(ops.ids("sites"), QStringList{"site-a"});

        const auto unknown = errorOf([&] { await(owner.rest->rpc("no_such_thing", {})); });
        QCOMPARE(unknown->code(), QStringLiteral("PGRST202"));
        // Registers an answer for a procedure by name, so a test can supply a result without the
        // rows it would be computed from.
        t.service.onRpc("platform_overview", [](const fake::Call&) {
            return fake::Reply{200, QJsonObject{{"companies", 2}}, {}};
        });
        QCOMPARE(await(ops.rest->rpc("platform_overview", {})).toObject().value("companies"),
                 QJsonValue(2));

        // functions: recorded with the caller, scripted failures keep status and body
        await(owner.rest->invoke("notify-entry", {{"entryId", "entry-a"}}));
        const QList<fake::Call> calls = t.service.functionCalls("notify-entry");
        QCOMPARE(calls.size(), 1);
        QCOMPARE(calls.first().userId, t.ownerA);
        QCOMPARE(calls.first().body.toObject().value("entryId"), QJsonValue("entry-a"));
        // From here on this handler answers `send-code` in place of the usual behaviour. The error
        // must keep the raw body, because callers tell the reason from its content.
        t.service.onFunction("send-code", [](const fake::Call&) {
            return fake::Reply{403, QJsonObject{{"error", "delivery_blocked"}}, {}};
        });
        const auto blocked = errorOf([&] { await(owner.rest->invoke("send-code", {})); });
        QCOMPARE(blocked->status(), 403);
        QVERIFY(blocked->body().contains("delivery_blocked"));
        const auto missing = errorOf([&] { await(owner.rest->invoke("nope", {})); });
        QCOMPARE(missing->status(), 404);
    }

    void faultsAreInjected() {
        TwoCompanies t;
        // The short timeout applies to every request of this App, including the sign-in, so
        // injected delays have to stay clearly below 300 ms unless a timeout is wanted.
        App app(t.service, std::chrono::milliseconds(300));
        app.signIn("owner@a.test", "secret-a");
        t.service.failNext("GET", "/rest/v1/sites", 503,
                           QJsonObject{{"code", "PGRST001"}, {"message", "down"}});
        const auto down = errorOf([&] { app.ids("sites"); });
        QVERIFY(down);
        QCOMPARE(down->status(), 503);
        QCOMPARE(app.ids("sites"), QStringList{"site-a"}); // only the next one failed

        // The request is never answered, so the client's own timeout ends it. Status 0 marks a
        // failure without any HTTP answer, which callers can tell apart from a refusal such as the
        // 503 above.
        t.service.hangNext("GET", "/rest/v1/sites");
        const auto timeout = errorOf([&] { app.ids("sites"); });
        QVERIFY(timeout);
        QCOMPARE(timeout->status(), 0);

        t.service.delayNext({}, "/rest/v1/", 50);
        QCOMPARE(app.ids("sites"), QStringList{"site-a"});
        // A lower bound is enough, since the test has made four selects besides the sign-in.
        QVERIFY(t.service.requests().size() >= 4);
        QCOMPARE(t.service.requests().last().path, QStringLiteral("/rest/v1/sites"));
    }

    void realtimeDeliversVisibleChanges() {
        TwoCompanies t;
        App a(t.service), b(t.service);
        a.signIn("owner@a.test", "secret-a");
        b.signIn("owner@b.test", "secret-b");
        RealtimeTiming fast;
        // Waits of 20 ms make a reconnect and a rejoin happen well within the time the QTRY macros
        // keep polling.
        fast.reconnect = {std::chrono::milliseconds(20)};
        fast.rejoin = {std::chrono::milliseconds(20)};
        RealtimeClient realtimeA(t.service.url(), t.service.publishableKey(), fast);
        RealtimeClient realtimeB(t.service.url(), t.service.publishableKey(), fast);
        realtimeA.setAccessTokenProvider([&] { return a.auth.accessToken(); });
        realtimeB.setAccessTokenProvider([&] { return b.auth.accessToken(); });
        QList<RealtimeChange> seenA, seenB;
        auto channelA = realtimeA.channel("watch:sites");
        // Both bindings append to the same list, so its size counts the changes of the two tables
        // together and its last element is the latest of either.
        channelA->onChanges("sites", [&](const RealtimeChange& c) { seenA << c; });
        channelA->onChanges("entry_shifts", [&](const RealtimeChange& c) { seenA << c; });
        // Subscribing comes after the bindings, because the join message carries the list of
        // tables to watch.
        channelA->subscribe();
        auto channelB = realtimeB.channel("watch:sites");
        channelB->onChanges("sites", [&](const RealtimeChange& c) { seenB << c; });
        channelB->subscribe();
        // Writing before both channels have joined could lose the change, as it would happen
        // before anyone was listening.
        QTRY_VERIFY(channelA->state() == RealtimeChannel::State::Joined &&
                    channelB->state() == RealtimeChannel::State::Joined);

        await(a.rest->insert("sites", {obj({{"id", "rt-1"}, {"name", "Live"}})}));
        QTRY_COMPARE(seenA.size(), 1);
        QCOMPARE(seenA.first().type, QStringLiteral("INSERT"));
        QCOMPARE(seenA.first().record.value("name"), QJsonValue("Live"));
        // The row exists already, so this is a change to `site-b`. Its company is not repeated
        // here, yet B is told about it, so the stored `company_id` still decides who sees it.
        t.service.putRow("sites", {{"id", "site-b"}, {"name", "B changed"}});
        QTRY_COMPARE(seenB.size(), 1);
        // a cascade reports the removed children too
        await(a.rest->remove("entries", RestQuery().eq("id", "entry-a")));
        QTRY_COMPARE(seenA.size(), 2);
        QCOMPARE(seenA.last().table, QStringLiteral("entry_shifts"));
        QCOMPARE(seenA.last().type, QStringLiteral("DELETE"));
        QCOMPARE(seenA.last().oldRecord.value("id"), QJsonValue("shift-a"));
        QCOMPARE(seenB.size(), 1); // B saw nothing of company A

        // a failed channel and a dropped socket are both rejoined
        QSignalSpy joined(&t.service, &FakeService::channelJoined);
        t.service.pushChannelError();
        QTRY_COMPARE(joined.size(), 2);
        t.service.dropRealtime();
        QTRY_COMPARE(joined.size(), 4);
        QTRY_COMPARE(t.service.realtimeConnections(), 2);
        // Joining again is not sufficient by itself: the third change arrives only if the table
        // bindings were restored along with the channel.
        await(a.rest->update("sites", obj({{"name", "Again"}}), RestQuery().eq("id", "rt-1")));
        QTRY_COMPARE(seenA.size(), 3);
    }

    void realtimeRefusesExpiredTokensAndSpeaksArrays() {
        TwoCompanies t;
        App a(t.service);
        a.signIn("owner@a.test", "secret-a");
        // A plain copy that no refresh will update. The same string is valid for the first join
        // and expired for the second, which is exactly what the test needs.
        const QString token = a.auth.accessToken();
        QWebSocket socket;
        QUrl url = RealtimeClient::socketUrl(t.service.url(), t.service.publishableKey());
        QUrlQuery query(url);
        // The old value is removed first, since adding an item does not replace one of the same
        // name. Version 2.0.0 of the Phoenix protocol sends messages as arrays instead of objects.
        query.removeQueryItem("vsn");
        query.addQueryItem("vsn", "2.0.0");
        url.setQuery(query);
        QStringList frames;
        // Connected before the socket opens, so no frame can be missed and the counts below hold
        // from the start.
        connect(&socket, &QWebSocket::textMessageReceived, this,
                [&](const QString& text) { frames << text; });
        socket.open(url);
        QTRY_VERIFY(socket.state() == QAbstractSocket::ConnectedState);
        // The array holds the join reference, the message reference, the topic, the event and the
        // payload, in that order. The same `ref` fills the first two places, and the reply is
        // matched by the second.
        auto join = [&](const QString& ref) {
            socket.sendTextMessage(QString::fromUtf8(
                QJsonDocument(
                    QJsonArray{ref, ref, "realtime:x", "phx_join",
                               obj({{"config", obj({{"postgres_changes",
                                                     QJsonArray{obj({{"event", "INSERT"},
                                                                     {"schema", "public"},
                                                                     {"table", "sites"}})}}})},
                                    {"access_token", token}})})
                    .toJson(QJsonDocument::Compact)));
        };
        join("1");
        QTRY_COMPARE(frames.size(), 2); // reply and "Subscribed"
        const QJsonArray reply = QJsonDocument::fromJson(frames.first().toUtf8()).array();
        QCOMPARE(reply.at(1), QJsonValue("1"));
        QCOMPARE(reply.at(3), QJsonValue("phx_reply"));
        t.service.putRow("sites", {{"id", "site-a"}, {"name", "only an update"}});
        // The insert follows the update on purpose. Had the update been delivered, it would have
        // been the third frame, and the check for "fresh" would fail.
        t.service.putRow("sites", {{"id", "fresh"}, {"company_id", t.a}});
        QTRY_COMPARE(frames.size(), 3); // the INSERT binding ignores the update
        QVERIFY(frames.last().contains("\"fresh\""));

        t.service.expireTokens();
        join("2");
        QTRY_COMPARE(frames.size(), 4);
        QVERIFY(frames.last().contains("\"error\""));
        QVERIFY(frames.last().contains("expired"));
        t.service.putRow("sites", {{"id", "late"}, {"company_id", t.a}});
        // a heartbeat's answer comes after anything the write would have sent
        socket.sendTextMessage(R"([null,"9","phoenix","heartbeat",{}])");
        // Five frames are the earlier four plus the heartbeat's reply. A delivered "late" row
        // would take the fifth place instead and would not contain `phx_reply`.
        QTRY_COMPARE(frames.size(), 5);
        QVERIFY(
            frames.last().contains("phx_reply")); // nothing reached the channel whose token ran out
    }

    void schemaListsEveryTable() {
        const QJsonObject tables = FakeService::schemaJson().value("tables").toObject();
        // Only the presence of these names is checked, so the schema may contain further tables.
        // The call is static and needs no running service.
        for (const char* name : {"sites",          "entries",           "entry_shifts",
                                 "entry_photos",   "custom_columns",    "employees",
                                 "profiles",       "companies",         "customers",
                                 "offers",         "offer_positions",   "offer_photos",
                                 "invoices",       "invoice_positions", "materials",
                                 "measure_sheets", "measure_items",     "measure_photos",
                                 "measure_lines",  "receipts",          "receipt_photos",
                                 "appointments",   "report_schedules"})
            QVERIFY2(tables.contains(name), name);
        // The derived column has to be listed like a stored one, because clients may select it, as
        // the embedding and customer tests do.
        QVERIFY(tables.value("customers").toArray().contains(QJsonValue("display_name")));
    }
};

// Supplies `main` with an application object, whose event loop the sockets and timers in these
// tests need. The class is declared in a .cpp file, so its moc output has to be included below it.
QTEST_MAIN(TestFakeService)
#include "tst_fake_service.moc"
