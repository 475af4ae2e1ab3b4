/*
 * Checks what a user meets when the application starts: the page and language shown first, a
 * language switch, an unknown address, and the window that reports on the opening of the data
 * file. Most tests create an AppHarness of their own, act on items by name and compare the texts
 * then visible, so stored preferences do not pass from one test to the next. The check of the
 * service settings and that of the opening window do without the harness and call the code
 * directly.
 */
#include "app/opening_window.h"
#include "core/data/backend.h"
#include "core/preferences/preferences_sources.h"
#include "support/app_harness.h"

#include <QNetworkAccessManager>
#include <QQmlApplicationEngine>
#include <QTest>

using namespace ostrelo;

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void freshStartIsGermanSignIn() {
        // Asks for "/plan" while signed out, so the sign-in page checked below is the result of a
        // redirect.
        test::AppHarness app("/plan");
        QCOMPARE(app.window()->title(), QStringLiteral("Ostrelo"));
        QVERIFY(isLocal(app.registry().read(backend)));
        QCOMPARE(app.router().location(), QStringLiteral("/sign-in"));
        QCOMPARE(app.text("authTitle"), QStringLiteral("Willkommen zurück"));
        // The local backend never creates a network client.
        QVERIFY(app.startup->engine().findChildren<QNetworkAccessManager*>().isEmpty());
    }

    void languageSwitchesEveryTextBeforeItIsStored() {
        test::AppHarness app("/sign-in");
        // Must come before the clicks: the switch is then made with a store that refuses the
        // write, and the texts have to change regardless.
        app.store->setFailWrites(true);
        QVERIFY(app.click("languageMenu"));
        QVERIFY(app.click("language_en"));
        // At once, although the store even refuses the write.
        QCOMPARE(app.text("authTitle"), QStringLiteral("Welcome back"));
        QCOMPARE(app.text("signInButton"), QStringLiteral("Sign in"));
        QVERIFY(!app.store->values().contains("locale"));
        app.registry().read(localeController)->setLanguage("sq");
        app.settle();
        QCOMPARE(app.text("authTitle"), QStringLiteral("Mirë se vini përsëri"));
        QCOMPARE(app.text("toSignUp"), QStringLiteral("Nuk keni llogari? Regjistrohu"));
    }

    void storedLanguageIsUsedAtStart() {
        // The last argument is what the store already holds. The language comes from there, since
        // a start without it shows German.
        test::AppHarness app("/sign-in", {1440, 900}, {{"locale", "en"}});
        QCOMPARE(app.text("authTitle"), QStringLiteral("Welcome back"));
    }

    void unknownLocationShowsNotFound() {
        test::AppHarness app("/");
        app.signInAs("worker@ostrelo.example");
        app.router().go("/nowhere/at/all");
        app.settle();
        QCOMPARE(app.text("notFoundText"), QStringLiteral("Diese Seite gibt es nicht."));
        // The page for unknown addresses appears inside the shell, so a signed-in user keeps the
        // navigation around it.
        QVERIFY(app.visibleItem("appShell"));
        QVERIFY(app.click("goHome"));
        QCOMPARE(app.router().location(), QStringLiteral("/"));
    }

    void serviceSettingsMustBeSafe_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("https") << "https://abc.supabase.co"
                               << "pk" << true;
        QTest::newRow("http on loopback") << "http://127.0.0.1:54321"
                                          << "pk" << true;
        QTest::newRow("http on localhost") << "http://localhost:54321"
                                           << "pk" << true;
        QTest::newRow("http elsewhere") << "http://abc.supabase.co"
                                        << "pk" << false;
        QTest::newRow("credentials in the URL") << "https://u:p@abc.supabase.co"
                                                << "pk" << false;
        // The key is a single space: a blank key is refused like a missing one.
        QTest::newRow("no key") << "https://abc.supabase.co"
                                << " " << false;
        // QUrl accepts "abc" as a relative address without scheme or host, so being parseable is
        // not enough to be accepted.
        QTest::newRow("not a URL") << "abc"
                                   << "pk" << false;
    }
    void serviceSettingsMustBeSafe() {
        QFETCH(QString, url);
        QFETCH(QString, key);
        QFETCH(bool, accepted);
        bool ok = true;
        // Refusal is reported by throwing Failure. Another kind of exception is not caught here
        // and would fail the test instead of passing as a refusal.
        try {
            validateServiceSettings(ServiceSettings{QUrl(url), key});
        } catch (const Failure&) {
            ok = false;
        }
        QCOMPARE(ok, accepted);
    }

    // While the data file opens, a window says what is happening and how far it has come.
    void theOpeningWindowShowsHowFarTheOpeningHasCome() {
        using Stage = LocalStore::OpeningProgress::Stage;
        OpeningWindow opening(false, std::chrono::milliseconds(0));
        opening.report({Stage::Checking, 0, 1});
        QTRY_VERIFY(opening.window() && opening.window()->isExposed());
        const auto item = [&opening](const char* name) {
            return test::findItem(opening.window(), QLatin1String(name));
        };
        QCOMPARE(item("openingMessage")->property("text").toString(),
                 QStringLiteral("Checking your data…"));
        // While checking there is no meaningful share to show, so the bar runs without a value; it
        // gets one in the reading stage.
        QVERIFY(item("openingProgress")->property("indeterminate").toBool());
        opening.report({Stage::Reading, 2500, 10000});
        QCOMPARE(item("openingMessage")->property("text").toString(),
                 QStringLiteral("Loading your data…"));
        QVERIFY(!item("openingProgress")->property("indeterminate").toBool());
        // The value is done divided by total: 2500 of 10000 gives 0.25.
        QCOMPARE(item("openingProgress")->property("value").toReal(), 0.25);
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
