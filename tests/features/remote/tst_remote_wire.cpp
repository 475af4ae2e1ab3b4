// What the remote repositories send and how they read the answers, request by request,
// against a scripted HTTP server.
#include "core/data/service/service_error.h"
#include "core/data/service/supabase_client.h"
#include "core/data/service/write_aware_client.h"
#include "core/utils/clock.h"
#include "features/auth/data/supabase_auth_repository.h"
#include "features/columns/data/supabase_custom_columns_repository.h"
#include "features/company/data/supabase_company_repository.h"
#include "features/customers/data/supabase_customers_repository.h"
#include "features/employees/data/supabase_employees_repository.h"
#include "features/entries/data/entry_rows.h"
#include "features/entries/data/supabase_entries_repository.h"
#include "features/sites/data/supabase_sites_repository.h"
#include "support/fake_http_server.h"
#include "support/test_support.h"

#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QTest>

using namespace ostrelo;
using Reply = test::FakeHttpServer::Reply;
using Recorded = test::FakeHttpServer::Recorded;
using test::await;
using test::drainEvents;

namespace {

// QJsonDocument holds an array or an object at its top level, so those two shapes are told apart
// here. Any other value goes through toObject() and comes out as "{}", not as the bare scalar.
QByteArray json(const QJsonValue& value) {
    return value.isArray() ? QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact)
                           : QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
}

// A body that doesn't parse gives an empty object instead of an error. Looking up a key in it then
// yields an undefined value, which toString() and toArray() turn into empty ones, so a missing
// field shows up as a failed comparison with the expected text.
QJsonValue bodyOf(const Recorded& r) {
    const QJsonDocument doc = QJsonDocument::fromJson(r.body);
    return doc.isArray() ? QJsonValue(doc.array()) : QJsonValue(doc.object());
}

// A sign-in answer with the fields the client needs for a session. expires_at is counted from the
// machine's real time, not from the pinned clock of a Wire. The identities array holds one empty
// object because an empty array stands for an address that is already registered, see
// signUpOutcomes_data. The full name in the metadata is what theSignedInAccount expects when there
// is no profile row.
QByteArray sessionJson(const QString& userId) {
    return json(
        QJsonObject{{"access_token", "access-1"},
                    {"refresh_token", "refresh-1"},
                    {"expires_in", 3600},
                    {"expires_at", QDateTime::currentSecsSinceEpoch() + 3600},
                    {"user", QJsonObject{{"id", userId},
                                         {"email", "ann@example.com"},
                                         {"user_metadata", QJsonObject{{"full_name", "Ann Berg"}}},
                                         {"identities", QJsonArray{QJsonObject{}}}}}});
}

// Counts the parameters in the raw query, a repeated key once per occurrence. Tests use it to
// prove that a request carries no filter beyond the ones they compare by name.
int paramCount(const Recorded& r) {
    return QUrlQuery(QString::fromLatin1(r.rawQuery)).queryItems().size();
}

// The other fields keep their defaults, which aCustomerIsUpsertedTrimmedAndNotReadBack relies on
// to see what an empty customer sends.
Customer customerWithId(const QString& id) {
    Customer customer;
    customer.id = id;
    return customer;
}

// A client of the scripted server; `routes` answers by "METHOD /path" (the first route whose
// key starts the request wins), everything else is an empty 200.
struct Wire {
    // The order of the members matters: client's initialiser reads server.url() and shares clock,
    // so both must be declared, and thereby constructed, before it.
    test::FakeHttpServer server;
    std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>(test::pinnedNow());
    std::shared_ptr<SupabaseClient> client = std::make_shared<SupabaseClient>(
        ServiceSettings{server.url(), QStringLiteral("sb_publishable_k")},
        std::make_shared<WriteAwareClient>(std::make_shared<NetworkHttpClient>()),
        std::make_shared<MemorySessionStore>(), clock);
    // Searched from the front, so of two overlapping prefixes the earlier one answers. on()
    // appends; a test that wants to replace an answer already scripted has to prepend to this list
    // itself.
    QList<QPair<QString, std::function<Reply(const Recorded&)>>> routes;

    Wire() {
        // The handler captures this, so a Wire has to stay where it was built; the tests keep it
        // as a local variable. It reads routes at the time of each request, which is why routes
        // can still be added after the repository exists.
        server.handler = [this](const Recorded& r) -> Reply {
            // The path comes without its query, so a route can't depend on parameters by its key.
            // An answer that must vary with them takes the function form of on() and looks at the
            // request.
            const QString key = QString::fromLatin1(r.method) + QLatin1Char(' ') + r.path;
            for (const auto& [prefix, answer] : routes)
                if (key.startsWith(prefix))
                    return answer(r);
            return Reply{};
        };
    }
    // The same reply is given however often the route is hit. Use the overload below for answers
    // that change from one request to the next or are built from the request.
    void on(const QString& prefix, Reply reply) {
        routes.append({prefix, [reply](const Recorded&) { return reply; }});
    }
    void on(const QString& prefix, std::function<Reply(const Recorded&)> answer) {
        routes.append({prefix, std::move(answer)});
    }
    // Runs a real password sign-in against the scripted token endpoint, so that the client holds a
    // session for userId. The route is put in front and stays there, and a token route added later
    // with on() would not be reached.
    void signIn(const QString& userId = QStringLiteral("u-1")) {
        routes.prepend({QStringLiteral("POST /auth/v1/token"), [userId](const Recorded&) {
                            return Reply{200, sessionJson(userId)};
                        }});
        await(client->auth().signInWithPassword("ann@example.com", "pw"));
        // Drops the sign-in's own traffic, so that calls() and requests()[0] in a test start with
        // what the repository sends.
        server.requests.clear();
    }
    // Every request but the realtime socket's.
    QList<Recorded> requests() const {
        QList<Recorded> out;
        for (const Recorded& r : server.requests)
            if (!r.path.startsWith(QLatin1String("/realtime/")))
                out << r;
        return out;
    }
    // "METHOD /path" of every request so far.
    QStringList calls() const {
        // Queries are left out, so a comparison with calls() checks the order and the targets of
        // the requests; the parameters need checks of their own.
        QStringList out;
        for (const Recorded& r : requests())
            out << QString::fromLatin1(r.method) + QLatin1Char(' ') + r.path;
        return out;
    }
    // Compares the whole path, unlike the routes, which match by prefix: "/rest/v1/entries"
    // doesn't count a request to a longer path.
    QList<Recorded> requestsTo(const QString& path) const {
        QList<Recorded> out;
        for (const Recorded& r : server.requests)
            if (r.path == path)
                out << r;
        return out;
    }
};

// The first value of a stream, or its first error rethrown.
template <typename T> T firstValue(Stream<T> stream) {
    // T may itself be an optional, as with authStateChanges(), where an empty one means signed
    // out. The outer optional keeps "nothing has arrived yet" apart from such an empty value.
    std::optional<T> value;
    ErrorInfo error;
    // The callbacks write to value and error by reference. The subscription is declared after them
    // and so destroyed before them, and it has to be held in a variable to outlive this statement.
    auto sub =
        stream.listen([&](const T& v) { value = v; }, [&](const ErrorInfo& e) { error = e; });
    // Network answers are delivered through the event loop, so waiting means pumping it. The loop
    // ends with the first value, the first error or after five seconds, whichever comes first.
    QDeadlineTimer deadline(5000);
    while (!value && error.isNull() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    // The error is looked at before the value, so it wins if both arrived in the same round of
    // events. Rethrowing the stored exception keeps its type, which lets tests catch ServiceError
    // or Failure.
    if (!error.isNull())
        std::rethrow_exception(error.exception);
    // A silent stream ends in a plain runtime_error, so a test that expects one of the
    // repositories' own exceptions doesn't take a timeout for it.
    if (!value)
        throw std::runtime_error("no value in time");
    return *value;
}

// One row with the awkward cases in it: the shifts come in reverse position order, sh-2 runs past
// midnight (1320 to 360) and has no employee and blanks around its name, the custom values mix a
// number, a text and a null, and the second photo's time can't be parsed. Tests that need other
// photos copy the row and replace "entry_photos".
const QJsonObject entryRow{
    {"id", "e-1"},
    {"site_id", "s-1"},
    {"work_date", "2027-01-04"},
    {"description", QJsonValue::Null},
    {"custom_values", QJsonObject{{"c-1", 12}, {"c-2", "Blau"}, {"c-3", QJsonValue::Null}}},
    {"created_by_name", "Ann Berg"},
    {"updated_at", "2027-01-04T17:00:00+00:00"},
    {"entry_shifts", QJsonArray{QJsonObject{{"id", "sh-2"},
                                            {"employee_id", QJsonValue::Null},
                                            {"worker_name", " Bo "},
                                            {"start_minutes", 1320},
                                            {"end_minutes", 360},
                                            {"break_minutes", 0},
                                            {"note", QJsonValue::Null},
                                            {"position", 1}},
                                QJsonObject{{"id", "sh-1"},
                                            {"employee_id", "emp-1"},
                                            {"worker_name", "Ann"},
                                            {"start_minutes", 480},
                                            {"end_minutes", 1020},
                                            {"break_minutes", 30},
                                            {"note", "Gerüst"},
                                            {"position", 0}}}},
    {"entry_photos",
     QJsonArray{
         QJsonObject{{"id", "p-1"},
                     {"storage_path", "e-1/p-1.jpg"},
                     {"captured_at", "2027-01-04T09:15:00.000+01:00"}},
         QJsonObject{{"id", "p-2"}, {"storage_path", "e-1/p-2.jpg"}, {"captured_at", "garbage"}}}},
};

// An entry ready to be saved, with its shifts in list order and no photos. It sets no employee id
// on the shifts.
WorkEntry twoShiftEntry() {
    WorkEntry entry;
    entry.id = "e-1";
    entry.siteId = "s-1";
    entry.date = QDate(2027, 1, 4);
    entry.createdByName = "Ann Berg";
    entry.customValues = {{"c-1", "12"}};
    WorkerShift ann;
    ann.id = "sh-1";
    ann.workerName = "Ann";
    ann.startMinutes = 480;
    ann.endMinutes = 1020;
    ann.breakMinutes = 30;
    // Bo starts as a copy of Ann, so he has the same times and break; just the id and the name
    // differ.
    WorkerShift bo = ann;
    bo.id = "sh-2";
    bo.workerName = "Bo";
    entry.shifts = {ann, bo};
    return entry;
}

// Counts the log lines that contain a text while it lives, handing every message on (so
// that QTest::ignoreMessage still sees them): a test waits for the line, not for time.
class LogWatch {
public:
    explicit LogWatch(QString text) {
        // The text and the counter are set before the handler is installed, since handle() reads
        // them from the first message on. Both are static, because a message handler is a plain
        // function without an object; two watches alive at once would therefore overwrite each
        // other's state.
        s_text = std::move(text);
        s_seen = 0;
        s_previous = qInstallMessageHandler(&LogWatch::handle);
    }
    // Puts back the handler that was active before. It must run before the test ends, which a
    // local variable guarantees even when a failed check returns early.
    ~LogWatch() { qInstallMessageHandler(s_previous); }
    int seen() const { return s_seen; }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        // A case-sensitive substring match, and a message counts once however often the text
        // occurs in it.
        if (text.contains(s_text))
            ++s_seen;
        if (s_previous)
            s_previous(type, context, text);
    }
    static inline QtMessageHandler s_previous = nullptr;
    static inline QString s_text;
    static inline int s_seen = 0;
};

} // namespace

// Each test builds its own Wire, scripts the answers, runs one repository on the real client
// through await() or firstValue(), and then compares both the recorded requests and the parsed
// result. Nothing is shared between tests. A slot whose name ends in _data supplies the rows that
// the slot of the same name fetches with QFETCH.
class TestRemoteWire : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // The scripted server has no realtime socket; its refusals are expected.
        QLoggingCategory::setFilterRules(QStringLiteral("qt.httpserver.warning=false"));
    }

    void entriesOfASiteAreOneSelectAndOneSigningCall() {
        Wire wire;
        wire.on("GET /rest/v1/entries", Reply{200, json(QJsonArray{entryRow})});
        // Echoes each requested path with a link, as the storage service does. The link is
        // relative and lacks "/storage/v1"; the check on urlText() below shows that the client
        // side has to put it in front.
        wire.on("POST /storage/v1/object/sign/entry-photos", [](const Recorded& r) {
            QJsonArray out;
            for (const QJsonValue& path : bodyOf(r)["paths"].toArray())
                out.append(QJsonObject{
                    {"error", QJsonValue::Null},
                    {"path", path},
                    {"signedURL", "/object/sign/entry-photos/" + path.toString() + "?token=t"}});
            return Reply{200, json(out)};
        });
        SupabaseEntriesRepository repository(wire.client, wire.clock);
        // watchEntriesForSite joins two requests: the select brings the entries with their shifts
        // and photos embedded, the signing call then turns the storage paths into links.
        const QList<WorkEntry> entries = firstValue(repository.watchEntriesForSite("s-1"));

        const Recorded select = wire.requestsTo("/rest/v1/entries").first();
        QCOMPARE(select.param("select"), entrySelect());
        QCOMPARE(select.param("site_id"), QStringLiteral("eq.s-1"));
        QCOMPARE(select.param("order"), QStringLiteral("work_date.desc.nullslast,id.asc"));
        const auto signing = wire.requestsTo("/storage/v1/object/sign/entry-photos");
        // Both photos are signed together; a call per photo would make this two.
        QCOMPARE(signing.size(), 1);
        QCOMPARE(bodyOf(signing.first())["paths"].toArray(),
                 (QJsonArray{"e-1/p-1.jpg", "e-1/p-2.jpg"}));
        QCOMPARE(bodyOf(signing.first())["expiresIn"].toInt(), 3600);

        QCOMPARE(entries.size(), 1);
        const WorkEntry& entry = entries.first();
        QCOMPARE(entry.date, QDate(2027, 1, 4));
        QCOMPARE(entry.description, QString());
        // Custom values are kept as texts: the number 12 becomes "12". The null under "c-3" is
        // dropped, not stored as an empty text.
        QCOMPARE(entry.customValues, (QMap<QString, QString>{{"c-1", "12"}, {"c-2", "Blau"}}));
        QCOMPARE(entry.shifts.size(), 2);
        // The row lists sh-2 first; the shifts are sorted by position, so sh-1 with position 0
        // leads.
        QCOMPARE(entry.shifts[0].id, QStringLiteral("sh-1"));
        QCOMPARE(entry.shifts[0].employeeId, std::optional<QString>("emp-1"));
        QCOMPARE(entry.shifts[1].workerName, QStringLiteral("Bo"));
        QCOMPARE(entry.shifts[1].note, QString());
        // Ann works 1020 - 480 - 30 = 510 minutes. Bo's end lies before his start, so his shift
        // runs into the next day: 1440 - 1320 + 360 = 480 minutes without a break.
        QCOMPARE(entry.totalMinutes(), 510 + 480);
        QVERIFY(entry.updatedAt.has_value());
        QCOMPARE(entry.photos.size(), 2);
        QVERIFY(entry.photos[0].urlText().endsWith("/storage/v1/object/sign/entry-photos/"
                                                   "e-1/p-1.jpg?token=t"));
        // The stored time carries its offset: 09:15 at +01:00 is 08:15 UTC. Comparing in UTC makes
        // the check independent of the machine's time zone.
        QCOMPARE(entry.photos[0].capturedAt.toUTC(),
                 QDateTime(QDate(2027, 1, 4), QTime(8, 15), Qt::UTC));
        // "garbage" is no time, and the photo is kept with the current time in its place. The
        // comparison can be exact because the clock stands still.
        QCOMPARE(entry.photos[1].capturedAt, wire.clock->now());
    }

    // The service answers at most its configured maximum of rows per request and says
    // nothing when it cuts: every full list is read page by page until the count is reached.
    void fullListsAreReadPastTheRowCap_data() {
        QTest::addColumn<int>("cap");
        QTest::newRow("the default cap") << 1000;
        QTest::newRow("a project with a lower cap") << 400;
    }
    void fullListsAreReadPastTheRowCap() {
        QFETCH(int, cap);
        // 2500 is no multiple of either cap, so the last page is a partial one: 1000 + 1000 + 500
        // rows with the default cap, six pages of 400 and one of 100 with the lower.
        constexpr int stored = 2500;
        Wire wire;
        // One prefix serves the lists of all five repositories below, so the rows carry the
        // columns of several tables at once.
        wire.on("GET /rest/v1/", [cap](const Recorded& r) {
            const int offset = r.param("offset").toInt();
            const int limit = r.param("limit").isEmpty() ? stored : r.param("limit").toInt();
            // The page ends at whichever limit comes first. With a cap of 400, offset 2400 and
            // limit 1000 that is min(2500, 3400, 2800) = 2500, a page of 100 rows. At offset 0 it
            // is 400, fewer than asked for and without any hint besides the range header.
            const int end = std::min({stored, offset + limit, offset + cap});
            QJsonArray rows;
            for (int i = offset; i < end; ++i)
                rows.append(QJsonObject{{"id", QStringLiteral("r-%1").arg(i)},
                                        {"name", QStringLiteral("Row %1").arg(i)},
                                        {"full_name", QStringLiteral("Row %1").arg(i)},
                                        {"year", 2027},
                                        {"month", 3},
                                        {"site_id", "s-1"},
                                        {"work_date", "2027-03-01"},
                                        {"kind", "person"}});
            // The total is given just to a client that asks for an exact count; otherwise the
            // range ends in "*", and the reader could not tell a cut list from a complete one.
            const QByteArray total =
                r.headers.value("prefer").contains("count=exact") ? "2500" : "*";
            const QByteArray range = rows.isEmpty() ? "*/" + total
                                                    : QByteArray::number(offset) + '-' +
                                                          QByteArray::number(end - 1) + '/' + total;
            return Reply{200, json(rows), "application/json", {{"Content-Range", range}}};
        });
        SupabaseSitesRepository sites(wire.client);
        QCOMPARE(firstValue(sites.watchAll()).size(), stored);
        SupabaseEntriesRepository entries(wire.client, wire.clock);
        QCOMPARE(firstValue(entries.watchAll()).size(), stored);
        SupabaseCustomersRepository customers(wire.client);
        QCOMPARE(firstValue(customers.watchAll()).size(), stored);
        SupabaseEmployeesRepository employees(wire.client);
        QCOMPARE(firstValue(employees.watchEmployees()).size(), stored);
        SupabaseAuthRepository accounts(wire.client, wire.clock);
        QCOMPARE(firstValue(accounts.watchAccounts()).size(), stored);

        const auto pages = wire.requestsTo("/rest/v1/sites");
        // Rounds up: (2500 + 999) / 1000 = 3 pages, and (2500 + 399) / 400 = 7. A reader that
        // asked once more after reaching the total would fail here.
        QCOMPARE(pages.size(), (stored + cap - 1) / cap);
        QVERIFY(pages.first().headers.value("prefer").contains("count=exact"));
        for (qsizetype i = 0; i < pages.size(); ++i) {
            // The next offset follows from the rows received, not from the limit asked for.
            // Stepping by a fixed 1000 under a cap of 400 would skip rows 400 to 999.
            QCOMPARE(pages[i].param("offset"), QString::number(i * cap));
            // The id breaks ties between equal names. Without a total order, rows with the same
            // name could change places between two pages and be read twice or not at all.
            QCOMPARE(pages[i].param("order"), QStringLiteral("name.desc.nullslast,id.asc"));
        }
    }

    // Links are signed in requests of at most 1,000 paths; one that fails loses only its
    // own links.
    void photoLinksAreSignedInChunksThatFailApart() {
        Wire wire;
        QJsonArray photos;
        // 1500 photos are one full signing request of 1000 paths and one of 500, so the boundary
        // lies between p-999 and p-1000.
        for (int i = 0; i < 1500; ++i)
            photos.append(QJsonObject{{"id", QStringLiteral("p-%1").arg(i)},
                                      {"storage_path", QStringLiteral("e-1/p-%1.jpg").arg(i)},
                                      {"captured_at", "2027-01-04T09:15:00Z"}});
        QJsonObject row = entryRow;
        row["entry_photos"] = photos;
        wire.on("GET /rest/v1/entries", Reply{200, json(QJsonArray{row})});
        int signings = 0;
        wire.on("POST /storage/v1/object/sign/entry-photos", [&signings](const Recorded& r) {
            // The first signing request fails and the later one succeeds, which shows that a
            // failure doesn't stop the requests after it.
            if (++signings == 1)
                return Reply{500, R"({"message":"down"})"};
            QJsonArray out;
            for (const QJsonValue& path : bodyOf(r)["paths"].toArray())
                out.append(QJsonObject{
                    {"error", QJsonValue::Null},
                    {"path", path},
                    {"signedURL", "/object/sign/entry-photos/" + path.toString() + "?token=t"}});
            return Reply{200, json(out)};
        });
        // Has to be set before the repository runs. It also acts as a check: QTest fails the test
        // if the announced warning doesn't appear.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("signing urls failed"));
        SupabaseEntriesRepository repository(wire.client, wire.clock);
        const QList<WorkEntry> entries = firstValue(repository.watchAll());
        const auto requests = wire.requestsTo("/storage/v1/object/sign/entry-photos");
        QCOMPARE(requests.size(), 2);
        QCOMPARE(bodyOf(requests[0])["paths"].toArray().size(), 1000);
        QCOMPARE(bodyOf(requests[1])["paths"].toArray().size(), 500);
        const QList<Attachment>& signedPhotos = entries.first().photos;
        QCOMPARE(signedPhotos.size(), 1500);
        // Index 999 is the last photo of the failed request and 1000 the first of the good one.
        // The photo without a link stays in the list with an empty text, so the count remains
        // 1500.
        QCOMPARE(signedPhotos[999].urlText(), QString());
        QVERIFY(signedPhotos[1000].urlText().endsWith("e-1/p-1000.jpg?token=t"));
        QVERIFY(signedPhotos[1499].urlText().endsWith("e-1/p-1499.jpg?token=t"));
    }

    void withoutPhotosNothingIsSigned() {
        Wire wire;
        QJsonObject row = entryRow;
        row["entry_photos"] = QJsonArray();
        wire.on("GET /rest/v1/entries", Reply{200, json(QJsonArray{row})});
        SupabaseEntriesRepository repository(wire.client, wire.clock);
        const auto entries = firstValue(repository.watchAll());
        QCOMPARE(entries.size(), 1);
        // The list is complete once the first value is there; a signing call with an empty list of
        // paths would appear as a second request.
        QCOMPARE(wire.calls(), QStringList{"GET /rest/v1/entries"});
        // param() gives an empty text for a parameter that wasn't sent: watchAll() doesn't filter
        // by site, unlike watchEntriesForSite().
        QCOMPARE(wire.requestsTo("/rest/v1/entries").first().param("site_id"), QString());
    }

    // The entries matter more than the links: a failed signing is logged as a warning, and the
    // stream still delivers the entry with both photos instead of an error.
    void aFailedSigningShowsThePhotosWithoutLinks() {
        Wire wire;
        wire.on("GET /rest/v1/entries", Reply{200, json(QJsonArray{entryRow})});
        wire.on("POST /storage/v1/object/sign", Reply{500, R"({"message":"down"})"});
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("signing urls failed"));
        SupabaseEntriesRepository repository(wire.client, wire.clock);
        const auto entries = firstValue(repository.watchAll());
        QCOMPARE(entries.first().photos.size(), 2);
        QCOMPARE(entries.first().photos[0].urlText(), QString());
    }

    void savingWritesEntryShiftsPhotosThenAnnounces() {
        Wire wire;
        wire.signIn("u-7");
        // The save_entry call has no route and gets the empty 200, which the repository accepts.
        // Only the upload is given a proper answer.
        wire.on("POST /storage/v1/object/entry-photos/", Reply{200, R"({"Key":"k"})"});
        SupabaseEntriesRepository repository(wire.client, wire.clock);
        WorkEntry entry = twoShiftEntry();
        entry.photos = {Attachment::picked("jpeg-bytes", wire.clock->now())};
        const WorkEntry saved = await(repository.save(entry, true));
        // save() is finished before the announcement has necessarily been sent, so the test keeps
        // the event loop running until the request shows up. Comparing calls() straight away could
        // miss it.
        QTRY_COMPARE(wire.requestsTo("/functions/v1/notify-entry").size(), 1);

        const QString photoPath = "e-1/" + entry.photos.first().id + ".jpg";
        // The entry and its shifts go in one call, so they can't be stored half. The photos
        // follow: the rows already there are read, the file is uploaded, and its row is written
        // last, so that no row points to a file that failed to upload. The announcement comes when
        // the data is in place.
        QCOMPARE(wire.calls(),
                 (QStringList{"POST /rest/v1/rpc/save_entry", "GET /rest/v1/entry_photos",
                              "POST /storage/v1/object/entry-photos/" + photoPath,
                              "POST /rest/v1/entry_photos", "POST /functions/v1/notify-entry"}));
        const QJsonObject parameters = bodyOf(wire.requests()[0]).toObject();
        QCOMPARE(parameters.keys(), (QStringList{"entry", "shifts"}));
        const QJsonObject row = parameters["entry"].toObject();
        QCOMPARE(row["id"].toString(), QStringLiteral("e-1"));
        QCOMPARE(row["work_date"].toString(), QStringLiteral("2027-01-04"));
        // The author is the signed-in user, which is why this test calls signIn("u-7") first.
        QCOMPARE(row["created_by"].toString(), QStringLiteral("u-7"));
        QCOMPARE(row["custom_values"].toObject(), (QJsonObject{{"c-1", "12"}}));
        const QJsonArray shifts = parameters["shifts"].toArray();
        QCOMPARE(shifts.size(), 2);
        // The position is the index in the list. Reading sorts by it again, so the order of the
        // shifts survives the round trip.
        QCOMPARE(shifts[0]["position"].toInt(), 0);
        QCOMPARE(shifts[1]["position"].toInt(), 1);
        QCOMPARE(shifts[1]["entry_id"].toString(), QStringLiteral("e-1"));
        QCOMPARE(shifts[1]["worker_name"].toString(), QStringLiteral("Bo"));
        QCOMPARE(bodyOf(wire.requests().last())["entryId"].toString(), QStringLiteral("e-1"));

        // The returned entry knows where the picked photo now lies: the entry's id, then the
        // photo's id, which it already had before the save. updatedAt is the client's clock, not a
        // time read back from the service.
        QCOMPARE(saved.photos.first().storagePath, std::optional<QString>(photoPath));
        QCOMPARE(saved.updatedAt, std::optional<QDateTime>(wire.clock->now()));
    }

    void aFailedAnnouncementDoesNotFailTheSave() {
        Wire wire;
        wire.on("POST /functions/v1/notify-entry", Reply{500, R"({"error":"smtp down"})"});
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("protocol mail failed"));
        // The warning arrives after save() has returned. The watch gives the test something to
        // wait for; if it ended earlier, the message announced to ignoreMessage would still be
        // outstanding and the test would fail.
        LogWatch failure(QStringLiteral("protocol mail failed"));
        SupabaseEntriesRepository repository(wire.client, wire.clock);
        const WorkEntry saved = await(repository.save(twoShiftEntry(), true));
        QCOMPARE(saved.id, QStringLiteral("e-1"));
        QTRY_COMPARE(wire.requestsTo("/functions/v1/notify-entry").size(), 1);
        QTRY_COMPARE(failure.seen(), 1); // the answer arrives after the save is done
    }

    void anEditWithoutShiftsOnlyClearsThemAndAnnouncesNothing() {
        Wire wire;
        SupabaseEntriesRepository repository(wire.client, wire.clock);
        WorkEntry entry = twoShiftEntry();
        entry.shifts.clear();
        await(repository.save(entry, false));
        // Lets work that is still queued run, so that an unwanted announcement would have been
        // recorded before the requests are compared.
        drainEvents();
        QCOMPARE(wire.calls(),
                 (QStringList{"POST /rest/v1/rpc/save_entry", "GET /rest/v1/entry_photos"}));
        QCOMPARE(bodyOf(wire.requests()[0])["shifts"].toArray(), QJsonArray());
        // isNull() is true for a JSON null but not for a missing key, so the field has to be sent,
        // with null as its value. Nobody is signed in here.
        QVERIFY(bodyOf(wire.requests()[0])["entry"]["created_by"].isNull());
    }

    // The service refuses the first step because of a foreign key. The error reaches the caller,
    // and neither the photo steps nor the announcement may follow; the events are drained first so
    // that a late request would be seen.
    void aFailedStepStopsTheSave() {
        Wire wire;
        wire.on("POST /rest/v1/rpc/save_entry",
                Reply{409, R"({"code":"23503","message":"entry_shifts_employee_id_fkey"})"});
        SupabaseEntriesRepository repository(wire.client, wire.clock);
        QVERIFY_THROWS_EXCEPTION(ServiceError, await(repository.save(twoShiftEntry(), true)));
        drainEvents();
        QCOMPARE(wire.calls(), QStringList{"POST /rest/v1/rpc/save_entry"});
    }

    // The paths of the files are known from the entry_photos rows, so these are read first and the
    // files removed before the entry goes. The other way round, a failure in between could leave
    // files that no row names any more.
    void deletingRemovesThePhotoFilesBeforeTheRows() {
        Wire wire;
        wire.on("GET /rest/v1/entry_photos",
                Reply{200, R"([{"storage_path":"e-1/a.jpg"},{"storage_path":"e-1/b.jpg"}])"});
        wire.on("GET /rest/v1/entries", Reply{200, R"([{"id":"e-1"},{"id":"e-2"}])"});
        SupabaseEntriesRepository repository(wire.client, wire.clock);
        await(repository.remove("e-1"));
        QCOMPARE(wire.calls(),
                 (QStringList{"GET /rest/v1/entry_photos", "DELETE /storage/v1/object/entry-photos",
                              "DELETE /rest/v1/entries"}));
        QCOMPARE(bodyOf(wire.requests()[1])["prefixes"].toArray(),
                 (QJsonArray{"e-1/a.jpg", "e-1/b.jpg"}));
        QCOMPARE(wire.requests()[2].param("id"), QStringLiteral("eq.e-1"));

        wire.server.requests.clear();
        await(repository.deleteForSite("s-1"));
        // The site's entries are looked up, then the photos are handled entry by entry, here e-1
        // and e-2, each with its own read and its own delete. The entries themselves go last in a
        // single request filtered by site, not by id.
        QCOMPARE(
            wire.calls(),
            (QStringList{"GET /rest/v1/entries", "GET /rest/v1/entry_photos",
                         "DELETE /storage/v1/object/entry-photos", "GET /rest/v1/entry_photos",
                         "DELETE /storage/v1/object/entry-photos", "DELETE /rest/v1/entries"}));
        QCOMPARE(wire.requests().last().param("site_id"), QStringLiteral("eq.s-1"));
    }

    // The name is trimmed and sent as an ilike pattern. Percent, underscore and backslash get a
    // backslash in front, because they have a meaning in a pattern and would otherwise match other
    // names.
    void siteQueries_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("sent");
        QTest::newRow("plain, trimmed") << "  Villa Berg "
                                        << "ilike.Villa Berg";
        QTest::newRow("percent and underscore") << "50% Rabatt_A"
                                                << "ilike.50\\% Rabatt\\_A";
        QTest::newRow("backslash") << "A\\B"
                                   << "ilike.A\\\\B";
        // PostgREST reads a star in a pattern as a percent sign, so it can't be sent as it is. The
        // underscore in its place matches any one character: "Haus*" is among the rows found, but
        // "Haus!" is too, which the comparison in siteNamesAreMatchedLiterally sorts out.
        QTest::newRow("star") << "Haus*"
                              << "ilike.Haus_";
        // Percent and underscore are escaped, and the star right after them turns into a bare
        // underscore, hence "\\__" in the middle. The remaining characters have no meaning in the
        // pattern and pass unchanged.
        QTest::newRow("every special character") << "a,()%_*\"'&?#/\\b"
                                                 << "ilike.a,()\\%\\__\"'&?#/\\\\b";
        QTest::newRow("line break") << "Haus\nNord"
                                    << "ilike.Haus\nNord";
    }

    // The service's pattern only narrows the rows: the typed name must equal the site's name
    // (ignoring case), or the entry is filed under another site.
    void siteNamesAreMatchedLiterally_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QString>("found");
        QTest::newRow("star is no wildcard") << "Haus*" << QStringList{"Haus Nord"} << "";
        // The pattern "Haus_" fits both rows. The first, "Haus!", differs from the typed name and
        // is passed over; "haus*" equals it when case is ignored and, as the second row, has the
        // id s-2.
        QTest::newRow("star among candidates") << "Haus*" << QStringList{"Haus!", "haus*"} << "s-2";
        QTest::newRow("case and blanks") << " villa berg " << QStringList{"Villa Berg"} << "s-1";
        QTest::newRow("percent narrowed wrongly") << "50%" << QStringList{"500"} << "";
    }
    void siteNamesAreMatchedLiterally() {
        QFETCH(QString, typed);
        QFETCH(QStringList, stored);
        QFETCH(QString, found);
        Wire wire;
        QJsonArray rows;
        // Ids follow the position, starting with s-1. The server returns these rows whatever the
        // filter says, so the choice is left to the repository.
        for (qsizetype i = 0; i < stored.size(); ++i)
            rows.append(QJsonObject{{"id", QStringLiteral("s-%1").arg(i + 1)},
                                    {"name", stored[i]},
                                    {"year", 2027},
                                    {"month", 3}});
        wire.on("GET /rest/v1/sites", Reply{200, json(rows)});
        SupabaseSitesRepository repository(wire.client);
        const auto site = await(repository.findByName(typed, 2027, 3));
        // An empty text stands for "no site found" in the data rows.
        QCOMPARE(site ? site->id : QString(), found);
    }
    void siteQueries() {
        QFETCH(QString, typed);
        QFETCH(QString, sent);
        Wire wire;
        // The stored name is the typed one without its outer blanks. It has to be equal, or
        // findByName would discard the row and there would be no site to look at below.
        const QJsonObject stored{
            {"id", "s-1"}, {"name", typed.trimmed()}, {"year", 2027}, {"month", 3}};
        wire.on("GET /rest/v1/sites", Reply{200, json(QJsonArray{stored})});
        SupabaseSitesRepository repository(wire.client);
        const auto found = await(repository.findByName(typed, 2027, 3));
        QCOMPARE(found->id, QStringLiteral("s-1"));
        const Recorded r = wire.requests().first();
        QCOMPARE(r.param("name"), sent);
        QCOMPARE(r.param("year"), QStringLiteral("eq.2027"));
        QCOMPARE(r.param("month"), QStringLiteral("eq.3"));
    }

    void sitesAreReadByNameDescendingAndSavedBack() {
        Wire wire;
        wire.on("GET /rest/v1/sites",
                Reply{200, R"([{"id":"s-1","name":"Villa Berg","year":2027,"month":3}])"});
        // Answers by the Accept header, as PostgREST does: a plain read gets a list, a read of
        // exactly one row gets the bare object. The list read and the read after the save can thus
        // share one path.
        wire.routes.prepend({"GET /rest/v1/sites", [](const Recorded& r) {
                                 const QByteArray row =
                                     R"({"id":"s-1","name":"Villa Berg","year":2027,"month":3})";
                                 return r.headers.value("accept").contains("object")
                                            ? Reply{200, row}
                                            : Reply{200, "[" + row + "]"};
                             }});
        SupabaseSitesRepository repository(wire.client);
        QCOMPARE(firstValue(repository.watchAll()).size(), 1);
        QCOMPARE(wire.requests().first().param("order"),
                 QStringLiteral("name.desc.nullslast,id.asc"));

        wire.server.requests.clear();
        const Site saved = await(repository.save(Site{"s-1", " Villa Berg ", 2027, 3}));
        QCOMPARE(saved.name, QStringLiteral("Villa Berg"));
        // save() writes first and then reads the row back, so the result is what the service
        // holds. The name is already trimmed in the request.
        QCOMPARE(wire.calls(), (QStringList{"POST /rest/v1/sites", "GET /rest/v1/sites"}));
        QCOMPARE(bodyOf(wire.requests()[0])["name"].toString(), QStringLiteral("Villa Berg"));
        QCOMPARE(wire.requests()[1].headers.value("accept"),
                 QByteArray("application/vnd.pgrst.object+json"));
    }

    // Year and month are missing. The repository reports an error instead of filling in defaults,
    // since a site with a made-up month would turn up in the wrong place.
    void aSiteWithARowMissingAColumnIsAnError() {
        Wire wire;
        wire.on("GET /rest/v1/sites", Reply{200, R"([{"id":"s-1","name":"Villa"}])"});
        SupabaseSitesRepository repository(wire.client);
        QVERIFY_THROWS_EXCEPTION(Failure, firstValue(repository.watchAll()));
    }

    void columnsComeAscendingAndAreSavedInOneRequest() {
        Wire wire;
        wire.on("GET /rest/v1/custom_columns",
                Reply{200, R"([{"id":"c-1","label":"Farbe","type":"colour","sort_index":null}])"});
        SupabaseCustomColumnsRepository repository(wire.client);
        const auto columns = await(repository.fetchColumns());
        QCOMPARE(wire.requests().first().param("order"),
                 QStringLiteral("sort_index.asc.nullslast,id.asc"));
        // An unknown type falls back to text and a missing sort index to 0, so one odd column
        // doesn't make the whole list unreadable.
        QCOMPARE(columns.first().type, CustomColumnType::Text);
        QCOMPARE(columns.first().sortIndex, 0);

        wire.server.requests.clear();
        await(repository.saveAll({CustomColumn{"c-1", " Farbe ", CustomColumnType::Text, 1},
                                  CustomColumn{"c-2", "m²", CustomColumnType::Number, 0}}));
        // Both columns travel as an array in one request, so a reordering can't be stored for some
        // of them and not for the others.
        QCOMPARE(wire.calls(), QStringList{"POST /rest/v1/custom_columns"});
        const QJsonArray rows = bodyOf(wire.requests().first()).toArray();
        QCOMPARE(rows[0]["label"].toString(), QStringLiteral("Farbe"));
        QCOMPARE(rows[1]["type"].toString(), QStringLiteral("number"));
    }

    void ensureNamesAsksOnceAndAddsOnlyTheMissing() {
        Wire wire;
        wire.on("GET /rest/v1/employees", Reply{200, R"([{"full_name":"Ann Berg"}])"});
        SupabaseEmployeesRepository repository(wire.client);
        await(repository.ensureNames({" Ann Berg", "ann berg", "Bo", "Bo ", "", "  "}));
        QCOMPARE(wire.calls(), (QStringList{"GET /rest/v1/employees", "POST /rest/v1/employees"}));
        // The names are trimmed, blank ones dropped and exact repeats merged: six names become
        // three. "Ann Berg" and "ann berg" are still two at this point, as the question to the
        // service is case-sensitive.
        QCOMPARE(wire.requests()[0].param("full_name"),
                 QStringLiteral("in.(\"Ann Berg\",\"ann berg\",\"Bo\")"));
        const Recorded insert = wire.requests()[1];
        // Someone else may add the same name between the read and the insert. With this preference
        // the service skips the duplicate instead of refusing the request.
        QVERIFY(insert.headers.value("prefer").contains("resolution=ignore-duplicates"));
        // The stored "Ann Berg" covers "ann berg" as well, since the answer is compared without
        // regard to case. Bo alone is left to be added.
        QCOMPARE(bodyOf(insert)["full_name"].toString(), QStringLiteral("Bo"));

        wire.server.requests.clear();
        await(repository.ensureNames({"  "}));
        // With nothing left after trimming, neither the read nor the insert is sent.
        QVERIFY(wire.requests().isEmpty());
    }

    // Adding an account's employee is one insert; when the address is already there (added
    // by another device meanwhile, say), that employee is linked instead: no look-up first
    // that two devices could both pass.
    void anAccountEmployeeIsAddedOrLinkedByAddress() {
        Wire wire;
        wire.signIn("u-9");
        // Returns the inserted row in an array, as the service does when the representation is
        // asked for. The employee handed back is built from this answer.
        wire.on("POST /rest/v1/employees", [](const Recorded& r) {
            return Reply{201, json(QJsonArray{bodyOf(r)})};
        });
        SupabaseEmployeesRepository repository(wire.client);
        const Employee added =
            await(repository.ensureAccountEmployee(" Ann@Example.COM ", " Ann Berg ", {}));
        QCOMPARE(wire.calls(), QStringList{"POST /rest/v1/employees"});
        const Recorded insert = wire.requests().first();
        QVERIFY(insert.headers.value("prefer").contains("return=representation"));
        // A duplicate must come back as an error here. With a resolution preference the service
        // would swallow or merge it, and the repository wouldn't learn that it has to link the
        // existing employee.
        QVERIFY(!insert.headers.value("prefer").contains("resolution"));
        QCOMPARE(bodyOf(insert)["email"].toString(), QStringLiteral("ann@example.com"));
        QCOMPARE(bodyOf(insert)["user_id"].toString(), QStringLiteral("u-9"));
        QCOMPARE(added.name, QStringLiteral("Ann Berg"));
        QVERIFY(added.hasAccount);

        wire.server.requests.clear();
        // Put in front, because the route of the first half still answers the same request.
        wire.routes.prepend(
            {"POST /rest/v1/employees", [](const Recorded&) {
                 return Reply{409, R"({"code":"23505","message":"duplicate key value"})"};
             }});
        wire.on("PATCH /rest/v1/employees", [](const Recorded& r) {
            QJsonObject row = bodyOf(r).toObject();
            row.insert("id", "emp-3");
            row.insert("email", "ann@example.com");
            return Reply{200, json(QJsonArray{row})};
        });
        const Employee linked =
            await(repository.ensureAccountEmployee("ANN@example.com", "Ann Berg", {}));
        QCOMPARE(wire.calls(),
                 (QStringList{"POST /rest/v1/employees", "PATCH /rest/v1/employees"}));
        const Recorded update = wire.requests()[1];
        QCOMPARE(update.param("email"), QStringLiteral("eq.ann@example.com"));
        QVERIFY(!bodyOf(update).toObject().contains("id")); // the employee keeps his id
        QCOMPARE(bodyOf(update)["user_id"].toString(), QStringLiteral("u-9"));
        QCOMPARE(linked.id, QStringLiteral("emp-3"));
    }

    // A change that the service's row rules narrow to no row is answered with success; it
    // must reach the screen as a refusal, not as "Saved".
    void aWriteThatChangedNoRowIsRefused_data() {
        QTest::addColumn<QString>("which");
        QTest::newRow("company profile") << "company";
        QTest::newRow("account status") << "status";
    }
    void aWriteThatChangedNoRowIsRefused() {
        QFETCH(QString, which);
        Wire wire;
        wire.signIn();
        wire.on("GET /rest/v1/companies", Reply{200, R"({"id":"co-1"})"});
        // Behaves like the real service in both cases: asked for the changed rows, it returns an
        // empty list; not asked, it answers 204, which looks exactly like a successful write. A
        // repository that dropped the preference would end at QFAIL below.
        wire.on("PATCH /rest/v1/", [](const Recorded& r) {
            return r.headers.value("prefer").contains("return=representation") ? Reply{200, "[]"}
                                                                               : Reply{204, ""};
        });
        try {
            if (which == QLatin1String("company")) {
                SupabaseCompanyRepository repository(wire.client, std::chrono::milliseconds(5));
                await(repository.saveName("Bau GmbH"));
            } else {
                SupabaseAuthRepository repository(wire.client, wire.clock);
                await(repository.setStatus("u-2", MembershipStatus::Blocked));
            }
            QFAIL("a change of no row was reported as saved");
        } catch (const ServiceError& error) {
            // The server answered 200, so this code and the status 403 are set on the client side:
            // an empty list of changed rows is turned into the same error a refused permission
            // gives.
            QCOMPARE(error.code(), QStringLiteral("42501"));
            QCOMPARE(error.status(), 403);
        }
        const Recorded patch = wire.requests().last();
        QCOMPARE(patch.method, QByteArray("PATCH"));
        QVERIFY(patch.headers.value("prefer").contains("return=representation"));
    }

    void customersAreReadAsTheServiceOrdersThem() {
        Wire wire;
        // The rows differ on purpose: a null last name, a kind in the wrong case, an email with
        // blanks, a numeric id and a row without any kind.
        wire.on("GET /rest/v1/customers", Reply{200, R"([
                    {"id":"c-2","kind":"person","first_name":"Zoe","last_name":null,
                     "display_name":"Zoe","company_id":"co-1","city":"Graz"},
                    {"id":"c-1","kind":"Person","company_name":"Bau AG","email":" a@b.c "},
                    {"id":7,"first_name":"Ann","note":"Tor und Hof"}])"});
        SupabaseCustomersRepository repository(wire.client);
        const QList<Customer> customers = firstValue(repository.watchAll());

        QCOMPARE(wire.calls(), QStringList{"GET /rest/v1/customers"});
        const Recorded select = wire.requests().first();
        QCOMPARE(select.param("select"), QStringLiteral("*"));
        QCOMPARE(select.param("order"), QStringLiteral("display_name.desc.nullslast,id.asc"));
        QCOMPARE(select.param("limit"), QStringLiteral("1000"));
        QCOMPARE(select.param("offset"), QStringLiteral("0"));
        QCOMPARE(paramCount(select), 4); // no company filter: the service scopes the rows

        QCOMPARE(customers.size(), 3);
        QCOMPARE(customers[0].id, QStringLiteral("c-2")); // kept in the order the service sent
        QCOMPARE(customers[0].kind, CustomerKind::Person);
        QCOMPARE(customers[0].lastName, QString());
        QCOMPARE(customers[0].city, QStringLiteral("Graz"));
        QCOMPARE(customers[1].kind, CustomerKind::Organisation); // only "person" is a person
        QCOMPARE(customers[1].displayName(), QStringLiteral("Bau AG"));
        QCOMPARE(customers[1].email, QStringLiteral(" a@b.c ")); // read as stored
        // The numeric id 7 becomes the text "7"; a row without a kind counts as an organisation,
        // and a missing column reads as an empty text.
        QCOMPARE(customers[2].id, QStringLiteral("7"));
        QCOMPARE(customers[2].kind, CustomerKind::Organisation);
        QCOMPARE(customers[2].note, QStringLiteral("Tor und Hof"));
        QCOMPARE(customers[2].vatId, QString());
    }

    void aCustomerIsUpsertedTrimmedAndNotReadBack() {
        Wire wire;
        SupabaseCustomersRepository repository(wire.client);
        Customer typed;
        typed.id = "c-9";
        typed.kind = CustomerKind::Person;
        typed.customerNumber = " K-9 ";
        typed.contactPerson = " Bo ";
        typed.salutation = "Frau ";
        typed.firstName = " Ann";
        typed.lastName = "Berg ";
        typed.companyName = " Alt GmbH ";
        typed.email = " ann@berg.example ";
        typed.phone = " 0664 1 ";
        typed.street = " Hauptstraße 1 ";
        typed.postalCode = " 8010 ";
        typed.city = " Graz ";
        typed.country = " AT ";
        typed.vatId = " ATU1 ";
        typed.note = "  Erste Zeile\nzweite  ";
        const Customer saved = await(repository.save(typed));

        QCOMPARE(saved, typed); // as given, not as stored
        QCOMPARE(wire.calls(), QStringList{"POST /rest/v1/customers"});
        const Recorded upsert = wire.requests().first();
        // The preference makes one POST serve for a new customer as well as for a changed one: a
        // row with the same id is updated instead of refused.
        QVERIFY(upsert.headers.value("prefer").contains("resolution=merge-duplicates"));
        // The whole object is compared, so a missing or an extra column fails the test. Trimming
        // affects the ends alone: the line break inside the note stays.
        const QJsonObject expected{
            {"id", "c-9"},
            {"kind", "person"},
            {"customer_number", "K-9"},
            {"contact_person", "Bo"},
            {"salutation", "Frau"},
            {"first_name", "Ann"},
            {"last_name", "Berg"},
            {"company_name", "Alt GmbH"},
            {"email", "ann@berg.example"},
            {"phone", "0664 1"},
            {"street", "Hauptstraße 1"},
            {"postal_code", "8010"},
            {"city", "Graz"},
            {"country", "AT"},
            {"vat_id", "ATU1"},
            {"note", "Erste Zeile\nzweite"},
        };
        QCOMPARE(bodyOf(upsert).toObject(), expected);

        wire.server.requests.clear();
        await(repository.save(customerWithId("c-10")));
        const QJsonObject empty = bodyOf(wire.requests().first()).toObject();
        // A customer with nothing but an id still sends all 16 columns. A merge leaves out columns
        // it isn't given, so an omitted empty field would keep its old value in the service.
        QCOMPARE(empty.size(), 16);
        QCOMPARE(empty["kind"].toString(), QStringLiteral("organisation"));
        QVERIFY(empty["note"].isString()); // an empty text, not null
        QCOMPARE(empty["note"].toString(), QString());
    }

    void aCustomerIsDeletedByItsId() {
        Wire wire;
        SupabaseCustomersRepository repository(wire.client);
        await(repository.remove("c-1"));
        QCOMPARE(wire.calls(), QStringList{"DELETE /rest/v1/customers"});
        QCOMPARE(wire.requests().first().param("id"), QStringLiteral("eq.c-1"));
        // The id is the one filter, and nothing else is sent. It is also what limits the delete to
        // one row.
        QCOMPARE(paramCount(wire.requests().first()), 1);
    }

    // A status and the service's own error code must arrive unchanged, whichever of the three
    // operations fails.
    void customerFailuresReachTheCaller_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("code");
        QTest::newRow("read refused")
            << "watch" << 401 << QByteArray(R"({"code":"PGRST301","message":"JWT expired"})")
            << "PGRST301";
        QTest::newRow("save not allowed")
            << "save" << 403
            << QByteArray(R"({"code":"42501","message":"new row violates row-level security"})")
            << "42501";
        QTest::newRow("save refused by a check")
            << "save" << 400 << QByteArray(R"({"code":"23514","message":"customers_kind_check"})")
            << "23514";
        QTest::newRow("delete, service down")
            << "delete" << 503 << QByteArray(R"({"code":"PGRST000","message":"unavailable"})")
            << "PGRST000";
    }
    void customerFailuresReachTheCaller() {
        QFETCH(QString, operation);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, code);
        Wire wire;
        // All three routes give the same refusal; the operation column decides which one is hit.
        wire.on("GET /rest/v1/customers", Reply{status, body});
        wire.on("POST /rest/v1/customers", Reply{status, body});
        wire.on("DELETE /rest/v1/customers", Reply{status, body});
        SupabaseCustomersRepository repository(wire.client);
        try {
            if (operation == "watch")
                firstValue(repository.watchAll());
            else if (operation == "save")
                await(repository.save(customerWithId("c-1")));
            else
                await(repository.remove("c-1"));
            QFAIL("no failure");
        } catch (const ServiceError& e) {
            QCOMPARE(e.status(), status);
            QCOMPARE(e.code(), code);
            QVERIFY(!e.message().isEmpty());
        }
    }

    void theCompanyIdIsReadAgainUntilTheServiceHasIt() {
        Wire wire;
        wire.signIn();
        int reads = 0;
        // The first three reads find no row, the fourth has it. The repository has to keep asking
        // for as long as the answer is "0 rows".
        wire.on("GET /rest/v1/companies", [&reads](const Recorded&) {
            return ++reads < 4 ? Reply{406, R"({"code":"PGRST116","message":"0 rows"})"}
                               : Reply{200, R"({"id":"co-1"})"};
        });
        wire.on("POST /storage/v1/object/company/", Reply{200, R"({"Key":"k"})"});
        // The answer contains the changed row; an empty list would be taken as a refusal, see
        // aWriteThatChangedNoRowIsRefused.
        wire.on("PATCH /rest/v1/companies", Reply{200, R"([{"id":"co-1"}])"});
        SupabaseCompanyRepository repository(wire.client, std::chrono::milliseconds(5));
        await(repository.saveLogo(QByteArray("logo")));
        QCOMPARE(reads, 4);
        // The four reads of the id come first and are skipped here. The id is part of the file's
        // path, so the upload can't start without it; the row gets the path after the file is
        // stored.
        QCOMPARE(wire.calls().mid(4), (QStringList{"POST /storage/v1/object/company/co-1/logo.jpg",
                                                   "PATCH /rest/v1/companies"}));
        QCOMPARE(bodyOf(wire.requests().last())["logo_path"].toString(),
                 QStringLiteral("co-1/logo.jpg"));
        QCOMPARE(wire.requests().last().param("id"), QStringLiteral("eq.co-1"));

        // Cached for the same user: a second write reads no id.
        wire.server.requests.clear();
        await(repository.saveName(" Bau GmbH "));
        QCOMPARE(wire.calls(), QStringList{"PATCH /rest/v1/companies"});
    }

    void theCompanyIdReadGivesUpAfterTenAttempts() {
        Wire wire;
        wire.on("GET /rest/v1/companies", Reply{406, R"({"code":"PGRST116","message":"0 rows"})"});
        SupabaseCompanyRepository repository(wire.client, std::chrono::milliseconds(1));
        QVERIFY_THROWS_EXCEPTION(ServiceError, await(repository.saveName("x")));
        // Counts GET requests alone, in effect: saveName() would send its PATCH to the same path,
        // and with no id it must not get that far.
        QCOMPARE(wire.requestsTo("/rest/v1/companies").size(), 10);
    }

    void theCompanyIsReadWithItsLogo() {
        Wire wire;
        wire.on("GET /rest/v1/companies",
                Reply{200, R"([{"id":"co-1","name":"Bau","logo_path":"co-1/logo.jpg",
                              "notifications_enabled":null,"is_small_business":"yes"}])"});
        wire.on("GET /storage/v1/object/", Reply{200, "PNG", "image/png"});
        SupabaseCompanyRepository repository(wire.client);
        const Company company = firstValue(repository.watchCompany());
        QCOMPARE(company.name, QStringLiteral("Bau"));
        QCOMPARE(company.logo, std::optional<QByteArray>("PNG"));
        // A null counts as switched on, while the small business flag has to be a real true: the
        // text "yes" reads as false.
        QVERIFY(company.notificationsEnabled);
        QVERIFY(!company.isSmallBusiness);
        // The logo is a second request made after the row is read, with the path taken from
        // logo_path.
        QVERIFY(wire.calls().last().endsWith("company/co-1/logo.jpg"));
    }

    void authErrorTexts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<AuthFailure>("fallback");
        QTest::addColumn<AuthFailure>("expected");
        QTest::newRow("registered")
            << "User already registered" << AuthFailure::Unknown << AuthFailure::EmailAlreadyUsed;
        QTest::newRow("credentials") << "Invalid login credentials" << AuthFailure::Unknown
                                     << AuthFailure::InvalidCredentials;
        // This text mentions a token as well as expiry and means a wrong code. "Link expired"
        // below has no token in it and means an expired one, so the narrower match has to be tried
        // first.
        QTest::newRow("token and expired") << "Token has expired or is invalid"
                                           << AuthFailure::Unknown << AuthFailure::InvalidCode;
        QTest::newRow("otp code") << "x (status 403, code otp_expired)" << AuthFailure::Unknown
                                  << AuthFailure::InvalidCode;
        QTest::newRow("expired only")
            << "Link expired" << AuthFailure::Unknown << AuthFailure::ExpiredCode;
        QTest::newRow("signups") << "Signups not allowed for otp" << AuthFailure::Unknown
                                 << AuthFailure::InvalidCode;
        QTest::newRow("user not found")
            << "User not found" << AuthFailure::Unknown << AuthFailure::UnknownEmail;
        // A text that fits no pattern gives the fallback passed by the caller, not a fixed
        // Unknown.
        QTest::newRow("fallback") << "Something else" << AuthFailure::InvalidCredentials
                                  << AuthFailure::InvalidCredentials;
    }
    void authErrorTexts() {
        QFETCH(QString, text);
        QFETCH(AuthFailure, fallback);
        QFETCH(AuthFailure, expected);
        QCOMPARE(SupabaseAuthRepository::translateAuthError(text, fallback), expected);
    }

    void signInFailures_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<AuthFailure>("expected");
        QTest::newRow("wrong password")
            << 400
            << QByteArray(R"({"code":"invalid_credentials","message":"Invalid login credentials"})")
            << AuthFailure::InvalidCredentials;
        // An unconfirmed address is reported like a wrong password, although the service gives it
        // a code of its own.
        QTest::newRow("unconfirmed")
            << 400
            << QByteArray(R"({"code":"email_not_confirmed","message":"Email not confirmed"})")
            << AuthFailure::InvalidCredentials;
        // The status -1 is no HTTP status but a mark for the test body, which then uses a client
        // that can't connect.
        QTest::newRow("no answer") << -1 << QByteArray() << AuthFailure::Offline;
    }
    void signInFailures() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(AuthFailure, expected);
        Wire wire;
        std::shared_ptr<SupabaseClient> client = wire.client;
        if (status < 0) // nobody listens there
            client = std::make_shared<SupabaseClient>(
                ServiceSettings{QUrl("http://127.0.0.1:1"), "k"},
                std::make_shared<WriteAwareClient>(std::make_shared<NetworkHttpClient>()),
                std::make_shared<MemorySessionStore>(), wire.clock);
        wire.on("POST /auth/v1/token", Reply{status, body});
        SupabaseAuthRepository repository(client, wire.clock);
        try {
            await(repository.signIn(" ann@example.com ", "pw"));
            QFAIL("signed in");
        } catch (const AuthException& e) {
            QCOMPARE(e.failure(), expected);
        }
    }

    void signUpOutcomes_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("outcome");
        // The service answers 200 in all three cases, and the body makes the difference: no
        // identities means the address is taken, an identity without a session means a code was
        // mailed, and a full session means the user is signed in at once.
        QTest::newRow("already registered")
            << QByteArray(R"({"id":"u-2","email":"a@b.c","identities":[]})") << "emailAlreadyUsed";
        QTest::newRow("confirmation mailed")
            << QByteArray(R"({"id":"u-2","email":"a@b.c","identities":[{"id":"i"}]})")
            << "code step";
        QTest::newRow("signed in") << sessionJson("u-2") << "u-2";
    }
    void signUpOutcomes() {
        QFETCH(QByteArray, answer);
        QFETCH(QString, outcome);
        Wire wire;
        wire.on("POST /auth/v1/signup", Reply{200, answer});
        wire.on(
            "GET /rest/v1/profiles",
            Reply{200, R"([{"id":"u-2","full_name":"Ann","role":"foreman","company_id":"co-2"}])"});
        // The owner's id equals the id of the new user, which is what makes isCompanyOwner true in
        // the signed-in case.
        wire.on("GET /rest/v1/companies", Reply{200, R"([{"owner_id":"u-2"}])"});
        SupabaseAuthRepository repository(wire.client, wire.clock);
        QString got;
        try {
            const auto user =
                await(repository.signUp(" a@b.c ", " Ann ", "secret-1", UserRole::Worker));
            // signUp() returns no user when the code is still to be entered. The three kinds of
            // outcome are folded into one text so that a single column can describe them.
            got = user ? user->id : QStringLiteral("code step");
            if (user)
                QVERIFY(user->isCompanyOwner);
        } catch (const AuthException& e) {
            got = toName(e.failure());
        }
        QCOMPARE(got, outcome);
        const QJsonObject sent = bodyOf(wire.requestsTo("/auth/v1/signup").first()).toObject();
        QCOMPARE(sent["email"].toString(), QStringLiteral("a@b.c"));
        // The call passes UserRole::Worker, yet the request says "foreman": the role sent at
        // sign-up isn't the one given. The name is trimmed like the email.
        QCOMPARE(sent["data"].toObject(), (QJsonObject{{"full_name", "Ann"}, {"role", "foreman"}}));
    }

    void theSignedInAccount_data() {
        QTest::addColumn<QByteArray>("profiles");
        QTest::addColumn<QString>("expected");
        // A switched-off profile counts as signed out even though the session is valid. A blocked
        // one stays signed in and carries its status, so the two must not be mixed up.
        QTest::newRow("switched off")
            << QByteArray(R"([{"id":"u-1","is_active":false,"company_id":"co-1"}])")
            << "signed out";
        // "boss" is no known role and falls back to worker, the role with fewer rights.
        QTest::newRow("blocked worker")
            << QByteArray(
                   R"([{"id":"u-1","full_name":"Ann","role":"boss","status":"blocked","company_id":"co-1"}])")
            << "Ann worker blocked owner";
        // Without a profile row the name comes from the session's metadata. The user is no owner
        // here, although the companies route would name u-1.
        QTest::newRow("no profile yet") << QByteArray("[]") << "Ann Berg worker active";
    }
    void theSignedInAccount() {
        QFETCH(QByteArray, profiles);
        QFETCH(QString, expected);
        Wire wire;
        wire.signIn("u-1");
        wire.on("GET /rest/v1/profiles", Reply{200, profiles});
        wire.on("GET /rest/v1/companies", Reply{200, R"([{"owner_id":"u-1"}])"});
        SupabaseAuthRepository repository(wire.client, wire.clock);
        const auto user = firstValue(repository.authStateChanges());
        // Folds the user into one line such as "Ann worker blocked owner". The word "member" is
        // cut out again, so rows for other users need not mention it.
        const QString got =
            user ? QStringList{user->fullName, toName(user->role), toName(user->status),
                               user->isCompanyOwner ? "owner" : "member"}
                       .join(' ')
                       .replace(" member", "")
                 : QStringLiteral("signed out");
        QCOMPARE(got, expected);
    }

    void theOwnAccountIsNotDeletedAndNothingIsSent() {
        Wire wire;
        wire.signIn("u-1");
        wire.on("GET /rest/v1/profiles",
                Reply{200, R"([{"id":"u-1","role":"foreman","company_id":"co-1"}])"});
        SupabaseAuthRepository repository(wire.client, wire.clock);
        // Waits until the account has been loaded, so that the requests for it are recorded before
        // the list is cleared and can't be mistaken for a delete.
        QVERIFY(firstValue(repository.authStateChanges()).has_value());
        wire.server.requests.clear();
        try {
            await(repository.deleteAccount("u-1"));
            QFAIL("deleted");
        } catch (const AuthException& e) {
            QCOMPARE(e.failure(), AuthFailure::NotAllowed);
        }
        // The refusal is decided on the client: the failure would look the same if it came from
        // the service, so the absence of requests is the real check.
        QVERIFY(wire.requests().isEmpty());
    }

    void functionFailures_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<AuthFailure>("expected");
        QTest::newRow("code blocked") << "code" << QByteArray(R"({"error":"delivery_blocked"})")
                                      << AuthFailure::CodeDeliveryBlocked;
        QTest::newRow("code failed") << "code" << QByteArray(R"({"error":"delivery_failed"})")
                                     << AuthFailure::CodeDeliveryFailed;
        // A body that isn't JSON and says nothing known ends as Unknown. Plain text is still
        // looked at, as "not_allowed" in the row "create text" shows.
        QTest::newRow("code other") << "code" << QByteArray("oops") << AuthFailure::Unknown;
        QTest::newRow("create taken")
            << "create" << QByteArray(R"({"error":"email already in use"})")
            << AuthFailure::EmailAlreadyUsed;
        QTest::newRow("create forbidden")
            << "create" << QByteArray(R"({"error":"forbidden"})") << AuthFailure::NotAllowed;
        QTest::newRow("create text")
            << "create" << QByteArray("not_allowed") << AuthFailure::NotAllowed;
        QTest::newRow("own delete refused")
            << "delete own" << QByteArray(R"({"error":"not_allowed"})") << AuthFailure::NotAllowed;
        QTest::newRow("own delete other")
            << "delete own" << QByteArray(R"({"error":"boom"})") << AuthFailure::Unknown;
    }
    void functionFailures() {
        QFETCH(QString, operation);
        QFETCH(QByteArray, body);
        QFETCH(AuthFailure, expected);
        Wire wire;
        // All functions answer 403, so the expected failures can't come from the status; they have
        // to be read from the body.
        wire.on("POST /functions/v1/", Reply{403, body});
        SupabaseAuthRepository repository(wire.client, wire.clock);
        try {
            if (operation == "code")
                await(repository.requestSignInCode(" a@b.c ", "de"));
            else if (operation == "create")
                await(repository.createAccount("a@b.c", "Ann", "pw", UserRole::Worker));
            else
                await(repository.deleteOwnAccount());
            QFAIL("no failure");
        } catch (const AuthException& e) {
            QCOMPARE(e.failure(), expected);
        }
    }

    void administrativeCallsCarryTheirAction() {
        Wire wire;
        wire.on("POST /functions/v1/admin-users", Reply{200, R"({"userId":"u-5"})"});
        SupabaseAuthRepository repository(wire.client, wire.clock);
        const AppUser created =
            await(repository.createAccount(" Bo@B.c ", " Bo ", "pw-1", UserRole::Foreman));
        QCOMPARE(created.id, QStringLiteral("u-5"));
        // The address is lowered in the returned user but sent as typed apart from the outer
        // blanks, as the next check shows.
        QCOMPARE(created.email, QStringLiteral("bo@b.c"));
        QCOMPARE(bodyOf(wire.requests().last()).toObject(), (QJsonObject{{"action", "create"},
                                                                         {"email", "Bo@B.c"},
                                                                         {"password", "pw-1"},
                                                                         {"fullName", "Bo"},
                                                                         {"role", "foreman"}}));
        await(repository.updateRole("u-5", UserRole::Worker));
        // A role is changed through a function of the database, whose empty answer is accepted. A
        // status is changed by a plain update of the profile row.
        QCOMPARE(wire.calls().last(), QStringLiteral("POST /rest/v1/rpc/set_company_member_role"));
        QCOMPARE(bodyOf(wire.requests().last()).toObject(),
                 (QJsonObject{{"target_user", "u-5"}, {"target_role", "worker"}}));
        // The changed row has to be in the answer: with an empty body or list setStatus() would
        // report a refusal.
        wire.on("PATCH /rest/v1/profiles", Reply{200, R"([{"id":"u-5","status":"blocked"}])"});
        await(repository.setStatus("u-5", MembershipStatus::Blocked));
        QCOMPARE(wire.requests().last().method, QByteArray("PATCH"));
        QCOMPARE(bodyOf(wire.requests().last()).toObject(), (QJsonObject{{"status", "blocked"}}));
    }
};

// Runs the tests under a QCoreApplication: they need an event loop for the network but no display.
QTEST_GUILESS_MAIN(TestRemoteWire)
#include "tst_remote_wire.moc"
