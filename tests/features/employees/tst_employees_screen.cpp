/*
 * Runs the employees screen inside the app and uses it like a person: items are found by object
 * name, clicked and typed into. Most tests start from employeesScreen, which signs in the foreman
 * and opens the route, and then check both what is shown and what the registry holds. The retry
 * test replaces the employee stream, and the last test puts a single name field into the window.
 * Changes that need the event loop are awaited with the QTRY macros; plain checks are for what
 * must already be true.
 */
#include "features/employees/data/demo_employees.h"
#include "features/employees/data/employees_sources.h"
#include "support/app_harness.h"

#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QTest>

using namespace ostrelo;

namespace {

// The foreman (company owner) on the employees screen, in English.
std::unique_ptr<test::AppHarness>
employeesScreen(QSize size = {1440, 900}, const QString& email = "vorarbeiter@ostrelo.example") {
    // The locale is fixed because the tests compare English texts.
    auto app =
        std::make_unique<test::AppHarness>("/", size, QHash<QString, QVariant>{{"locale", "en"}});
    // The order matters: sign in first, so the route opens with this user's session, and settle
    // last, so the caller gets a screen that has come to rest.
    app->signInAs(email);
    app->router().go("/employees");
    app->settle();
    return app;
}

// Looks for the exact name, including case, in the current value of the stream. A list that is
// loading or failed counts as empty, so nullopt can also mean that no list is there.
std::optional<Employee> storedEmployee(test::AppHarness& app, const QString& name) {
    const auto employees = app.registry().read(employeesStream).valueOrNone();
    for (const Employee& e : employees.value_or(QList<Employee>{}))
        if (e.name == name)
            return e;
    return std::nullopt;
}

void clearField(test::AppHarness& app, const QString& objectName) {
    // The named item wraps the real text input and exposes it as "field", so the text is cleared
    // there. The item must be visible, as the result is used without a check.
    app.visibleItem(objectName)->property("field").value<QQuickItem*>()->setProperty("text", "");
}

} // namespace

class TestEmployeesScreen : public QObject {
    Q_OBJECT
private slots:
    void showsTheCompanysEmployees() {
        auto app = employeesScreen();
        QVERIFY(app->visibleItem("employeesScreen"));
        QCOMPARE(app->text("pageTitle"), QStringLiteral("Employees"));
        // The cards appear once the list has been delivered, so the first one is awaited. The
        // others come from the same list and can be checked at once.
        QTRY_VERIFY(app->visibleItem("employeeCard_Lena Brandt"));
        QVERIFY(app->visibleItem("employeeCard_Milan Hoxha"));
        // The mark follows hasAccount: the first person has an account, the second has none.
        QVERIFY(app->visibleItem("canSignIn_Lena Brandt"));
        QVERIFY(!app->visibleItem("canSignIn_Milan Hoxha"));
        QVERIFY(app->visibleItem("addEmployee"));
    }

    // A list that cannot be read shows the error with "Retry" (not a spinner for ever);
    // "Retry" reads it again.
    void aListThatFailedToLoadOffersRetry() {
        // Shared between the test and the lambda, which holds its own copy of the pointer, so a
        // change made here is seen the next time the source is computed.
        auto failing = std::make_shared<bool>(true);
        test::AppHarness app("/", {1440, 900}, {{"locale", "en"}},
                             {Override::with(employeesStream, [failing](Ref&) {
                                 if (*failing)
                                     return AsyncValue<QList<Employee>>::error(
                                         ErrorInfo::make(Failure(QStringLiteral("offline"))));
                                 return AsyncValue<QList<Employee>>::data(
                                     {Employee{"e-1", "Lena Brandt", "", true, false}});
                             })});
        app.signInAs("vorarbeiter@ostrelo.example");
        app.router().go("/employees");
        app.settle();
        QTRY_VERIFY(app.visibleItem("errorView"));
        // The spinner item must still be found here, so the check is whether it runs and not
        // whether it exists.
        QVERIFY(!app.visibleItem("asyncSpinner")->property("running").toBool());
        QCOMPARE(app.text("emptyMessage"), QStringLiteral("offline"));
        *failing = false;
        // The flag is cleared before the click, so the source computes a value this time instead
        // of the error.
        QVERIFY(app.click("emptyAction"));
        QTRY_VERIFY(app.visibleItem("employeeCard_Lena Brandt"));
        QTRY_VERIFY(!app.visibleItem("errorView"));
    }

    void foremanAddsEditsAndDeactivatesAnEmployee_data() {
        QTest::addColumn<QSize>("size");
        // The same steps run in a wide and in a narrow window, so both must offer the same named
        // items.
        QTest::newRow("desktop") << QSize(1440, 900);
        QTest::newRow("phone") << QSize(390, 844);
    }
    void foremanAddsEditsAndDeactivatesAnEmployee() {
        QFETCH(QSize, size);
        auto app = employeesScreen(size);
        QVERIFY(app->click("addEmployee"));
        QTRY_VERIFY(app->visibleItem("employeeSheet"));
        QCOMPARE(app->text("employeeSheetTitle"), QStringLiteral("Add employee"));
        // A person not saved yet cannot be deleted, so the button is absent when adding.
        QVERIFY(!app->visibleItem("deleteEmployee"));
        QVERIFY(app->type("employeeName", "Anna Roth"));
        QVERIFY(app->type("employeeEmail", "anna@example.com"));
        QVERIFY(app->click("saveEmployee"));
        QTRY_VERIFY(!app->visibleItem("employeeSheet"));
        QTRY_VERIFY(app->visibleItem("employeeCard_Anna Roth"));
        // Giving an address is enough for an account; no temporary password was set here.
        QVERIFY(app->visibleItem("canSignIn_Anna Roth"));
        const auto added = storedEmployee(*app, "Anna Roth");
        // QVERIFY leaves the test when it fails, so the lines below can dereference added.
        QVERIFY(added && added->hasAccount);
        QCOMPARE(added->email, QStringLiteral("anna@example.com"));

        QVERIFY(app->click("editEmployee_Anna Roth"));
        QTRY_VERIFY(app->visibleItem("employeeSheet"));
        QCOMPARE(app->text("employeeSheetTitle"), QStringLiteral("Edit employee"));
        QVERIFY(!app->visibleItem("temporaryPasswordSwitch"));
        // Without this the new name would be typed into a field that still holds the old one.
        clearField(*app, "employeeName");
        QVERIFY(app->type("employeeName", "Anna Maria Roth"));
        app->key(Qt::Key_Return); // Enter saves
        QTRY_VERIFY(!app->visibleItem("employeeSheet"));
        QTRY_VERIFY(app->visibleItem("employeeCard_Anna Maria Roth"));
        // The same id shows that the edit changed the stored person and did not add a second one.
        QCOMPARE(storedEmployee(*app, "Anna Maria Roth")->id, added->id);

        QVERIFY(!app->visibleItem("inactive_Anna Maria Roth"));
        // The click switches an active person to inactive; the card stays and gains the mark.
        QVERIFY(app->click("active_Anna Maria Roth"));
        QTRY_VERIFY(app->visibleItem("inactive_Anna Maria Roth"));
        QVERIFY(!storedEmployee(*app, "Anna Maria Roth")->isActive);
        // Name suggestions hold active people only, so the name must be gone from them as well.
        QVERIFY(!app->registry().read(employeeNameSuggestions).contains("Anna Maria Roth"));
    }

    void sheetChecksItsFieldsAndKeepsFailures() {
        auto app = employeesScreen();
        QVERIFY(app->click("addEmployee"));
        QTRY_VERIFY(app->visibleItem("employeeSheet"));
        QVERIFY(app->click("saveEmployee"));
        // The empty name stops the save, so the sheet stays open for the next steps.
        QCOMPARE(app->text("employeeNameError"), QStringLiteral("Required"));
        app->type("employeeName", "Other Person");
        QVERIFY(app->click("temporaryPasswordSwitch"));
        app->type("temporaryPassword", "abc");
        app->key(Qt::Key_Return); // Enter in the password field saves, and checks first
        // With the password switch on, the empty address is reported too, although a worker
        // without an account needs none.
        QCOMPARE(app->text("employeeEmailError"), QStringLiteral("Required"));
        QCOMPARE(app->text("temporaryPasswordError"), QStringLiteral("At least 6 characters"));
        // Added to "abc" this gives "abcdef", which has exactly the 6 characters required.
        app->type("temporaryPassword", "def");
        // Differs from the demo worker's address only in case. The sheet's own checks pass, so the
        // refusal comes from the save itself.
        app->type("employeeEmail", "Worker@ostrelo.example");
        QVERIFY(app->click("saveEmployee"));
        QTRY_COMPARE(app->text("snackbarText"), QStringLiteral("This email is already registered"));
        // After a failure the sheet stays open, so the input is not lost, and no employee is
        // stored.
        QVERIFY(app->visibleItem("employeeSheet"));
        QVERIFY(!storedEmployee(*app, "Other Person"));
    }

    void deleteRemovesAtOnce() {
        auto app = employeesScreen();
        QTRY_VERIFY(app->visibleItem("editEmployee_Milan Hoxha"));
        QVERIFY(app->click("editEmployee_Milan Hoxha"));
        QTRY_VERIFY(app->visibleItem("deleteEmployee"));
        // One click is enough: no question comes between the button and the removal.
        QVERIFY(app->click("deleteEmployee"));
        QTRY_VERIFY(!app->visibleItem("employeeSheet"));
        QTRY_VERIFY(!app->visibleItem("employeeCard_Milan Hoxha"));
        QVERIFY(!storedEmployee(*app, "Milan Hoxha"));
    }

    void invitationNeedsAnAddress() {
        auto app = employeesScreen();
        QTRY_VERIFY(app->visibleItem("invite_Milan Hoxha"));
        QVERIFY(app->click("invite_Milan Hoxha"));
        // Compared at once, because the missing address is noticed before anything is sent.
        QCOMPARE(app->text("snackbarText"),
                 QStringLiteral("This person has no email address yet."));
        QVERIFY(app->click("invite_Lena Brandt"));
        // The snackbar still holds the earlier text at first, so the check repeats until the new
        // one replaces it.
        QTRY_COMPARE(app->text("snackbarText"), QStringLiteral("Invitation sent"));
    }

    void ownerMakesAWorkerForeman() {
        auto app = employeesScreen();
        QTRY_VERIFY(app->visibleItem("roleMenu_Lena Brandt"));
        QVERIFY(!app->visibleItem("roleMenu_Milan Hoxha")); // no account
        QVERIFY(app->click("roleMenu_Lena Brandt"));
        QTRY_VERIFY(app->visibleItem("roleMenuItem"));
        // The entry names the change it would make, not the present role. The snackbar then shows
        // the same words.
        QCOMPARE(app->text("roleMenuItem"), QStringLiteral("Make foreman"));
        QVERIFY(app->click("roleMenuItem"));
        QTRY_COMPARE(app->text("snackbarText"), QStringLiteral("Make foreman"));
        const auto accounts = app->registry().read(accountsStream).requireValue();
        // The role belongs to the account, so the person is looked up by account id and not by
        // employee id.
        const auto lena = std::find_if(accounts.cbegin(), accounts.cend(),
                                       [](const AppUser& a) { return a.id == "user-worker"; });
        QCOMPARE(lena->role, UserRole::Foreman);
    }

    void searchMatchesTheEmail() {
        auto app = employeesScreen();
        QTRY_VERIFY(app->visibleItem("employeeCard_Milan Hoxha"));
        // The capitals and the "@" show that the search covers the address and ignores case, as no
        // demo name contains "@".
        app->type("employeeSearch", "WORKER@");
        QTRY_VERIFY(!app->visibleItem("employeeCard_Milan Hoxha"));
        QVERIFY(app->visibleItem("employeeCard_Lena Brandt"));
        app->type("employeeSearch", "nobody");
        QTRY_VERIFY(app->visibleItem("employeesEmpty"));
        // The error view uses the same object name for its text, so the wording tells an empty
        // result from a failed load.
        QCOMPARE(app->text("emptyMessage"), QStringLiteral("No employees yet."));
    }

    void tappingACardOpensTheHoursReport() {
        auto app = employeesScreen();
        QTRY_VERIFY(app->visibleItem("employeeCardTap_Milan Hoxha"));
        QVERIFY(app->click("employeeCardTap_Milan Hoxha"));
        // The path carries the employee's id, while the page title shows the name belonging to it.
        QTRY_COMPARE(app->router().location(),
                     QStringLiteral("/employees/report/") + demo::secondEmployeeId);
        QTRY_VERIFY(app->visibleItem("employeeReportScreen"));
        QTRY_COMPARE(app->text("pageTitle"), QStringLiteral("Milan Hoxha"));
    }

    void nameFieldSuggestsAndCompletesWithTheKeyboard() {
        test::AppHarness app("/", {1440, 900}, {{"locale", "en"}});
        // Uses the engine of the running app, so that the Ostrelo import resolves as it does
        // there.
        QQmlComponent component(&app.startup->engine());
        // The handler collects every reported text in an array, which the test reads back to check
        // which changes were reported and in what order.
        component.setData("import QtQuick\nimport Ostrelo\nWorkerNameField { width: 300; "
                          "property var reported: []; onEdited: t => reported.push(t) }",
                          QUrl("qrc:/test/NameField.qml"));
        std::unique_ptr<QObject> object(component.create());
        // Prints the QML error if the component could not be created, for example after a property
        // was renamed.
        QVERIFY2(object, qPrintable(component.errorString()));
        auto* field = qobject_cast<QQuickItem*>(object.get());
        // The visual parent makes the field appear in the window, but the unique_ptr still owns
        // it. It is declared after app, so it is destroyed before the window and the engine. The
        // high z value puts it above the app's own content, where clicks reach it.
        field->setParentItem(app.window()->contentItem());
        field->setZ(1000);
        app.settle();
        QVERIFY(app.type("workerNameInput", "n"));
        QTRY_VERIFY(app.visibleItem("workerNameSuggestions"));
        // "n" is in every demo name; Down highlights the second, Enter takes it.
        QTRY_VERIFY(app.visibleItem("suggestion_Lena Brandt"));
        QTRY_VERIFY(app.visibleItem("suggestion_Tobias Wendt"));
        app.key(Qt::Key_Down);
        app.key(Qt::Key_Return);
        QCOMPARE(app.text("workerNameInput"), QStringLiteral("Milan Hoxha"));
        QTRY_VERIFY(!app.visibleItem("workerNameSuggestions"));
        // One report for the typed letter and one for the chosen name; moving the highlight
        // reports nothing.
        QCOMPARE(field->property("reported").toStringList(), (QStringList{"n", "Milan Hoxha"}));

        // Typing narrows the list; Escape closes it; Enter then takes nothing.
        app.visibleItem("workerNameInput")->setProperty("text", "");
        QVERIFY(app.type("workerNameInput", "to"));
        QTRY_VERIFY(app.visibleItem("suggestion_Tobias Wendt"));
        // "to" occurs in Tobias Wendt but not in Lena Brandt, so only matching names remain.
        QVERIFY(!app.visibleItem("suggestion_Lena Brandt"));
        app.key(Qt::Key_Escape);
        QTRY_VERIFY(!app.visibleItem("workerNameSuggestions"));
        app.key(Qt::Key_Return);
        // With the list closed, Enter must leave the typed text as it is.
        QCOMPARE(app.text("workerNameInput"), QStringLiteral("to"));
        // Choosing with the mouse reports like a change.
        app.key(Qt::Key_Down); // opens again
        QTRY_VERIFY(app.visibleItem("suggestion_Tobias Wendt"));
        QVERIFY(app.click("suggestion_Tobias Wendt"));
        QCOMPARE(app.text("workerNameInput"), QStringLiteral("Tobias Wendt"));
        // The array still holds the earlier reports, so only the last entry is compared.
        QCOMPARE(field->property("reported").toStringList().last(), QStringLiteral("Tobias Wendt"));
    }
};

// Starts a full GUI application, which the windows and key events here need.
QTEST_MAIN(TestEmployeesScreen)
#include "tst_employees_screen.moc"
