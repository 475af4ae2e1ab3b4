/*
 * Defines the sources that wire the preferences together: the store feeds the service, and the
 * service feeds the three controllers and the device identity. Each builder watches the source it
 * depends on, so asking for a controller builds the chain beneath it. The store has to be
 * overridden before that first request.
 */
#include "core/preferences/preferences_sources.h"

namespace ostrelo {

const SourceDef<std::shared_ptr<PreferenceStore>> sharedPreferences(
    QStringLiteral("sharedPreferences"), Lifetime::Kept,
    [](Ref&) -> std::shared_ptr<PreferenceStore> {
        // There is no default store to fall back on; a start-up that forgets the override fails
        // here with a clear message, not with preferences that silently vanish.
        throw Failure(QStringLiteral("sharedPreferences must be overridden with the opened "
                                     "preference store"));
    });

const SourceDef<std::shared_ptr<PreferencesService>>
    preferencesService(QStringLiteral("preferencesService"), Lifetime::Kept, [](Ref& ref) {
        return std::make_shared<PreferencesService>(ref.watch(sharedPreferences));
    });

const SourceDef<std::shared_ptr<LocaleController>>
    localeController(QStringLiteral("localeController"), Lifetime::Kept, [](Ref& ref) {
        return std::make_shared<LocaleController>(ref.watch(preferencesService));
    });

const SourceDef<std::shared_ptr<ThemeModeController>>
    themeModeController(QStringLiteral("themeModeController"), Lifetime::Kept, [](Ref& ref) {
        return std::make_shared<ThemeModeController>(ref.watch(preferencesService));
    });

const SourceDef<std::shared_ptr<GuideDismissed>>
    guideDismissed(QStringLiteral("guideDismissed"), Lifetime::Kept, [](Ref& ref) {
        return std::make_shared<GuideDismissed>(ref.watch(preferencesService));
    });

// Holds a plain value and not a controller: the identity is what the store contained when this
// source was built.
const SourceDef<DeviceIdentity> deviceIdentityController(
    QStringLiteral("deviceIdentityController"), Lifetime::Kept,
    [](Ref& ref) { return ref.watch(preferencesService)->readIdentity(); });

} // namespace ostrelo
