/*
 * Drives the auth client against a local fake HTTP server, with a fixed clock and an in-memory
 * store, so that token lifetimes and persisted sessions can be checked without waiting. Fixture
 * ties the two clients together in both directions: requests ask the auth client for the access
 * token, and a refused request asks it for a renewal. Tests that need other answers replace
 * server.handler, after signing in if they need a session, because sign-in relies on the default
 * handler. The results are read from the recorded requests, the session in memory and the content
 * of the store.
 */
#include "core/data/service/auth_client.h"
#include "core/data/service/service_error.h"
#include "core/utils/clock.h"
#include "support/fake_http_server.h"
#include "support/test_support.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

using namespace ostrelo;
using Reply = test::FakeHttpServer::Reply;
using Recorded = test::FakeHttpServer::Recorded;
using test::await;

namespace {

// The clock and the expires_at values both count from this UTC instant, so start + 3600 means one
// hour of validity at sign-in, whatever the date or time zone of the machine.
const qint64 start = QDateTime(QDate(2027, 3, 15), QTime(9, 30), Qt::UTC).toSecsSinceEpoch();

// Serves both as the service's answer and as stored content. The caller picks the absolute
// expires_at while expires_in stays at 3600, so a session made with start + 30 counts as nearly
// expired only if expires_at decides.
QByteArray sessionJson(const QString& access, const QString& refresh, qint64 expiresAt) {
    return QJsonDocument(
               QJsonObject{{"access_token", access},
                           {"refresh_token", refresh},
                           {"expires_in", 3600},
                           {"expires_at", expiresAt},
                           {"user", QJsonObject{{"id", "u-1"}, {"email", "ann@example.com"}}}})
        .toJson(QJsonDocument::Compact);
}

// A body that is not a JSON object yields an empty object, so a malformed request shows up as a
// failed comparison of its values.
QJsonObject bodyOf(const Recorded& r) {
    return QJsonDocument::fromJson(r.body).object();
}

// The order of the members matters: they are initialised from top to bottom, the client needs the
// server's url, and auth needs client, store and clock. The constructor's lambdas capture this, so
// a Fixture must stay where it was built and must not be copied or moved.
struct Fixture {
    test::FakeHttpServer server;
    // Shared with auth, so a test can move the time forward after auth has been built.
    std::shared_ptr<FixedClock> clock =
        std::make_shared<FixedClock>(QDateTime::fromSecsSinceEpoch(start, Qt::UTC));
    std::shared_ptr<ServiceClient> client = std::make_shared<ServiceClient>(
        ServiceSettings{server.url(), QStringLiteral("sb_publishable_k")},
        std::make_shared<NetworkHttpClient>());
    std::shared_ptr<MemorySessionStore> store = std::make_shared<MemorySessionStore>();
    AuthClient auth{client, store, clock};
    int refreshes = 0;

    Fixture() {
        // The client exists before auth and cannot receive it on construction, so both callbacks
        // are set afterwards. They run only when a request is made, by which time auth is
        // complete.
        client->setAccessTokenProvider([this] { return auth.accessToken(); });
        client->setUnauthorizedHandler(
            [this](QString refused) { return auth.renewAfterRefusal(std::move(refused)); });
        server.handler = [this](const Recorded& r) {
            if (r.path == QLatin1String("/auth/v1/token") &&
                r.param("grant_type") == QLatin1String("refresh_token")) {
                // Counted before the answer is built: the first refresh sets this to 1 and returns
                // access-2 and refresh-2, because number 1 belongs to the password sign-in.
                ++refreshes;
                return Reply{200, sessionJson(QStringLiteral("access-%1").arg(refreshes + 1),
                                              QStringLiteral("refresh-%1").arg(refreshes + 1),
                                              start + 3600)};
            }
            // Any other grant on the token path counts as a sign-in. This has to follow the
            // refresh check, which matches the same path.
            if (r.path == QLatin1String("/auth/v1/token"))
                return Reply{200, sessionJson("access-1", "refresh-1", start + 3600)};
            // Other paths get a default Reply. That is enough for a test that looks only at the
            // request it sent, such as the select in passwordSignInKeepsTheSession.
            return Reply{};
        };
    }
    // Asks the store itself and not auth, so a test sees what was really persisted. An empty
    // optional means that nothing is stored.
    std::optional<QByteArray> stored() { return await(store->load()); }
};

} // namespace

class TestAuthClient : public QObject {
    Q_OBJECT
private slots:
    void passwordSignInKeepsTheSession() {
        Fixture f;
        // The spy counts only signals emitted after it was connected, so it has to come before the
        // sign-in.
        QSignalSpy changed(&f.auth, &AuthClient::sessionChanged);
        const AuthSession session = await(
            f.auth.signInWithPassword(QStringLiteral("ann@example.com"), QStringLiteral("pw")));
        QCOMPARE(session.userId(), QStringLiteral("u-1"));
        QCOMPARE(changed.size(), 1);
        // Refers into the server's list of requests. It is used only before the select below,
        // since another recorded request may move the elements.
        const Recorded& request = f.server.requests.first();
        QCOMPARE(request.param("grant_type"), QStringLiteral("password"));
        QCOMPARE(bodyOf(request).value("password").toString(), QStringLiteral("pw"));
        QCOMPARE(request.headers.value("x-supabase-api-version"), QByteArray("2024-01-01"));
        // There is no access token during sign-in, so the publishable key stands in as the bearer.
        // The select below shows the access token taking its place.
        QCOMPARE(request.headers.value("authorization"), QByteArray("Bearer sb_publishable_k"));
        QVERIFY(f.stored()->contains("refresh-1"));

        await(f.client->select(QStringLiteral("sites"), RestQuery()));
        QCOMPARE(f.server.requests.last().headers.value("authorization"),
                 QByteArray("Bearer access-1"));
    }

    void refusedSignInLeavesNoSession() {
        Fixture f;
        f.server.handler = [](const Recorded&) {
            return Reply{400,
                         R"({"code":"invalid_credentials","message":"Invalid login credentials"})"};
        };
        // Only a ServiceError is accepted here. QFAIL is reached when the sign-in returns
        // normally.
        try {
            await(f.auth.signInWithPassword(QStringLiteral("a@b.c"), QStringLiteral("x")));
            QFAIL("signed in");
        } catch (const ServiceError& error) {
            QCOMPARE(error.code(), QStringLiteral("invalid_credentials"));
        }
        QVERIFY(!f.auth.session());
        QVERIFY(!f.stored());
    }

    // All three answers arrive with status 200, so only the body tells them apart: a full session,
    // a user with an identity and confirmation_sent_at, or a user whose identities list is empty.
    // The kind travels as an int, which QTest can print when a row fails.
    void signUpOutcomes_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("kind");
        QTest::newRow("signed in at once")
            << sessionJson("a", "r", start + 3600) << int(SignUpOutcome::Kind::SignedIn);
        QTest::newRow("confirmation sent")
            << QByteArray(
                   R"({"id":"u-2","email":"b@c.d","identities":[{"id":"u-2"}],"confirmation_sent_at":"2027-03-15T09:30:00Z"})")
            << int(SignUpOutcome::Kind::ConfirmationSent);
        QTest::newRow("already registered")
            << QByteArray(
                   R"({"id":"random","role":"","identities":[],"user_metadata":{"display_name":"B"}})")
            << int(SignUpOutcome::Kind::AlreadyRegistered);
    }
    void signUpOutcomes() {
        QFETCH(QByteArray, answer);
        QFETCH(int, kind);
        Fixture f;
        f.server.handler = [answer](const Recorded&) { return Reply{200, answer}; };
        const SignUpOutcome outcome = await(f.auth.signUp(
            QStringLiteral("b@c.d"), QStringLiteral("secret123"), {{"display_name", "B"}}));
        QCOMPARE(int(outcome.kind), kind);
        // Only the first row may leave a session behind. The other two outcomes return normally
        // but stay signed out.
        QCOMPARE(f.auth.session().has_value(), kind == int(SignUpOutcome::Kind::SignedIn));
        const QJsonObject body = bodyOf(f.server.requests.first());
        QCOMPARE(body.value("data").toObject().value("display_name").toString(),
                 QStringLiteral("B"));
        QCOMPARE(body.value("code_challenge_method").toString(), QStringLiteral("s256"));
        // A SHA-256 digest has 32 bytes, or 256 bits. At 6 bits per character, base64url without
        // padding needs 43 characters.
        QCOMPARE(body.value("code_challenge").toString().size(), 43);
    }

    void codeChallengeFollowsTheStandard() {
        // The pair is the worked example of the PKCE standard, RFC 7636: the challenge is the
        // SHA-256 of the verifier's ASCII text in unpadded base64url, which uses '-' and '_' for
        // '+' and '/'.
        QCOMPARE(AuthClient::codeChallenge(
                     QStringLiteral("dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk")),
                 QStringLiteral("E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM"));
    }

    void refreshesBeforeTheTokenRunsOut() {
        Fixture f;
        await(f.auth.signInWithPassword(QStringLiteral("a@b.c"), QStringLiteral("pw")));
        QCOMPARE(await(f.auth.validAccessToken()), QStringLiteral("access-1"));
        // The clock now stands at start + 3540 and the token ends at start + 3600. It is still
        // valid but must already be replaced, so the renewal margin covers at least 60 seconds.
        f.clock->advanceSeconds(3600 - 60); // a minute left
        QCOMPARE(await(f.auth.validAccessToken()), QStringLiteral("access-2"));
        // The refresh has to send the token from the sign-in, and only its answer brings the next
        // one, which must then replace the old one in the store.
        QCOMPARE(bodyOf(f.server.requests.last()).value("refresh_token").toString(),
                 QStringLiteral("refresh-1"));
        QVERIFY(f.stored()->contains("refresh-2")); // refresh tokens rotate
    }

    // A refresh token the service rejects ends the session, while a passing fault keeps it for a
    // later try. The status class alone cannot decide this: 429 is a 4xx answer with a JSON code
    // just like the two 400 rows, yet the session survives it.
    void refreshFailures_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("kept");
        QTest::newRow("token unknown")
            << 400
            << QByteArray(R"({"code":"refresh_token_not_found","message":"Invalid Refresh Token"})")
            << false;
        QTest::newRow("already used")
            << 400
            << QByteArray(
                   R"({"code":"refresh_token_already_used","message":"Invalid Refresh Token: Already Used"})")
            << false;
        QTest::newRow("service down") << 503 << QByteArray("unavailable") << true;
        QTest::newRow("rate limited")
            << 429
            << QByteArray(
                   R"({"code":"over_request_rate_limit","message":"Request rate limit reached"})")
            << true;
    }
    void refreshFailures() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, kept);
        Fixture f;
        await(f.auth.signInWithPassword(QStringLiteral("a@b.c"), QStringLiteral("pw")));
        // Set after the sign-in, which still needs the default handler.
        f.server.handler = [=](const Recorded&) { return Reply{status, body}; };
        // Every row must end in false and not in an exception, whether or not the session is kept.
        QVERIFY(!await(f.auth.refresh()));
        QCOMPARE(f.auth.session().has_value(), kept);
        QCOMPARE(f.stored().has_value(), kept);
    }

    void anExpiredTokenIsRenewedAndTheRequestRepeated() {
        Fixture f;
        await(f.auth.signInWithPassword(QStringLiteral("a@b.c"), QStringLiteral("pw")));
        // A copy of the default handler. The replacement below passes other requests on to it;
        // calling f.server.handler from there would call the replacement itself without end.
        auto base = f.server.handler;
        f.server.handler = [base](const Recorded& r) {
            // The select is first refused with access-1. The client then has auth renew the token,
            // which reaches base and yields access-2, and the repeated select falls through to the
            // 200 answer with one row.
            if (r.path == QLatin1String("/rest/v1/sites") &&
                r.headers.value("authorization") == "Bearer access-1")
                return Reply{401, R"({"code":"PGRST303","message":"JWT expired"})"};
            if (r.path == QLatin1String("/rest/v1/sites"))
                return Reply{200, R"([{"id":"s-1"}])"};
            return base(r);
        };
        const QJsonArray rows = await(f.client->select(QStringLiteral("sites"), RestQuery()));
        QCOMPARE(rows.size(), 1);
        // One refusal leads to exactly one refresh, and the last recorded request is the repeated
        // select, not the refresh.
        QCOMPARE(f.refreshes, 1);
        QCOMPARE(f.server.requests.last().headers.value("authorization"),
                 QByteArray("Bearer access-2"));
    }

    void restoreTakesUpTheStoredSession() {
        Fixture f;
        await(
            f.store->save(sessionJson("old-access", "old-refresh", start + 30))); // about to expire
        QVERIFY(await(f.auth.restore()));
        // The saved token has 30 seconds left, so restore renews it at once. The answer is
        // access-2 even without a sign-in, because the fixture numbers its first refresh that way.
        QCOMPARE(f.auth.accessToken(), QStringLiteral("access-2"));

        Fixture empty;
        QVERIFY(!await(empty.auth.restore()));
        // Unreadable content counts as no session, and restore also removes it from the store.
        Fixture broken;
        await(broken.store->save("{not json"));
        QVERIFY(!await(broken.auth.restore()));
        QVERIFY(!broken.stored());
    }

    void signOutEndsTheSessionEverywhere() {
        Fixture f;
        await(f.auth.signInWithPassword(QStringLiteral("a@b.c"), QStringLiteral("pw")));
        // The service refuses the logout, yet signOut must not throw and the local session must
        // still end.
        f.server.handler = [](const Recorded&) {
            return Reply{401, R"({"code":"bad_jwt","message":"expired"})"};
        };
        await(f.auth.signOut());
        const Recorded& request = f.server.requests.last();
        QCOMPARE(request.path, QStringLiteral("/auth/v1/logout"));
        QCOMPARE(request.param("scope"), QStringLiteral("global"));
        // The logout has to carry the old access token, so the request is prepared before the
        // session is dropped.
        QCOMPARE(request.headers.value("authorization"), QByteArray("Bearer access-1"));
        QVERIFY(!f.auth.session());
        QVERIFY(!f.stored());
    }

    // Whatever secret service this machine has (none in the test environment), the session
    // comes back within the run and is gone after clearing.
    void keychainStoreKeepsTheSessionForTheRun() {
        KeychainSessionStore store(
            KeychainSessionStore::keyFor(QStringLiteral("test-ostrelo.example")));
        await(store.save("secret session"));
        QCOMPARE(await(store.load()).value_or(QByteArray()), QByteArray("secret session"));
        await(store.clear());
        QVERIFY(!await(store.load()));
        // For a supabase.co host only the first label goes into the key, here abcdef.
        QCOMPARE(KeychainSessionStore::keyFor(QStringLiteral("abcdef.supabase.co")),
                 QStringLiteral("sb-abcdef-auth-token"));
    }

    void codesSignIn() {
        Fixture f;
        // Sending the code returns an empty object and no session. Only the verify path hands out
        // tokens, so the session checked below can come only from verifyCode.
        f.server.handler = [](const Recorded& r) {
            if (r.path == QLatin1String("/auth/v1/verify"))
                return Reply{200, sessionJson("code-access", "code-refresh", start + 3600)};
            return Reply{200, "{}"};
        };
        await(f.auth.sendCode(QStringLiteral("a@b.c"), false));
        QCOMPARE(bodyOf(f.server.requests.first()).value("create_user").toBool(), false);
        const AuthSession session =
            await(f.auth.verifyCode(QStringLiteral("a@b.c"), QStringLiteral("123456")));
        QCOMPARE(session.accessToken, QStringLiteral("code-access"));
        QCOMPARE(bodyOf(f.server.requests.last()).value("type").toString(),
                 QStringLiteral("email"));
    }
};

// Supplies a main with a QCoreApplication, so no display is needed. The moc output is included
// after it because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestAuthClient)
#include "tst_auth_client.moc"
