/*
 * Checks that the route table and the screens fit together. One test walks the table itself and
 * confirms that each entry has a unique name, a title and an existing screen resource; the others
 * start the app through AppHarness, sign in where needed, navigate with the router and look at the
 * visible screen and the page title. The order is the same throughout: set the language, sign in,
 * go to the location, settle, then check.
 */
#include "routing/current_route.h"
#include "routing/route_table.h"
#include "support/app_harness.h"

#include <QFile>
#include <QTest>

using namespace ostrelo;

// The page loader and the navigation follow from the route table alone.
class TestRouteScreens : public QObject {
    Q_OBJECT
private slots:
    void everyRouteNamesAScreenThatExists() {
        QSet<QString> names;
        for (const RouteDef& route : routeTable()) {
            // Routes are addressed by name, as in goNamed(), so a second route with the same name
            // would make such a call ambiguous. The route name is passed as the message to show
            // which entry failed.
            QVERIFY2(!names.contains(route.name), qPrintable(route.name));
            names.insert(route.name);
            QVERIFY2(qstrlen(route.title) > 0, qPrintable(route.name));
            // A route may leave its screen empty; the shared ComingScreen.qml is checked in its
            // place.
            const QUrl url = screenUrl(
                route.screen.isEmpty() ? QStringLiteral("routing/ComingScreen.qml") : route.screen);
            // Resources are opened under a path that begins with a colon, so qrc:/a/B.qml has to
            // be tested as :/a/B.qml.
            QVERIFY2(QFile::exists(QLatin1Char(':') + url.path()), qPrintable(url.toString()));
        }
    }

    void locationShowsItsScreen_data() {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("title");
        QTest::newRow("built screen") << "/sign-in"
                                      << "en"
                                      << "signInScreen"
                                      << "";
        QTest::newRow("settings") << "/settings"
                                  << "en"
                                  << "settingsScreen"
                                  << "Settings";
        QTest::newRow("receipts") << "/receipts"
                                  << "en"
                                  << "receiptsScreen"
                                  << "Receipts";
        // The title is translated text, while the screen is found by an object name that stays the
        // same in every language.
        QTest::newRow("title in German") << "/receipts/new"
                                         << "de"
                                         << "receiptEditorScreen"
                                         << "Neuer Beleg";
        QTest::newRow("calendar") << "/calendar"
                                  << "en"
                                  << "calendarScreen"
                                  << "Calendar";
        QTest::newRow("quotes") << "/offers"
                                << "en"
                                << "offersScreen"
                                << "Quotes";
        QTest::newRow("new quote in German") << "/offers/new"
                                             << "de"
                                             << "offerEditorScreen"
                                             << "Neues Angebot";
        QTest::newRow("title in Albanian") << "/measure"
                                           << "sq"
                                           << "measureSheetsScreen"
                                           << "Llogaritësi m²";
        // Four segments below the root match no route, so the not-found screen has to appear.
        QTest::newRow("unknown location") << "/offers/a/b/c"
                                          << "en"
                                          << "notFoundScreen"
                                          << "";
    }
    void locationShowsItsScreen() {
        QFETCH(QString, location);
        QFETCH(QString, language);
        QFETCH(QString, screen);
        QFETCH(QString, title);
        test::AppHarness app("/", {1440, 900}, {{"locale", language}});
        // A signed-in user is redirected away from /sign-in, so that one row must run signed out;
        // the other rows would end on the sign-in screen without an account.
        if (location != "/sign-in")
            app.signInAs("admin@ostrelo.example");
        app.router().go(location);
        app.settle();
        // Retries for a while before it fails, as a screen may need further turns of the event
        // loop to load.
        QTRY_VERIFY(app.visibleItem(screen));
        if (!title.isEmpty())
            QCOMPARE(app.text("pageTitle"), title);
    }

    void titleFollowsTheLanguage() {
        test::AppHarness app("/", {1440, 900}, {{"locale", "en"}});
        app.signInAs("admin@ostrelo.example");
        app.router().go("/receipts");
        app.settle();
        QCOMPARE(app.text("pageTitle"), QStringLiteral("Receipts"));
        // Only the language changes between the two title checks. There is no second go(), so the
        // title has to update on the page already shown.
        app.registry().read(localeController)->setLanguage("de");
        app.settle();
        QCOMPARE(app.text("pageTitle"), QStringLiteral("Belege"));
    }
};

QTEST_MAIN(TestRouteScreens)
#include "tst_route_screens.moc"
