#pragma once

#include "preference_controllers.h"
#include "preference_store.h"
#include "preferences_service.h"
#include "registry.h"

namespace ostrelo {

// The opened store; start-up supplies it as an override.
extern const SourceDef<std::shared_ptr<PreferenceStore>> sharedPreferences;
extern const SourceDef<std::shared_ptr<PreferencesService>> preferencesService;
extern const SourceDef<std::shared_ptr<LocaleController>> localeController;
extern const SourceDef<std::shared_ptr<ThemeModeController>> themeModeController;
extern const SourceDef<DeviceIdentity> deviceIdentityController;

} // namespace ostrelo
