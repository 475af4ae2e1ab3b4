/*
 * Drives the settings page in the running application as a worker, an owner or an administrator,
 * and checks what is shown, saved and said. Most tests start through settingsAs, which signs in
 * and opens the page, then click items by name and wait for the outcome. Where a backend has to
 * fail, wait or lack a feature, the test replaces it with an override: ScriptedSchedules for the
 * report schedule and RefusingDeletion for the accounts. The test keeps a pointer to the scripted
 * object, so it can change its behaviour while the page is open and read what reached it.
 */
#include "core/preferences/preferences_sources.h"
#include "features/auth/data/auth_sources.h"
#include "features/company/data/company_sources.h"
#include "features/company/data/local_company_repository.h"
#include "features/settings/data/settings_sources.h"
#include "support/app_harness.h"

#include <QSignalSpy>
#include <QTest>
#include <qcoro/qcorosignal.h>

using namespace ostrelo;
using test::AppHarness;

namespace {

// The demo accounts of the three roles; the page shows them as Foreman, Worker and Admin.
const QString kOwner = QStringLiteral("vorarbeiter@ostrelo.example");
const QString kWorker = QStringLiteral("worker@ostrelo.example");
const QString kAdmin = QStringLiteral("admin@ostrelo.example");

// A schedule backend the test scripts: what a load finds, failures, and a save that waits.
class ScriptedSchedules final : public QObject, public ReportScheduleRepository {
    Q_OBJECT
public:
    // By default nothing is stored and the weekly settings are supported. To have an effect on the
    // first load, a change must be made before the page opens.
    StoredReportSchedule stored{std::nullopt, true};
    bool failLoad = false;
    bool failSave = false;
    bool holdSave = false;
    int loads = 0;
    // These three lists grow together, one item for each save that went through; a failed save
    // leaves them as they are.
    QList<ReportSchedule> saved;
    QList<bool> savedWeekly;
    QStringList savedLanguages;

    // Failed loads are counted as well, because the count goes up before the throw. The function
    // is a coroutine, so the failure reaches the caller when the task is awaited.
    QCoro::Task<StoredReportSchedule> load() override {
        ++loads;
        if (failLoad)
            throw Failure(QStringLiteral("the service is not reachable"));
        co_return stored;
    }
    // The arguments are taken by value, so they stay valid while the save is suspended. With
    // holdSave it waits for released(), and failSave is looked at after that: a held save can
    // still fail when it is let go.
    QCoro::Task<void> save(ReportSchedule schedule, QString language, bool weekly) override {
        if (holdSave)
            co_await qCoro(this, &ScriptedSchedules::released);
        if (failSave)
            throw Failure(QStringLiteral("the service is not reachable"));
        saved << schedule;
        savedWeekly << weekly;
        savedLanguages << language;
    }
    void dispose() override {}

signals:
    // Emitted by the test to let a held save go on. A save that is not yet waiting would miss it,
    // so the test must first see that the save has begun.
    void released();
};

// The local accounts, except that deleting one's own account fails.
class RefusingDeletion final : public AuthRepository {
public:
    explicit RefusingDeletion(std::shared_ptr<AuthRepository> inner)
        : m(std::move(inner)) {}
    // Forwarding the streams lets the app notice a sign-in that the test makes directly on the
    // wrapped repository.
    Stream<std::optional<AppUser>> authStateChanges() override { return m->authStateChanges(); }
    Stream<QList<AppUser>> watchAccounts() override { return m->watchAccounts(); }
    QCoro::Task<SignInCode> requestSignInCode(QString e, QString l) override {
        return m->requestSignInCode(e, l);
    }
    QCoro::Task<AppUser> verifySignInCode(QString c, QString e) override {
        return m->verifySignInCode(c, e);
    }
    QCoro::Task<AppUser> signIn(QString e, QString p) override { return m->signIn(e, p); }
    QCoro::Task<std::optional<AppUser>> signUp(QString e, QString n, QString p,
                                               UserRole r) override {
        return m->signUp(e, n, p, r);
    }
    QCoro::Task<AppUser> verifySignUpCode(QString c, QString e) override {
        return m->verifySignUpCode(c, e);
    }
    QCoro::Task<void> sendWelcomeMail(QString l) override { return m->sendWelcomeMail(l); }
    QCoro::Task<void> signOut() override { return m->signOut(); }
    QCoro::Task<void> setStatus(QString u, MembershipStatus s) override {
        return m->setStatus(u, s);
    }
    QCoro::Task<void> updateRole(QString u, UserRole r) override { return m->updateRole(u, r); }
    QCoro::Task<AppUser> createAccount(QString e, QString n, QString p, UserRole r) override {
        return m->createAccount(e, n, p, r);
    }
    QCoro::Task<void> setPassword(QString u, QString p) override { return m->setPassword(u, p); }
    // Deleting an account by its id still works; the refusal concerns the call for one's own
    // account.
    QCoro::Task<void> deleteAccount(QString u) override { return m->deleteAccount(u); }
    QCoro::Task<void> deleteOwnAccount() override {
        throw Failure(QStringLiteral("the service is not reachable"));
        // Never reached, but it makes the function a coroutine. The failure is then kept in the
        // task and thrown where the task is awaited, as with a real backend; without this line it
        // would be thrown by the call itself.
        co_return;
    }
    void dispose() override { m->dispose(); }

private:
    // Shared, because the test holds on to the wrapped repository too and signs in through it.
    std::shared_ptr<AuthRepository> m;
};

// Starts the application, signs the account in and opens the settings page. The overrides have to
// be passed in here, as they are fixed when the application is built. The caller owns the result,
// and the application ends with it.
std::unique_ptr<AppHarness> settingsAs(const QString& email, std::vector<Override> extra = {},
                                       QHash<QString, QVariant> preferences = {}) {
    // Inserted last, so English wins over a locale among the given preferences; the tests compare
    // English texts.
    preferences.insert("locale", "en");
    auto app = std::make_unique<AppHarness>("/", QSize(1440, 2000), std::move(preferences),
                                            std::move(extra));
    // Signing in comes before opening the page, since a signed-out user belongs on the sign-in
    // page.
    app->signInAs(email);
    app->router().go("/settings");
    app->settle();
    return app;
}

bool shown(const AppHarness& app, const QString& name) {
    return app.visibleItem(name) != nullptr;
}

} // namespace

class TestSettingsScreen : public QObject {
    Q_OBJECT
private slots:
    // What each role is offered; the guide was dismissed, so team managers may bring it back.
    void rolesSeeTheirLinks_data() {
        // For each role, the items that must be visible and those that must not. The administrator
        // has no link to a company profile and cannot delete the own account; the worker sees
        // neither the report schedule nor the way back to the guide.
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("role");
        QTest::addColumn<QStringList>("offered");
        QTest::addColumn<QStringList>("absent");
        QTest::newRow("worker") << kWorker << "Worker"
                                << QStringList{"accountCard", "employeesLink",    "preferencesCard",
                                               "signOut",     "deleteOwnAccount", "accountForeman"}
                                << QStringList{"companySetupLink", "companyProfileLink",
                                               "reportSchedule", "adminLink", "guideAgainLink"};
        QTest::newRow("owner") << kOwner << "Foreman"
                               << QStringList{"accountCard",    "companyProfileLink",
                                              "reportSchedule", "guideAgainLink",
                                              "employeesLink",  "preferencesCard",
                                              "signOut",        "deleteOwnAccount"}
                               << QStringList{"companySetupLink", "adminLink"};
        QTest::newRow("administrator")
            << kAdmin << "Admin"
            << QStringList{"accountCard",   "reportSchedule",  "adminLink", "guideAgainLink",
                           "employeesLink", "preferencesCard", "signOut"}
            << QStringList{"companySetupLink", "companyProfileLink", "deleteOwnAccount"};
    }
    void rolesSeeTheirLinks() {
        QFETCH(QString, email);
        QFETCH(QString, role);
        QFETCH(QStringList, offered);
        QFETCH(QStringList, absent);
        auto app = settingsAs(email, {}, {{"guide_dismissed", true}});
        // The page must be there before the loops run. They check once without waiting, and on a
        // page still loading the absent items would pass for the wrong reason.
        QTRY_VERIFY(shown(*app, "accountCard"));
        for (const QString& name : offered)
            QVERIFY2(shown(*app, name), qPrintable(name));
        for (const QString& name : absent)
            QVERIFY2(!shown(*app, name), qPrintable(name));
        QCOMPARE(app->visibleItem("accountRole")->property("label").toString(), role);
        QCOMPARE(app->text("accountEmail"), email);
        QCOMPARE(app->text("accountCompany"), QStringLiteral("Keller Bau GmbH"));
    }

    // "Show getting started again" clears the dismissal and goes.
    void theGuideComesBack() {
        auto app = settingsAs(kOwner, {}, {{"guide_dismissed", true}});
        QTRY_VERIFY(shown(*app, "guideAgainLink"));
        QVERIFY(app->click("guideAgainLink"));
        // The dismissal is checked in two places: here in the running state, and below in the
        // stored preferences that the next start reads.
        QTRY_VERIFY(!app->registry().read(guideDismissed)->dismissed());
        QTRY_VERIFY(!shown(*app, "guideAgainLink"));
        QCOMPARE(app->store->values().value("guide_dismissed").toBool(), false);
    }

    // An owner whose setup is not done is kept on the setup wizard; the settings' link leads
    // there as well.
    void anUnfinishedSetupOpensTheSetup() {
        // The demo company with one field changed, so the open setup is the one thing that differs
        // from the other tests.
        Company company = LocalCompanyRepository::demoCompany();
        company.setupDone = false;
        // The pointer is converted to the interface's type by hand, because the override's value
        // has to be of the type the source provides.
        auto app = settingsAs(
            kOwner, {Override::value(companyRepository,
                                     std::shared_ptr<CompanyRepository>(
                                         std::make_shared<LocalCompanyRepository>(company)))});
        // settingsAs asked for /settings, and the router led to the wizard instead.
        QTRY_COMPARE(app->router().path(), QStringLiteral("/setup"));
        // The router does not let this owner reach the settings page, so the screen is placed into
        // the window by itself to get at its link.
        QQuickItem* scene = test::placeScene(*app, "SettingsScreen { width: 760; height: 900 }");
        // The search is limited to the placed screen, so that nothing of the wizard behind it is
        // found.
        QTRY_VERIFY(test::within(*app, "settingsScreen", "companySetupLink"));
        QVERIFY(test::clickFocused(*app, test::within(*app, "settingsScreen", "companySetupLink")));
        // The placed screen is removed first, so that the last check sees the wizard itself.
        delete scene;
        app->settle();
        QCOMPARE(app->router().path(), QStringLiteral("/setup"));
        QTRY_VERIFY(shown(*app, "companySetupScreen"));
    }

    // Language and appearance change at once and are remembered.
    void languageAndThemeSwitchAtOnce() {
        auto app = settingsAs(kWorker);
        QTRY_COMPARE(app->text("pageTitle"), QStringLiteral("Settings"));
        QVERIFY(app->click("languageChoice_de"));
        // The title changes on the open page, without a restart or a new visit.
        QTRY_COMPARE(app->text("pageTitle"), QStringLiteral("Einstellungen"));
        QCOMPARE(app->registry().read(localeController)->language(), QStringLiteral("de"));
        // Waits, because the stored value may follow a little later than the change on screen.
        QTRY_COMPARE(app->store->values().value("locale").toString(), QStringLiteral("de"));
        QVERIFY(app->click("languageChoice_sq"));
        QTRY_COMPARE(app->registry().read(localeController)->language(), QStringLiteral("sq"));

        // An invisible item whose property is bound to the theme. It follows each change, so the
        // test can read the effective appearance instead of the button's state.
        QQuickItem* probe = test::placeScene(*app, "Item { property bool dark: Theme.dark }");
        // Starts out light; otherwise the switch to dark below would prove nothing.
        QVERIFY(!probe->property("dark").toBool());
        QVERIFY(app->click("themeChoice_dark"));
        QTRY_VERIFY(probe->property("dark").toBool());
        QTRY_COMPARE(app->store->values().value("theme_mode").toString(), QStringLiteral("dark"));
        QVERIFY(app->click("themeChoice_light"));
        QTRY_VERIFY(!probe->property("dark").toBool());
        delete probe;
    }

    // The warning depends on the role: an owner's deletion takes the whole business along, a
    // worker's leaves the logged hours in place.
    void deletingOnesAccount_data() {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("warning");
        QTest::newRow("owner") << kOwner
                               << "Your business goes with it: every site, entry, photo, quote, "
                                  "invoice and receipt, and your employees' logins too. This "
                                  "cannot be undone.";
        QTest::newRow("worker") << kWorker
                                << "Your login is deleted and you are signed out. The hours you "
                                   "logged stay with the business — they are part of its site "
                                   "record.";
    }
    void deletingOnesAccount() {
        QFETCH(QString, email);
        QFETCH(QString, warning);
        auto app = settingsAs(email);
        QTRY_VERIFY(shown(*app, "deleteOwnAccount"));
        QVERIFY(app->click("deleteOwnAccount"));
        QTRY_VERIFY(shown(*app, "deleteOwnAccountText"));
        // The text is compared in full before the deletion is confirmed, as the user has to be
        // told the right consequences.
        QCOMPARE(app->text("deleteOwnAccountText"), warning);
        QVERIFY(app->click("confirmDeleteOwnAccount"));
        // A finished deletion also signs out: the app moves to the sign-in page, and no current
        // user remains.
        QTRY_COMPARE(app->router().path(), QStringLiteral("/sign-in"));
        QVERIFY(!app->registry().read(currentUser));
    }

    // The application is put together by hand here and not through settingsAs, so that the sign-in
    // can go to the wrapped repository. The app learns of it through the forwarded stream of
    // sign-in changes.
    void aFailedDeletionIsTold() {
        auto inner = std::make_shared<LocalAuthRepository>(
            std::make_shared<FixedClock>(test::pinnedNow()), QStringLiteral(OSTRELO_DEMO_PASSWORD),
            std::chrono::milliseconds(0));
        auto app = std::make_unique<AppHarness>(
            "/", QSize(1440, 900), QHash<QString, QVariant>{{"locale", "en"}},
            std::vector<Override>{Override::value(
                authRepository,
                std::shared_ptr<AuthRepository>(std::make_shared<RefusingDeletion>(inner)))});
        // The same password that the repository was built with a few lines above.
        test::await(inner->signIn(kWorker, QStringLiteral(OSTRELO_DEMO_PASSWORD)));
        app->settle();
        app->router().go("/settings");
        QTRY_VERIFY(shown(*app, "deleteOwnAccount"));
        QVERIFY(app->click("deleteOwnAccount"));
        QTRY_VERIFY(shown(*app, "confirmDeleteOwnAccount"));
        QVERIFY(app->click("confirmDeleteOwnAccount"));
        QTRY_COMPARE(app->text("snackbarText"),
                     QStringLiteral("The account could not be deleted."));
        // After the refusal the user stays on the page and stays signed in; a sign-out in spite of
        // the failure would show up in these two checks.
        QCOMPARE(app->router().path(), QStringLiteral("/settings"));
        QVERIFY(app->registry().read(currentUser));
    }

    void signingOut() {
        auto app = settingsAs(kWorker);
        QTRY_VERIFY(shown(*app, "signOut"));
        QVERIFY(app->click("signOut"));
        QTRY_COMPARE(app->router().path(), QStringLiteral("/sign-in"));
    }

    // ---- the report schedule ----

    // Without a stored schedule: off, day 1 at 08:00, to the signed-in account; the choices
    // show "N." and "HH:00", the weekdays of the language Monday first.
    void theScheduleShowsItsDefaults() {
        auto app = settingsAs(kOwner);
        QTRY_VERIFY(shown(*app, "scheduleForm"));
        QVERIFY(!app->visibleItem("scheduleEnabled")->property("checked").toBool());
        // Nothing is stored in the local demo data, so the form offers the address of the
        // signed-in account.
        QCOMPARE(app->text("scheduleRecipient"), kOwner);
        QCOMPARE(app->visibleItem("scheduleDayBox")->property("displayText").toString(),
                 QStringLiteral("1."));
        QCOMPARE(app->visibleItem("scheduleHourBox")->property("displayText").toString(),
                 QStringLiteral("08:00"));
        QVERIFY(app->text("scheduleHint").contains("Sent on day 1 each month, from 08:00."));
        // The weekly mail is switched on first, then the test waits for the choice of the weekday
        // to appear.
        QVERIFY(app->click("scheduleWeeklyEnabled"));
        QTRY_VERIFY(shown(*app, "scheduleWeekday"));
        const QStringList days =
            app->visibleItem("scheduleWeekdayBox")->property("model").toStringList();
        // First and last together show that the week starts on Monday, as weekday 1 does in the
        // stored schedule.
        QCOMPARE(days.first(), QStringLiteral("Monday"));
        QCOMPARE(days.last(), QStringLiteral("Sunday"));
    }

    // Saved locally, the schedule shows again on the next visit.
    void aSavedScheduleShowsAgain() {
        auto app = settingsAs(kOwner);
        QTRY_VERIFY(shown(*app, "scheduleForm"));
        // This is the one change made. The recipient is already filled in with the owner's
        // address, so the check of the address passes.
        QVERIFY(app->click("scheduleEnabled"));
        QVERIFY(app->click("saveSchedule"));
        QTRY_COMPARE(app->text("snackbarText"), QStringLiteral("Report schedule saved."));
        // Leaving for another page and coming back makes the settings page show what was stored.
        app->router().go("/employees");
        app->settle();
        app->router().go("/settings");
        QTRY_VERIFY(shown(*app, "scheduleForm"));
        // Waits, as the form may appear before the loaded value is in it.
        QTRY_VERIFY(app->visibleItem("scheduleEnabled")->property("checked").toBool());
    }

    // While the mails are on, the recipient must be an address; off, anything saves.
    void theRecipientIsCheckedOnlyWhileOn_data() {
        QTest::addColumn<bool>("on");
        QTest::addColumn<QString>("recipient");
        QTest::addColumn<bool>("saves");
        QTest::newRow("on, empty") << true << "" << false;
        // The text has an at sign but no domain behind it, so it is not enough that the field is
        // filled in.
        QTest::newRow("on, no domain") << true << "lena@" << false;
        QTest::newRow("on, an address") << true << "lena@kellerbau.example" << true;
        // With the mails off nothing is sent, so an empty recipient does no harm.
        QTest::newRow("off, empty") << false << "" << true;
    }
    void theRecipientIsCheckedOnlyWhileOn() {
        QFETCH(bool, on);
        QFETCH(QString, recipient);
        QFETCH(bool, saves);
        auto schedules = std::make_shared<ScriptedSchedules>();
        ReportSchedule stored;
        stored.enabled = on;
        stored.recipient = recipient;
        // Set before the application starts, because the page loads the schedule when it opens.
        schedules->stored.schedule = stored;
        auto app = settingsAs(
            kAdmin, {Override::value(reportScheduleRepository,
                                     std::shared_ptr<ReportScheduleRepository>(schedules))});
        QTRY_VERIFY(shown(*app, "scheduleForm"));
        // A stored schedule is shown as it is: an empty recipient stays empty and is not replaced
        // by the account's address, unlike when nothing is stored.
        QCOMPARE(app->text("scheduleRecipient"), recipient);
        QVERIFY(app->click("saveSchedule"));
        if (saves) {
            QTRY_COMPARE(schedules->saved.size(), 1);
            // The scripted backend records what it was given, so this compares the form's own
            // value.
            QCOMPARE(schedules->saved.first().recipient, recipient);
            QCOMPARE(schedules->savedLanguages, QStringList{"en"}); // the interface's
            QTRY_COMPARE(app->text("snackbarText"), QStringLiteral("Report schedule saved."));
        } else {
            // An empty recipient and a malformed one get the same message. Once it is shown the
            // check has been made, and nothing may have reached the backend.
            QTRY_COMPARE(app->text("scheduleRecipientError"), QStringLiteral("Required"));
            QVERIFY(schedules->saved.isEmpty());
        }
    }

    // A backend without the weekly settings: they are not shown, and not saved.
    void noWeeklySettingsWhereTheBackendLacksThem() {
        auto schedules = std::make_shared<ScriptedSchedules>();
        schedules->stored.weeklySupported = false;
        auto app = settingsAs(
            kOwner, {Override::value(reportScheduleRepository,
                                     std::shared_ptr<ReportScheduleRepository>(schedules))});
        QTRY_VERIFY(shown(*app, "scheduleForm"));
        QVERIFY(!shown(*app, "scheduleWeekly"));
        QVERIFY(!shown(*app, "scheduleToForemen"));
        QVERIFY(app->click("saveSchedule"));
        // The page passes on the flag it got from the load. The backend relies on it to leave the
        // weekly settings out.
        QTRY_COMPARE(schedules->savedWeekly, QList<bool>{false});
    }

    // A failed load offers "Retry loading schedule" instead of the form; retrying loads again.
    void aFailedLoadIsRetried() {
        auto schedules = std::make_shared<ScriptedSchedules>();
        // Must be set before the page opens, since the first load is the one that has to fail.
        schedules->failLoad = true;
        auto app = settingsAs(
            kOwner, {Override::value(reportScheduleRepository,
                                     std::shared_ptr<ReportScheduleRepository>(schedules))});
        QTRY_VERIFY(shown(*app, "retrySchedule"));
        QVERIFY(!shown(*app, "scheduleForm"));
        // The backend recovers before the click; otherwise the retry would fail as well.
        schedules->failLoad = false;
        QVERIFY(app->click("retrySchedule"));
        QTRY_VERIFY(shown(*app, "scheduleForm"));
        // One load when the page opened and one for the click, so the page did not try again by
        // itself in between.
        QCOMPARE(schedules->loads, 2);
        QVERIFY(!shown(*app, "retrySchedule"));
    }

    // While saving every control rests; a failure says so and keeps the values.
    void savingDisablesTheFormAndAFailureKeepsTheValues() {
        auto schedules = std::make_shared<ScriptedSchedules>();
        // The held save keeps the form in its saving state for as long as the test needs to look
        // at it. The failure takes effect after the release.
        schedules->holdSave = true;
        schedules->failSave = true;
        auto app = settingsAs(
            kOwner, {Override::value(reportScheduleRepository,
                                     std::shared_ptr<ReportScheduleRepository>(schedules))});
        QTRY_VERIFY(shown(*app, "scheduleForm"));
        // A change away from the loaded value; at the end it shows whether the failure threw the
        // input away.
        QVERIFY(app->click("scheduleToForemen"));
        QVERIFY(app->click("saveSchedule"));
        // Each control is checked by name, and the name is the message when one stays enabled.
        // Passing this loop also means that the save has started.
        for (const char* name :
             {"scheduleEnabled", "scheduleRecipient", "scheduleDay", "scheduleHour",
              "scheduleWeeklyEnabled", "scheduleToForemen", "saveSchedule"})
            QTRY_VERIFY2(!app->visibleItem(name)->isEnabled(), name);
        // Lets the waiting save go on, and it then throws because failSave is set.
        emit schedules->released();
        QTRY_COMPARE(app->text("snackbarText"), QStringLiteral("Something went wrong"));
        // The save button works again after the failure, so the user can try once more with the
        // values still in place.
        QTRY_VERIFY(app->visibleItem("saveSchedule")->isEnabled());
        QVERIFY(app->visibleItem("scheduleToForemen")->property("checked").toBool());
    }
};

QTEST_MAIN(TestSettingsScreen)
#include "tst_settings_screen.moc"
