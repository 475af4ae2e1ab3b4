/*
 * Builds the QML singleton that exposes the three preference controllers. The QML engine calls
 * create(), which finds the registry for that engine and reads the controllers from it, so QML
 * works on the registry's objects and not on copies of its own. The shared pointers keep the
 * controllers alive as long as the singleton, whose getters hand out raw pointers.
 */
#include "core/preferences/preferences_qml.h"

#include "core/preferences/preferences_sources.h"
#include "core/reactive/registry.h"

#include <QQmlEngine>

namespace ostrelo {

Preferences::Preferences(std::shared_ptr<LocaleController> locale,
                         std::shared_ptr<ThemeModeController> themeMode,
                         std::shared_ptr<GuideDismissed> guide, QObject* parent)
    : QObject(parent)
    , m_locale(std::move(locale))
    , m_themeMode(std::move(themeMode))
    , m_guide(std::move(guide)) {}

Preferences* Preferences::create(QQmlEngine* engine, QJSEngine*) {
    Registry& registry = Registry::requireFor(engine, "Preferences");
    return new Preferences(registry.read(localeController), registry.read(themeModeController),
                           registry.read(guideDismissed));
}

} // namespace ostrelo
