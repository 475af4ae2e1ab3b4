/*
 * Gives QML one singleton whose constant properties lead to three controllers shared with the
 * registry. The pointers are set once in the constructor, so bindings read a property once and
 * follow changes through the signals of the controller behind it.
 */
#pragma once

#include "core/preferences/preference_controllers.h"
#include "core/reactive/registry.h"
#include "routing/app_router.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace ostrelo {

// The application-wide controllers for QML: language and theme mode, taken from the
// registry the engine runs with.
class AppServices : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(ostrelo::LocaleController* locale READ locale CONSTANT)
    Q_PROPERTY(ostrelo::ThemeModeController* themeMode READ themeMode CONSTANT)
    Q_PROPERTY(ostrelo::AppRouter* router READ router CONSTANT)
public:
    explicit AppServices(Registry& registry, QObject* parent = nullptr);
    static AppServices* create(QQmlEngine* engine, QJSEngine*);

    LocaleController* locale() const { return m_locale.get(); }
    ThemeModeController* themeMode() const { return m_themeMode.get(); }
    AppRouter* router() const { return m_router.get(); }

private:
    // These shares keep the controllers alive as long as the raw pointers given to QML by the
    // getters may be used.
    std::shared_ptr<LocaleController> m_locale;
    std::shared_ptr<ThemeModeController> m_themeMode;
    std::shared_ptr<AppRouter> m_router;
};

} // namespace ostrelo
