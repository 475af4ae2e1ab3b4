#include "build_config.h"
#include "features/auth/data/auth_sources.h"
#include "features/auth/data/local_auth_repository.h"
#include "features/company/data/company_sources.h"
#include "features/company/data/local_company_repository.h"
#include "support/test_support.h"

#include <QTest>

using namespace ostrelo;
using ostrelo::test::await;
using ostrelo::test::drainEvents;

namespace {
Company latest(CompanyRepository& repository) {
    Company company;
    auto sub = repository.watchCompany().listen([&](const Company& c) { company = c; });
    drainEvents();
    return company;
}
} // namespace

class TestCompany : public QObject {
    Q_OBJECT
private slots:
    void addressLines_data() {
        QTest::addColumn<QStringList>("fields"); // street, postcode, city, country
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("complete") << QStringList{"Werkstraße 7", "71634", "Ludwigsburg",
                                                 "Deutschland"}
                                  << QStringList{"Werkstraße 7", "71634 Ludwigsburg",
                                                 "Deutschland"};
        QTest::newRow("only a city") << QStringList{"", "", "Tirana", ""} << QStringList{"Tirana"};
        QTest::newRow("only a postcode")
            << QStringList{"", " 1001 ", "", ""} << QStringList{"1001"};
        QTest::newRow("blanks are trimmed")
            << QStringList{"  Hauptweg 1 ", " 12345", "Ulm  ", "   "}
            << QStringList{"Hauptweg 1", "12345 Ulm"};
        QTest::newRow("nothing") << QStringList{"", "", "", ""} << QStringList{};
    }
    void addressLines() {
        QFETCH(QStringList, fields);
        QFETCH(QStringList, lines);
        Company c;
        c.street = fields[0];
        c.postalCode = fields[1];
        c.city = fields[2];
        c.country = fields[3];
        QCOMPARE(c.addressLines(), lines);
    }

    void copyAddress_data() {
        QTest::addColumn<QString>("notification");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("expected");
        QTest::newRow("notification address first") << " buero@a.example "
                                                    << "info@a.example"
                                                    << "buero@a.example";
        QTest::newRow("no at sign falls back") << "buero"
                                               << " info@a.example"
                                               << "info@a.example";
        QTest::newRow("neither") << ""
                                 << "info"
                                 << "";
    }
    void copyAddress() {
        QFETCH(QString, notification);
        QFETCH(QString, email);
        QFETCH(QString, expected);
        Company c;
        c.notificationEmail = notification;
        c.email = email;
        QCOMPARE(c.copyAddress(), expected);
    }

    void emptyCompany() {
        const Company c = Company::empty();
        QVERIFY(c.name.isEmpty() && !c.setupDone && !c.isSmallBusiness && c.notificationsEnabled);
        QVERIFY(!c.hasLogo());
        QVERIFY(!c.withLogo(QByteArray()).hasLogo()); // zero bytes are no logo
    }

    void localSaves() {
        LocalCompanyRepository repository;
        const Company demo = latest(repository);
        QVERIFY(demo.setupDone);
        QVERIFY(!demo.name.isEmpty());

        await(repository.saveOnboarding("Maler", "   ", "2-5"));
        Company c = latest(repository);
        QCOMPARE(c.name, demo.name); // a blank name keeps the name
        QCOMPARE(c.industry, QStringLiteral("Maler"));
        QCOMPARE(c.teamSize, QStringLiteral("2-5"));

        await(repository.saveName("  Neuer Name GmbH "));
        await(repository.saveNotifications(" chef@a.example ", false));
        c = latest(repository);
        QCOMPARE(c.name, QStringLiteral("Neuer Name GmbH"));
        QCOMPARE(c.notificationEmail, QStringLiteral("chef@a.example"));
        QVERIFY(!c.notificationsEnabled);

        await(repository.saveLogo(QByteArray("\x89PNG", 4)));
        QVERIFY(latest(repository).hasLogo());
        await(repository.saveLogo(std::nullopt));
        c = latest(repository);
        QVERIFY(!c.logo && !c.logoPath);
    }

    void companyStreamIsEmptyWithoutUser() {
        auto clock = std::make_shared<FixedClock>(test::pinnedNow());
        auto auth = std::make_shared<LocalAuthRepository>(
            clock, QStringLiteral(OSTRELO_DEMO_PASSWORD), std::chrono::milliseconds(0));
        test::TestRegistry registry(
            {Override::value(authRepository, std::shared_ptr<AuthRepository>(auth))}, clock);
        auto company = registry->watch(companyStream);
        drainEvents();
        QCOMPARE(company.value().requireValue(), Company::empty());
        await(auth->signIn("worker@ostrelo.example", OSTRELO_DEMO_PASSWORD));
        drainEvents();
        QCOMPARE(company.value().requireValue(), LocalCompanyRepository::demoCompany());
        await(auth->signOut());
        drainEvents();
        QCOMPARE(company.value().requireValue(), Company::empty());
    }

    void controllerSavesThroughTheRepository() {
        test::TestRegistry registry;
        auto handle = registry->watch(companyController);
        QVERIFY(await(handle.value()->saveName(" Kurz ")));
        QCOMPARE(latest(*registry->read(companyRepository)).name, QStringLiteral("Kurz"));
    }
};

QTEST_GUILESS_MAIN(TestCompany)
#include "tst_company.moc"
