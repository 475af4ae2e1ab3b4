/*
 * Covers routing from the pure functions up to the running router. The first tables check
 * matchLocation(), locationFor() and redirectFor() on plain values, with no registry involved. The
 * later tests build a registry around a local auth repository, read the router from it, and then
 * change the account by signing in, signing out or blocking the user. The router reacts to those
 * changes by itself, so these tests drain the events after each account change and then compare
 * the location it has moved to.
 */
#include "build_config.h"
#include "features/auth/data/auth_sources.h"
#include "features/auth/data/local_auth_repository.h"
#include "features/company/data/company_sources.h"
#include "features/company/data/local_company_repository.h"
#include "routing/app_router.h"
#include "routing/redirect.h"
#include "routing/route_table.h"
#include "support/fixtures.h"
#include "support/test_support.h"

#include <QTest>

using namespace ostrelo;
using ostrelo::test::await;
using ostrelo::test::drainEvents;
using ostrelo::test::fixtureCompany;
using ostrelo::test::fixtureUser;

// Test columns hold their values as QVariant, so the type has to be known to the meta-type system
// before addColumn and QFETCH can use it.
Q_DECLARE_METATYPE(RedirectState)

namespace {
// Builds a state in which the user is already known, signed in or not; a default RedirectState{}
// stands for the time before that. The defaults describe the ordinary case, a company that is set
// up and no sign-up under way, so a row names only what differs.
RedirectState state(std::optional<AppUser> user,
                    std::optional<Company> company = test::fixtureCompany(true),
                    bool signUp = false) {
    return RedirectState{true, std::move(user), std::move(company), signUp};
}
} // namespace

class TestRouting : public QObject {
    Q_OBJECT
private slots:
    void matching_data() {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("route");
        QTest::addColumn<QVariantMap>("params");
        QTest::addColumn<bool>("inShell");
        QTest::newRow("root") << "/"
                              << "home" << QVariantMap{} << true;
        QTest::newRow("sign-in") << "/sign-in"
                                 << "signIn" << QVariantMap{} << false;
        // The query takes no part in choosing the route and does not appear among the path
        // parameters.
        QTest::newRow("sign-up with e-mail") << "/sign-up?email=a%40b.example"
                                             << "signUp" << QVariantMap{} << false;
        QTest::newRow("trailing slash") << "/plan/"
                                        << "planMonths" << QVariantMap{} << true;
        // The fixed word "row" directly below /plan is a route of its own, and the entry then has
        // no site id.
        QTest::newRow("new entry") << "/plan/row"
                                   << "entryNew" << QVariantMap{} << true;
        QTest::newRow("site") << "/plan/site/s1"
                              << "site" << QVariantMap{{"siteId", "s1"}} << true;
        QTest::newRow("entry on site") << "/plan/site/s1/row"
                                       << "entryNewOnSite" << QVariantMap{{"siteId", "s1"}} << true;
        QTest::newRow("entry edit")
            << "/plan/site/s1/row/e9"
            << "entryEdit" << QVariantMap{{"siteId", "s1"}, {"entryId", "e9"}} << true;
        // Both "/offers/new" and "/offers/o1" have two segments. The fixed word must win over the
        // parameter, or "new" would be opened as an offer id.
        QTest::newRow("new offer is not an offer called new")
            << "/offers/new"
            << "offerNew" << QVariantMap{} << true;
        QTest::newRow("offer detail") << "/offers/o1"
                                      << "offerDetail" << QVariantMap{{"offerId", "o1"}} << true;
        QTest::newRow("offer edit") << "/offers/o1/edit"
                                    << "offerEdit" << QVariantMap{{"offerId", "o1"}} << true;
        QTest::newRow("invoice new") << "/invoices/new"
                                     << "invoiceNew" << QVariantMap{} << true;
        QTest::newRow("receipt") << "/receipts/r1"
                                 << "receiptEdit" << QVariantMap{{"receiptId", "r1"}} << true;
        QTest::newRow("measure new") << "/measure/new"
                                     << "measureNew" << QVariantMap{} << true;
        QTest::newRow("customer edit")
            << "/customers/c1/edit"
            << "customerEdit" << QVariantMap{{"customerId", "c1"}} << true;
        QTest::newRow("employee report")
            << "/employees/report/e1"
            << "employeeReport" << QVariantMap{{"employeeId", "e1"}} << true;
        // The path has to be split before it is decoded. Decoded first, a%2Fb would become two
        // segments and no longer fit the customer route; this way it arrives as the single id
        // "a/b".
        QTest::newRow("encoded parameter")
            << "/customers/a%2Fb"
            << "customerDetail" << QVariantMap{{"customerId", "a/b"}} << true;
        QTest::newRow("setup outside the shell") << "/setup"
                                                 << "companySetup" << QVariantMap{} << false;
        QTest::newRow("pending outside the shell") << "/pending"
                                                   << "pending" << QVariantMap{} << false;
    }
    void matching() {
        QFETCH(QString, location);
        QFETCH(QString, route);
        QFETCH(QVariantMap, params);
        QFETCH(bool, inShell);
        const auto match = matchLocation(location);
        // A failed QVERIFY returns from the test, which protects the lines below from reading an
        // empty match.
        QVERIFY(match);
        QCOMPARE(match->route.name, route);
        QCOMPARE(match->pathParams, params);
        QCOMPARE(match->route.inShell, inShell);
    }

    void unknownLocations_data() {
        QTest::addColumn<QString>("location");
        QTest::newRow("unknown section") << "/nowhere";
        // One segment more than the entry route has. A match must use up the whole path, so a
        // known beginning is not enough.
        QTest::newRow("too deep") << "/plan/site/s1/row/e1/more";
        // A parameter is not optional: without a site id this is no site route, although longer
        // paths begin this way.
        QTest::newRow("half a route") << "/plan/site";
    }
    void unknownLocations() {
        QFETCH(QString, location);
        QVERIFY(!matchLocation(location));
    }

    void integerParameters_data() {
        QTest::addColumn<QString>("location");
        QTest::addColumn<int>("year");
        QTest::newRow("query") << "/plan/site/s1?year=2026&month=1" << 2026;
        QTest::newRow("not a number falls back") << "/plan/site/s1?year=abc" << 2027;
        QTest::newRow("missing falls back") << "/plan/site/s1" << 2027;
    }
    void integerParameters() {
        QFETCH(QString, location);
        QFETCH(int, year);
        // The fallback 2027 differs from the 2026 in the first row, so a year that was ignored
        // could not pass as one that was read.
        QCOMPARE(matchLocation(location)->intParam("year", 2027), year);
    }

    void locationsAreBuiltEncoded() {
        // Each parameter is encoded on its own: "s 1" becomes s%201 and "a/b" becomes a%2Fb. An
        // unencoded slash would add a segment and lead to another route or none.
        QCOMPARE(locationFor("entryEdit", {{"siteId", "s 1"}, {"entryId", "a/b"}}),
                 QStringLiteral("/plan/site/s%201/row/a%2Fb"));
        QUrlQuery q;
        q.addQueryItem("year", "2027");
        QCOMPARE(locationFor("site", {{"siteId", "x"}}, q),
                 QStringLiteral("/plan/site/x?year=2027"));
        // The way there and back must give the same id. The question mark matters as much as the
        // slash, since unencoded it would start the query and cut the id to "a/b".
        const auto round = matchLocation(locationFor("customerDetail", {{"customerId", "a/b?c"}}));
        QCOMPARE(round->param("customerId"), QStringLiteral("a/b?c"));
    }

    void redirects_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<RedirectState>("state");
        QTest::addColumn<QString>("target"); // empty: stay
        const AppUser worker = fixtureUser(UserRole::Worker);
        const AppUser pendingWorker =
            fixtureUser(UserRole::Worker).withStatus(MembershipStatus::Pending);
        const AppUser blockedForeman =
            fixtureUser(UserRole::Foreman).withStatus(MembershipStatus::Blocked);
        // Being owner is separate from the role: this user stays a foreman, yet is sent to the
        // setup where a worker is not.
        const AppUser owner = fixtureUser(UserRole::Foreman).asOwner();
        const AppUser admin = fixtureUser(UserRole::Admin);
        const AppUser operatorAdmin = fixtureUser(UserRole::Admin).asPlatform();
        // As long as the user is unknown there is no redirect, so someone already signed in is not
        // thrown to /sign-in while the account loads.
        QTest::newRow("user still loading") << "/plan" << RedirectState{} << "";
        QTest::newRow("signed out to sign-in") << "/plan" << state(std::nullopt) << "/sign-in";
        QTest::newRow("signed out may sign up") << "/sign-up" << state(std::nullopt) << "";
        QTest::newRow("signed out stays on sign-in") << "/sign-in" << state(std::nullopt) << "";
        QTest::newRow("signed in leaves sign-in") << "/sign-in" << state(worker) << "/";
        QTest::newRow("pending kept on pending") << "/plan" << state(pendingWorker) << "/pending";
        QTest::newRow("pending stays") << "/pending" << state(pendingWorker) << "";
        // Blocked and pending users share one destination. The role does not matter here; the
        // status is looked at first.
        QTest::newRow("blocked kept on pending") << "/" << state(blockedForeman) << "/pending";
        QTest::newRow("approved leaves pending") << "/pending" << state(worker) << "/";
        // The setup is still open, but a worker may not do it and is sent home. The later row for
        // /plan shows that the same worker is otherwise left alone.
        QTest::newRow("worker typing setup")
            << "/setup" << state(worker, fixtureCompany(false)) << "/";
        QTest::newRow("owner without setup")
            << "/invoices" << state(owner, fixtureCompany(false)) << "/setup";
        QTest::newRow("owner in setup stays")
            << "/setup" << state(owner, fixtureCompany(false)) << "";
        QTest::newRow("owner after setup leaves it")
            << "/setup" << state(owner, fixtureCompany(true)) << "/";
        // The last argument says that a sign-up is still running. It holds back the redirect to
        // /setup that this owner would otherwise get.
        QTest::newRow("not during sign-up")
            << "/" << state(owner, fixtureCompany(false), true) << "";
        // An unknown company is not the same as one without setup: the admin stays on /admin, and
        // in the next row leaves /setup, until the company is known.
        QTest::newRow("admin while company loads") << "/admin" << state(admin, std::nullopt) << "";
        QTest::newRow("admin on setup while company loads")
            << "/setup" << state(admin, std::nullopt) << "/";
        // An admin who belongs to the platform is not sent to the setup, even though the company
        // still lacks it.
        QTest::newRow("platform operator never sent")
            << "/" << state(operatorAdmin, fixtureCompany(false)) << "";
        QTest::newRow("worker not sent to setup")
            << "/plan" << state(worker, fixtureCompany(false)) << "";
        QTest::newRow("active elsewhere stays") << "/plan/site/x" << state(worker) << "";
    }
    void redirects() {
        QFETCH(QString, path);
        QFETCH(RedirectState, state);
        QFETCH(QString, target);
        // No redirect comes back as an empty optional and is turned into an empty string, which is
        // what the rows use for staying.
        QCOMPARE(redirectFor(path, state).value_or(QString()), target);
    }

    void routerFollowsTheAccountState() {
        auto clock = std::make_shared<FixedClock>(test::pinnedNow());
        // The test keeps its own pointer to the repository handed to the registry, so it can
        // change the account behind the router's back.
        auto auth = std::make_shared<LocalAuthRepository>(
            clock, QStringLiteral(OSTRELO_DEMO_PASSWORD), std::chrono::milliseconds(0));
        test::TestRegistry registry(
            {Override::value(authRepository, std::shared_ptr<AuthRepository>(auth)),
             Override::value(initialLocation, QStringLiteral("/plan"))},
            clock);
        // Reading the router before any events are drained catches it while the user is still
        // unknown. A drain ahead of this line would skip the state the next two checks are about.
        auto router = registry->read(appRouter);
        QCOMPARE(router->location(), QStringLiteral("/plan")); // nothing known yet: stay
        QVERIFY(!router->settled()); // and the view shows no screen for it
        drainEvents();
        QCOMPARE(router->location(), QStringLiteral("/sign-in"));
        QVERIFY(router->settled());
        // The count is remembered to show below that signing in caused a new refresh.
        const int refreshes = router->refreshCount();
        QVERIFY(refreshes > 0);

        await(auth->signIn("worker@ostrelo.example", OSTRELO_DEMO_PASSWORD));
        drainEvents();
        // The user lands on the start page and not on /plan, where the router began: the first
        // location is not restored after signing in.
        QCOMPARE(router->location(), QStringLiteral("/"));
        QCOMPARE(router->routeName(), QStringLiteral("home"));
        QVERIFY(router->refreshCount() > refreshes);

        // The first map fills the path and the second becomes the query, so the site id is found
        // in params() and the month is read from the match as a number.
        router->goNamed("site", {{"siteId", "site-1"}}, {{"year", 2026}, {"month", 11}});
        QCOMPARE(router->routeName(), QStringLiteral("site"));
        QCOMPARE(router->params().value("siteId").toString(), QStringLiteral("site-1"));
        QCOMPARE(router->match()->intParam("month", 0), 11);

        // The redirect also applies to direct navigation. A worker has no business on /setup, so
        // "/" is current as soon as go() returns, without a drain.
        router->go("/setup");
        QCOMPARE(router->location(), QStringLiteral("/"));
        // An unknown location is not redirected. It is reported as not found, and the signed-in
        // user keeps the shell around it and with it the way back.
        router->go("/does-not-exist");
        QVERIFY(!router->found());
        QVERIFY(router->inShell());

        await(auth->signOut());
        drainEvents();
        QCOMPARE(router->location(), QStringLiteral("/sign-in"));
    }

    void signInPassesThroughSetupOnlyWhenTheCompanyNeedsIt_data() {
        QTest::addColumn<QString>("email");
        QTest::addColumn<bool>("setupDone");
        // The table crosses two accounts with both setup states, because an owner and an
        // administrator reach the setup by different rights but must move alike.
        QTest::newRow("owner, setup done") << "vorarbeiter@ostrelo.example" << true;
        QTest::newRow("administrator, setup done") << "admin@ostrelo.example" << true;
        QTest::newRow("owner, setup open") << "vorarbeiter@ostrelo.example" << false;
        QTest::newRow("administrator, setup open") << "admin@ostrelo.example" << false;
    }
    void signInPassesThroughSetupOnlyWhenTheCompanyNeedsIt() {
        QFETCH(QString, email);
        QFETCH(bool, setupDone);
        auto clock = std::make_shared<FixedClock>(test::pinnedNow());
        auto auth = std::make_shared<LocalAuthRepository>(
            clock, QStringLiteral(OSTRELO_DEMO_PASSWORD), std::chrono::milliseconds(0));
        // The company comes from the row, as the redirect depends on whether its setup is done.
        auto company = std::make_shared<LocalCompanyRepository>(fixtureCompany(setupDone));
        test::TestRegistry registry(
            {Override::value(authRepository, std::shared_ptr<AuthRepository>(auth)),
             Override::value(companyRepository, std::shared_ptr<CompanyRepository>(company)),
             Override::value(initialLocation, QStringLiteral("/sign-in"))},
            clock);
        auto router = registry->read(appRouter);
        drainEvents();
        QCOMPARE(router->location(), QStringLiteral("/sign-in"));

        QStringList passed; // every location, however briefly it was current
        // Connected only after the router has come to rest on /sign-in, so the list holds nothing
        // but the moves caused by signing in.
        connect(router.get(), &AppRouter::locationChanged, this,
                [&] { passed << router->location(); });
        await(auth->signIn(email, OSTRELO_DEMO_PASSWORD));
        drainEvents();

        QVERIFY(!passed.isEmpty());
        if (setupDone) {
            // Exactly one move is allowed. A brief stop at /setup while the company was still
            // loading would show up here as an extra entry.
            QCOMPARE(passed, QStringList{"/"});
        } else {
            // Passing through "/" first is accepted here, since the company may become known after
            // the user. Only the end of the way is fixed, and /setup must not be entered twice.
            QCOMPARE(passed.last(), QStringLiteral("/setup"));
            QCOMPARE(passed.count("/setup"), 1);
        }
    }

    void blockedUserDropsToPending() {
        auto clock = std::make_shared<FixedClock>(test::pinnedNow());
        auto auth = std::make_shared<LocalAuthRepository>(
            clock, QStringLiteral(OSTRELO_DEMO_PASSWORD), std::chrono::milliseconds(0));
        test::TestRegistry registry(
            {Override::value(authRepository, std::shared_ptr<AuthRepository>(auth))}, clock);
        auto router = registry->read(appRouter);
        await(auth->signIn("admin@ostrelo.example", OSTRELO_DEMO_PASSWORD));
        drainEvents();
        router->go("/admin");
        // Changes the status of the account that is signed in, without signing out. The router
        // must take the new status from the running session and leave the admin area by itself.
        await(auth->setStatus("user-admin", MembershipStatus::Blocked));
        drainEvents();
        QCOMPARE(router->location(), QStringLiteral("/pending"));
    }
};

// A core application without windows is enough, as these tests need an event loop but show
// nothing.
QTEST_GUILESS_MAIN(TestRouting)
#include "tst_routing.moc"
