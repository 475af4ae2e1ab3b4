#include "backend.h"
#include "preferences_sources.h"
#include "startup.h"
#include "test_support.h"

#include <QNetworkAccessManager>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace ostrelo;

namespace {
QString textOf(QQuickWindow* window, const char* objectName) {
    QQuickItem* item = test::findItem(window, QLatin1String(objectName));
    return item ? item->property("text").toString() : QStringLiteral("<missing %1>").arg(objectName);
}

StartupOptions options(std::shared_ptr<MemoryPreferenceStore> store) {
    StartupOptions o;
    o.preferences = std::move(store);
    o.overrides.push_back(Override::value(
        appClock, std::shared_ptr<const Clock>(std::make_shared<FixedClock>(test::pinnedNow()))));
    return o;
}
} // namespace

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void startsInGermanWithTheDemoSites() {
        Startup startup(options(std::make_shared<MemoryPreferenceStore>()));
        QQuickWindow* window = startup.window();
        QVERIFY(window);
        QCOMPARE(window->title(), QStringLiteral("Ostrelo"));
        QVERIFY(isLocal(startup.registry().read(backend)));
        QCOMPARE(textOf(window, "monthLabel"), QStringLiteral("März 2027"));
        QCOMPARE(textOf(window, "tagline"), QStringLiteral("Das Bautagebuch für das Handwerk"));
        QTRY_COMPARE(test::findItems(window->contentItem(), "siteCard").size(), 2);
        // The local backend never creates a network client.
        QVERIFY(startup.engine().findChildren<QNetworkAccessManager*>().isEmpty());
    }

    void languageSwitchesEveryTextBeforeItIsStored() {
        auto store = std::make_shared<MemoryPreferenceStore>();
        store->setFailWrites(true);
        Startup startup(options(store));
        QQuickWindow* window = startup.window();
        startup.registry().read(localeController)->setLanguage(QStringLiteral("en"));
        // At once, without waiting for the store (which even refuses the write).
        QCOMPARE(textOf(window, "tagline"), QStringLiteral("The daily site log for building trades"));
        QCOMPARE(textOf(window, "monthLabel"), QStringLiteral("March 2027"));
        startup.registry().read(localeController)->setLanguage(QStringLiteral("sq"));
        QCOMPARE(textOf(window, "monthLabel"), QStringLiteral("mars 2027"));
        QVERIFY(!store->values().contains("locale"));
    }

    void storedLanguageIsUsedAtStart() {
        auto store = std::make_shared<MemoryPreferenceStore>(QHash<QString, QVariant>{{"locale", "en"}});
        Startup startup(options(store));
        QCOMPARE(textOf(startup.window(), "monthLabel"), QStringLiteral("March 2027"));
    }

    void serviceSettingsMustBeSafe_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("https") << "https://abc.supabase.co" << "pk" << true;
        QTest::newRow("http on loopback") << "http://127.0.0.1:54321" << "pk" << true;
        QTest::newRow("http on localhost") << "http://localhost:54321" << "pk" << true;
        QTest::newRow("http elsewhere") << "http://abc.supabase.co" << "pk" << false;
        QTest::newRow("credentials in the URL") << "https://u:p@abc.supabase.co" << "pk" << false;
        QTest::newRow("no key") << "https://abc.supabase.co" << " " << false;
        QTest::newRow("not a URL") << "abc" << "pk" << false;
    }
    void serviceSettingsMustBeSafe() {
        QFETCH(QString, url);
        QFETCH(QString, key);
        QFETCH(bool, accepted);
        bool ok = true;
        try {
            validateServiceSettings(ServiceSettings{QUrl(url), key});
        } catch (const Failure&) {
            ok = false;
        }
        QCOMPARE(ok, accepted);
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
