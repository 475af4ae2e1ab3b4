#include "app_services.h"

#include "preferences_sources.h"

#include <QQmlEngine>

namespace ostrelo {

AppServices::AppServices(Registry& registry, QObject* parent)
    : QObject(parent)
    , m_locale(registry.read(localeController))
    , m_themeMode(registry.read(themeModeController))
    , m_router(registry.read(appRouter)) {}

AppServices* AppServices::create(QQmlEngine* engine, QJSEngine*) {
    Registry* registry = Registry::of(engine);
    if (!registry)
        qFatal("AppServices: the QML engine runs without a source registry");
    return new AppServices(*registry);
}

} // namespace ostrelo
