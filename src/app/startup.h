#pragma once

#include "core/data/backend.h"
#include "core/preferences/preference_store.h"
#include "core/reactive/registry.h"

#include <QSize>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QQmlApplicationEngine;
class QQuickWindow;

namespace ostrelo {

class LanguageManager;
class SourceLogger;
class SupabaseClient;

struct StartupOptions {
    // The opened preference store; null opens the user's store on disk.
    std::shared_ptr<PreferenceStore> preferences;
    // Further fixed sources (tests and screenshots pin the clock, for example).
    std::vector<Override> overrides;
    // Another backend than the build's (tests run the remote one over a fake service).
    std::optional<Backend> backend;
    // The hosted service's client; null makes one from the build settings when the remote
    // backend is chosen.
    std::shared_ptr<SupabaseClient> client;
    // The local backend's data file (opened, and made when missing); none keeps the data in
    // memory only. Ignored with the remote backend.
    std::optional<QString> dataFile;
    // Whether new local data starts with the demonstration company, accounts and rows.
    bool demoData = true;
    // Runs once the registry exists, before the root view is loaded.
    std::function<void(Registry&)> beforeLoad;
    // Whether the root view is loaded; without it only the data is there (command-line work).
    bool withView = true;
    // The window's size from its start (`--size`), so that the first screen is laid out once,
    // for that size; none keeps the root view's own size.
    QSize windowSize;
};

// Starts the application after the toolkit is up: locale data, preferences, the local data
// file or the backend client, the registry, and the root view. A data file that cannot be
// used throws its LocalStoreFailure before anything is shown.
class Startup {
public:
    explicit Startup(StartupOptions options = {});
    ~Startup();

    Registry& registry() const { return *m_registry; }
    QQmlApplicationEngine& engine() const { return *m_engine; }
    QQuickWindow* window() const;

private:
    std::unique_ptr<SourceLogger> m_logger;
    std::unique_ptr<Registry> m_registry;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    std::unique_ptr<LanguageManager> m_languages;
};

// The store on disk: QSettings in INI form under the user's configuration folder.
std::shared_ptr<PreferenceStore> openPreferenceStore();

// Where the application keeps its local data unless told otherwise: "ostrelo.db" in the
// platform's application-data folder.
QString defaultDataFile();

} // namespace ostrelo
