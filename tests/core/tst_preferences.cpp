/*
 * Checks how language, theme, device identity and guide state are read from a preference store,
 * changed and written back. Most tests build a registry over an in-memory store, read the
 * controllers from it and compare both the controller's value and the stored one. The last two use
 * a real settings file in a temporary directory to cover persistence and write errors. Setters
 * return something to await: the value is current before the write ends, and a failed write
 * surfaces as a Failure from the await.
 */
#include "core/preferences/preferences_sources.h"
#include "support/test_support.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace ostrelo;

class TestPreferences : public QObject {
    Q_OBJECT
private slots:
    void freshInstallationIsGermanAndLight() {
        test::TestRegistry registry;
        QCOMPARE(registry->read(localeController)->language(), QStringLiteral("de"));
        QCOMPARE(registry->read(themeModeController)->mode(), ThemeMode::Light);
        QCOMPARE(registry->read(deviceIdentityController), DeviceIdentity{});
        QCOMPARE(registry->read(guideDismissed)->dismissed(), false);
    }

    void storedValuesAreRead_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<ThemeMode>("expected");
        QTest::newRow("system") << "system" << ThemeMode::System;
        QTest::newRow("light") << "light" << ThemeMode::Light;
        QTest::newRow("dark") << "dark" << ThemeMode::Dark;
        // Text that matches no mode exactly falls back to Light, the same mode a fresh
        // installation gets; matching is case-sensitive, so "Dark" does not count as "dark".
        QTest::newRow("unknown text") << "sepia" << ThemeMode::Light;
        QTest::newRow("wrong case") << "Dark" << ThemeMode::Light;
        QTest::newRow("empty") << "" << ThemeMode::Light;
    }
    void storedValuesAreRead() {
        QFETCH(QString, stored);
        QFETCH(ThemeMode, expected);
        // The other three entries differ from the fresh-installation values, so reading them back
        // proves they came from the store and not from a default.
        auto store = std::make_shared<MemoryPreferenceStore>(
            QHash<QString, QVariant>{{"theme_mode", stored},
                                     {"locale", "sq"},
                                     {"identity_name", "Werkstatt-Tablet"},
                                     {"guide_dismissed", true}});
        test::TestRegistry registry({}, nullptr, store);
        QCOMPARE(registry->read(themeModeController)->mode(), expected);
        QCOMPARE(registry->read(localeController)->language(), QStringLiteral("sq"));
        QCOMPARE(registry->read(deviceIdentityController).name, QStringLiteral("Werkstatt-Tablet"));
        QCOMPARE(registry->read(guideDismissed)->dismissed(), true);
    }

    void settingMakesCurrentFirstThenStores() {
        test::TestRegistry registry;
        auto locale = registry->read(localeController);
        // Starts empty and is filled by the signal handler alone, so the comparison after the
        // await also fails if languageChanged was never emitted.
        QString languageWhenNotified;
        connect(locale.get(), &LocaleController::languageChanged, this, [&] {
            languageWhenNotified = locale->language();
            // Current before the write has happened.
            QVERIFY(!registry.preferences->values().contains("locale"));
        });
        test::await(locale->set(QStringLiteral("en")));
        QCOMPARE(languageWhenNotified, QStringLiteral("en"));
        QCOMPARE(registry.preferences->values().value("locale").toString(), QStringLiteral("en"));

        auto theme = registry->read(themeModeController);
        test::await(theme->set(ThemeMode::Dark));
        QCOMPARE(registry.preferences->values().value("theme_mode").toString(),
                 QStringLiteral("dark"));

        auto guide = registry->read(guideDismissed);
        // The spy is attached before the change and must count exactly one signal for a single
        // set.
        QSignalSpy hidden(guide.get(), &GuideDismissed::dismissedChanged);
        test::await(guide->set(true));
        QCOMPARE(hidden.count(), 1);
        QCOMPARE(registry.preferences->values().value("guide_dismissed").toBool(), true);
        test::await(guide->set(false));
        QCOMPARE(guide->dismissed(), false);
        QCOMPARE(registry.preferences->values().value("guide_dismissed").toBool(), false);
    }

    void failedWriteKeepsTheChoiceForThisRun() {
        test::TestRegistry registry;
        registry.preferences->setFailWrites(true);
        auto theme = registry->read(themeModeController);
        // The exception comes out of the await, yet the mode is already Dark: a failed write does
        // not roll the value back.
        QVERIFY_THROWS_EXCEPTION(Failure, test::await(theme->set(ThemeMode::Dark)));
        QCOMPARE(theme->mode(), ThemeMode::Dark);
        // From QML the failure is absorbed; the choice still applies.
        auto locale = registry->read(localeController);
        // Nothing is awaited and no exception reaches the caller here. The language changes at
        // once, while the store stays without a "locale" entry.
        locale->setLanguage(QStringLiteral("sq"));
        QCOMPARE(locale->language(), QStringLiteral("sq"));
        QVERIFY(!registry.preferences->values().contains("locale"));
    }

    void settingsStoreSurvivesReopening() {
        QTemporaryDir dir;
        const QString file = dir.filePath("prefs.ini");
        {
            // The inner scope destroys the first store along with its QSettings, which writes out
            // pending changes on destruction. The second store then has to get its values from the
            // file.
            SettingsPreferenceStore store(std::make_unique<QSettings>(file, QSettings::IniFormat));
            test::await(store.setString("locale", "sq"));
            test::await(store.setBoolean("guide_dismissed", true));
        }
        SettingsPreferenceStore reopened(std::make_unique<QSettings>(file, QSettings::IniFormat));
        QCOMPARE(reopened.string("locale"), std::optional<QString>("sq"));
        QCOMPARE(reopened.boolean("guide_dismissed"), std::optional<bool>(true));
        // A key that was never written reads as nullopt, which keeps "not set" distinct from an
        // empty string.
        QCOMPARE(reopened.string("theme_mode"), std::nullopt);
    }

    void unwritableSettingsFileFails() {
        QTemporaryDir dir;
        // A directory where the file should be: the store cannot write it.
        QVERIFY(QDir(dir.path()).mkdir("prefs.ini"));
        SettingsPreferenceStore store(
            std::make_unique<QSettings>(dir.filePath("prefs.ini"), QSettings::IniFormat));
        // QSettings itself records write errors as a status and does not throw, so the store has
        // to turn that into a Failure.
        QVERIFY_THROWS_EXCEPTION(Failure, test::await(store.setString("locale", "en")));
    }
};

// These tests show no window, so an application object without GUI support is enough and no
// display is needed.
QTEST_GUILESS_MAIN(TestPreferences)
#include "tst_preferences.moc"
