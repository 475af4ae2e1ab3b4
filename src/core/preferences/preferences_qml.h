#pragma once

#include "core/preferences/preference_controllers.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <memory>

class QQmlEngine;
class QJSEngine;

namespace ostrelo {

// The user's language and theme mode for QML (the language menu, the period chips, the
// settings screen).
class Preferences : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(ostrelo::LocaleController* locale READ locale CONSTANT)
    Q_PROPERTY(ostrelo::ThemeModeController* themeMode READ themeMode CONSTANT)
public:
    Preferences(std::shared_ptr<LocaleController> locale,
                std::shared_ptr<ThemeModeController> themeMode, QObject* parent = nullptr);
    static Preferences* create(QQmlEngine* engine, QJSEngine*);

    LocaleController* locale() const { return m_locale.get(); }
    ThemeModeController* themeMode() const { return m_themeMode.get(); }

private:
    std::shared_ptr<LocaleController> m_locale;
    std::shared_ptr<ThemeModeController> m_themeMode;
};

} // namespace ostrelo
