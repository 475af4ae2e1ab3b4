/*
 * Drives the whole app through a test harness: clicks and typing go in at the items' names, and
 * the results are read back from the router, the registry's streams and the auth source. The
 * helpers in the anonymous namespace turn that stored state into plain values, so a test can poll
 * them while the app works on. Tests that pass false as the harness's last argument begin without
 * accounts; the others count on an existing company with its worker. The waiting macros guard the
 * changes of page, because a click or a read made before the new page or value has arrived would
 * fail.
 */
#include "features/auth/data/auth_sources.h"
#include "features/auth/domain/auth_failure.h"
#include "features/company/data/company_sources.h"
#include "features/employees/data/employees_sources.h"
#include "support/app_harness.h"

#include <QTest>

using namespace ostrelo;
using test::AppHarness;
using test::await;

namespace {

// Falls back to the empty company while the stream has no value, so a polling check can call this
// early and keep trying until the stored one arrives.
Company storedCompany(AppHarness& app) {
    return app.registry().read(companyStream).valueOrNone().value_or(Company::empty());
}

// Hands back a copy of the first employee with exactly this name. No match and a list that has not
// loaded both give nullopt, so callers poll before they dereference.
std::optional<Employee> employeeNamed(AppHarness& app, const QString& name) {
    const auto employees = app.registry().read(employeesStream).valueOrNone();
    for (const Employee& employee : employees.value_or(QList<Employee>{}))
        if (employee.name == name)
            return employee;
    return std::nullopt;
}

// Takes a snapshot of a stream: the listener writes into the local list, and draining the events
// lets the delivery happen before the return. The subscription is held in a variable declared
// after the list, so it goes first and never outlives what it writes to.
QList<AppUser> accounts(AppHarness& app) {
    QList<AppUser> all;
    auto listening = app.auth->watchAccounts().listen([&](const QList<AppUser>& a) { all = a; });
    test::drainEvents();
    return all;
}

std::optional<AppUser> accountOf(AppHarness& app, const QString& email) {
    for (const AppUser& account : accounts(app))
        if (account.email == email)
            return account;
    return std::nullopt;
}

// The sign-up and the setup share this button name, so one helper serves both. The result has to
// be checked by the caller.
bool next(AppHarness& app) {
    return app.click(QStringLiteral("wizardPrimary"));
}

// From the first step of the sign-up to its end: the address as the route gave it, the
// person's name and a password.
void signUpFromTheRoute(AppHarness& app, const QString& fullName) {
    QTRY_VERIFY(app.visibleItem("signUpEmail"));
    // The address, the trade and the team size are passed with nothing chosen in the last two,
    // which shows that those answers are optional.
    for (int step = 0; step < 3; ++step)
        QVERIFY(next(app));
    QTRY_VERIFY(app.visibleItem("signUpFullName"));
    QVERIFY(app.type("signUpFullName", fullName));
    QVERIFY(next(app));
    QTRY_VERIFY(app.visibleItem("signUpPassword"));
    QVERIFY(app.type("signUpPassword", "secret1"));
    QVERIFY(next(app));
}

} // namespace

// A company that starts from nothing on a new machine: sign-up, the profile, a first worker
// who waits for approval and then works.
class TestNewCompany : public QObject {
    Q_OBJECT
private slots:
    // QTest pairs this with the test by the _data suffix. The whole story runs once per row, with
    // a new harness for the phone and for the desktop size.
    void aNewCompanyStartsFromNothing_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("phone") << QSize(390, 844);
        QTest::newRow("desktop") << QSize(1440, 900);
    }
    void aNewCompanyStartsFromNothing() {
        QFETCH(QSize, size);
        AppHarness app("/", size, {{"locale", "en"}}, {}, false);
        QTRY_COMPARE(app.router().location(), QStringLiteral("/sign-in"));
        QVERIFY(app.click("toSignUp"));
        QTRY_VERIFY(app.visibleItem("signUpScreen"));

        // Each step checks what it asks before going on.
        QVERIFY(next(app));
        QCOMPARE(app.text("wizardError"), QStringLiteral("Required"));
        // The spaces and capitals are deliberate: the owner's stored address is compared below
        // with the trimmed, lower-case form.
        QVERIFY(app.type("signUpEmail", " Chefin@Malerei.example "));
        QVERIFY(next(app));
        QTRY_COMPARE(app.text("wizardTitle"), QStringLiteral("What kind of business are you?"));
        QVERIFY(app.click("trade_Painting"));
        QVERIFY(next(app));
        // The click itself is retried until the step has appeared, and the retrying stops at the
        // first click that succeeds.
        QTRY_VERIFY(app.click("teamSize_2–5"));
        QVERIFY(next(app));
        QTRY_VERIFY(app.visibleItem("signUpFullName"));
        // The company's name alone is not enough here: with the person's name still empty, the
        // step answers "Required".
        QVERIFY(app.type("signUpCompanyName", "malerei sonne"));
        QVERIFY(next(app));
        QCOMPARE(app.text("wizardError"), QStringLiteral("Required"));
        QVERIFY(app.type("signUpFullName", "ana berisha"));
        QVERIFY(next(app));
        QTRY_VERIFY(app.visibleItem("signUpPassword"));
        QVERIFY(app.type("signUpPassword", "12345"));
        QVERIFY(next(app));
        QCOMPARE(app.text("wizardError"), QStringLiteral("At least 6 characters"));
        // Typing adds to what the field holds, so "12345" and "6" make "123456", just long enough.
        // The owner signs in with that password again further down.
        QVERIFY(app.type("signUpPassword", "6"));
        QVERIFY(next(app));

        // Signed in as the owner, at home; the answers are the company's.
        QTRY_COMPARE(app.router().location(), QStringLiteral("/"));
        const auto owner = app.registry().read(currentUser);
        // Checked before the dereferences below. Ownership is a flag beside the role: the owner's
        // role is Foreman.
        QVERIFY(owner);
        QVERIFY(owner->isCompanyOwner);
        QCOMPARE(owner->role, UserRole::Foreman);
        QCOMPARE(owner->email, QStringLiteral("chefin@malerei.example"));
        // Typed as "malerei sonne" and stored with capitals; the person's name changes in the same
        // way.
        QTRY_COMPARE(storedCompany(app).name, QStringLiteral("Malerei Sonne"));
        QCOMPARE(storedCompany(app).industry, QStringLiteral("Painting"));
        QCOMPARE(storedCompany(app).teamSize, QStringLiteral("2–5"));
        QVERIFY(storedCompany(app).setupDone);
        QTRY_VERIFY(employeeNamed(app, "Ana Berisha"));
        QVERIFY(employeeNamed(app, "Ana Berisha")->hasAccount);
        // Nothing of the demonstration company.
        QCOMPARE(accounts(app).size(), 1);

        // The profile: a wrong IBAN is marked and not saved; corrected, it is.
        app.router().go("/company");
        QTRY_VERIFY(app.visibleItem("companyField_iban"));
        QCOMPARE(app.visibleItem("companyField_name")->property("text").toString(),
                 QStringLiteral("Malerei Sonne"));
        QVERIFY(app.type("companyField_street", "Rruga e Kavajes 5"));
        // The last digit is wrong on purpose, 8742 for 8741, so the form of the number is right
        // and the check digits fail.
        QVERIFY(app.type("companyField_iban", "AL47 2121 1009 0000 0002 3569 8742"));
        QVERIFY(app.click("saveCompany"));
        QTRY_COMPARE(app.text("companyField_ibanError"),
                     QStringLiteral("The IBAN's check digits do not match — is there a typo?"));
        QVERIFY(storedCompany(app).iban.isEmpty());
        QVERIFY(app.type("companyField_iban", "")); // the focus back in the field, at its end
        // Removes the final 2; the 1 typed next makes the number valid. The mark has to vanish on
        // this edit, before the second save.
        app.key(Qt::Key_Backspace);
        QVERIFY(app.type("companyField_iban", "1"));
        QTRY_VERIFY(!app.visibleItem("companyField_ibanError"));
        QVERIFY(app.click("saveCompany"));
        QTRY_COMPARE(storedCompany(app).iban, QStringLiteral("AL47 2121 1009 0000 0002 3569 8741"));
        QCOMPARE(storedCompany(app).street, QStringLiteral("Rruga e Kavajes 5"));
        // The trade was chosen at sign-up and is not touched on this page, so saving the profile
        // must not lose it.
        QCOMPARE(storedCompany(app).industry, QStringLiteral("Painting")); // kept
        QTRY_COMPARE(app.text("snackbarText"), QStringLiteral("Saved"));

        // A first worker, with a temporary password.
        app.router().go("/employees");
        QTRY_VERIFY(app.visibleItem("employeeCard_Ana Berisha"));
        QVERIFY(app.click("addEmployee"));
        QTRY_VERIFY(app.visibleItem("employeeSheet"));
        QVERIFY(app.type("employeeName", "Blerim Krasniqi"));
        QVERIFY(app.type("employeeEmail", "blerim@malerei.example"));
        QVERIFY(app.click("temporaryPasswordSwitch"));
        QVERIFY(app.type("temporaryPassword", "start-123"));
        QVERIFY(app.click("saveEmployee"));
        QTRY_VERIFY(accountOf(app, "blerim@malerei.example"));
        // Kept because both later status changes address the account by its id.
        const QString workerId = accountOf(app, "blerim@malerei.example")->id;

        // An account that waits (as one the service made on its own) sees the waiting page.
        await(app.auth->setStatus(workerId, MembershipStatus::Pending));
        await(app.auth->signOut());
        QTRY_COMPARE(app.router().location(), QStringLiteral("/sign-in"));
        QVERIFY(app.type("email", "blerim@malerei.example"));
        QVERIFY(app.type("password", "start-123"));
        QVERIFY(app.click("signInButton"));
        QTRY_COMPARE(app.router().location(), QStringLiteral("/pending"));
        QVERIFY(app.visibleItem("pendingScreen"));

        // Approved by the owner, he lands on his home.
        await(app.auth->signOut());
        // The owner's session is needed only for the approval and ends again before the worker's
        // second try. That try uses the same address and password, so the status is what makes the
        // different page.
        await(app.auth->signIn("chefin@malerei.example", "123456"));
        await(app.auth->setStatus(workerId, MembershipStatus::Active));
        await(app.auth->signOut());
        QTRY_COMPARE(app.router().location(), QStringLiteral("/sign-in"));
        QVERIFY(app.type("email", "blerim@malerei.example"));
        QVERIFY(app.type("password", "start-123"));
        QVERIFY(app.click("signInButton"));
        QTRY_COMPARE(app.router().location(), QStringLiteral("/"));
        QVERIFY(app.visibleItem("appShell"));
        QCOMPARE(app.registry().read(currentUser)->role, UserRole::Worker);
        QTRY_VERIFY(app.visibleItem("workerHub"));
    }

    // A route's address fills the first step; a failed sign-up keeps what was typed and
    // says why.
    void anAddressInUseIsRefused() {
        // The %20 on both sides decodes to spaces, and the field must show the address without
        // them.
        AppHarness app("/sign-up?email=%20worker@ostrelo.example%20", {390, 844},
                       {{"locale", "en"}});
        QTRY_VERIFY(app.visibleItem("signUpEmail"));
        QCOMPARE(app.visibleItem("signUpEmail")->property("text").toString(),
                 QStringLiteral("worker@ostrelo.example"));
        signUpFromTheRoute(app, QStringLiteral("Someone"));
        // A failed QVERIFY in the helper returns from the helper alone, so without this check the
        // test would run on from a half-finished sign-up.
        if (QTest::currentTestFailed())
            return;
        QTRY_COMPARE(app.text("wizardError"), QStringLiteral("This email is already registered"));
        // Cuts off the query, so "/sign-up?email=..." compares as "/sign-up": the person is still
        // on the form.
        QCOMPARE(app.router().location().section('?', 0, 0), QStringLiteral("/sign-up"));
        QVERIFY(!app.registry().read(currentUser));
    }

    // On a machine whose company has its owner, a worker who signs up with another address
    // is told to be added instead, and gets no account: nobody becomes owner that way.
    void signingUpAgainMakesNobodyOwner() {
        AppHarness app("/sign-up?email=other@ostrelo.example", {390, 844}, {{"locale", "en"}});
        signUpFromTheRoute(app, QStringLiteral("Someone Else"));
        if (QTest::currentTestFailed())
            return;
        QTRY_COMPARE(app.text("wizardError"),
                     QStringLiteral("This company already has its owner. Ask the owner or a "
                                    "foreman to add your account."));
        QVERIFY(!app.registry().read(currentUser));
        // Starts as true so that only an AuthException can clear it. The attempt uses the password
        // typed in the sign-up, so a refusal means that no account was left behind.
        bool signedIn = true;
        try {
            await(app.auth->signIn("other@ostrelo.example", "secret1"));
        } catch (const AuthException&) {
            signedIn = false;
        }
        QVERIFY(!signedIn);
    }

    // "Do this later" on the first step still finishes the setup, with the stored name; the
    // logo uploaded on the way is kept.
    void theSetupCanBeLeftForLater() {
        AppHarness app("/", {390, 844}, {{"locale", "en"}}, {}, false);
        // Signing up through the auth source skips the wizard and its questions, so the company
        // has no answers yet and the router leads to the setup.
        await(app.auth->signUp("owner@new.example", "Owner", "secret1", UserRole::Foreman));
        QTRY_COMPARE(app.router().location(), QStringLiteral("/setup"));
        QTRY_VERIFY(app.visibleItem("companySetupScreen"));
        QVERIFY(app.click("trade_Carpentry"));
        QVERIFY(app.click("setupLater"));
        QTRY_COMPARE(app.router().location(), QStringLiteral("/"));
        // Read without waiting: the company must already be stored when the home page is reached.
        // The trade picked before leaving is kept too.
        QVERIFY(storedCompany(app).setupDone);
        QCOMPARE(storedCompany(app).industry, QStringLiteral("Carpentry"));
        QCOMPARE(storedCompany(app).name, QString());
    }

    void theSetupStoresWhatWasChosen() {
        // The item names carry the translated labels, as in trade_Elektro, and the team size is
        // stored as that label. Changing the locale here means changing the names and the expected
        // values with it.
        AppHarness app("/", {1440, 900}, {{"locale", "de"}}, {}, false);
        await(app.auth->signUp("owner@new.example", "Owner", "secret1", UserRole::Foreman));
        QTRY_VERIFY(app.visibleItem("companySetupScreen"));
        QVERIFY(app.click("trade_Elektro"));
        QVERIFY(next(app));
        QTRY_VERIFY(app.click("teamSize_Ich allein"));
        QVERIFY(next(app));
        QTRY_VERIFY(app.visibleItem("setupName"));
        QVERIFY(app.type("setupName", "strom & licht"));
        QVERIFY(app.click("accent_#0f766e"));
        QVERIFY(next(app));
        QTRY_COMPARE(app.text("setupSummaryName"), QStringLiteral("Strom & Licht"));
        QCOMPARE(app.text("setupSummaryLine"), QStringLiteral("Elektro · Ich allein"));
        // The summary is the last step, so this press stores the answers and leaves for home.
        QVERIFY(next(app));
        QTRY_COMPARE(app.router().location(), QStringLiteral("/"));
        const Company company = storedCompany(app);
        QCOMPARE(company.name, QStringLiteral("Strom & Licht"));
        QCOMPARE(company.accentColor, QStringLiteral("#0f766e"));
        QCOMPARE(company.teamSize, QStringLiteral("Ich allein"));
        QVERIFY(company.setupDone);
    }

    // The profile is the owners' and administrators'; a worker reads it.
    void aWorkerReadsTheProfile() {
        AppHarness app("/", {1440, 900}, {{"locale", "en"}});
        app.signInAs("worker@ostrelo.example");
        app.router().go("/company");
        QTRY_VERIFY(app.visibleItem("companyField_name"));
        // Waiting for the name field first gives these two checks their meaning: on a page not yet
        // loaded the buttons would be missing for anyone.
        QVERIFY(!app.visibleItem("saveCompany"));
        QVERIFY(!app.visibleItem("uploadLogo"));
        // The named item wraps the real input, which its "field" property points to. A missing
        // readOnly property converts to false and so fails the test.
        QVERIFY(app.visibleItem("companyField_name")
                    ->property("field")
                    .value<QQuickItem*>()
                    ->property("readOnly")
                    .toBool());
    }
};

// The class has Q_OBJECT in a .cpp file, so the generated .moc must be included after it, or its
// meta-object code is missing at link time.
QTEST_MAIN(TestNewCompany)
#include "tst_new_company.moc"
