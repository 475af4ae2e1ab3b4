#include "app/startup.h"

#include "app/app_shell_context.h"
#include "app/opening_window.h"
#include "core/data/backend.h"
#include "core/data/service/supabase_client.h"
#include "core/data/store/local_data.h"
#include "core/l10n/language.h"
#include "core/l10n/language_manager.h"
#include "core/l10n/texts.h"
#include "core/observers/source_logger.h"
#include "core/preferences/preferences_service.h"
#include "core/preferences/preferences_sources.h"
#include "core/theme/theme.h"
#include "core/utils/formatting.h"
#include "features/entries/data/entry_rows.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QResource>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QTranslator>

namespace ostrelo {

std::shared_ptr<PreferenceStore> openPreferenceStore() {
    return std::make_shared<SettingsPreferenceStore>(
        std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                    QStringLiteral("Ostrelo"), QStringLiteral("Ostrelo")));
}

QString defaultDataFile() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/ostrelo.db");
}

namespace {
void loadBundledFonts() {
    // The system's fonts are listed first, so that a copy of the same family installed on the
    // system (another file, maybe WOFF2 that must be unpacked first) does not replace ours.
    QFontDatabase::families();
    for (const char* file :
         {":/Ostrelo/assets/fonts/Inter-Regular.otf", ":/Ostrelo/assets/fonts/Inter-SemiBold.otf",
          ":/Ostrelo/assets/fonts/Inter-Bold.otf",
          ":/Ostrelo/assets/fonts/JetBrainsMono-Regular.ttf",
          ":/Ostrelo/assets/fonts/JetBrainsMono-SemiBold.ttf",
          ":/Ostrelo/assets/fonts/MaterialIcons-Regular.ttf"})
        // Read in place from the program's resources (stored uncompressed): no copy.
        QFontDatabase::addApplicationFontFromData(
            QResource(QString::fromLatin1(file)).uncompressedData());
}
} // namespace

Startup::Startup(StartupOptions options) {
    // Locale data of the three languages.
    loadFormattingData();
    loadBundledFonts();
    // The preference store.
    std::shared_ptr<PreferenceStore> preferences =
        options.preferences ? options.preferences : openPreferenceStore();
    // The registry: the store as its override, the source logger as its observer.
    std::vector<Override> overrides = std::move(options.overrides);
    // The hosted service's client exists only with the remote backend; it is made before the
    // registry, and a stored session is taken up in the background meanwhile.
    const bool local = isLocal(options.backend.value_or(buildBackend()));
    if (!local && !options.client) {
        options.client = makeSupabaseClient(buildServiceSettings());
    }
    // The local data: opened before anything reads it, so that a file which cannot be used
    // stops the start with its message.
    if (local) {
        LocalData data;
        data.demo = options.demoData;
        if (options.dataFile) {
            // A refusal is said in the stored language, before the view has loaded it.
            const std::shared_ptr<QTranslator> catalogue = loadCatalogue(supportedLanguageOrDefault(
                preferences->string(PreferencesService::localeKey).value_or(QString())));
            if (catalogue)
                QCoreApplication::installTranslator(catalogue.get());
            const auto removeCatalogue = qScopeGuard([&catalogue] {
                if (catalogue)
                    QCoreApplication::removeTranslator(catalogue.get());
            });
            // A long opening (an update of the file, many records) shows its progress.
            OpeningWindow opening(
                Theme::wantsDark(toName(PreferencesService(preferences).readThemeMode())));
            // The entries, the bulk of a file, are read from their bytes (never as objects).
            data.store = LocalStore::open(*options.dataFile, LocalStore::migrations(),
                                          [&opening](const LocalStore::OpeningProgress& progress) {
                                              opening.report(progress);
                                          },
                                          {entryRecords().kind});
        }
        overrides.push_back(Override::value(localData, std::move(data)));
    }
    if (options.client) {
        options.client->auth().startRestore();
        overrides.push_back(Override::value(supabaseClient, options.client));
    }
    if (options.backend)
        overrides.push_back(Override::value(backend, *options.backend));
    overrides.push_back(Override::value(sharedPreferences, preferences));
    // The shared screen elements see the application through the shell context.
    overrides.push_back(appShellContextOverride());
    m_logger = std::make_unique<SourceLogger>();
    m_registry = std::make_unique<Registry>(std::move(overrides), m_logger.get());

    if (options.beforeLoad)
        options.beforeLoad(*m_registry);
    if (!options.withView)
        return;

    m_engine = std::make_unique<QQmlApplicationEngine>();
    // The QML module is compiled into the resources; never pick up a copy from the disk.
    m_engine->addImportPath(QStringLiteral("qrc:/"));
    m_registry->attachToEngine(m_engine.get());
    m_languages =
        std::make_unique<LanguageManager>(m_registry->read(localeController), m_engine.get());
    if (options.windowSize.isValid())
        m_engine->setInitialProperties({{QStringLiteral("width"), options.windowSize.width()},
                                        {QStringLiteral("height"), options.windowSize.height()}});
    m_engine->load(QUrl(QStringLiteral("qrc:/Ostrelo/app/OstreloApp.qml")));
}

Startup::~Startup() {
    // The view goes before the sources it watches, with the objects it left for deletion:
    // they may still hold repositories, and with them the local data file.
    m_engine.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_languages.reset();
    m_registry.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QQuickWindow* Startup::window() const {
    if (!m_engine)
        return nullptr;
    const auto roots = m_engine->rootObjects();
    return roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(roots.first());
}

} // namespace ostrelo
