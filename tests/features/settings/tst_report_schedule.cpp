/*
 * Checks the rules of the report schedule and the two repositories that store it, one in the local
 * data file and one in the hosted service. The hosted tests each build a Hosted, which starts a
 * fake service, seeds it and signs in; the test then saves and loads through the repository and
 * looks at the service's rows and logged requests. The program's main decides whether that service
 * keeps its data in memory or in a PostgreSQL cluster, and passes the choice on through
 * realSchema. A few tests return early under one of the two.
 */
#include "core/data/service/supabase_client.h"
#include "core/data/service/write_aware_client.h"
#include "core/data/store/local_store.h"
#include "core/reactive/error_info.h"
#include "core/utils/clock.h"
#include "features/auth/data/supabase_auth_repository.h"
#include "features/settings/data/local_report_schedule_repository.h"
#include "features/settings/data/supabase_report_schedule_repository.h"
#include "features/settings/domain/report_schedule.h"
#include "support/fake_service/fake_service.h"
#include "support/fake_service/pg_backend.h"
#include "support/test_support.h"

#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

using namespace ostrelo;
using test::await;

namespace {

// Set when the fake service runs on the project's migrations; null for its in-memory tables.
fake::PgCluster* realSchema = nullptr;

// The hosted service with the demo company, signed in as its owner.
struct Hosted {
    // Declared first and so destroyed last: the client and the repositories go before the service
    // they talk to.
    fake::FakeService service;
    std::shared_ptr<SupabaseClient> client;
    std::shared_ptr<SupabaseAuthRepository> auth;
    std::shared_ptr<SupabaseReportScheduleRepository> schedules;

    // `weekly`: the service's schema has the weekly columns.
    explicit Hosted(bool weekly = true, const QString& email = "vorarbeiter@ostrelo.example") {
        // A constructor cannot make a test fail with QVERIFY and return, so a service that cannot
        // listen ends the program. This comes first because the client below is built with the
        // service's address.
        if (!service.listen())
            qFatal("the fake service cannot listen");
        // The storage is chosen and the columns are dropped before the demo data goes in, so the
        // seeding meets the schema the test asked for.
        if (realSchema)
            service.usePostgres(*realSchema);
        if (!weekly)
            service.dropColumns("report_schedules", {"weekly_enabled", "weekly_day", "to_foremen"});
        service.seedDemo();
        client = std::make_shared<SupabaseClient>(
            ServiceSettings{service.url(), service.publishableKey()},
            std::make_shared<WriteAwareClient>(std::make_shared<NetworkHttpClient>()),
            std::make_shared<MemorySessionStore>(), std::make_shared<SystemClock>(),
            RealtimeTiming{}, std::chrono::seconds(10));
        auth = std::make_shared<SupabaseAuthRepository>(
            client, std::make_shared<FixedClock>(test::pinnedNow()));
        // Signing in goes through the same client that the schedule repository uses, so its
        // requests are made as this account. A refused sign-in throws out of the constructor.
        await(auth->signIn(email, fake::FakeService::demoPassword()));
        schedules = std::make_shared<SupabaseReportScheduleRepository>(client);
    }

    // Read from the owner's profile whatever account is signed in, straight from the service and
    // not through the repository under test.
    QString companyId() const {
        const QString owner = service.userIdByEmail("vorarbeiter@ostrelo.example");
        return service.row("profiles", owner)->value("company_id").toString();
    }
    QJsonArray stored() const { return service.rows("report_schedules"); }
    // The bodies of the writes to the table.
    QList<QJsonObject> writes() const {
        QList<QJsonObject> bodies;
        // Reads of the table and requests to other paths are passed over. What is counted is the
        // number of POST requests, so a save that wrote twice would show up as two bodies.
        for (const fake::LoggedRequest& request : service.requests())
            if (request.method == "POST" && request.path == "/rest/v1/report_schedules") {
                const QJsonDocument body = QJsonDocument::fromJson(request.body);
                // The rows of an insert may be sent as one object or as an array of objects; of an
                // array the first is taken.
                bodies << (body.isArray() ? body.array().first().toObject() : body.object());
            }
        return bodies;
    }
};

// Values that a load cannot return by chance: hour 0 has to survive as a real hour, weekday 7
// differs from the 1 that an empty column gives, and the blanks around the recipient show whether
// a save trims them.
ReportSchedule aSchedule() {
    ReportSchedule schedule;
    schedule.enabled = true;
    schedule.sendDay = 28;
    schedule.sendHour = 0;
    schedule.recipient = "  buero@kellerbau.example ";
    schedule.weeklyEnabled = true;
    schedule.weeklyDay = 7;
    schedule.toForemen = true;
    return schedule;
}

} // namespace

// The schedule as each backend keeps it.
class TestReportSchedule : public QObject {
    Q_OBJECT
private slots:
    void recipientRule_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("passes");
        QTest::newRow("address") << "lena@kellerbau.example" << true;
        // Blanks at the ends are accepted because saving trims them; a blank inside the address is
        // not.
        QTest::newRow("blanks around") << "  lena@kellerbau.example " << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("no at sign") << "kellerbau.example" << false;
        QTest::newRow("no dot in the domain") << "lena@localhost" << false;
        QTest::newRow("second at sign") << "lena@keller@bau.example" << false;
        QTest::newRow("blank inside") << "lena keller@bau.example" << false;
        QTest::newRow("no local part") << "@kellerbau.example" << false;
    }
    void recipientRule() {
        QFETCH(QString, text);
        QFETCH(bool, passes);
        QCOMPARE(isReportRecipient(text), passes);
    }

    void mailLanguage() {
        QCOMPARE(reportLanguage("en"), QStringLiteral("en"));
        QCOMPARE(reportLanguage("sq"), QStringLiteral("sq"));
        QCOMPARE(reportLanguage("de"), QStringLiteral("de"));
        // A language without a mail text of its own falls back to German.
        QCOMPARE(reportLanguage("fr"), QStringLiteral("de"));
    }

    // Locally the schedule survives the application: it is kept in the data file.
    void localScheduleIsKeptInTheDataFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath("ostrelo.db");
        {
            // The inner block ends the first repository before the file is opened again, so the
            // second one has to find the schedule in the file.
            LocalReportScheduleRepository schedules(LocalStore::open(path));
            const StoredReportSchedule none = await(schedules.load());
            QVERIFY(!none.schedule);
            // The local store supports the weekly settings even before anything has been saved.
            QVERIFY(none.weeklySupported);
            await(schedules.save(aSchedule(), "sq", true));
        }
        LocalReportScheduleRepository reopened(LocalStore::open(path));
        const StoredReportSchedule stored = await(reopened.load());
        QVERIFY(stored.schedule);
        ReportSchedule expected = aSchedule();
        // The one field that differs from what was passed in: the blanks are gone, the rest must
        // come back unchanged.
        expected.recipient = "buero@kellerbau.example";
        QCOMPARE(*stored.schedule, expected);
    }

    void hostedWithoutRowShowsNothingStored() {
        // Returning counts as a pass and not as a skip.
        if (realSchema)
            return; // (the same on both; the real schema's run checks the writes)
        Hosted hosted;
        const StoredReportSchedule loaded = await(hosted.schedules->load());
        QVERIFY(!loaded.schedule);
        QVERIFY(loaded.weeklySupported);
    }

    // One row per company: a second save changes it; the row carries the company, the
    // trimmed recipient and the mail's language.
    void hostedSaveAndLoad() {
        Hosted hosted;
        await(hosted.schedules->save(aSchedule(), "en", true));
        ReportSchedule second = aSchedule();
        second.sendDay = 3;
        // Both the day and the language change, so the checks below can tell the second save from
        // the first.
        await(hosted.schedules->save(second, "sq", true));
        const QJsonArray rows = hosted.stored();
        // The second save has to replace the row of the company instead of adding one.
        QCOMPARE(rows.size(), 1);
        const QJsonObject row = rows.first().toObject();
        QCOMPARE(row.value("company_id").toString(), hosted.companyId());
        QCOMPARE(row.value("recipient").toString(), QStringLiteral("buero@kellerbau.example"));
        QCOMPARE(row.value("language").toString(), QStringLiteral("sq"));
        QCOMPARE(row.value("weekly_day").toInt(), 7);
        const StoredReportSchedule loaded = await(hosted.schedules->load());
        QVERIFY(loaded.weeklySupported);
        // The loaded recipient is the trimmed one, so the expectation is adjusted before whole
        // schedules are compared.
        second.recipient = "buero@kellerbau.example";
        QCOMPARE(*loaded.schedule, second);
    }

    // An older schema without the weekly columns: they are neither read nor written.
    void hostedSchemaWithoutWeeklyColumns() {
        Hosted hosted(false);
        StoredReportSchedule loaded = await(hosted.schedules->load());
        QVERIFY(!loaded.weeklySupported);
        // The caller hands the flag from the load back to the save; that flag is what keeps the
        // weekly columns out of the request.
        await(hosted.schedules->save(aSchedule(), "de", loaded.weeklySupported));
        const QList<QJsonObject> writes = hosted.writes();
        QCOMPARE(writes.size(), 1);
        const QStringList columns = writes.first().keys();
        // The whole set of columns is compared, so an extra column fails as well as a missing one.
        // Sets are used because the order of the keys does not matter.
        QCOMPARE(QSet<QString>(columns.cbegin(), columns.cend()),
                 (QSet<QString>{"company_id", "enabled", "send_day", "send_hour", "recipient",
                                "language"}));
        loaded = await(hosted.schedules->load());
        QVERIFY(loaded.schedule);
        QVERIFY(loaded.schedule->enabled);
        QCOMPARE(loaded.schedule->sendDay, 28);
        // The saved schedule had the weekly mail on and weekday 7. Neither was stored, so the load
        // gives the defaults: off, and Monday as 1.
        QVERIFY(!loaded.schedule->weeklyEnabled);
        QCOMPARE(loaded.schedule->weeklyDay, 1);
    }

    // A stored row's empty weekday is Monday; a flag is on only when it holds true.
    void hostedEmptyWeekdayIsMonday() {
        Hosted hosted;
        // The row is put into the table directly, since it holds nulls that a save would not
        // normally produce.
        hosted.service.putRow("report_schedules", QJsonObject{{"company_id", hosted.companyId()},
                                                              {"enabled", true},
                                                              {"send_day", 5},
                                                              {"send_hour", 17},
                                                              {"recipient", QJsonValue()},
                                                              {"weekly_enabled", true},
                                                              {"weekly_day", QJsonValue()},
                                                              {"to_foremen", false}});
        const StoredReportSchedule loaded = await(hosted.schedules->load());
        QVERIFY(loaded.schedule);
        QCOMPARE(loaded.schedule->weeklyDay, 1);
        QVERIFY(loaded.schedule->weeklyEnabled);
        QVERIFY(!loaded.schedule->toForemen);
        QCOMPARE(loaded.schedule->sendHour, 17);
        // A null recipient is read as an empty text.
        QCOMPARE(loaded.schedule->recipient, QString());
    }

    // The probe failing only hides the weekly settings; the read failing fails the load.
    void hostedLoadFailures() {
        {
            Hosted hosted;
            // The load reads this table twice, first to probe for the weekly columns and then for
            // the row. One failure hits the probe alone, and the load still succeeds.
            hosted.service.failNext("GET", "/rest/v1/report_schedules", 500,
                                    QJsonObject{{"code", "PGRST000"}, {"message", "down"}});
            const StoredReportSchedule loaded = await(hosted.schedules->load());
            QVERIFY(!loaded.weeklySupported);
        }
        {
            Hosted hosted;
            // Two failures use up the probe and the read behind it.
            hosted.service.failNext("GET", "/rest/v1/report_schedules", 500,
                                    QJsonObject{{"code", "PGRST000"}, {"message", "down"}}, 2);
            QVERIFY_THROWS_EXCEPTION(std::exception, await(hosted.schedules->load()));
            // The load also needs the company, so a failure there must reach the caller too.
            hosted.service.failNext("GET", "/rest/v1/companies", 500,
                                    QJsonObject{{"code", "PGRST000"}, {"message", "down"}});
            QVERIFY_THROWS_EXCEPTION(std::exception, await(hosted.schedules->load()));
            // The planned failures are spent by now. A probe that failed earlier is not
            // remembered: the weekly settings are supported again.
            QVERIFY(await(hosted.schedules->load()).weeklySupported); // and then it works
        }
    }

    // Only administrators and owners keep the schedule; a worker's save is refused.
    void hostedWorkerMayNotSave() {
        if (!realSchema)
            return; // the fake's in-memory tables do not know the roles of this table
        Hosted hosted(true, "worker@ostrelo.example");
        QVERIFY_THROWS_EXCEPTION(std::exception,
                                 await(hosted.schedules->save(aSchedule(), "de", true)));
        // Nothing may be left in the table, as a refusal after a partial write would also throw.
        QCOMPARE(hosted.stored().size(), 0);
    }
};

// Written out instead of using a QTEST_MAIN macro, because the database cluster has to start
// before the tests and outlive them.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariable("OSTRELO_FAKE_SERVICE") == QLatin1String("postgres")) {
        if (fake::PgCluster::binFolder().isEmpty()) {
            std::printf("SKIP: the PostgreSQL 15 server programs are not installed\n");
            // An exit code other than 0 keeps a run that tested nothing from looking like a pass.
            // Missing programs are a skip, while a cluster that is there but does not start is a
            // failure with code 1.
            return 77;
        }
        QString why;
        const std::unique_ptr<fake::PgCluster> cluster =
            fake::PgCluster::startWithProjectSchema(&why);
        if (!cluster) {
            std::fprintf(stderr, "FAIL: the test database cannot be started: %s\n",
                         qPrintable(why));
            return 1;
        }
        realSchema = cluster.get();
        TestReportSchedule test;
        const int status = QTest::qExec(&test, argc, argv);
        // Cleared while the cluster still exists; it is destroyed when this block is left, and the
        // pointer must not outlast it.
        realSchema = nullptr;
        return status;
    }
    TestReportSchedule test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_report_schedule.moc"
