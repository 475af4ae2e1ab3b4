/*
 * Runs the administration screen in a full application against its demo data. A test signs in,
 * opens the screen, acts through the visible controls and then checks both what the screen shows
 * and what is stored, read through the account stream, the company stream or the repositories.
 * Overrides replace single parts where a test needs a held image pick or a failing save. Changes
 * reach the screen through the event loop, so expected results are mostly polled, and checks for
 * something absent come after a wait for something that must be there.
 */
#include "core/data/ids.h"
#include "core/data/photo_sources.h"
#include "features/auth/data/auth_sources.h"
#include "features/columns/data/columns_sources.h"
#include "features/company/data/company_sources.h"
#include "features/company/data/local_company_repository.h"
#include "features/employees/data/employees_sources.h"
#include "support/app_harness.h"
#include "support/photo_fixtures.h"

#include <QTest>
#include <qcoro/qcorosignal.h>

using namespace ostrelo;
using test::AppHarness;

namespace {

// Returns the account with this address from the newest list, or nothing if there is none. The
// subscription lasts only for this call, so each call reads the state anew and can be polled.
// Dereference the result only where the account must exist.
std::optional<AppUser> accountOf(AppHarness& app, const QString& email) {
    std::optional<AppUser> found;
    auto listening = app.auth->watchAccounts().listen([&](const QList<AppUser>& accounts) {
        // Starts over with each list, so an account that is gone from a newer list is not kept
        // from an older one.
        found.reset();
        for (const AppUser& account : accounts)
            if (account.email == email)
                found = account;
    });
    // The listener is called while events are processed; without this the result would be empty.
    test::drainEvents();
    return found;
}

// The file dialog's pick, held until the test releases it.
class HeldPicker final : public QObject, public ImagePicker {
    Q_OBJECT
public:
    QCoro::Task<QList<PickedImage>> pickImages(bool) override {
        // Waits for the next emission, so the signal has to be sent after the pick has begun; an
        // earlier one would be missed and the pick would never end.
        co_await qCoro(this, &HeldPicker::released);
        co_return QList<PickedImage>{
            PickedImage{QStringLiteral("logo.jpg"), QString(), test::photos::jpeg(120, 80)}};
    }
signals:
    void released();
};

// The demo company, except that the protocol mails cannot be saved.
class RefusingNotifications final : public CompanyRepository {
public:
    // Reading and the other saves are passed on to the local repository, so the screen shows the
    // normal demo company and only this one save fails.
    Stream<Company> watchCompany() override { return m.watchCompany(); }
    QCoro::Task<void> saveProfile(Company c) override { return m.saveProfile(c); }
    QCoro::Task<void> saveName(QString n) override { return m.saveName(n); }
    QCoro::Task<void> saveNotifications(QString, bool) override {
        // The co_return below makes this function a coroutine. The failure is therefore kept in
        // the task and reaches the caller where it awaits the result, as a failed request would,
        // and is not thrown by the call itself.
        throw Failure(QStringLiteral("the service is not reachable"));
        co_return;
    }
    QCoro::Task<void> saveLogo(std::optional<QByteArray> b) override { return m.saveLogo(b); }
    QCoro::Task<void> saveOnboarding(QString i, QString n, QString t) override {
        return m.saveOnboarding(i, n, t);
    }
    void dispose() override { m.dispose(); }

private:
    LocalCompanyRepository m;
};

// Starts the application, signs in and opens the administration screen. The overrides have to be
// given here, since they are in place from the start of the application.
std::unique_ptr<AppHarness> adminScreen(const QString& email = "admin@ostrelo.example",
                                        std::vector<Override> extra = {}) {
    // Tall enough for every panel of the screen.
    auto app = std::make_unique<AppHarness>(
        "/", QSize(1440, 2600), QHash<QString, QVariant>{{"locale", "en"}}, std::move(extra));
    app->signInAs(email);
    // Opened after signing in, because what the screen shows depends on the signed-in account. The
    // page may still be loading on return, so callers first wait for one of its items.
    app->router().go("/admin");
    return app;
}

// Reads the company through the same stream that the application provides. If no value has arrived
// it returns a default Company, so checks for a change poll this function.
Company storedCompany(AppHarness& app) {
    const auto company = app.registry().watch(companyStream);
    test::drainEvents();
    return company.value().valueOrNone().value_or(Company());
}

// Opens the menu of an account's row and picks an entry.
bool pick(AppHarness& app, const QString& email, const QString& entry) {
    if (!app.click("accountMenu_" + email))
        return false;
    // Waits at most 50 times 20 ms, about one second. If the entry has not appeared by then, the
    // click below fails and the caller gets false.
    for (int tries = 0; tries < 50 && !app.visibleItem(entry); ++tries)
        QTest::qWait(20); // the menu opens with the next frames
    return app.click(entry);
}

} // namespace

class TestAdminScreen : public QObject {
    Q_OBJECT
private slots:
    void onlyAdministratorsAdminister() {
        auto app = adminScreen("vorarbeiter@ostrelo.example");
        // Waiting for the notice first makes sure that the page is up; before that the missing
        // button would prove nothing.
        QTRY_VERIFY(app->visibleItem("adminsOnly"));
        QVERIFY(!app->visibleItem("addAccount"));
    }

    void theOwnRowOffersNoStatusNorRoleNorDelete() {
        auto app = adminScreen();
        QTRY_VERIFY(app->visibleItem("accountRow_admin@ostrelo.example"));
        QVERIFY(app->click("accountMenu_admin@ostrelo.example"));
        // Once this entry is visible the menu is open, so the entries not found below are really
        // left out.
        QTRY_VERIFY(app->visibleItem("setPassword"));
        QVERIFY(!app->visibleItem("approve"));
        QVERIFY(!app->visibleItem("block"));
        // Role and deletion stay in the menu but are disabled, unlike the status entries, which
        // are absent.
        QVERIFY(!app->visibleItem("switchRole")->isEnabled());
        QVERIFY(!app->visibleItem("deleteAccount")->isEnabled());
    }

    // The steps build on each other: the same account is changed, blocked, approved, given a new
    // password and finally deleted, so their order matters.
    void roleStatusPasswordAndDeletion() {
        auto app = adminScreen();
        const QString worker = QStringLiteral("worker@ostrelo.example");
        QTRY_VERIFY(app->visibleItem("accountRow_" + worker));

        QVERIFY(pick(*app, worker, "switchRole"));
        QTRY_COMPARE(accountOf(*app, worker)->role, UserRole::Foreman);

        QVERIFY(pick(*app, worker, "block"));
        QTRY_COMPARE(accountOf(*app, worker)->status, MembershipStatus::Blocked);
        QVERIFY(pick(*app, worker, "approve")); // "Unblock" on a blocked account
        QTRY_COMPARE(accountOf(*app, worker)->status, MembershipStatus::Active);

        // Five characters are ignored; six are saved.
        QVERIFY(pick(*app, worker, "setPassword"));
        QTRY_VERIFY(app->visibleItem("newPassword"));
        QVERIFY(app->type("newPassword", "short"));
        app->key(Qt::Key_Return);
        // The dialog closes for the short password too, so closing alone does not tell that
        // anything was saved.
        QTRY_VERIFY(!app->visibleItem("newPassword"));
        QVERIFY(pick(*app, worker, "setPassword"));
        QTRY_VERIFY(app->visibleItem("newPassword"));
        QVERIFY(app->type("newPassword", "longer"));
        QVERIFY(app->click("savePassword"));
        QTRY_COMPARE(app->text("snackbarText"), QStringLiteral("Saved"));
        // Signing in with the new password proves that it was stored. Afterwards the administrator
        // has to sign in and open the screen again for the remaining steps.
        test::await(app->auth->signOut());
        test::await(app->auth->signIn(worker, "longer"));
        test::await(app->auth->signOut());
        app->signInAs("admin@ostrelo.example");
        app->router().go("/admin");

        QTRY_VERIFY(app->visibleItem("accountRow_" + worker));
        QVERIFY(pick(*app, worker, "sendCode"));
        // Only the beginning is compared, as the code behind it is not known to the test.
        QTRY_VERIFY(app->text("snackbarText").startsWith("Code for " + worker + ": "));

        QVERIFY(pick(*app, worker, "deleteAccount"));
        QTRY_VERIFY(app->visibleItem("confirmDeleteAccount"));
        QVERIFY(app->click("confirmDeleteAccount"));
        // The stored account goes first and the row follows through the stream, so both are
        // polled.
        QTRY_VERIFY(!accountOf(*app, worker));
        QTRY_VERIFY(!app->visibleItem("accountRow_" + worker));
    }

    void addingAnAccountChecksTheFormAndLinksAnEmployee() {
        auto app = adminScreen();
        QTRY_VERIFY(app->visibleItem("accountRow_admin@ostrelo.example"));
        QVERIFY(app->click("addAccount"));
        QTRY_VERIFY(app->visibleItem("accountFullName"));
        // Saving the untouched form marks the empty fields and keeps the dialog open.
        QVERIFY(app->click("saveAccount"));
        QTRY_COMPARE(app->text("accountFullNameError"), QStringLiteral("Required"));
        QCOMPARE(app->text("accountPasswordError"), QStringLiteral("Required"));
        QVERIFY(app->type("accountFullName", "Dritan Gashi"));
        QVERIFY(app->type("accountEmail", "worker@ostrelo.example"));
        QVERIFY(app->type("accountPassword", "temp-123"));
        QVERIFY(app->click("accountRole_foreman"));
        QVERIFY(app->click("saveAccount"));
        // The address is taken: the dialog stays with what was typed.
        QTRY_COMPARE(app->text("snackbarText"), QStringLiteral("This email is already registered"));
        // The refused attempt must not cost the input: the next lines change only the address and
        // save again.
        QVERIFY(app->visibleItem("accountFullName"));
        QVERIFY(app->type("accountEmail", "x")); // worker@ostrelo.examplex
        QVERIFY(app->click("saveAccount"));
        QTRY_VERIFY(!app->visibleItem("accountFullName"));
        const auto created = accountOf(*app, "worker@ostrelo.examplex");
        QVERIFY(created);
        QCOMPARE(created->status, MembershipStatus::Active);
        QCOMPARE(created->role, UserRole::Foreman);
        const auto employees = app->registry().watch(employeesStream);
        // True once an employee with the typed name is marked as having an account. It reads the
        // stream anew on each call, because the link may arrive after the account itself.
        const auto linked = [&] {
            for (const Employee& employee :
                 employees.value().valueOrNone().value_or(QList<Employee>{}))
                if (employee.name == "Dritan Gashi" && employee.hasAccount)
                    return true;
            return false;
        };
        QTRY_VERIFY(linked());
    }
    // ---- the company panel ----

    void theCompanyNameIsSaved() {
        auto app = adminScreen();
        QTRY_COMPARE(app->text("companyPanelName"), QStringLiteral("Keller Bau GmbH"));
        // Typing adds to the text already in the field, so "Keller Bau GmbH" becomes "Keller Bau
        // GmbH Nord".
        QVERIFY(app->type("companyPanelName", " Nord"));
        app->key(Qt::Key_Return);
        QTRY_COMPARE(app->text("snackbarText"), QStringLiteral("Saved"));
        QCOMPARE(storedCompany(*app).name, QStringLiteral("Keller Bau GmbH Nord"));
    }

    // Off, the note says so under the recipient, and the address stays.
    void switchingTheProtocolMailsOff() {
        auto app = adminScreen();
        QTRY_COMPARE(app->text("notificationRecipient"), QStringLiteral("buero@kellerbau.example"));
        QVERIFY(!app->visibleItem("notificationsOff"));
        QVERIFY(app->click("notificationsSwitch"));
        QTRY_VERIFY(app->visibleItem("notificationsOff"));
        QCOMPARE(app->text("notificationsOff"), QStringLiteral("No mails are being sent."));
        QTRY_VERIFY(!storedCompany(*app).notificationsEnabled);
        // Switching off changes only the flag; the stored address is kept for when the mails are
        // switched on again.
        QCOMPARE(storedCompany(*app).notificationEmail, QStringLiteral("buero@kellerbau.example"));
        QCOMPARE(app->text("notificationRecipient"), QStringLiteral("buero@kellerbau.example"));
        QTRY_COMPARE(app->text("snackbarText"), QStringLiteral("Saved"));
    }

    // A switch that could not be saved shows the stored value again.
    void aFailedSwitchGoesBack() {
        auto app = adminScreen(
            "admin@ostrelo.example",
            {Override::value(companyRepository, std::shared_ptr<CompanyRepository>(
                                                    std::make_shared<RefusingNotifications>()))});
        QTRY_VERIFY(app->visibleItem("notificationsSwitch"));
        QVERIFY(app->click("notificationsSwitch"));
        QTRY_VERIFY(app->text("snackbarText").startsWith("Something went wrong"));
        // The mails are on in the demo company and the refused save changed nothing, so the switch
        // has to return to checked after the click had moved it.
        QTRY_VERIFY(app->visibleItem("notificationsSwitch")->property("checked").toBool());
        QVERIFY(!app->visibleItem("notificationsOff"));
    }

    // "Remove logo" only with a logo; while one is picked every button of the panel rests.
    void theLogo() {
        // The test keeps its own pointer to the picker so that it can end the pick later.
        auto picker = std::make_shared<HeldPicker>();
        auto app =
            adminScreen("admin@ostrelo.example",
                        {Override::value(imagePicker, std::shared_ptr<ImagePicker>(picker))});
        QTRY_VERIFY(app->visibleItem("changeLogo"));
        QVERIFY(!storedCompany(*app).hasLogo());
        QVERIFY(!app->visibleItem("removeCompanyLogo"));
        QVERIFY(app->click("changeLogo"));
        // The pick is still held here, so the controls stay disabled for as long as the loop
        // needs. The name is passed along so that a failure tells which control it was.
        for (const char* name : {"changeLogo", "saveCompanyName", "saveNotifications",
                                 "notificationsSwitch", "notificationRecipient"})
            QTRY_VERIFY2(!app->visibleItem(name)->isEnabled(), name);
        // Lets the waiting pick return its image; only now can the logo be stored and the controls
        // come back.
        emit picker->released();
        QTRY_VERIFY(storedCompany(*app).hasLogo());
        QTRY_VERIFY(app->visibleItem("removeCompanyLogo"));
        // Checked without waiting, since "Remove logo" becoming visible already shows that the new
        // logo has reached the panel.
        QVERIFY(app->visibleItem("changeLogo")->isEnabled());
        QVERIFY(app->click("removeCompanyLogo"));
        QTRY_VERIFY(!storedCompany(*app).hasLogo());
        QTRY_VERIFY(!app->visibleItem("removeCompanyLogo"));
    }

    // ---- the columns panel ----

    // One column: neither up nor down; a second one below it may go up.
    void theColumnsPanelMovesColumns() {
        auto app = adminScreen();
        auto columns = app->registry().read(customColumnsRepository);
        // Removes the columns that the demo data brings, so that the row numbers used below are
        // known.
        for (const CustomColumn& column : test::await(columns->fetchColumns()))
            test::await(columns->remove(column.id));
        QTRY_VERIFY(app->visibleItem("noColumns"));
        test::await(columns->save(CustomColumn{newId(), "Material", CustomColumnType::Text, 0}));
        // The buttons have the same names in each row, so they are looked up inside one particular
        // row.
        QTRY_VERIFY(test::within(*app, "adminColumn_0", "columnMoveUp"));
        QVERIFY(!app->visibleItem("noColumns"));
        QVERIFY(!test::within(*app, "adminColumn_0", "columnMoveUp")->isEnabled());
        QVERIFY(!test::within(*app, "adminColumn_0", "columnMoveDown")->isEnabled());

        // Saved with 1 as its last value where "Material" has 0, so it appears as the second row.
        test::await(columns->save(CustomColumn{newId(), "Fläche", CustomColumnType::Number, 1}));
        QTRY_VERIFY(test::within(*app, "adminColumn_1", "columnMoveUp"));
        QVERIFY(test::clickFocused(*app, test::within(*app, "adminColumn_1", "columnMoveUp")));
        // The new order is checked twice: first as the repository returns it, then as the first
        // row shows it.
        QTRY_COMPARE(test::await(columns->fetchColumns()).first().label, QStringLiteral("Fläche"));
        QTRY_COMPARE(test::within(*app, "adminColumn_0", "columnRowLabel")->property("text"),
                     QVariant(QStringLiteral("Fläche")));
    }

    void theColumnsPanelAddsAndDeletes() {
        auto app = adminScreen();
        auto columns = app->registry().read(customColumnsRepository);
        // The number of demo columns is read and not assumed, so the test holds for any starting
        // set.
        const int before = test::await(columns->fetchColumns()).size();
        QTRY_VERIFY(app->visibleItem("addColumn"));
        QVERIFY(app->click("addColumn"));
        QTRY_VERIFY(app->visibleItem("columnLabel"));
        QVERIFY(app->type("columnLabel", "Wetter"));
        QVERIFY(app->click("columnSave"));
        QTRY_COMPARE(test::await(columns->fetchColumns()).size(), before + 1);
        // Rows are counted from 0 and a new column goes to the end, so its index equals the old
        // count: with three columns before, it is "adminColumn_3".
        const QString last = QStringLiteral("adminColumn_%1").arg(before);
        QTRY_VERIFY(test::within(*app, last, "columnDelete"));
        QVERIFY(test::clickFocused(*app, test::within(*app, last, "columnDelete")));
        // The button in the row only asks; the column is removed after the confirmation.
        QTRY_VERIFY(app->visibleItem("deleteColumnConfirm"));
        QVERIFY(app->click("deleteColumnConfirm"));
        QTRY_COMPARE(test::await(columns->fetchColumns()).size(), before);
    }
};

// The moc file included below serves HeldPicker as well as the test class, since both declare
// Q_OBJECT in a source file and not in a header.
QTEST_MAIN(TestAdminScreen)
#include "tst_admin_screen.moc"
