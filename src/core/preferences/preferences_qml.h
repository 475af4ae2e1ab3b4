#pragma once

#include "core/preferences/preference_controllers.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <memory>

class QQmlEngine;
class QJSEngine;

namespace ostrelo {

// The user's language, theme mode and getting-started guide for QML (the language menu, the
// period chips, the settings screen, the home screen).
class Preferences : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(ostrelo::LocaleController* locale READ locale CONSTANT)
    Q_PROPERTY(ostrelo::ThemeModeController* themeMode READ themeMode CONSTANT)
    Q_PROPERTY(ostrelo::GuideDismissed* guide READ guide CONSTANT)
public:
    Preferences(std::shared_ptr<LocaleController> locale,
                std::shared_ptr<ThemeModeController> themeMode,
                std::shared_ptr<GuideDismissed> guide, QObject* parent = nullptr);
    static Preferences* create(QQmlEngine* engine, QJSEngine*);

    LocaleController* locale() const { return m_locale.get(); }
    ThemeModeController* themeMode() const { return m_themeMode.get(); }
    GuideDismissed* guide() const { return m_guide.get(); }

private:
    std::shared_ptr<LocaleController> m_locale;
    std::shared_ptr<ThemeModeController> m_themeMode;
    std::shared_ptr<GuideDismissed> m_guide;
};

} // namespace ostrelo
