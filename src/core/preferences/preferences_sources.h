/*
 * Declares the preference sources shared across the program. The definitions see these extern
 * declarations first, which matters because a const object at namespace scope would otherwise be
 * private to its own source file.
 */
#pragma once

#include "core/preferences/preference_controllers.h"
#include "core/preferences/preference_store.h"
#include "core/preferences/preferences_service.h"
#include "core/reactive/registry.h"

namespace ostrelo {

// The opened store; start-up supplies it as an override.
extern const SourceDef<std::shared_ptr<PreferenceStore>> sharedPreferences;
// The one service on top of the store; the sources below are all built from it.
extern const SourceDef<std::shared_ptr<PreferencesService>> preferencesService;
extern const SourceDef<std::shared_ptr<LocaleController>> localeController;
extern const SourceDef<std::shared_ptr<ThemeModeController>> themeModeController;
extern const SourceDef<std::shared_ptr<GuideDismissed>> guideDismissed;
extern const SourceDef<DeviceIdentity> deviceIdentityController;

} // namespace ostrelo
