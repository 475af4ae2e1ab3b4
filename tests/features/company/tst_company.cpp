/*
 * Tests the company feature from the inside out: field checks and the values Company derives run
 * as data tables, then the local repository's saves, then the providers on a TestRegistry with
 * sign-in and sign-out. Repository tests await a save and read the result back through
 * watchCompany, whose values arrive only while events are drained. Tests that store something
 * build their own repository or registry, so no state carries over between them.
 */
#include "build_config.h"
#include "features/auth/data/auth_sources.h"
#include "features/auth/data/local_auth_repository.h"
#include "features/company/data/company_sources.h"
#include "features/company/data/local_company_repository.h"
#include "features/company/domain/company_checks.h"
#include "support/fixtures.h"
#include "support/test_support.h"

#include <QTest>

using namespace ostrelo;
using ostrelo::test::await;
using ostrelo::test::drainEvents;

namespace {
// Subscribes, drains events and returns the last value delivered; if none arrives, the
// default-constructed Company comes back. The listener writes into the local company by reference,
// so sub is declared after it and is destroyed first.
Company latest(CompanyRepository& repository) {
    Company company;
    auto sub = repository.watchCompany().listen([&](const Company& c) { company = c; });
    drainEvents();
    return company;
}
} // namespace

// QtTest finds the tests as private slots through the meta object. A slot named x_data fills the
// table for slot x, which then runs once for each row.
class TestCompany : public QObject {
    Q_OBJECT
private slots:
    // Real IBANs of the registry's examples pass; one changed digit or a swapped pair fails
    // the check digits; a wrong length or form is no IBAN at all.
    void ibanChecks_data() {
        // The expected problem travels as int, a type QtTest can already store and print, so
        // IbanProblem needs no metatype of its own here.
        QTest::addColumn<QString>("iban");
        QTest::addColumn<int>("problem");
        const int none = int(IbanProblem::None), form = int(IbanProblem::Form),
                  sum = int(IbanProblem::Checksum);
        // Empty input counts as no problem, so a company may leave the IBAN out.
        QTest::newRow("empty") << "" << none;
        QTest::newRow("German, grouped") << "DE89 3704 0044 0532 0130 00" << none;
        QTest::newRow("German, lower case") << "de89370400440532013000" << none;
        QTest::newRow("demo company") << "DE82 6045 0050 0000 0123 45" << none;
        QTest::newRow("Austrian") << "AT61 1904 3002 3457 3201" << none;
        QTest::newRow("Albanian") << "AL47 2121 1009 0000 0002 3569 8741" << none;
        QTest::newRow("Kosovo") << "XK05 1212 0123 4567 8906" << none;
        // Form and length are still German here, so only the check digits can tell. By the mod 97
        // rule the country code and check digits move to the end as six digits, so raising the
        // last account digit by 1 adds 1000000, which leaves 27 mod 97: the remainder is 28
        // instead of 1.
        QTest::newRow("one digit changed") << "DE89 3704 0044 0532 0130 01" << sum;
        // Swapping 3 and 0 keeps the sum of the digits, so a plain digit sum would let this row
        // pass.
        QTest::newRow("two digits swapped") << "DE89 3704 0044 0532 0103 00" << sum;
        // 21 characters instead of 22. The row expects Form and not Checksum, so a wrong length
        // has to be reported ahead of wrong check digits.
        QTest::newRow("German, too short") << "DE89 3704 0044 0532 0130 0" << form;
        QTest::newRow("letters for check digits") << "DEXX 3704 0044 0532 0130 00" << form;
        QTest::newRow("not an IBAN") << "12345678" << form;
    }
    void ibanChecks() {
        QFETCH(QString, iban);
        QFETCH(int, problem);
        QCOMPARE(int(ibanProblem(iban)), problem);
    }

    // BIC and VAT id share one table; the kind column picks the function under test, and any kind
    // other than "bic" is treated as a VAT id.
    void bicAndVatIdForms_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("BIC of 8") << "bic"
                                  << "SOLADES1" << true;
        QTest::newRow("BIC of 11") << "bic"
                                   << "SOLADES1LBG" << true;
        // Blanks are dropped and case is ignored before the length counts: this text becomes
        // SOLADES1LBG with 11 characters.
        QTest::newRow("BIC, lower case with blanks") << "bic"
                                                     << "solade s1 lbg" << true;
        // Nine characters fit neither the form of 8 nor the form of 11, so a range check from 8 to
        // 11 would be wrong.
        QTest::newRow("BIC of 9") << "bic"
                                  << "SOLADES1L" << false;
        // The second character is a zero, not the letter O; the bank part takes letters only.
        QTest::newRow("BIC with a digit in the bank") << "bic"
                                                      << "S0LADES1" << false;
        QTest::newRow("German VAT id") << "vat"
                                       << "DE123456789" << true;
        QTest::newRow("German VAT id, grouped") << "vat"
                                                << "DE 123 456 789" << true;
        QTest::newRow("German VAT id, short") << "vat"
                                              << "DE12345678" << false;
        QTest::newRow("Austrian VAT id") << "vat"
                                         << "ATU12345678" << true;
        QTest::newRow("Austrian without U") << "vat"
                                            << "AT12345678" << false;
        // Dashes, dots and a trailing word have to pass, and the prefix has three letters, so the
        // check cannot insist on two letters followed by digits alone.
        QTest::newRow("Swiss UID") << "vat"
                                   << "CHE-123.456.789 MWST" << true;
        QTest::newRow("Albanian NIPT") << "vat"
                                       << "AL K12345678A" << true;
        QTest::newRow("Dutch") << "vat"
                               << "NL123456789B01" << true;
        // Letters after the digits are accepted here, while the next row shows that a number
        // without any country prefix is refused.
        QTest::newRow("another country") << "vat"
                                         << "NO123456789MVA" << true;
        QTest::newRow("no country") << "vat"
                                    << "123456789" << false;
        QTest::newRow("empty") << "vat"
                               << "" << true;
    }
    void bicAndVatIdForms() {
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(kind == "bic" ? isValidBic(text) : isValidVatId(text), valid);
    }

    void addressLines_data() {
        QTest::addColumn<QStringList>("fields"); // street, postcode, city, country
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("complete") << QStringList{"Werkstraße 7", "71634", "Ludwigsburg",
                                                 "Deutschland"}
                                  << QStringList{"Werkstraße 7", "71634 Ludwigsburg",
                                                 "Deutschland"};
        // Missing parts leave neither an empty line nor a stray blank beside the city.
        QTest::newRow("only a city") << QStringList{"", "", "Tirana", ""} << QStringList{"Tirana"};
        QTest::newRow("only a postcode")
            << QStringList{"", " 1001 ", "", ""} << QStringList{"1001"};
        // Parts are trimmed before they are joined, which gives "12345 Ulm" with one blank, and a
        // country made of blanks counts as missing, so its line is dropped.
        QTest::newRow("blanks are trimmed")
            << QStringList{"  Hauptweg 1 ", " 12345", "Ulm  ", "   "}
            << QStringList{"Hauptweg 1", "12345 Ulm"};
        QTest::newRow("nothing") << QStringList{"", "", "", ""} << QStringList{};
    }
    void addressLines() {
        QFETCH(QStringList, fields);
        QFETCH(QStringList, lines);
        Company c;
        // Fields are taken by position, so each row of the table must supply exactly the four
        // values in the order noted there.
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
        // "buero" has no at sign and is passed over although it is not empty; the company's own
        // address is used instead, trimmed.
        QTest::newRow("no at sign falls back") << "buero"
                                               << " info@a.example"
                                               << "info@a.example";
        // When neither field holds an at sign the result is an empty string, so callers have to
        // expect that there is no address for the copy.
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
        // Notifications are the one flag among these that starts as true.
        QVERIFY(c.name.isEmpty() && !c.setupDone && !c.isSmallBusiness && c.notificationsEnabled);
        QVERIFY(!c.hasLogo());
        QVERIFY(!c.withLogo(QByteArray()).hasLogo()); // zero bytes are no logo
    }

    void localSaves() {
        // A repository built without arguments starts with the demo company, which already counts
        // as set up.
        LocalCompanyRepository repository;
        const Company demo = latest(repository);
        QVERIFY(demo.setupDone);
        QVERIFY(!demo.name.isEmpty());

        await(repository.saveOnboarding("Maler", "   ", "2-5"));
        Company c = latest(repository);
        QCOMPARE(c.name, demo.name); // a blank name keeps the name
        QCOMPARE(c.industry, QStringLiteral("Maler"));
        QCOMPARE(c.teamSize, QStringLiteral("2-5"));

        // Two separate saves run before the next read, so the check also shows that saving the
        // notifications leaves the new name alone. Both texts are stored trimmed.
        await(repository.saveName("  Neuer Name GmbH "));
        await(repository.saveNotifications(" chef@a.example ", false));
        c = latest(repository);
        QCOMPARE(c.name, QStringLiteral("Neuer Name GmbH"));
        QCOMPARE(c.notificationEmail, QStringLiteral("chef@a.example"));
        QVERIFY(!c.notificationsEnabled);

        // The hex escape ends at P, which is no hex digit, so the literal holds exactly the 4
        // bytes named by the length.
        await(repository.saveLogo(QByteArray("\x89PNG", 4)));
        QVERIFY(latest(repository).hasLogo());
        // Saving no logo has to clear the bytes and the path together, or the path would go on
        // naming a logo that is gone.
        await(repository.saveLogo(std::nullopt));
        c = latest(repository);
        QVERIFY(!c.logo && !c.logoPath);
    }

    void savedProfileIsSeenByWatchersWithEveryField() {
        LocalCompanyRepository repository(test::fixtureCompany(false));
        QList<Company> seen;
        auto sub = repository.watchCompany().listen([&](const Company& c) { seen << c; });
        drainEvents();
        QCOMPARE(seen, QList<Company>{test::fixtureCompany(false)});

        // The fields set here get recognisable values, so one that saveProfile dropped or mixed up
        // would show in the comparison with what the watcher received.
        Company profile = LocalCompanyRepository::demoCompany();
        profile.country = "Deutschland";
        profile.email = "info@kellerbau.example";
        profile.phone = "+49 7141 1234";
        profile.website = "kellerbau.example";
        profile.vatId = "DE123456789";
        profile.taxNumber = "71/123/45678";
        profile.iban = "DE02120300000000202051";
        profile.bic = "BYLADEM1001";
        profile.bankName = "Kreissparkasse";
        profile.invoiceFooter = "Zahlbar in 14 Tagen";
        profile.invoicePrefix = "RE";
        profile.isSmallBusiness = true;
        profile.sendsEInvoices = true;
        profile.accentColor = "#1F6FEB";
        profile.logo = QByteArray("\x89PNG", 4);
        profile.logoPath = "company/logo.png";
        profile.notificationsEnabled = false;
        await(repository.saveProfile(profile));
        drainEvents();
        // One save has to reach a standing watcher as exactly one further value, after the one
        // delivered on subscribing.
        QCOMPARE(seen.size(), 2);
        QCOMPARE(seen.last(), profile);

        // A later save of one part keeps everything else of the profile.
        await(repository.saveName("Keller & Söhne"));
        Company renamed = profile;
        renamed.name = "Keller & Söhne";
        QCOMPARE(latest(repository), renamed);
    }

    // After dispose a write has to surface as a Failure from the awaited task instead of being
    // lost without notice.
    void savingAfterDisposeFails() {
        LocalCompanyRepository repository;
        repository.dispose();
        QVERIFY_THROWS_EXCEPTION(Failure, await(repository.saveProfile(test::fixtureCompany())));
    }

    void companyStreamIsEmptyWithoutUser() {
        // The same pinned clock goes to the sign-in repository and to the registry, so both agree
        // on the time.
        auto clock = std::make_shared<FixedClock>(test::pinnedNow());
        auto auth = std::make_shared<LocalAuthRepository>(
            clock, QStringLiteral(OSTRELO_DEMO_PASSWORD), std::chrono::milliseconds(0));
        test::TestRegistry registry(
            {Override::value(authRepository, std::shared_ptr<AuthRepository>(auth))}, clock);
        // The handle is taken once and follows the provider through sign-in and sign-out. Events
        // are drained after each change, because the new value does not arrive within the call
        // itself.
        auto company = registry->watch(companyStream);
        drainEvents();
        // requireValue needs a loaded value, so being signed out must yield the empty company as
        // data and not as an endless loading state or an error.
        QCOMPARE(company.value().requireValue(), Company::empty());
        await(auth->signIn("worker@ostrelo.example", OSTRELO_DEMO_PASSWORD));
        drainEvents();
        QCOMPARE(company.value().requireValue(), LocalCompanyRepository::demoCompany());
        await(auth->signOut());
        drainEvents();
        QCOMPARE(company.value().requireValue(), Company::empty());
    }

    void newUsersCompanyLoadsWithoutAnEarlierValue() {
        auto clock = std::make_shared<FixedClock>(test::pinnedNow());
        auto auth = std::make_shared<LocalAuthRepository>(
            clock, QStringLiteral(OSTRELO_DEMO_PASSWORD), std::chrono::milliseconds(0));
        test::TestRegistry registry(
            {Override::value(authRepository, std::shared_ptr<AuthRepository>(auth))}, clock);
        auto company = registry->watch(companyStream);
        drainEvents();
        QCOMPARE(company.value().requireValue(), Company::empty());

        // Every value the stream shows after the sign-in is this user's company or nothing.
        QList<std::optional<Company>> seen;
        // The listener is attached after the signed-out value has settled, so only changes caused
        // by the sign-in are recorded. A state without a value is recorded as nullopt.
        company.onChange([&] { seen << company.value().valueOrNone(); });
        await(auth->signIn("admin@ostrelo.example", OSTRELO_DEMO_PASSWORD));
        drainEvents();
        QVERIFY(!seen.isEmpty());
        // Company::empty() is not allowed in this list: showing it while the profile loads would
        // pass off the signed-out value as the new user's company.
        for (const auto& value : seen)
            QVERIFY(!value || *value == LocalCompanyRepository::demoCompany());
        QCOMPARE(seen.last(), std::optional(LocalCompanyRepository::demoCompany()));

        // Loading again for the same user keeps the profile meanwhile.
        registry->invalidate(companyRepository);
        // No events are drained between invalidate and this check, so the loading state has to be
        // visible at once, with the old value still attached to it.
        QVERIFY(company.value().isLoading());
        QCOMPARE(company.value().valueOrNone(),
                 std::optional(LocalCompanyRepository::demoCompany()));
        drainEvents();
        QCOMPARE(company.value().kind(), AsyncValue<Company>::Kind::Data);
    }

    void controllerSavesThroughTheRepository() {
        test::TestRegistry registry;
        auto handle = registry->watch(companyController);
        // True only reports success; reading the repository from the same registry then proves
        // that the controller wrote to that one, with the name trimmed to "Kurz".
        QVERIFY(await(handle.value()->saveName(" Kurz ")));
        QCOMPARE(latest(*registry->read(companyRepository)).name, QStringLiteral("Kurz"));
    }
};

// Runs on QCoreApplication, so no window system is needed. The moc file is included below because
// the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestCompany)
#include "tst_company.moc"
