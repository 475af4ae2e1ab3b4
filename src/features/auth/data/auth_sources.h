#pragma once

#include "core/preferences/preferences_service.h"
#include "core/reactive/async_value.h"
#include "core/reactive/registry.h"
#include "features/auth/data/auth_repository.h"
#include "features/auth/domain/app_user.h"

#include <memory>
#include <optional>

namespace ostrelo {

extern const SourceDef<std::shared_ptr<AuthRepository>> authRepository;
extern const SourceDef<AsyncValue<std::optional<AppUser>>> authStateChanges;
// The signed-in account; absent while loading, on error and when signed out.
extern const SourceDef<std::optional<AppUser>> currentUser;
extern const SourceDef<bool> isAdmin;
extern const SourceDef<bool> canManageTeam;
extern const SourceDef<AsyncValue<QList<AppUser>>> accountsStream;
// The people the signed-in user leads, sorted by name.
extern const SourceDef<QList<AppUser>> myTeam;
extern const SourceDef<QList<AppUser>> pendingTeam;
// The name records are authored under: the signed-in user's, else the device's.
extern const SourceDef<DeviceIdentity> myIdentity;

// The team rule on its own: administrators and owners lead every worker, everybody else the
// accounts whose foreman they are; sorted by full name (plain code-unit order).
QList<AppUser> teamOf(const std::optional<AppUser>& user, const QList<AppUser>& accounts);

} // namespace ostrelo
