/*
 * Checks which navigation entries a user is offered and how the running shell shows them. The
 * first tests call navigationFor and bottomBarFor directly and compare route names; the later ones
 * start the application in an AppHarness of a given window size, sign in by e-mail and look items
 * up by name. The role decides the entries, the width decides between the rail and the bottom bar.
 * After a change of state, settle or QTRY_VERIFY gives the interface time to follow before it is
 * read.
 */
#include "core/widgets/navigation.h"
#include "features/company/data/company_sources.h"
#include "routing/route_navigation.h"
#include "support/app_harness.h"
#include "support/fixtures.h"

#include <QTest>

using namespace ostrelo;

namespace {
// The platform mark is put on top of a role, so an operator built here is still an Admin by role.
AppUser user(UserRole role, bool platform = false) {
    const auto fixture = test::fixtureUser(role);
    return platform ? fixture.asPlatform() : fixture;
}
// Flattens the sections into one list. Order is kept and therefore tested, but where one section
// ends and the next begins is lost.
QStringList routes(const QList<NavSection>& sections) {
    QStringList out;
    for (const NavSection& s : sections)
        for (const NavItem& i : s.items)
            out << i.route;
    return out;
}
QStringList routes(const QList<NavItem>& items) {
    QStringList out;
    for (const NavItem& i : items)
        out << i.route;
    return out;
}
// The entries every company member gets, in display order; the rows below append what a role adds.
const QStringList companyRoutes{"home",        "planMonths",    "calendar",      "measureMonths",
                                "offerMonths", "invoiceMonths", "receiptMonths", "customers"};
} // namespace

// Lets QtTest store the optional in a QVariant for addColumn and QFETCH. It must stand outside any
// namespace and before the first use.
Q_DECLARE_METATYPE(std::optional<AppUser>)

class TestShell : public QObject {
    Q_OBJECT
private slots:
    void sectionsByRole_data() {
        QTest::addColumn<std::optional<AppUser>>("who");
        QTest::addColumn<QString>("viewing");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("worker") << std::optional(user(UserRole::Worker)) << ""
                                << companyRoutes + QStringList{"settings"};
        QTest::newRow("foreman") << std::optional(user(UserRole::Foreman)) << ""
                                 << companyRoutes + QStringList{"employees", "settings"};
        QTest::newRow("admin") << std::optional(user(UserRole::Admin)) << ""
                               << companyRoutes + QStringList{"employees", "settings", "admin"};
        // The role is Admin, yet without a company in view only two entries remain. Naming one, as
        // in the next row, brings back the full list of a company's own administrator.
        QTest::newRow("platform operator")
            << std::optional(user(UserRole::Admin, true)) << "" << QStringList{"home", "settings"};
        QTest::newRow("operator looking into a company")
            << std::optional(user(UserRole::Admin, true)) << "Firma"
            << companyRoutes + QStringList{"employees", "settings", "admin"};
    }
    void sectionsByRole() {
        QFETCH(std::optional<AppUser>, who);
        QFETCH(QString, viewing);
        QFETCH(QStringList, expected);
        QCOMPARE(routes(navigationFor(who, viewing)), expected);
    }

    void bottomBar_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("selected");
        QTest::newRow("home") << "/" << 0;
        QTest::newRow("work log") << "/plan/site/x" << 1;
        QTest::newRow("invoice") << "/invoices/i1" << 2;
        // Indexes 0 to 2 are the primary entries and 3 is the More button, which stands for
        // everything that did not fit, receipts included.
        QTest::newRow("receipt selects More") << "/receipts/r1" << 3;
        // A path that belongs to no entry falls back to index 0.
        QTest::newRow("nothing current") << "/nowhere" << 0;
    }
    void bottomBar() {
        QFETCH(QString, path);
        QFETCH(int, selected);
        const BottomBar bar = bottomBarFor(navigationFor(user(UserRole::Worker), ""), path);
        // The extra parentheses keep the commas in the braces from splitting the macro's
        // arguments.
        QCOMPARE(routes(bar.primary), (QStringList{"home", "planMonths", "invoiceMonths"}));
        QVERIFY(bar.showMore);
        QCOMPARE(bar.selectedIndex, selected);
        QStringList more;
        for (const NavSection& s : bar.more)
            more << routes(s.items);
        // A worker has nine entries: three are primary, and the other six must all turn up here,
        // in their usual order.
        QCOMPARE(more, (QStringList{"calendar", "measureMonths", "offerMonths", "receiptMonths",
                                    "customers", "settings"}));
    }

    void railFrom1080_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("rail");
        QTest::newRow("phone") << 390 << false;
        // The two rows around the limit pin it down: 1080 itself already gets the rail.
        QTest::newRow("1079") << 1079 << false;
        QTest::newRow("1080") << 1080 << true;
    }
    void railFrom1080() {
        QFETCH(int, width);
        QFETCH(bool, rail);
        // The locale is fixed because the role's label is compared as text further down.
        test::AppHarness app("/", {width, 900}, {{"locale", "en"}});
        app.signInAs("worker@ostrelo.example");
        QCOMPARE(bool(app.visibleItem("rail")), rail);
        QCOMPARE(bool(app.visibleItem("bottomBar")), !rail);
        if (rail) {
            QCOMPARE(app.text("railRole"), QStringLiteral("Worker"));
            QVERIFY(app.visibleItem("nav_planMonths"));
            QVERIFY(!app.visibleItem("nav_employees"));
            QVERIFY(!app.visibleItem("nav_admin"));
            QVERIFY(app.click("nav_invoiceMonths"));
            QCOMPARE(app.router().location(), QStringLiteral("/invoices"));
        } else {
            QCOMPARE(app.text("topBarCompanyName"), QStringLiteral("Keller Bau GmbH"));
            QVERIFY(app.visibleItem("bottom_home"));
            QVERIFY(app.visibleItem("bottom_more"));
            QVERIFY(!app.visibleItem("nav_receiptMonths"));
            QVERIFY(app.click("bottom_more")); // the sheet with the remaining sections
            QVERIFY(app.click("nav_receiptMonths"));
            QCOMPARE(app.router().location(), QStringLiteral("/receipts"));
            // The sheet may take a moment to close, so this is polled instead of checked once.
            QTRY_VERIFY(!app.visibleItem("nav_receiptMonths")); // the sheet closed
            QCOMPARE(app.visibleItem("bottom_more")->property("selected").toBool(), true);
        }
    }

    void foremanSeesWorkersButNoAdministration() {
        test::AppHarness app("/", {1440, 900});
        app.signInAs("vorarbeiter@ostrelo.example");
        QVERIFY(app.visibleItem("nav_employees"));
        QVERIFY(!app.visibleItem("nav_admin"));
        QCOMPARE(app.text("railRole"), QStringLiteral("Vorarbeiter"));
        app.router().go("/plan");
        app.settle();
        QCOMPARE(app.visibleItem("nav_planMonths")->property("current").toBool(), true);
        // The home path "/" is a prefix of every other path, so it must not count as current while
        // /plan is open.
        QCOMPARE(app.visibleItem("nav_home")->property("current").toBool(), false);
    }

    void companyWithoutNameShowsTheProductName() {
        test::AppHarness app("/", {1440, 900});
        app.signInAs("admin@ostrelo.example");
        // A name of blanks alone counts as no name. The save is awaited first, so that settle
        // covers the update it causes.
        test::await(app.registry().read(companyRepository)->saveName("  "));
        app.settle();
        QCOMPARE(app.text("railCompanyName"), QStringLiteral("Ostrelo"));
        QCOMPARE(app.text("railRole"), QStringLiteral("Administrator"));
    }

    void languageSwitchRetranslatesTheShell() {
        test::AppHarness app("/", {390, 844});
        app.signInAs("admin@ostrelo.example");
        QCOMPARE(app.visibleItem("bottom_invoiceMonths")->findChildren<QQuickItem*>().isEmpty(),
                 false);
        // The language changes while the shell is already on screen; the labels must follow
        // without a restart or a new sign-in.
        app.registry().read(localeController)->setLanguage("sq");
        app.settle();
        app.click("bottom_more");
        QVERIFY(app.visibleItem("nav_admin"));
        QCOMPARE(app.visibleItem("nav_admin")->property("text").toString(),
                 QStringLiteral("Administrimi"));
        QCOMPARE(app.visibleItem("nav_customers")->property("text").toString(),
                 QStringLiteral("Klientët"));
    }
};

QTEST_MAIN(TestShell)
#include "tst_shell.moc"
