/*
 * Runs the REST, function and storage clients over HTTP against a fake server, then checks both
 * what arrived there and what the client made of the reply. A test builds a Fixture, sets the
 * server's handler when a particular reply matters, waits for the call with await and reads
 * server.requests. Slots with a matching _data slot run once per row, and the rows that need a
 * server get a fresh one, so recorded requests do not carry over. LocalWrites is different: it is
 * one process-wide instance, so its signal is counted by a spy that lives inside the test.
 */
#include "core/data/service/rest_query.h"
#include "core/data/service/service_client.h"
#include "core/data/service/service_error.h"
#include "core/data/service/storage_client.h"
#include "core/data/service/write_aware_client.h"
#include "support/fake_http_server.h"
#include "support/test_support.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

using namespace ostrelo;
using Reply = test::FakeHttpServer::Reply;
using test::await;

namespace {

// The order of the members matters: they are initialised from top to bottom, and the client needs
// both the server's address and the transport. Destruction runs in reverse, so the client goes
// before the server it talks to.
struct Fixture {
    test::FakeHttpServer server;
    std::shared_ptr<HttpClient> http =
        std::make_shared<WriteAwareClient>(std::make_shared<NetworkHttpClient>());
    ServiceClient client{{server.url(), QStringLiteral("sb_publishable_test")}, http};
};

// Text that does not parse, or whose top level is not an object, yields an empty object without
// any failure here, so a typo in a test's JSON shows up only in a later comparison.
QJsonObject object(const char* json) {
    return QJsonDocument::fromJson(json).object();
}

} // namespace

class TestServiceClient : public QObject {
    Q_OBJECT
private slots:
    // What the service reads back from the query string must be exactly what was meant.
    void filterValuesArriveVerbatim_data() {
        QTest::addColumn<QString>("value");
        // A raw plus sign is read as a blank by servers that decode queries as form data, so it
        // has to be sent percent-encoded.
        QTest::newRow("plus sign") << "a+b";
        QTest::newRow("blanks") << "Haus am See";
        QTest::newRow("ampersand and hash") << "A&B #2";
        QTest::newRow("percent") << "100%";
        QTest::newRow("quotes and commas") << "say \"hi\", (ok)";
        // Sent raw, the ampersand would end the name filter at "x" and start a second parameter,
        // role, with the value eq.admin.
        QTest::newRow("a second filter smuggled in") << "x&role=eq.admin";
        QTest::newRow("umlauts") << "Musterstraße 12, Wien";
        QTest::newRow("time zone") << "2025-03-01T00:00:00+00:00";
        QTest::newRow("every special character") << ",()%_*\"'&?#/\\";
        QTest::newRow("line break") << "Haus\nrole=eq.admin\r\n&x=1";
    }
    void filterValuesArriveVerbatim() {
        QFETCH(QString, value);
        Fixture f;
        RestQuery query;
        query.select(QStringLiteral("id, name")).eq(QStringLiteral("name"), value);
        await(f.client.select(QStringLiteral("sites"), query));
        QCOMPARE(f.server.requests.size(), 1);
        const auto& request = f.server.requests.first();
        QCOMPARE(request.path, QStringLiteral("/rest/v1/sites"));
        // The eq. prefix is the operator; what follows it must be the value itself, with no quotes
        // or escapes left after decoding.
        QCOMPARE(request.param(QStringLiteral("name")), QStringLiteral("eq.") + value);
        QCOMPARE(request.param(QStringLiteral("select")), QStringLiteral("id,name"));
        // This looks at the undecoded query. With its equals sign encoded, a value holding
        // role=eq.admin contributes role%3D, so the text role= would appear only if that sign went
        // out raw.
        QVERIFY(!request.rawQuery.contains("role="));
        // No access token provider is set on this client, so the key serves both as apikey and as
        // the bearer token.
        QCOMPARE(request.headers.value("apikey"), QByteArray("sb_publishable_test"));
        QCOMPARE(request.headers.value("authorization"), QByteArray("Bearer sb_publishable_test"));
    }

    void queryForms_data() {
        QTest::addColumn<QString>("param");
        QTest::addColumn<QString>("expected");
        // The quotes keep "a,b" one value instead of two. Inside them a quote becomes \" and a
        // backslash becomes \\, so back\slash arrives as "back\\slash".
        QTest::newRow("in list quotes every value")
            << "status"
            << "in.(\"open\",\"on hold\",\"a,b\",\"say \\\"hi\\\"\",\"back\\\\slash\")";
        // Both order calls end up in one parameter, in call order. The first uses the defaults;
        // the second asks for ascending and passes nullopt, which leaves out the nulls suffix.
        QTest::newRow("order defaults to descending, nulls last")
            << "order"
            << "date.desc.nullslast,created_at.asc";
        QTest::newRow("like literal escapes its wildcards") << "name"
                                                            << "ilike.50\\%\\_off\\\\*";
        QTest::newRow("is") << "deleted_at"
                            << "is.null";
        // Blanks and line breaks outside quotes are dropped, also inside the parentheses, while
        // the blank in "my col" belongs to the name and stays.
        QTest::newRow("select keeps quoted blanks") << "select"
                                                    << R"(id,"my col",entry_shifts(id))";
    }
    void queryForms() {
        QFETCH(QString, param);
        QFETCH(QString, expected);
        // One query carries all the forms at once and each row looks at one parameter, so a row
        // also shows that its form is not disturbed by the others.
        RestQuery query;
        query.select(QStringLiteral(" id , \"my col\",\n entry_shifts( id )"))
            .in(QStringLiteral("status"),
                {QStringLiteral("open"), QStringLiteral("on hold"), QStringLiteral("a,b"),
                 QStringLiteral("say \"hi\""), QStringLiteral("back\\slash")})
            .ilike(QStringLiteral("name"),
                   likeLiteral(QStringLiteral("50%_off\\")) + QLatin1Char('*'))
            .is(QStringLiteral("deleted_at"), QStringLiteral("null"))
            .order(QStringLiteral("date"))
            .order(QStringLiteral("created_at"), true, std::nullopt);
        Fixture f;
        await(f.client.select(QStringLiteral("entries"), query));
        QCOMPARE(f.server.requests.first().param(param), expected);
    }

    // The two rows have different keys: id and note in one, id and worker_name in the other. The
    // columns parameter must name the union of them, and missing=default asks the service to fill
    // a field that a row lacks with the column's default instead of null.
    void insertManyNamesTheColumns() {
        Fixture f;
        f.server.handler = [](const auto&) { return Reply{201, R"([{"id":"a"},{"id":"b"}])"}; };
        QJsonArray rows{object(R"({"id":"a","note":"x"})"),
                        object(R"({"id":"b","worker_name":"Ann"})")};
        const QJsonArray written =
            await(f.client.insert(QStringLiteral("entry_shifts"), rows,
                                  WriteOptions{.upsert = true,
                                               .onConflict = QStringLiteral("id"),
                                               .returning = QStringLiteral("id")}));
        QCOMPARE(written.size(), 2);
        const auto& request = f.server.requests.first();
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.param(QStringLiteral("columns")),
                 QStringLiteral(R"("id","note","worker_name")"));
        QCOMPARE(request.param(QStringLiteral("on_conflict")), QStringLiteral("id"));
        // The header is compared as one string, so the order of its parts counts as well. The
        // first part comes from upsert, the second from asking for returned columns.
        QCOMPARE(request.headers.value("prefer"),
                 QByteArray("resolution=merge-duplicates,return=representation,missing=default"));
        QVERIFY(QJsonDocument::fromJson(request.body).isArray());

        // One row without options takes the plain form: a bare object as the body, with neither a
        // columns parameter nor a prefer header.
        await(f.client.insert(QStringLiteral("sites"), {object(R"({"id":"s"})")}));
        // Take a new reference after each call: the insert has added to the recorded requests,
        // which may have moved the element that the earlier reference points to.
        const auto& single = f.server.requests.last();
        QVERIFY(single.param(QStringLiteral("columns")).isEmpty());
        QVERIFY(!single.headers.contains("prefer"));
        QVERIFY(QJsonDocument::fromJson(single.body).isObject());
    }

    void maybeSingle_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("outcome"); // 0 none, 1 a row, -1 an error
        QTest::newRow("no row") << QByteArray("[]") << 0;
        QTest::newRow("one row") << QByteArray(R"([{"id":1}])") << 1;
        // The server answers 200 with both rows, so it is the client that has to turn the surplus
        // row into an error.
        QTest::newRow("two rows") << QByteArray(R"([{"id":1},{"id":2}])") << -1;
    }
    void maybeSingle() {
        QFETCH(QByteArray, body);
        QFETCH(int, outcome);
        Fixture f;
        f.server.handler = [body](const auto&) { return Reply{200, body}; };
        try {
            const auto row = await(f.client.maybeSingle(QStringLiteral("companies"), RestQuery()));
            // This also covers a missing exception: has_value gives 0 or 1, which can never equal
            // the -1 of the two-row case.
            QCOMPARE(row.has_value() ? 1 : 0, outcome);
        } catch (const ServiceError& error) {
            QCOMPARE(outcome, -1);
            QCOMPARE(error.code(), QStringLiteral("PGRST116"));
        }
        // The single-object format would make the service itself reject an empty result. Asking
        // for a normal list lets the client tell no row from too many.
        QVERIFY(!f.server.requests.first().headers.value("accept").contains("pgrst.object"));
    }

    void errorsCarryTheServiceFields_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        // status is what the server sends over HTTP, readStatus what the error must report; they
        // differ where the body names a status of its own.
        QTest::addColumn<int>("readStatus");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message");
        // clang-format off
        QTest::newRow("table") << 409 << QByteArray(R"({"code":"23505","details":"Key (name)=(Main St) already exists.","hint":null,"message":"duplicate key value"})")
                               << 409 << "23505" << "duplicate key value";
        // Here code is just the number 400, so the useful code is taken from error_code and the
        // text from msg.
        QTest::newRow("auth") << 400 << QByteArray(R"({"code":400,"error_code":"invalid_credentials","msg":"Invalid login credentials"})")
                              << 400 << "invalid_credentials" << "Invalid login credentials";
        // The statusCode in the body, a string, wins over the HTTP status: sent as 400, reported
        // as 404. The code is NoSuchKey and not the value of the error field.
        QTest::newRow("storage names its status") << 400 << QByteArray(R"({"statusCode":"404","code":"NoSuchKey","error":"not_found","message":"Object not found"})")
                                                  << 404 << "NoSuchKey" << "Object not found";
        // A body that is not JSON becomes the message as it stands, with an empty code and the
        // HTTP status kept.
        QTest::newRow("not json") << 502 << QByteArray("Bad Gateway") << 502 << "" << "Bad Gateway";
        // clang-format on
    }
    void errorsCarryTheServiceFields() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(int, readStatus);
        QFETCH(QString, code);
        QFETCH(QString, message);
        Fixture f;
        f.server.handler = [=](const auto&) { return Reply{status, body}; };
        try {
            await(f.client.select(QStringLiteral("sites"), RestQuery()));
            QFAIL("no error");
        } catch (const ServiceError& error) {
            QCOMPARE(error.status(), readStatus);
            QCOMPARE(error.code(), code);
            QCOMPARE(error.message(), message);
            // Of the rows, only this one has details in its body.
            if (status == 409)
                QCOMPARE(error.details(), QStringLiteral("Key (name)=(Main St) already exists."));
        }
    }

    // The reply has no message field, so the text of error becomes the message. The body is kept
    // as well, which lets a caller parse it for further fields.
    void functionsKeepStatusAndBody() {
        Fixture f;
        f.server.handler = [](const auto&) {
            return Reply{403, R"({"error":"delivery_blocked"})"};
        };
        try {
            await(f.client.invoke(QStringLiteral("send-invoice"), object(R"({"invoice_id":"i"})")));
            QFAIL("no error");
        } catch (const ServiceError& error) {
            QCOMPARE(error.status(), 403);
            QCOMPARE(error.message(), QStringLiteral("delivery_blocked"));
            QCOMPARE(jsonBody(error.body()).toObject().value("error").toString(),
                     QStringLiteral("delivery_blocked"));
        }
        // a new-format key is not sent as a bearer token to a function
        QVERIFY(!f.server.requests.first().headers.contains("authorization"));
    }

    void requestsEndAtTheirTimeout() {
        test::FakeHttpServer server;
        server.handler = [](const auto&) {
            // A reply marked never leaves the request open, so only the client's own limit of 200
            // ms can end the wait.
            Reply r;
            r.never = true;
            return r;
        };
        ServiceClient client({server.url(), QStringLiteral("key")},
                             std::make_shared<NetworkHttpClient>(), std::chrono::milliseconds(200));
        try {
            await(client.select(QStringLiteral("sites"), RestQuery()));
            QFAIL("no error");
        } catch (const ServiceError& error) {
            // No HTTP response arrived, so there is no status to report: 0 together with the code
            // network sets this apart from a refusal by the service.
            QCOMPARE(error.status(), 0);
            QCOMPARE(error.code(), QStringLiteral("network"));
        }
    }

    // The method alone does not decide: POST appears on both sides. An insert or an upload counts
    // as a change, while procedures, sign-in and functions do not.
    void whichRequestsChangeData_data() {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("changes");
        QTest::newRow("insert") << QByteArray("POST") << "/rest/v1/sites" << true;
        QTest::newRow("update") << QByteArray("PATCH") << "/rest/v1/entries" << true;
        QTest::newRow("delete") << QByteArray("DELETE") << "/rest/v1/entry_shifts" << true;
        QTest::newRow("read") << QByteArray("GET") << "/rest/v1/sites" << false;
        QTest::newRow("procedure")
            << QByteArray("POST") << "/rest/v1/rpc/set_person_status" << false;
        QTest::newRow("upload") << QByteArray("POST") << "/storage/v1/object/entry-photos/a/b.jpg"
                                << true;
        QTest::newRow("remove objects")
            << QByteArray("DELETE") << "/storage/v1/object/entry-photos" << true;
        // Signing and listing share the /storage/v1/object/ prefix with real uploads, so the
        // segment after it has to be looked at: sign, list and upload/sign are not bucket names.
        QTest::newRow("signing") << QByteArray("POST") << "/storage/v1/object/sign/entry-photos"
                                 << false;
        QTest::newRow("listing") << QByteArray("POST") << "/storage/v1/object/list/company"
                                 << false;
        QTest::newRow("upload link")
            << QByteArray("POST") << "/storage/v1/object/upload/sign/x" << false;
        QTest::newRow("sign-in") << QByteArray("POST") << "/auth/v1/token" << false;
        QTest::newRow("function") << QByteArray("POST") << "/functions/v1/notify-entry" << false;
    }
    void whichRequestsChangeData() {
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(bool, changes);
        QCOMPARE(requestChangesData(method, path), changes);
    }

    void onlySuccessfulWritesAreSignalled() {
        Fixture f;
        // The spy has to exist before the first insert, since it counts only signals emitted after
        // it was connected.
        QSignalSpy writes(&LocalWrites::instance(), &LocalWrites::written);
        f.server.handler = [](const auto&) { return Reply{201, ""}; };
        await(f.client.insert(QStringLiteral("sites"), {object(R"({"id":"s"})")}));
        QCOMPARE(writes.size(), 1);
        // The procedure gets the same 201 as the insert, so the count staying at 1 is due to the
        // kind of request and not to the reply.
        await(
            f.client.rpc(QStringLiteral("set_person_status"), object(R"({"p_status":"active"})")));
        QCOMPARE(writes.size(), 1);
        f.server.handler = [](const auto&) {
            return Reply{
                403, R"({"code":"42501","message":"new row violates row-level security policy"})"};
        };
        // The insert would count as a write by method and path; the 403 alone keeps the signal
        // from being emitted.
        QVERIFY_THROWS_EXCEPTION(ServiceError,
                                 await(f.client.insert(QStringLiteral("sites"), {object("{}")})));
        QCOMPARE(writes.size(), 1);
    }

    void storageRoundTrip() {
        Fixture f;
        // StorageClient takes a shared pointer while the fixture holds its client by value, so a
        // second client is built from the same settings and transport.
        auto client = std::make_shared<ServiceClient>(f.client.settings(), f.http);
        StorageClient storage(client);
        f.server.handler = [](const test::FakeHttpServer::Recorded& r) {
            if (r.path.startsWith(QLatin1String("/storage/v1/object/sign/")))
                return Reply{
                    // Signing answers per object. The second entry carries an error and a null
                    // link, and must be left out of the result without failing the whole call.
                    200,
                    R"([{"error":null,"path":"c-1/a b.jpg","signedURL":"/object/sign/entry-photos/c-1/a%20b.jpg?token=t1"},
                                     {"error":"Either the object does not exist","path":"c-1/gone.jpg","signedURL":null}])"};
            return Reply{200, R"({"Key":"k"})"};
        };
        // The leading slash and the doubled one are removed: /c-1//a b.jpg is stored as c-1/a
        // b.jpg. The upload also overwrites by default, as x-upsert shows.
        test::await(storage.upload(QStringLiteral("entry-photos"), QStringLiteral("/c-1//a b.jpg"),
                                   QByteArray("jpeg bytes")));
        const auto& upload = f.server.requests.last();
        QCOMPARE(upload.path, QStringLiteral("/storage/v1/object/entry-photos/c-1/a b.jpg"));
        QCOMPARE(upload.headers.value("x-upsert"), QByteArray("true"));
        QCOMPARE(upload.headers.value("content-type"), QByteArray("image/jpeg"));
        QCOMPARE(upload.body, QByteArray("jpeg bytes"));

        test::await(
            storage.remove(QStringLiteral("entry-photos"), {QStringLiteral("c-1/a b.jpg")}));
        QCOMPARE(f.server.requests.last().method, QByteArray("DELETE"));
        QCOMPARE(f.server.requests.last().body, QByteArray(R"({"prefixes":["c-1/a b.jpg"]})"));

        const auto links = test::await(
            storage.signedUrls(QStringLiteral("entry-photos"),
                               {QStringLiteral("c-1/a b.jpg"), QStringLiteral("c-1/gone.jpg")}));
        QCOMPARE(links.size(), 1);
        // The service returns a link relative to its storage root, so the client puts the server's
        // address and /storage/v1 in front. The %20 must survive as it is; encoding it again would
        // give %2520 and a different object.
        QCOMPARE(links.value(QStringLiteral("c-1/a b.jpg")).toEncoded(),
                 f.server.url().toEncoded() +
                     "/storage/v1/object/sign/entry-photos/c-1/a%20b.jpg?token=t1");
        // 3600 is sent because the caller names no lifetime. The keys come in alphabetical order,
        // as QJsonObject keeps them, so the body can be compared as text.
        QCOMPARE(f.server.requests.last().body,
                 QByteArray(R"({"expiresIn":3600,"paths":["c-1/a b.jpg","c-1/gone.jpg"]})"));
    }

    // No part of a name moves an object elsewhere or adds a query to the request.
    void objectPathsStayOnePath_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("blank") << "a b.jpg";
        QTest::newRow("every special character") << ",()%_*\"'&?#\\.jpg";
        QTest::newRow("query and fragment") << "a.jpg?token=x#y";
        // A raw line break could end the request line and turn the rest into a header of its own,
        // which is why x-upsert is checked again after the upload.
        QTest::newRow("line break") << "a\r\nX-Upsert: false.jpg";
        // The percent sign itself must be encoded, as %25. Otherwise the server would decode %2F
        // to a slash and the name would become a path with a .. step in it.
        QTest::newRow("percent escapes") << "a%2F..%2Fb.jpg";
    }
    void objectPathsStayOnePath() {
        QFETCH(QString, name);
        Fixture f;
        auto client = std::make_shared<ServiceClient>(f.client.settings(), f.http);
        StorageClient storage(client);
        f.server.handler = [](const auto&) { return Reply{200, R"({"Key":"k"})"}; };
        await(storage.upload(QStringLiteral("entry-photos"), QStringLiteral("c-1/") + name,
                             QByteArray("jpeg")));
        const auto& upload = f.server.requests.last();
        // An unencoded question mark would move the rest of the name into the query, and an
        // unencoded hash would cut it off as a fragment.
        QCOMPARE(upload.rawQuery, QByteArray());
        QCOMPARE(upload.path, QStringLiteral("/storage/v1/object/entry-photos/c-1/") + name);
        QCOMPARE(upload.headers.value("x-upsert"), QByteArray("true"));
    }

    // A redirect would carry the key and the user's token to wherever it points.
    void redirectsAreNotFollowedWithCredentials() {
        Fixture f;
        // With a provider set, the requests have a user token to lose in addition to the key.
        f.client.setAccessTokenProvider([] { return QStringLiteral("user-token"); });
        const QUrl elsewhere = f.server.url().resolved(QUrl(QStringLiteral("/elsewhere")));
        f.server.handler = [elsewhere](const test::FakeHttpServer::Recorded& r) {
            if (r.path == QLatin1String("/elsewhere"))
                return Reply{};
            return Reply{302, "", "text/plain", {{"Location", elsewhere.toEncoded()}}};
        };
        try {
            await(f.client.select(QStringLiteral("sites"), RestQuery()));
            QFAIL("a redirect was taken as the answer");
        } catch (const ServiceError& error) {
            QCOMPARE(error.status(), 302);
        }
        try {
            // Functions are called with other headers than table reads, so the redirect is tried
            // on both.
            await(f.client.invoke(QStringLiteral("send-code"), {}));
            QFAIL("a redirect was taken as the answer");
        } catch (const ServiceError& error) {
            QCOMPARE(error.status(), 302);
        }
        // An error alone does not prove that nothing was sent, so the recorded requests are
        // searched for the redirect's target too.
        for (const auto& request : f.server.requests)
            QVERIFY(request.path != QLatin1String("/elsewhere"));
    }

    void rpcResults_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QJsonValue>("value");
        // An empty body is no JSON at all; it has to become null rather than a parse error.
        QTest::newRow("void") << 204 << QByteArray() << QJsonValue(QJsonValue::Null);
        // Numbers and strings can stand alone as a result, so it is a QJsonValue and not an object
        // or array.
        QTest::newRow("scalar") << 200 << QByteArray("3") << QJsonValue(3);
        QTest::newRow("text") << 200 << QByteArray("\"c-1\"") << QJsonValue(QStringLiteral("c-1"));
        QTest::newRow("object") << 200 << QByteArray(R"({"a":1})")
                                << QJsonValue(object(R"({"a":1})"));
    }
    void rpcResults() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QJsonValue, value);
        Fixture f;
        f.server.handler = [=](const auto&) { return Reply{status, body}; };
        QCOMPARE(await(f.client.rpc(QStringLiteral("admin_viewing_company"), {})), value);
        // A call without arguments still sends an empty object, not an empty body.
        QCOMPARE(f.server.requests.first().body, QByteArray("{}"));
    }
};

// The network and the timers need an event loop but no window, so a core application is enough.
// The moc include below is required because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestServiceClient)
#include "tst_service_client.moc"
