// The whole application over the fake hosted service: sign-in, a site log that follows a
// change made by another client (with a photo) without a restart.
#include "app/startup.h"
#include "core/data/ids.h"
#include "core/data/service/supabase_client.h"
#include "core/data/service/write_aware_client.h"
#include "core/utils/clock.h"
#include "features/auth/data/auth_sources.h"
#include "features/customers/data/customers_sources.h"
#include "features/entries/data/entries_sources.h"
#include "features/entries/data/supabase_entries_repository.h"
#include "routing/app_router.h"
#include "support/fake_service/fake_service.h"
#include "support/fake_service/pg_backend.h"
#include "support/test_support.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>

using namespace ostrelo;
using test::await;

namespace {

std::shared_ptr<SupabaseClient> clientOf(fake::FakeService& service) {
    RealtimeTiming quick;
    quick.reconnect = {std::chrono::milliseconds(50)};
    quick.rejoin = quick.reconnect;
    return std::make_shared<SupabaseClient>(
        ServiceSettings{service.url(), service.publishableKey()},
        std::make_shared<WriteAwareClient>(std::make_shared<NetworkHttpClient>()),
        std::make_shared<MemorySessionStore>(), std::make_shared<SystemClock>(), quick);
}

QString pillText(QQuickWindow* window) {
    QQuickItem* pill = test::findItem(window, QStringLiteral("entryCountPill"));
    return pill ? pill->property("label").toString() : QString();
}

} // namespace

// The real schema (the migrations on a throw-away PostgreSQL cluster) when the program runs
// with OSTRELO_FAKE_SERVICE=postgres; else the fake's in-memory tables.
fake::PgCluster* s_realSchema = nullptr;

class TestRemoteApp : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.httpserver.warning=false"));
    }

    void aLiveSiteLogOverTheService() {
        fake::FakeService service;
        QVERIFY(service.listen());
        if (s_realSchema)
            service.usePostgres(*s_realSchema);
        service.seedDemo();
        // The demo company has finished its setup (else its owner lands in the wizard).
        for (const QJsonValue& company : service.rows("companies")) {
            QJsonObject done = company.toObject();
            done.insert("setup_done", true);
            service.putRow("companies", done);
        }

        StartupOptions options;
        options.preferences = std::make_shared<MemoryPreferenceStore>(
            QHash<QString, QVariant>{{QStringLiteral("locale"), QStringLiteral("en")}});
        options.backend = Backend::Supabase;
        options.client = clientOf(service);
        options.overrides = {Override::value(initialLocation, QStringLiteral("/plan/site/") +
                                                                  fake::FakeService::demoSiteId())};
        Startup app(std::move(options));
        QVERIFY(app.window());
        app.window()->resize(1440, 900);

        // Signed out at first: the router sends the visitor to sign in.
        QTRY_COMPARE(app.registry().read(appRouter)->path(), QStringLiteral("/sign-in"));
        QString email;
        for (const QJsonValue& profile : service.rows("profiles"))
            if (profile["role"] == QJsonValue("foreman"))
                email = profile["email"].toString();
        await(app.registry().read(authRepository)->signIn(email, service.demoPassword()));
        QTRY_VERIFY_WITH_TIMEOUT(app.registry().read(currentUser).has_value(), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(app.registry().read(appRouter)->path(), QStringLiteral("/"),
                                  5000);
        app.registry().read(appRouter)->go(QStringLiteral("/plan/site/") +
                                           fake::FakeService::demoSiteId());
        QTRY_VERIFY2_WITH_TIMEOUT(test::findItem(app.window(), "siteLogScreen"),
                                  qPrintable(app.registry().read(appRouter)->path()), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(pillText(app.window()), QStringLiteral("1 entry"), 5000);

        // A worker on another device records the day with a photo.
        auto other = clientOf(service);
        QString workerEmail;
        for (const QJsonValue& profile : service.rows("profiles"))
            if (profile["role"] == QJsonValue("worker"))
                workerEmail = profile["email"].toString();
        await(other->auth().signInWithPassword(workerEmail, service.demoPassword()));
        SupabaseEntriesRepository elsewhere(other, std::make_shared<SystemClock>());
        WorkEntry entry;
        entry.id = newId();
        entry.siteId = fake::FakeService::demoSiteId();
        entry.date = QDate::currentDate();
        entry.createdByName = QStringLiteral("Tablet");
        WorkerShift shift;
        shift.id = newId();
        shift.workerName = QStringLiteral("Wendy Worker");
        shift.startMinutes = 7 * 60;
        shift.endMinutes = 15 * 60;
        entry.shifts = {shift};
        entry.photos = QList<Attachment>{
            Attachment::picked(QByteArray("photo-bytes"), QDateTime::currentDateTime())};
        await(elsewhere.save(entry, true));

        QTRY_COMPARE_WITH_TIMEOUT(pillText(app.window()), QStringLiteral("2 entries"), 5000);
        // The photo arrives with a signed link (the links are signed after the rows came)
        // that serves its bytes without signing in.
        const auto signedLink = [&] {
            const auto entries =
                app.registry().read(siteEntriesStream(fake::FakeService::demoSiteId()));
            if (entries.valueOrNone())
                for (const WorkEntry& e : *entries.valueOrNone())
                    if (e.id == entry.id && !e.photos.isEmpty())
                        return e.photos.first().urlText();
            return QString();
        };
        QTRY_VERIFY2_WITH_TIMEOUT(!signedLink().isEmpty(), "no signed link", 10000);
        const QString link = signedLink();
        NetworkHttpClient http;
        HttpRequest get;
        get.method = "GET";
        get.url = QUrl(link);
        const HttpResponse fetched = await(http.send(get));
        QCOMPARE(fetched.status, 200);
        QCOMPARE(fetched.body, QByteArray("photo-bytes"));

        // The customers come from the service too.
        app.registry().read(appRouter)->go(QStringLiteral("/customers/") +
                                           fake::FakeService::demoCustomerId());
        QTRY_VERIFY_WITH_TIMEOUT(test::findItem(app.window(), "customerDetailScreen"), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(app.registry().read(customers).hasValue(), 5000);
        const auto listed = app.registry().read(customers).valueOrNone();
        QCOMPARE(listed->size(), 1);
        QCOMPARE(listed->first().displayName(), QStringLiteral("Beispiel AG"));
    }
};

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    std::unique_ptr<fake::PgCluster> cluster;
    if (qEnvironmentVariable("OSTRELO_FAKE_SERVICE") == QLatin1String("postgres")) {
        if (fake::PgCluster::binFolder().isEmpty()) {
            std::printf("SKIP: the PostgreSQL 15 server programs are not installed "
                        "(postgresql-15, see scripts/install-deps.sh)\n");
            return 77;
        }
        QString why;
        cluster = fake::PgCluster::startWithProjectSchema(&why);
        if (!cluster) {
            std::fprintf(stderr, "FAIL: the test database cannot be started: %s\n",
                         qPrintable(why));
            return 1;
        }
        s_realSchema = cluster.get();
    }
    TestRemoteApp test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_remote_app.moc"
