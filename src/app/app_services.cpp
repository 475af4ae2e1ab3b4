/*
 * Fills the QML singleton from one registry: create finds the engine's registry and the
 * constructor reads three controllers from it.
 */
#include "app/app_services.h"

#include "core/preferences/preferences_sources.h"

#include <QQmlEngine>

namespace ostrelo {

AppServices::AppServices(Registry& registry, QObject* parent)
    : QObject(parent)
    , m_locale(registry.read(localeController))
    , m_themeMode(registry.read(themeModeController))
    , m_router(registry.read(appRouter)) {}

AppServices* AppServices::create(QQmlEngine* engine, QJSEngine*) {
    // No parent is given, because the QML engine takes ownership of a singleton its factory
    // returns.
    return new AppServices(Registry::requireFor(engine, "AppServices"));
}

} // namespace ostrelo
