/*
 * Signs demo accounts into the app, opens the start route and checks what the home page shows and
 * where its clicks lead. The screen tests start from homeOf, which builds a fresh app, so a
 * filter, a changed account or a stored choice stays within its scenario. They look items up by
 * name through the harness; where the figures depend on the demo data, they take the view model
 * from the window and compare the two. Changes arrive through the event loop, so tests settle or
 * drain it, or poll with the QTRY macros, before they compare.
 */
#include "features/company/data/company_sources.h"
#include "features/home/presentation/foreman_console_view_model.h"
#include "features/home/presentation/home_texts.h"
#include "features/home/presentation/worker_hub_view_model.h"
#include "support/app_harness.h"

#include <QRegularExpression>
#include <QTest>

using namespace ostrelo;
using test::AppHarness;

namespace {

// The preferences come by value, so the locale can be added without touching the caller's map. It
// replaces a locale passed in, because the tests compare English texts. The map goes into the
// harness at construction, so the first page is already built with it.
std::unique_ptr<AppHarness> homeOf(const QString& email, QSize size = {1440, 900},
                                   QHash<QString, QVariant> preferences = {}) {
    preferences.insert("locale", "en");
    auto app = std::make_unique<AppHarness>("/", size, std::move(preferences));
    // The account decides which home is shown, so it is signed in before the route is opened.
    app->signInAs(email);
    app->router().go("/");
    app->settle();
    return app;
}

QString statValue(const AppHarness& app, const QString& key) {
    QQuickItem* value = test::within(app, "statTile_" + key, "statValue");
    return value ? value->property("text").toString() : QStringLiteral("<none>");
}

QString pillLabel(const AppHarness& app, const QString& name) {
    QQuickItem* pill = app.visibleItem(name);
    return pill ? pill->property("label").toString() : QStringLiteral("<hidden>");
}

// The accounts come as a stream, so the id is picked up by a listener while the events are
// drained. An email without an account leaves it empty. The id is declared before the listener
// that writes to it and so outlives it.
QString userIdOf(AppHarness& app, const QString& email) {
    QString id;
    auto listening = app.auth->watchAccounts().listen([&](const QList<AppUser>& accounts) {
        for (const AppUser& account : accounts)
            if (account.email == email)
                id = account.id;
    });
    test::drainEvents();
    return id;
}

} // namespace

class TestHomeScreens : public QObject {
    Q_OBJECT
private slots:
    // Nobody lands on a page that is still being built.
    void everyRoleHasItsHome_data() {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("home");
        QTest::addColumn<QString>("greeting");
        QTest::newRow("owner") << "vorarbeiter@ostrelo.example"
                               << "foremanConsole"
                               << "Hello, Jonas";
        QTest::newRow("administrator") << "admin@ostrelo.example"
                                       << "foremanConsole"
                                       << "Hello, Sam";
        QTest::newRow("worker") << "worker@ostrelo.example"
                                << "workerHub"
                                << "Hello, Lena";
    }
    void everyRoleHasItsHome() {
        QFETCH(QString, email);
        QFETCH(QString, home);
        QFETCH(QString, greeting);
        // A narrow and a wide window, each with an app of its own, must lead to the same home and
        // greeting.
        for (const QSize size : {QSize(390, 844), QSize(1440, 900)}) {
            auto app = homeOf(email, size);
            QTRY_VERIFY(app->visibleItem(home));
            QVERIFY(!app->visibleItem("comingScreen"));
            const QString greetingItem = home == "workerHub" ? "hubGreeting" : "consoleGreeting";
            QCOMPARE(app->text(greetingItem), greeting);
        }
    }

    void theConsoleAddsUpTheMonthAndFiltersTheCrews() {
        // Tall enough to reach every crew without scrolling.
        auto app = homeOf("vorarbeiter@ostrelo.example", {1440, 2400}, {{"guide_dismissed", true}});
        QTRY_VERIFY(app->visibleItem("consoleStats"));
        auto* vm = app->window()->findChild<ForemanConsoleViewModel*>();
        QVERIFY(vm);
        // With fewer than two crews the person filter below could leave none out, and the strict
        // comparison would have nothing to prove.
        QTRY_VERIFY(vm->crewTotal() >= 2);
        QCOMPARE(statValue(*app, "sites"), QString::number(vm->crewTotal()));
        // Nobody is waiting in the demo data, so the approvals block is absent, not shown empty;
        // the crew pill is likewise absent until a filter is set.
        QCOMPARE(statValue(*app, "requests"), QStringLiteral("0"));
        QVERIFY(!app->visibleItem("approvals"));
        QVERIFY(!app->visibleItem("crewCount"));

        // A person narrows the crews to the sites he worked on, and the pill counts them.
        const QString person = vm->people().first();
        vm->setPerson(person);
        app->settle();
        QVERIFY(vm->crews().size() < vm->crewTotal());
        for (const QVariant& crew : vm->crews())
            QVERIFY(crew.toMap().value("workers").toString().contains(person));
        QTRY_COMPARE(pillLabel(*app, "crewCount"),
                     QStringLiteral("%1 of %2").arg(vm->crews().size()).arg(vm->crewTotal()));

        // Nothing found offers to clear the filters.
        vm->setSearch("no such site anywhere");
        app->settle();
        QTRY_VERIFY(app->visibleItem("noCrewFound"));
        QVERIFY(test::within(*app, "noCrewFound", "emptyAction"));
        // The person filter is still set beside the search. One click must drop both, or the full
        // number of crews would not come back.
        QVERIFY(app->click("emptyAction"));
        QTRY_VERIFY(!vm->filterActive());
        QCOMPARE(vm->crews().size(), vm->crewTotal());

        // A crew card opens its site's log.
        const QString site = vm->crews().first().toMap().value("name").toString();
        QVERIFY(app->click("crewCard_" + site));
        // The site's id comes from the data, so just the start of the route is compared.
        QTRY_VERIFY(app->router().location().startsWith("/plan/site/"));
    }

    void aWaitingWorkerIsApprovedFromTheConsole() {
        auto app = homeOf("vorarbeiter@ostrelo.example", {1440, 900}, {{"guide_dismissed", true}});
        const QString worker = userIdOf(*app, "worker@ostrelo.example");
        // The status is changed behind the console's back, through the auth source, so the block
        // must appear without the page being opened again.
        test::await(app->auth->setStatus(worker, MembershipStatus::Pending));
        app->settle();
        QTRY_VERIFY(app->visibleItem("approvals"));
        QCOMPARE(app->text("approvalsTitle"), QStringLiteral("1 approval pending"));
        QCOMPARE(statValue(*app, "requests"), QStringLiteral("1"));
        QVERIFY(app->click("memberAction_worker@ostrelo.example"));
        QTRY_VERIFY(!app->visibleItem("approvals"));
        QCOMPARE(statValue(*app, "requests"), QStringLiteral("0"));
    }

    void theGreetingTakesTheFirstWord_data() {
        QTest::addColumn<QString>("fullName");
        QTest::addColumn<QString>("greeting");
        QTest::newRow("two words") << "Lena Brandt"
                                   << "Hello, Lena";
        QTest::newRow("blanks around") << "  Lena Brandt "
                                       << "Hello, Lena";
        QTest::newRow("one word") << "Milan"
                                  << "Hello, Milan";
        // Without a name the greeting keeps its comma and blank; a missing user, checked in the
        // test below, gives the same text.
        QTest::newRow("no name") << ""
                                 << "Hello, ";
    }
    void theGreetingTakesTheFirstWord() {
        QFETCH(QString, fullName);
        QFETCH(QString, greeting);
        AppUser user;
        user.fullName = fullName;
        QCOMPARE(homeGreeting(user, Texts::forLanguage("en")), greeting);
        QCOMPARE(homeGreeting(std::nullopt, Texts::forLanguage("en")), QStringLiteral("Hello, "));
    }

    void theWorkersHub() {
        auto app = homeOf("worker@ostrelo.example", QSize(390, 844));
        QTRY_VERIFY(app->visibleItem("workerHub"));
        QCOMPARE(pillLabel(*app, "foremanPill"), QStringLiteral("Jonas Keller"));
        QVERIFY(app->visibleItem("figure_hours"));
        QVERIFY(app->visibleItem("figure_sheets"));
        QTRY_VERIFY(app->visibleItem("recentEntries"));
        auto* hub = app->window()->findChild<WorkerHubViewModel*>();
        // The list must hold something, or the loop below would pass without checking a single
        // sheet.
        QVERIFY(hub && !hub->latestSheets().isEmpty());
        // Two decimals after a point and no grouping: "12.50 m²" matches, "12.5 m²" and "1,250.00
        // m²" do not.
        static const QRegularExpression area(QStringLiteral("^\\d+\\.\\d\\d m²$"));
        for (const QVariant& sheet : hub->latestSheets())
            QVERIFY2(area.match(sheet.toMap().value("value").toString()).hasMatch(),
                     qPrintable(sheet.toMap().value("value").toString()));
        QVERIFY(app->click("recentEntriesOpen"));
        QTRY_COMPARE(app->router().location(), QStringLiteral("/plan"));
    }

    // Hidden, the guide stays away (the choice is stored); it also goes by itself once its
    // last open step is done.
    void theGettingStartedGuide() {
        {
            auto app = homeOf("vorarbeiter@ostrelo.example");
            QTRY_VERIFY(app->visibleItem("gettingStarted"));
            QVERIFY(app->click("guideHide"));
            QTRY_VERIFY(!app->visibleItem("gettingStarted"));
            QCOMPARE(app->store->values().value("guide_dismissed").toBool(), true);
        }
        {
            auto app =
                homeOf("vorarbeiter@ostrelo.example", {1440, 900}, {{"guide_dismissed", true}});
            // Waiting for the statistics first makes the next check mean something: on a page not
            // yet drawn the guide would be missing anyway.
            QTRY_VERIFY(app->visibleItem("consoleStats"));
            QVERIFY(!app->visibleItem("gettingStarted"));
        }
        auto app = homeOf("vorarbeiter@ostrelo.example");
        QTRY_VERIFY(app->visibleItem("gettingStarted"));
        // The demo company has everything but its logo.
        QVERIFY(app->visibleItem("guideStep_profile")->property("current").toBool());
        auto company = app->registry().read(companyController);
        // The bytes are no real image; the step is done once a logo is stored.
        QVERIFY(test::await(company->setLogo(QByteArray("logo bytes"))));
        QTRY_VERIFY(!app->visibleItem("gettingStarted"));
        // Finishing the steps is not the same as hiding the guide, so no dismissal may be written
        // to the store.
        QVERIFY(!app->store->values().contains("guide_dismissed"));
    }
};

QTEST_MAIN(TestHomeScreens)
#include "tst_home_screens.moc"
