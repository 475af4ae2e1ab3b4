/*
 * Drives LocalAuthRepository through sign-in by password and by code, sign-up, account management,
 * deletion and sign-out, under a clock that moves only when a test advances it. Single calls live
 * in a table: operations() signs somebody in, runs the call through outcome(), which reduces it to
 * "ok" or a failure name, and after a failure checks that accounts and session are unchanged.
 * Behaviour that needs several calls, or a look at what the streams emit, has a slot of its own.
 * Streams are observed by listening and then draining the event loop, so a check made before the
 * drain could miss an emission. No two tests share a repository.
 */
#include "build_config.h"
#include "features/auth/data/local_auth_repository.h"
#include "features/auth/domain/auth_failure.h"
#include "support/test_support.h"

#include <QElapsedTimer>
#include <QTest>

using namespace ostrelo;
using ostrelo::test::await;
using ostrelo::test::drainEvents;

namespace {

// The repository is constructed with this password, and the demonstration accounts sign in with
// it. It comes from the build configuration, so tests must not assume its text.
const QString demoPassword = QStringLiteral(OSTRELO_DEMO_PASSWORD);
const QString adminEmail = QStringLiteral("admin@ostrelo.example");
const QString ownerEmail = QStringLiteral("vorarbeiter@ostrelo.example");
const QString workerEmail = QStringLiteral("worker@ostrelo.example");

// Holds one repository and the clock that steers it. The delay of zero replaces the default one
// measured in operationsWaitTheSimulatedDelay, so the tests do not spend time waiting.
struct Fixture {
    // With the demonstration accounts, or (`demo` false) a machine without any account.
    explicit Fixture(bool demo = true)
        : repository(clock, demoPassword, std::chrono::milliseconds(0), LocalData{nullptr, demo}) {}

    // Must stay declared before the repository: members are initialised in declaration order, and
    // the repository's constructor receives this pointer.
    std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>(test::pinnedNow());
    LocalAuthRepository repository;

    // An empty address means that nobody signs in, which lets table rows without a session use the
    // same path. A refused sign-in throws out of here and fails the test instead of leaving it
    // without a session.
    void signInAs(const QString& email) {
        if (!email.isEmpty())
            await(repository.signIn(email, demoPassword));
    }
    // Listens, lets the event loop deliver, and returns the last state received. If nothing were
    // emitted the result would also be absent, so an absent session alone does not prove that the
    // stream spoke.
    std::optional<AppUser> session() {
        std::optional<AppUser> latest;
        auto sub = repository.authStateChanges().listen([&](const auto& u) { latest = u; });
        drainEvents();
        return latest;
    }
    // Works like session(): the last list delivered wins, and it is empty if none arrives. The
    // order is kept, so comparing two results also compares the order of the accounts.
    QList<AppUser> accounts() {
        QList<AppUser> latest;
        auto sub = repository.watchAccounts().listen([&](const auto& a) { latest = a; });
        drainEvents();
        return latest;
    }
};

// Runs "operation arg…" against the repository; "ok" or the failure's name.
QString outcome(LocalAuthRepository& repo, const QStringList& call) {
    // value() gives an empty string for a missing index, so an empty call ends in the qFatal
    // branch instead of reading out of bounds.
    const QString op = call.value(0);
    // "<pw>" in a row is replaced by the demonstration password, which keeps the rows readable. An
    // argument left out of the row arrives as an empty string.
    auto arg = [&](int i) { return call.value(i) == "<pw>" ? demoPassword : call.value(i); };
    // The optional is dereferenced unchecked, so a row must spell a role name that
    // userRoleFromName() knows. The status name in setStatus has the same precondition.
    auto role = [&](int i) { return *userRoleFromName(call.value(i)); };
    try {
        // Some arguments are fixed here and do not appear in the rows: code requests use "de", and
        // sign-up asks for the foreman role.
        if (op == "signIn")
            await(repo.signIn(arg(1), arg(2)));
        else if (op == "requestSignInCode")
            await(repo.requestSignInCode(arg(1), "de"));
        else if (op == "verifySignInCode")
            await(repo.verifySignInCode(arg(1), arg(2)));
        else if (op == "createAccount")
            await(repo.createAccount(arg(1), arg(2), arg(3), role(4)));
        else if (op == "signUp")
            await(repo.signUp(arg(1), arg(2), arg(3), UserRole::Foreman));
        else if (op == "updateRole")
            await(repo.updateRole(arg(1), role(2)));
        else if (op == "setStatus")
            await(repo.setStatus(arg(1), *membershipStatusFromName(arg(2))));
        else if (op == "setPassword")
            await(repo.setPassword(arg(1), arg(2)));
        else if (op == "deleteAccount")
            await(repo.deleteAccount(arg(1)));
        else if (op == "deleteOwnAccount")
            await(repo.deleteOwnAccount());
        else
            qFatal("unknown operation %s", qPrintable(op));
        // Reached only when await() returned without throwing; the value the operation produced is
        // dropped, so tests that need it call the repository directly.
        return QStringLiteral("ok");
    } catch (const AuthException& e) {
        // Only AuthException becomes a name. Any other exception leaves this function and fails
        // the test, so it cannot pass for an expected failure.
        return toName(e.failure());
    }
}

} // namespace

// Qt Test runs the private slots in the order of declaration and feeds a slot from the one of the
// same name ending in _data, so operations() runs once for each row.
class TestAuthRepository : public QObject {
    Q_OBJECT
private slots:
    void operations_data() {
        // Names and types of the columns must match the QFETCH lines in operations(), because the
        // values are looked up by name and checked by type at run time.
        QTest::addColumn<QString>("signedInAs");
        QTest::addColumn<QStringList>("call");
        QTest::addColumn<QString>("expected");
        // A null string counts as empty, so signInAs() skips the sign-in for these rows.
        const QString none;
        // The expected name is converted to QString because the column was declared with that
        // type; streaming the bare character pointer would not match it.
        const auto row = [](const char* name, const QString& as, const QStringList& call,
                            const char* expected) {
            QTest::newRow(name) << as << call << QString::fromLatin1(expected);
        };
        row("password sign-in", none, {"signIn", adminEmail, "<pw>"}, "ok");
        // Case and surrounding blanks of the address do not matter at sign-in, whereas the
        // password is compared exactly, as the case-sensitivity row shows.
        row("address with other case and blanks", none,
            {"signIn", "  ADMIN@Ostrelo.example ", "<pw>"}, "ok");
        row("wrong password", none, {"signIn", adminEmail, "wrong-password"}, "invalidCredentials");
        // Relies on the password containing a lower-case letter. Without one, toUpper() would
        // return the same text and the sign-in would succeed.
        row("password is case-sensitive", none, {"signIn", adminEmail, demoPassword.toUpper()},
            "invalidCredentials");
        // Gives the same failure as a wrong password, so the result does not tell which of the two
        // was wrong. Requesting a code does distinguish the case and answers unknownEmail.
        row("unknown address", none, {"signIn", "nobody@ostrelo.example", "<pw>"},
            "invalidCredentials");
        row("code for unknown address", none, {"requestSignInCode", "nobody@ostrelo.example"},
            "unknownEmail");
        // The code comes first and the address second, the reverse of the usual order with the
        // address in front.
        row("code never requested", none, {"verifySignInCode", "123456", adminEmail},
            "invalidCode");
        row("foreman adds a person", ownerEmail,
            {"createAccount", "neu@ostrelo.example", "Neu", "secret1", "worker"}, "ok");
        // Written with other case and blanks, so the check for a used address has to work on the
        // normalised form.
        row("address already used", ownerEmail,
            {"createAccount", " WORKER@ostrelo.example ", "X", "secret1", "worker"},
            "emailAlreadyUsed");
        row("worker may not add people", workerEmail,
            {"createAccount", "neu@ostrelo.example", "Neu", "secret1", "worker"}, "notAllowed");
        row("nobody signed in may not add people", none,
            {"createAccount", "neu@ostrelo.example", "Neu", "secret1", "worker"}, "notAllowed");
        row("sign-up with a used address", none, {"signUp", workerEmail, "X", "secret1"},
            "emailAlreadyUsed");
        // The company of this machine has its owner: nobody signs up into it.
        row("sign-up where the company has its owner", none,
            {"signUp", "chefin@firma.example", "Chefin", "secret1"}, "signUpClosed");
        row("owner changes a role", ownerEmail, {"updateRole", "user-worker", "foreman"}, "ok");
        // The caller is an administrator and the target is somebody else, so the refusal can only
        // come from the requested role.
        row("nobody becomes admin", adminEmail, {"updateRole", "user-worker", "admin"},
            "notAllowed");
        row("not the own role", adminEmail, {"updateRole", "user-admin", "foreman"}, "notAllowed");
        row("worker may not change roles", workerEmail,
            {"updateRole", "user-vorarbeiter", "worker"}, "notAllowed");
        // An administrator is signed in for the rows with a vanished account, so the permission
        // check passes and the missing id decides the result.
        row("role of a vanished account", adminEmail, {"updateRole", "user-gone", "foreman"},
            "unknown");
        row("status of a vanished account", adminEmail, {"setStatus", "user-gone", "active"},
            "unknown");
        row("worker may not block people", workerEmail, {"setStatus", "user-admin", "blocked"},
            "notAllowed");
        row("password of a vanished account", adminEmail, {"setPassword", "user-gone", "secret1"},
            "unknown");
        row("worker may not set passwords", workerEmail, {"setPassword", "user-admin", "secret1"},
            "notAllowed");
        row("not the own account", adminEmail, {"deleteAccount", "user-admin"}, "notAllowed");
        // Deleting an id that does not exist counts as done, while changing its role, status or
        // password fails with unknown.
        row("deleting a vanished account", adminEmail, {"deleteAccount", "user-gone"}, "ok");
        row("worker may not delete people", workerEmail, {"deleteAccount", "user-admin"},
            "notAllowed");
        // Without a session this call answers unknown, not notAllowed as createAccount does.
        row("own account without session", none, {"deleteOwnAccount"}, "unknown");
        row("administrators keep their account", adminEmail, {"deleteOwnAccount"}, "notAllowed");
        row("worker deletes his account", workerEmail, {"deleteOwnAccount"}, "ok");
    }
    void operations() {
        QFETCH(QString, signedInAs);
        QFETCH(QStringList, call);
        QFETCH(QString, expected);
        Fixture f;
        f.signInAs(signedInAs);
        // Both snapshots are taken after the sign-in. Taken earlier, the session would differ from
        // the later one in each failing row that signs somebody in.
        const auto accountsBefore = f.accounts();
        const auto sessionBefore = f.session();
        // QCOMPARE returns from the slot on a mismatch, so the state checks below run only once
        // the name is right.
        QCOMPARE(outcome(f.repository, call), expected);
        if (expected != "ok") {
            // A failure leaves the table and the session as they were.
            QCOMPARE(f.accounts(), accountsBefore);
            QCOMPARE(f.session(), sessionBefore);
        }
    }

    void exceptionTextNamesTheFailure() {
        // what() yields UTF-8 bytes and message() a QString. The pointer from what() belongs to a
        // temporary exception, so it is converted within the same expression.
        QCOMPARE(QString::fromUtf8(AuthException(AuthFailure::InvalidCode).what()),
                 QStringLiteral("AuthException(invalidCode)"));
        QCOMPARE(AuthException(AuthFailure::CodeDeliveryBlocked).message(),
                 QStringLiteral("AuthException(codeDeliveryBlocked)"));
    }

    void codeSignsInAndWrongCodeKeepsIt() {
        Fixture f;
        const SignInCode code =
            await(f.repository.requestSignInCode(" Worker@Ostrelo.example ", "en"));
        // toInt() returns 0 for text that is not a number, so the lower bound also rejects
        // letters, and together with the length it rules out a leading zero.
        QVERIFY(code.code.size() == 6 && code.code.toInt() >= 100000);
        // A code lives for 300 seconds. The comparison can be exact because the clock stands still
        // between request and check.
        QCOMPARE(code.expiresAt, test::pinnedNow().addSecs(300));
        // Picks a code that surely differs from the issued one: 111111 normally, 222222 if the
        // generator happened to issue 111111.
        const QString wrong = code.code == "111111" ? "222222" : "111111";
        QCOMPARE(outcome(f.repository, {"verifySignInCode", wrong, workerEmail}), "invalidCode");
        // Succeeds after the failed attempt above, so a wrong guess does not use up the code.
        // Blanks around the code are ignored, and the address matches although it was requested in
        // another spelling.
        const AppUser user =
            await(f.repository.verifySignInCode(" " + code.code + " ", workerEmail));
        QCOMPARE(user.id, QStringLiteral("user-worker"));
        QCOMPARE(f.session()->id, QStringLiteral("user-worker"));
        // A used code is gone.
        QCOMPARE(outcome(f.repository, {"verifySignInCode", code.code, workerEmail}),
                 "invalidCode");
    }

    void secondRequestReplacesTheFirstCode() {
        Fixture f;
        SignInCode first = await(f.repository.requestSignInCode(adminEmail, "de"));
        SignInCode second = await(f.repository.requestSignInCode(adminEmail, "de"));
        // With two equal codes the first would still be accepted, and the check below would fail
        // without any fault in the repository.
        while (second.code == first.code) // the generator may repeat itself
            second = await(f.repository.requestSignInCode(adminEmail, "de"));
        // The stale code is tried first on purpose: the attempt must fail and still leave the
        // newer code usable for the next check.
        QCOMPARE(outcome(f.repository, {"verifySignInCode", first.code, adminEmail}),
                 "invalidCode");
        QCOMPARE(outcome(f.repository, {"verifySignInCode", second.code, adminEmail}), "ok");
    }

    void expiredCodeFailsOnceThenIsGone() {
        Fixture f;
        const SignInCode code = await(f.repository.requestSignInCode(adminEmail, "de"));
        // Issue time plus 300 seconds is exactly the expiry time, which still counts as valid. One
        // second more, 301 in total, makes it expired.
        f.clock->advanceSeconds(300);
        QVERIFY(!code.isExpiredAt(f.clock->now())); // valid up to the second
        f.clock->advanceSeconds(1);
        // The first attempt reports the expiry and drops the code; the second finds no code for
        // this address and therefore reports invalidCode.
        QCOMPARE(outcome(f.repository, {"verifySignInCode", code.code, adminEmail}), "expiredCode");
        QCOMPARE(outcome(f.repository, {"verifySignInCode", code.code, adminEmail}), "invalidCode");
        QVERIFY(!f.session());
    }

    void codesAreSixDigitsFromTheWholeRange() {
        Fixture f;
        // The bounds start at the opposite ends, so the first code drawn replaces both.
        int low = 999999, high = 0;
        for (int i = 0; i < 200; ++i) {
            const int value = await(f.repository.requestSignInCode(adminEmail, "de")).code.toInt();
            low = std::min(low, value);
            high = std::max(high, value);
        }
        QVERIFY(low >= 100000 && high <= 999999);
        // The range holds 900000 values, so 200 evenly drawn codes practically never lie within
        // 400000 of each other. The check needs no fixed seed, but it does not prove an even
        // distribution.
        QVERIFY(high - low > 400000); // not stuck in a corner of the range
    }

    void accountWithoutPasswordSignsInOnlyByCode() {
        Fixture f;
        f.signInAs(ownerEmail);
        // An empty password creates an account that has none. Address and name are both trimmed,
        // but only the address is turned to lower case.
        const AppUser created = await(
            f.repository.createAccount(" Neu@Firma.example ", "  Neu Mann ", "", UserRole::Worker));
        QCOMPARE(created.email, QStringLiteral("neu@firma.example"));
        QCOMPARE(created.fullName, QStringLiteral("Neu Mann"));
        QCOMPARE(created.status, MembershipStatus::Active);
        QVERIFY(!created.isCompanyOwner);
        QCOMPARE(f.session()->id, QStringLiteral("user-vorarbeiter")); // caller stays signed in
        // No guess may match the missing password: neither the empty string it was created with,
        // nor a blank, nor the account's id, nor the password of the demonstration accounts.
        for (const QString& guess : {QString(), QStringLiteral(" "), created.id, demoPassword})
            QCOMPARE(outcome(f.repository, {"signIn", created.email, guess}), "invalidCredentials");
        const SignInCode code = await(f.repository.requestSignInCode(created.email, "de"));
        QCOMPARE(await(f.repository.verifySignInCode(code.code, created.email)).id, created.id);
    }

    void signUpMakesAnActiveOwnerAndSignsIn() {
        // Starts without accounts, because sign-up is closed as soon as the company has its owner.
        Fixture f(false);
        // Asks for the worker role on purpose: the first account becomes foreman and owner
        // whatever role was requested.
        const auto user = await(
            f.repository.signUp(" Chefin@Firma.example", "Chefin", "secret1", UserRole::Worker));
        // The result is optional, so it is checked before the dereferences below.
        QVERIFY(user);
        QCOMPARE(user->role, UserRole::Foreman);
        QVERIFY(user->isCompanyOwner);
        QCOMPARE(user->status, MembershipStatus::Active);
        QCOMPARE(f.session(), user);
        // Signs in with the trimmed, lower-case address, which shows that the spelling given at
        // sign-up does not have to be repeated.
        QCOMPARE(await(f.repository.signIn("chefin@firma.example", "secret1")).id, user->id);
    }

    // The account and its ownership are written together: nobody ever sees the new account
    // as a plain foreman, and a store that stops in between holds no such account.
    void signUpWritesTheOwnerInOneStep() {
        Fixture f(false);
        QList<QList<AppUser>> seen;
        auto sub = f.repository.watchAccounts().listen([&](const auto& all) { seen << all; });
        // Delivers the list sent on subscribing, which is then cleared so that only emissions
        // caused by the sign-up are counted.
        drainEvents();
        seen.clear();
        await(f.repository.signUp("neu@firma.example", "Neu", "secret1", UserRole::Foreman));
        drainEvents();
        // Writing the account first and marking it as owner afterwards would emit two lists and
        // fail here.
        QCOMPARE(seen.size(), 1);
        // Stays 0 if the new account is missing from the list or is not marked as owner, so the
        // count of 1 covers both.
        int owners = 0;
        for (const AppUser& user : seen.first())
            if (user.email == "neu@firma.example")
                owners += user.isCompanyOwner ? 1 : 0;
        QCOMPARE(owners, 1);
    }

    // A company has one owner: after the first sign-up (or on a machine whose company has its
    // owner) a worker who signs out and signs up with another address gets no account at all,
    // let alone the owner's rights.
    void nobodyBecomesOwnerBySigningUpAgain() {
        Fixture f(false);
        QVERIFY(await(
            f.repository.signUp("chefin@firma.example", "Chefin", "secret1", UserRole::Foreman)));
        await(f.repository.signOut());
        QCOMPARE(outcome(f.repository, {"signUp", "zweite@firma.example", "Zweite", "secret1"}),
                 "signUpClosed");
        // Answers as for an unknown address, so the refused sign-up left no account behind that
        // could sign in.
        QCOMPARE(outcome(f.repository, {"signIn", "zweite@firma.example", "secret1"}),
                 "invalidCredentials");
        QCOMPARE(f.accounts().size(), 1);
        QVERIFY(!f.session());
    }

    void blockingTheSignedInAccountEmitsAtOnce() {
        Fixture f;
        f.signInAs(adminEmail);
        QList<std::optional<AppUser>> states;
        auto sub = f.repository.authStateChanges().listen([&](const auto& u) { states << u; });
        drainEvents();
        await(f.repository.setStatus("user-admin", MembershipStatus::Blocked));
        drainEvents();
        // The first state is the one sent on subscribing, the second comes from the blocking. No
        // new sign-in is needed to see it.
        QCOMPARE(states.size(), 2);
        // Blocking does not end the session: the stream still carries the account, now with the
        // blocked status.
        QCOMPARE(states.last()->status, MembershipStatus::Blocked);
    }

    void changedPasswordReplacesTheOldOne() {
        Fixture f;
        f.signInAs(adminEmail);
        await(f.repository.setPassword("user-worker", "new-secret"));
        // The worker could use the demonstration password until now, so the refusal shows that the
        // old password was replaced and not kept beside the new one.
        QCOMPARE(outcome(f.repository, {"signIn", workerEmail, "<pw>"}), "invalidCredentials");
        QCOMPARE(outcome(f.repository, {"signIn", workerEmail, "new-secret"}), "ok");
    }

    void ownerDeletionRemovesTheCrewAndSignsOut() {
        Fixture f;
        f.signInAs(ownerEmail);
        await(f.repository.deleteOwnAccount());
        QCOMPARE(f.session(), std::nullopt);
        QStringList ids;
        for (const AppUser& u : f.accounts())
            ids << u.id;
        // The worker goes together with the owner who deleted the account, while the administrator
        // stays.
        QCOMPARE(ids, QStringList{"user-admin"});
    }

    void signOutEmitsAbsent() {
        Fixture f;
        f.signInAs(workerEmail);
        // Without this check the test would also pass if the sign-in had never opened a session.
        QVERIFY(f.session());
        await(f.repository.signOut());
        QCOMPARE(f.session(), std::nullopt);
    }

    void operationsWaitTheSimulatedDelay() {
        auto clock = std::make_shared<FixedClock>(test::pinnedNow());
        // Leaves out the delay argument that Fixture sets to zero, so the repository's default
        // applies.
        LocalAuthRepository repository(clock, demoPassword);
        QElapsedTimer timer;
        timer.start();
        await(repository.signIn(adminEmail, demoPassword));
        // At least the 250 ms delay, less the 5 % by which a coarse timer may fire early.
        QVERIFY2(timer.elapsed() >= 237, qPrintable(QString::number(timer.elapsed())));
    }
};

// Runs the tests under a QCoreApplication, so no display is needed. The .moc file has to be
// included below because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_GUILESS_MAIN(TestAuthRepository)
#include "tst_auth_repository.moc"
