#pragma once

#include "core/preferences/preference_store.h"

#include <QString>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

namespace ostrelo {

enum class ThemeMode { System, Light, Dark };
QString toName(ThemeMode mode);
// The mode of that name; `light` for anything else.
ThemeMode themeModeFromName(const QString& name);

// The name under which this device acts while nobody is signed in; empty when unknown.
struct DeviceIdentity {
    QString name;
    friend bool operator==(const DeviceIdentity&, const DeviceIdentity&) = default;
};

// The application's preferences on top of the key-value store.
class PreferencesService {
public:
    static inline const QString localeKey = QStringLiteral("locale");
    static inline const QString themeModeKey = QStringLiteral("theme_mode");
    static inline const QString identityNameKey = QStringLiteral("identity_name");
    static inline const QString identityEmailKey = QStringLiteral("identity_email");
    static inline const QString guideDismissedKey = QStringLiteral("guide_dismissed");

    explicit PreferencesService(std::shared_ptr<PreferenceStore> store)
        : m_store(std::move(store)) {}

    // The stored language code, or nothing when none was stored.
    std::optional<QString> readLocale() const;
    QCoro::Task<void> writeLocale(const QString& language);
    ThemeMode readThemeMode() const;
    QCoro::Task<void> writeThemeMode(ThemeMode mode);
    DeviceIdentity readIdentity() const;
    bool readGuide() const;
    QCoro::Task<void> writeGuide(bool dismissed);

private:
    std::shared_ptr<PreferenceStore> m_store;
};

} // namespace ostrelo
