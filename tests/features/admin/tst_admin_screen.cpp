#include "features/auth/data/auth_sources.h"
#include "features/employees/data/employees_sources.h"
#include "support/app_harness.h"

#include <QTest>

using namespace ostrelo;
using test::AppHarness;

namespace {

std::optional<AppUser> accountOf(AppHarness& app, const QString& email) {
    std::optional<AppUser> found;
    auto listening = app.auth->watchAccounts().listen([&](const QList<AppUser>& accounts) {
        found.reset();
        for (const AppUser& account : accounts)
            if (account.email == email)
                found = account;
    });
    test::drainEvents();
    return found;
}

std::unique_ptr<AppHarness> adminScreen(const QString& email = "admin@ostrelo.example") {
    auto app = std::make_unique<AppHarness>("/", QSize(1440, 900),
                                            QHash<QString, QVariant>{{"locale", "en"}});
    app->signInAs(email);
    app->router().go("/admin");
    return app;
}

// Opens the menu of an account's row and picks an entry.
bool pick(AppHarness& app, const QString& email, const QString& entry) {
    if (!app.click("accountMenu_" + email))
        return false;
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
        QTRY_VERIFY(app->visibleItem("adminsOnly"));
        QVERIFY(!app->visibleItem("addAccount"));
    }

    void theOwnRowOffersNoStatusNorRoleNorDelete() {
        auto app = adminScreen();
        QTRY_VERIFY(app->visibleItem("accountRow_admin@ostrelo.example"));
        QVERIFY(app->click("accountMenu_admin@ostrelo.example"));
        QTRY_VERIFY(app->visibleItem("setPassword"));
        QVERIFY(!app->visibleItem("approve"));
        QVERIFY(!app->visibleItem("block"));
        QVERIFY(!app->visibleItem("switchRole")->isEnabled());
        QVERIFY(!app->visibleItem("deleteAccount")->isEnabled());
    }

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
        QTRY_VERIFY(!app->visibleItem("newPassword"));
        QVERIFY(pick(*app, worker, "setPassword"));
        QTRY_VERIFY(app->visibleItem("newPassword"));
        QVERIFY(app->type("newPassword", "longer"));
        QVERIFY(app->click("savePassword"));
        QTRY_COMPARE(app->text("snackbarText"), QStringLiteral("Saved"));
        test::await(app->auth->signOut());
        test::await(app->auth->signIn(worker, "longer"));
        test::await(app->auth->signOut());
        app->signInAs("admin@ostrelo.example");
        app->router().go("/admin");

        QTRY_VERIFY(app->visibleItem("accountRow_" + worker));
        QVERIFY(pick(*app, worker, "sendCode"));
        QTRY_VERIFY(app->text("snackbarText").startsWith("Code for " + worker + ": "));

        QVERIFY(pick(*app, worker, "deleteAccount"));
        QTRY_VERIFY(app->visibleItem("confirmDeleteAccount"));
        QVERIFY(app->click("confirmDeleteAccount"));
        QTRY_VERIFY(!accountOf(*app, worker));
        QTRY_VERIFY(!app->visibleItem("accountRow_" + worker));
    }

    void addingAnAccountChecksTheFormAndLinksAnEmployee() {
        auto app = adminScreen();
        QTRY_VERIFY(app->visibleItem("accountRow_admin@ostrelo.example"));
        QVERIFY(app->click("addAccount"));
        QTRY_VERIFY(app->visibleItem("accountFullName"));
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
        QVERIFY(app->visibleItem("accountFullName"));
        QVERIFY(app->type("accountEmail", "x")); // worker@ostrelo.examplex
        QVERIFY(app->click("saveAccount"));
        QTRY_VERIFY(!app->visibleItem("accountFullName"));
        const auto created = accountOf(*app, "worker@ostrelo.examplex");
        QVERIFY(created);
        QCOMPARE(created->status, MembershipStatus::Active);
        QCOMPARE(created->role, UserRole::Foreman);
        const auto employees = app->registry().watch(employeesStream);
        const auto linked = [&] {
            for (const Employee& employee :
                 employees.value().valueOrNone().value_or(QList<Employee>{}))
                if (employee.name == "Dritan Gashi" && employee.hasAccount)
                    return true;
            return false;
        };
        QTRY_VERIFY(linked());
    }
};

QTEST_MAIN(TestAdminScreen)
#include "tst_admin_screen.moc"
