/*
 * Checks how the signed-in user, the rights, the team lists and the identity are derived from the
 * auth repository. teamRule() calls teamOf() directly on a hand-made account list. The other slots
 * put a LocalAuthRepository without delay into a registry, watch the sources, and change state
 * only through that repository. After each change the event loop must be drained before the
 * watched values are compared.
 */
#include "build_config.h"
#include "features/auth/data/auth_sources.h"
#include "features/auth/data/local_auth_repository.h"
#include "support/fixtures.h"
#include "support/test_support.h"

#include <QTest>

using namespace ostrelo;
using ostrelo::test::await;
using ostrelo::test::drainEvents;

namespace {

// Returns the builder and not a finished AppUser, so callers can still add a foreman, a status or
// ownership; it converts to AppUser where one is needed.
test::UserFixture person(const QString& id, const QString& name, UserRole role) {
    return test::fixtureUser(role).withId(id).withName(name);
}

// Keeps the order of the list, so comparing ids also checks the sorting, and a failure prints
// short names instead of whole accounts.
QStringList ids(const QList<AppUser>& users) {
    QStringList out;
    for (const AppUser& u : users)
        out << u.id;
    return out;
}

// A registry whose auth repository answers without the simulated delay.
test::TestRegistry registryWithFastAuth(std::shared_ptr<MemoryPreferenceStore> store = nullptr) {
    // Repository and registry share this clock, so both see the same time.
    auto clock = std::make_shared<FixedClock>(test::pinnedNow());
    auto repository = std::make_shared<LocalAuthRepository>(
        clock, QStringLiteral(OSTRELO_DEMO_PASSWORD), std::chrono::milliseconds(0));
    return test::TestRegistry(
        {Override::value(authRepository, std::shared_ptr<AuthRepository>(repository))}, clock,
        store);
}

} // namespace

class TestAuthSources : public QObject {
    Q_OBJECT
private slots:
    void teamRule_data() {
        // The list is unsorted on purpose and mixes the cases the rule must separate: a worker of
        // another foreman, a pending worker, a foreman who himself reports to f-me, and a name in
        // lower case.
        const QList<AppUser> accounts{
            person("w-zoe", "Zoe", UserRole::Worker).withForeman("f-other"),
            person("w-anna", "anna", UserRole::Worker).withForeman("f-me"),
            person("w-ben", "Ben", UserRole::Worker)
                .withForeman("f-me")
                .withStatus(MembershipStatus::Pending),
            person("f-other", "Other", UserRole::Foreman),
            person("f-sub", "Sub", UserRole::Foreman).withForeman("f-me"),
            person("f-me", "Me", UserRole::Foreman),
        };
        QTest::addColumn<QList<AppUser>>("accounts");
        QTest::addColumn<std::optional<AppUser>>("user");
        QTest::addColumn<QStringList>("team");
        QTest::newRow("nobody signed in") << accounts << std::optional<AppUser>() << QStringList{};
        // Upper-case letters sort before lower-case ones by code unit, so Ben and Zoe come before
        // anna. Pending Ben is included, and the foremen are left out.
        QTest::newRow("admin: every worker, by name (code-unit order)")
            << accounts << std::optional<AppUser>(person("a", "A", UserRole::Admin))
            << QStringList{"w-ben", "w-zoe", "w-anna"};
        // Only the user passed in carries the ownership; the entry f-me in the list does not. The
        // wider view therefore follows from the user argument.
        QTest::newRow("owner: every worker")
            << accounts << std::optional<AppUser>(person("f-me", "Me", UserRole::Foreman).asOwner())
            << QStringList{"w-ben", "w-zoe", "w-anna"};
        // Zoe belongs to f-other and drops out, while Sub is included although he is a foreman. By
        // code unit the order is Ben, Sub, anna.
        QTest::newRow("foreman: his crew, whatever the role")
            << accounts << std::optional<AppUser>(person("f-me", "Me", UserRole::Foreman))
            << QStringList{"w-ben", "f-sub", "w-anna"};
        // She has the same foreman as Ben and Sub but does not see them: sharing a crew gives a
        // worker no team.
        QTest::newRow("worker: nobody")
            << accounts
            << std::optional<AppUser>(
                   person("w-anna", "anna", UserRole::Worker).withForeman("f-me"))
            << QStringList{};
    }
    void teamRule() {
        QFETCH(QList<AppUser>, accounts);
        QFETCH(std::optional<AppUser>, user);
        QFETCH(QStringList, team);
        QCOMPARE(ids(teamOf(user, accounts)), team);
    }

    void sourcesFollowSignInAndSignOut() {
        auto registry = registryWithFastAuth();
        auto user = registry->watch(currentUser);
        auto admin = registry->watch(isAdmin);
        auto manager = registry->watch(canManageTeam);
        auto team = registry->watch(myTeam);
        auto pending = registry->watch(pendingTeam);
        QCOMPARE(user.value(), std::nullopt); // still loading: absent
        drainEvents();
        // Same value as before the drain, so loading and signed out look alike to whoever reads
        // this source.
        QCOMPARE(user.value(), std::nullopt);
        QVERIFY(!admin.value());
        QVERIFY(team.value().isEmpty());

        // This is the instance the sources listen to, so signing in here is enough to change the
        // watched values.
        auto repository = registry->read(authRepository);
        await(repository->signIn("vorarbeiter@ostrelo.example", OSTRELO_DEMO_PASSWORD));
        drainEvents();
        QCOMPARE(user.value()->id, QStringLiteral("user-vorarbeiter"));
        // Managing a team does not require the administrator role: the foreman passes the manager
        // check and fails this one.
        QVERIFY(!admin.value());
        QVERIFY(manager.value());
        QCOMPARE(ids(team.value()), QStringList{"user-worker"});
        QVERIFY(pending.value().isEmpty());

        // A new pending worker of his crew shows up in both lists.
        await(repository->setStatus("user-worker", MembershipStatus::Pending));
        drainEvents();
        QCOMPARE(ids(pending.value()), QStringList{"user-worker"});

        await(repository->signOut());
        drainEvents();
        QCOMPARE(user.value(), std::nullopt);
        QVERIFY(!manager.value());
        QVERIFY(team.value().isEmpty());
    }

    void workerHasNoPendingTeam() {
        auto registry = registryWithFastAuth();
        auto pending = registry->watch(pendingTeam);
        await(registry->read(authRepository)
                  ->signIn("worker@ostrelo.example", OSTRELO_DEMO_PASSWORD));
        drainEvents();
        // Makes sure the user has arrived. Otherwise the empty list below could simply mean that
        // nothing was loaded yet, and would say nothing about the worker role.
        QVERIFY(registry->read(currentUser));
        QVERIFY(pending.value().isEmpty());
        QVERIFY(!registry->read(canManageTeam));
    }

    void identityIsTheUserOrTheDevice() {
        auto registry = registryWithFastAuth();
        auto identity = registry->watch(myIdentity);
        drainEvents();
        QCOMPARE(identity.value().name, QString()); // nothing stored, nobody signed in
        await(
            registry->read(authRepository)->signIn("admin@ostrelo.example", OSTRELO_DEMO_PASSWORD));
        drainEvents();
        // The name of the signed-in account is used as soon as there is a session; after sign-out
        // the identity falls back to the device name, which is empty in this registry.
        QCOMPARE(identity.value().name, QStringLiteral("Sam Berger"));
        await(registry->read(authRepository)->signOut());
        drainEvents();
        QCOMPARE(identity.value().name, QString());

        // A second registry is needed because the stored name is handed over when the registry is
        // built.
        auto store = std::make_shared<MemoryPreferenceStore>(
            QHash<QString, QVariant>{{"identity_name", "Baustellen-Tablet"}});
        auto withDevice = registryWithFastAuth(store);
        // Read without a sign-in and without draining events, so the device name must be available
        // at once.
        QCOMPARE(withDevice->read(myIdentity).name, QStringLiteral("Baustellen-Tablet"));
    }
};

// Needs no display either, and the .moc include below serves the Q_OBJECT class defined in this
// source file.
QTEST_GUILESS_MAIN(TestAuthSources)
#include "tst_auth_sources.moc"
