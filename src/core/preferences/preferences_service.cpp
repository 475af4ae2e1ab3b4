/*
 * Maps the typed preferences to keys and simple values in the key-value store, and supplies the
 * defaults when nothing is stored. The locale is the exception: its absence is passed on to the
 * caller.
 */
#include "core/preferences/preferences_service.h"

namespace ostrelo {

QString toName(ThemeMode mode) {
    switch (mode) {
    case ThemeMode::System:
        return QStringLiteral("system");
    case ThemeMode::Light:
        return QStringLiteral("light");
    case ThemeMode::Dark:
        return QStringLiteral("dark");
    }
    // Reached only by a value outside the enumerators, such as one made by a cast.
    return QStringLiteral("light");
}

// Searches through toName, so both directions share one list of names. These names are also what
// is stored: if "dark" were renamed, a stored "dark" would match nothing and read as Light.
ThemeMode themeModeFromName(const QString& name) {
    for (ThemeMode mode : {ThemeMode::System, ThemeMode::Light, ThemeMode::Dark})
        if (toName(mode) == name)
            return mode;
    return ThemeMode::Light;
}

std::optional<QString> PreferencesService::readLocale() const {
    return m_store->string(localeKey);
}

QCoro::Task<void> PreferencesService::writeLocale(const QString& language) {
    // Not a coroutine itself: the store's task is handed on, and the store takes its own copy of
    // the string, so the reference need not outlive this call.
    return m_store->setString(localeKey, language);
}

ThemeMode PreferencesService::readThemeMode() const {
    // With nothing stored, the empty string matches no mode name, so the first start gets Light,
    // not System.
    return themeModeFromName(m_store->string(themeModeKey).value_or(QString()));
}

QCoro::Task<void> PreferencesService::writeThemeMode(ThemeMode mode) {
    return m_store->setString(themeModeKey, toName(mode));
}

DeviceIdentity PreferencesService::readIdentity() const {
    return DeviceIdentity{m_store->string(identityNameKey).value_or(QString())};
}

bool PreferencesService::readGuide() const {
    return m_store->boolean(guideDismissedKey).value_or(false);
}

QCoro::Task<void> PreferencesService::writeGuide(bool dismissed) {
    return m_store->setBoolean(guideDismissedKey, dismissed);
}

} // namespace ostrelo
