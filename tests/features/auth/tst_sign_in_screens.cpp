/*
 * Plays the sign-in, code and pending screens inside a running application, and a bare
 * SignInViewModel for the resend lock. AppHarness starts the app at a route and window size, finds
 * elements by object name and gives access to the same repository, clock and router the screens
 * use, so a test can act on the backend behind the screen's back. Sign-ins and code requests
 * finish through the event loop, so their results are awaited with QTRY macros, while `settle()`
 * covers changes that need no answer. Time stands still until a test advances the clock.
 */
#include "features/auth/data/auth_controller.h"
#include "features/auth/presentation/otp_model.h"
#include "features/auth/presentation/sign_in_view_model.h"
#include "support/app_harness.h"

#include <QSignalSpy>
#include <QTest>

using namespace ostrelo;

namespace {
// Set by the build. The tests use it for the worker and the admin account alike and also hand it
// to the LocalAuthRepository they build themselves, so the two sides cannot drift apart.
const QString password = QStringLiteral(OSTRELO_DEMO_PASSWORD);

// Reads the code the local backend handed out for `email` by asking for one more: the last
// request wins, so the screen's code step must then be fed this one.
QString freshCode(test::AppHarness& app, const QString& email) {
    return test::await(app.auth->requestSignInCode(email, "de")).code;
}
} // namespace

// Qt Test runs each private slot as a test of its own. A slot ending in `_data` fills a table, and
// the slot of the same name without the ending then runs once per row.
class TestSignInScreens : public QObject {
    Q_OBJECT
private slots:
    void passwordSignInLeavesForHome() {
        test::AppHarness app("/sign-in", {1440, 900}, {{"locale", "en"}});
        QVERIFY(app.type("email", "  Worker@Ostrelo.example "));
        QVERIFY(app.type("password", password));
        QVERIFY(app.click("signInButton"));
        QTRY_COMPARE(app.router().location(), QStringLiteral("/"));
        QVERIFY(app.visibleItem("appShell"));
    }

    void enterMovesOnThenSignsIn() {
        test::AppHarness app("/sign-in", {1440, 900}, {{"locale", "en"}});
        app.type("email", "admin@ostrelo.example");
        app.key(Qt::Key_Return);
        // The named item wraps the real input and exposes it as `field`; focus sits on that inner
        // item, so asking the wrapper would not do. The local name hides the file's `password`
        // constant, which is why the loop below spells out the macro.
        auto* password = app.visibleItem("password")->property("field").value<QQuickItem*>();
        QVERIFY(password->hasActiveFocus());
        for (const QChar c : QStringLiteral(OSTRELO_DEMO_PASSWORD))
            QTest::keyClick(app.window(), c.toLatin1());
        app.key(Qt::Key_Return);
        QTRY_COMPARE(app.router().location(), QStringLiteral("/"));
    }

    // An empty string in the last three columns means that the message must not be visible at all.
    void failuresAreShownAsMessages_data() {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("emailError");
        QTest::addColumn<QString>("passwordError");
        QTest::addColumn<QString>("snack");
        QTest::newRow("empty fields") << ""
                                      << ""
                                      << "Required"
                                      << "Required"
                                      << "";
        // The password has seven characters and passes the minimum of six, so the address is the
        // one field that complains.
        QTest::newRow("malformed address") << "worker@ostrelo"
                                           << "secret1"
                                           << "Enter a valid email"
                                           << ""
                                           << "";
        QTest::newRow("short password") << "worker@ostrelo.example"
                                        << "abc"
                                        << ""
                                        << "At least 6 characters"
                                        << "";
        // This row and the next get past the checks of both fields and are refused by the backend,
        // with the same text for a wrong password as for an unknown address.
        QTest::newRow("wrong password") << "worker@ostrelo.example"
                                        << "wrong-password"
                                        << ""
                                        << ""
                                        << "Wrong email or password";
        QTest::newRow("unknown address") << "nobody@ostrelo.example"
                                         << "secret12"
                                         << ""
                                         << ""
                                         << "Wrong email or password";
    }
    void failuresAreShownAsMessages() {
        QFETCH(QString, email);
        QFETCH(QString, password);
        QFETCH(QString, emailError);
        QFETCH(QString, passwordError);
        QFETCH(QString, snack);
        test::AppHarness app("/sign-in", {1440, 900}, {{"locale", "en"}});
        app.type("email", email);
        app.type("password", password);
        QVERIFY(app.click("signInButton"));
        // Messages read while the request is still running would be missing, so the comparisons
        // wait for the controller to come to rest.
        QTRY_VERIFY(!app.registry().read(authController)->isBusy());
        // An element that is not visible counts as an empty text. The row "short password", for
        // example, expects "" here and "At least 6 characters" in the next comparison.
        QCOMPARE(app.visibleItem("emailError") ? app.text("emailError") : QString(), emailError);
        QCOMPARE(app.visibleItem("passwordError") ? app.text("passwordError") : QString(),
                 passwordError);
        QCOMPARE(app.visibleItem("snackbarText") ? app.text("snackbarText") : QString(), snack);
        QCOMPARE(app.router().location(), QStringLiteral("/sign-in"));
    }

    // Walks the whole code flow at phone size: choose the method, send, fail once, then succeed
    // with the code that was already valid before the failure. One wrong try therefore must not
    // use the code up.
    void codeFlowWrongCodeClearsTheBoxesRightCodeSignsIn() {
        test::AppHarness app("/sign-in", {390, 844}, {{"locale", "en"}});
        QVERIFY(app.click("method_code"));
        QVERIFY(app.visibleItem("codeHint"));
        QVERIFY(!app.visibleItem("password"));
        app.type("email", "admin@ostrelo.example");
        QVERIFY(app.click("signInButton")); // "Send code"
        QTRY_COMPARE(app.text("authTitle"), QStringLiteral("Enter the code"));
        QCOMPARE(app.text("authSubtitle"),
                 QStringLiteral("We sent a 6-digit code to admin@ostrelo.example."));
        // Locked for 30 seconds of the (fixed) clock.
        QCOMPARE(app.text("resendCode"), QStringLiteral("New code in 30s"));
        QVERIFY(!app.visibleItem("resendCode")->isEnabled());

        // This request goes to the repository directly, so the screen stays on its code step and
        // its countdown is not involved.
        const QString code = freshCode(app, "admin@ostrelo.example");
        // Picks a guess that cannot be right by chance: if the code happens to be 111111, the
        // guess becomes 222222.
        const QString wrong = code == "111111" ? "222222" : "111111";
        QVERIFY(
            app.type("otpBox0", wrong)); // typed digit by digit, focus moves on; completion submits
        QTRY_COMPARE(app.text("snackbarText"), QStringLiteral("That code is wrong"));
        // The boxes must be empty again, or the digits typed next would meet the remains of the
        // wrong code.
        for (int i = 0; i < 6; ++i)
            QCOMPARE(app.text(QStringLiteral("otpBox%1").arg(i)), QString());
        QVERIFY(!app.visibleItem("confirmCode")->isEnabled());

        QVERIFY(app.type("otpBox0", code));
        QTRY_COMPARE(app.router().location(), QStringLiteral("/"));
    }

    // The clock moves only by hand, and `tick()` makes the view model look at it again. That
    // allows checking both sides of the boundary: after 29 seconds 30 - 29 = 1 is left, and one
    // second later the button is free.
    void resendUnlocksAfterThirtySeconds() {
        test::AppHarness app("/sign-in", {1440, 900}, {{"locale", "en"}});
        app.click("method_code");
        app.type("email", "worker@ostrelo.example");
        app.click("signInButton");
        QTRY_VERIFY(app.visibleItem("resendCode"));
        auto* vm = app.visibleItem("signInScreen")->findChild<SignInViewModel*>();
        QVERIFY(vm);
        app.clock->advanceSeconds(29);
        vm->tick();
        app.settle();
        QCOMPARE(app.text("resendCode"), QStringLiteral("New code in 1s"));
        app.clock->advanceSeconds(1);
        vm->tick();
        app.settle();
        QCOMPARE(app.text("resendCode"), QStringLiteral("Send a new code"));
        QVERIFY(app.click("resendCode"));
        QTRY_COMPARE(app.text("resendCode"), QStringLiteral("New code in 30s")); // locked again
        // Going back to the address leaves the code step even though the new countdown has just
        // begun.
        QVERIFY(app.click("anotherEmail"));
        QCOMPARE(app.text("authTitle"), QStringLiteral("Welcome back"));
    }

    void resendRestartsTheCountdownEvenWhenItFails_data() {
        QTest::addColumn<bool>("accountGone"); // the resend fails
        QTest::newRow("sent") << false;
        QTest::newRow("failed") << true;
    }
    // Uses the view model without a window, because the outcome of the resend and the restart of
    // the lock are both visible in its properties and signals.
    void resendRestartsTheCountdownEvenWhenItFails() {
        QFETCH(bool, accountGone);
        auto clock = std::make_shared<FixedClock>(test::pinnedNow());
        auto auth =
            std::make_shared<LocalAuthRepository>(clock, password, std::chrono::milliseconds(0));
        // Repository and registry share one clock object, so a single advance moves the time for
        // both. The pointer is converted to the interface type that the `authRepository` source
        // holds.
        test::TestRegistry registry(
            {Override::value(authRepository, std::shared_ptr<AuthRepository>(auth))}, clock);
        SignInViewModel vm;
        vm.attach(*registry);
        QSignalSpy messages(&vm, &SignInViewModel::message);
        vm.sendCode("worker@ostrelo.example");
        // The pending address marks the code step. Resending has to wait for it, since
        // `resendCode()` takes no address of its own.
        QTRY_COMPARE(vm.pendingEmail(), QStringLiteral("worker@ostrelo.example"));
        // Exactly the length of the lock, so that the remaining time lands on 0 and the resend is
        // allowed.
        clock->advanceSeconds(SignInViewModel::resendLockSeconds);
        QCOMPARE(vm.resendSeconds(), 0);

        if (accountGone) {
            // Removes the account while the view model still waits for its code, which makes the
            // next request fail. The deletion runs in the admin's session, and that session is
            // closed again before the resend.
            test::await(auth->signIn("admin@ostrelo.example", password));
            test::await(auth->deleteAccount("user-worker"));
            test::await(auth->signOut());
        }
        // Created after the first countdown, so it records signals of the resend alone. `messages`
        // has listened since before the first request, so a count of 0 also shows that sending the
        // first code raised no message.
        QSignalSpy countdown(&vm, &SignInViewModel::resendSecondsChanged);
        vm.resendCode();
        QTRY_VERIFY(!vm.busy());
        // The value alone is not enough: a QML binding reads the property again only when its
        // change signal arrives, so without it the screen would keep the old number.
        QVERIFY(!countdown.isEmpty());
        QCOMPARE(vm.resendSeconds(), SignInViewModel::resendLockSeconds);
        QCOMPARE(messages.count(), accountGone ? 1 : 0); // the failure is shown
        QCOMPARE(vm.pendingEmail(), QStringLiteral("worker@ostrelo.example")); // on the code step
    }

    // Each row lists the keys, the digits left in the six boxes and the index of the box with the
    // focus, counted from 0.
    void backspaceInAnEmptyBoxClearsTheBoxBefore_data() {
        QTest::addColumn<QString>("keys"); // '<' is Backspace
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<int>("focused");
        QTest::newRow("typing moves on") << "123" << QStringList{"1", "2", "3", "", "", ""} << 3;
        // After "123" the focus is in box 3, which is empty. Backspace goes back to box 2 and
        // deletes the "3" in the same stroke.
        QTest::newRow("back from the empty box")
            << "123<" << QStringList{"1", "2", "", "", "", ""} << 2;
        QTest::newRow("twice") << "123<<" << QStringList{"1", "", "", "", "", ""} << 1;
        // Two strokes back leave the focus in box 1, now empty. The 7 lands there and the focus
        // moves on to box 2.
        QTest::newRow("typing again after going back")
            << "123<<7" << QStringList{"1", "7", "", "", "", ""} << 2;
        // Two digits need two strokes to go; the other two find box 0 empty with nothing before it
        // and change nothing.
        QTest::newRow("the first box stops it")
            << "12<<<<" << QStringList{"", "", "", "", "", ""} << 0;
    }
    void backspaceInAnEmptyBoxClearsTheBoxBefore() {
        QFETCH(QString, keys);
        QFETCH(QStringList, boxes);
        QFETCH(int, focused);
        test::AppHarness app("/sign-in", {390, 844}, {{"locale", "en"}});
        app.click("method_code");
        app.type("email", "worker@ostrelo.example");
        app.click("signInButton");
        QTRY_VERIFY(app.visibleItem("otpBox0"));
        // Keys go to whatever item has the focus, so the sequence must start from a known box.
        app.visibleItem("otpBox0")->forceActiveFocus();
        for (const QChar key : keys) {
            if (key == QLatin1Char('<'))
                QTest::keyClick(app.window(), Qt::Key_Backspace);
            else
                QTest::keyClick(app.window(), key.toLatin1());
            // The focus has to arrive in the next box before the following key is sent.
            app.settle();
        }
        QStringList shown;
        for (int i = 0; i < boxes.size(); ++i)
            shown << app.text(QStringLiteral("otpBox%1").arg(i));
        QCOMPARE(shown, boxes);
        QVERIFY(app.visibleItem(QStringLiteral("otpBox%1").arg(focused))->hasActiveFocus());
        // No row ends with six digits, so confirming must stay disabled throughout the table.
        QCOMPARE(app.visibleItem("confirmCode")->isEnabled(), false);
    }

    void unknownAddressStaysOnTheFirstStep() {
        test::AppHarness app("/sign-in", {1440, 900}, {{"locale", "en"}});
        app.click("method_code");
        app.type("email", "nobody@ostrelo.example");
        app.click("signInButton");
        // Waiting for the message comes first. The title is "Welcome back" before the answer
        // arrives too, so checking it earlier would prove nothing.
        QTRY_COMPARE(app.text("snackbarText"), QStringLiteral("This email is not registered"));
        QCOMPARE(app.text("authTitle"), QStringLiteral("Welcome back"));
    }

    // Status changes are made straight in the repository, and the router has to follow them. The
    // pending half signs in to an account that is already waiting; the blocked half changes the
    // account of the running session.
    void pendingAndBlockedAccounts() {
        test::AppHarness app("/", {1440, 900}, {{"locale", "en"}});
        app.signInAs("admin@ostrelo.example");
        test::await(app.auth->setStatus("user-worker", MembershipStatus::Pending));
        test::await(app.auth->signOut());
        app.signInAs("worker@ostrelo.example");
        QCOMPARE(app.router().location(), QStringLiteral("/pending"));
        QCOMPARE(app.text("authTitle"), QStringLiteral("Waiting for approval"));
        QCOMPARE(app.text("pendingText"),
                 QStringLiteral("Jonas Keller still has to approve your account. You can start as "
                                "soon as that happens."));
        // Nothing else opens while pending.
        app.router().go("/invoices");
        QCOMPARE(app.router().location(), QStringLiteral("/pending"));
        // Asking again changes nothing here, because the stored status is still Pending.
        QVERIFY(app.click("pendingRetry"));
        QCOMPARE(app.router().location(), QStringLiteral("/pending"));

        // Blocked (the session account changes at once).
        auto admin = app.auth;
        test::await(admin->signOut());
        app.signInAs("admin@ostrelo.example");
        // The admin blocks the very account that is signed in, so the redirect must come from the
        // status change and not from a new sign-in.
        test::await(admin->setStatus("user-admin", MembershipStatus::Blocked));
        app.settle();
        QCOMPARE(app.router().location(), QStringLiteral("/pending"));
        QCOMPARE(app.text("authTitle"), QStringLiteral("Access blocked"));
        QCOMPARE(app.text("pendingText"),
                 QStringLiteral("Your access has been blocked. Please talk to your foreman."));
        QVERIFY(app.click("pendingSignOut"));
        QTRY_COMPARE(app.router().location(), QStringLiteral("/sign-in"));
    }

    void pastedCodeFillsAllBoxesAndSubmits() {
        test::AppHarness app("/sign-in", {1440, 900}, {{"locale", "en"}});
        app.click("method_code");
        app.type("email", "worker@ostrelo.example");
        app.click("signInButton");
        QTRY_VERIFY(app.visibleItem("otpBox0"));
        const QString code = freshCode(app, "worker@ostrelo.example");
        // The model behind the boxes is edited directly, which stands for a paste: the text
        // reaches box 0 in one piece instead of key by key.
        auto* otp = app.visibleItem("otpInput")->findChild<OtpModel*>();
        QVERIFY(otp);
        // A code of 123456 arrives as "123 456". The blank has to be dropped, or the digits would
        // not fit the six boxes. Nothing clicks the confirm button, so filling the last box must
        // submit by itself.
        otp->edit(0, code.left(3) + " " + code.mid(3)); // as pasted, with a blank inside
        QTRY_COMPARE(app.router().location(), QStringLiteral("/"));
    }
};

// Starts a GUI application, which windows and key events need. The include after it brings in the
// generated meta-object code, as the Q_OBJECT class lives in a .cpp file.
QTEST_MAIN(TestSignInScreens)
#include "tst_sign_in_screens.moc"
