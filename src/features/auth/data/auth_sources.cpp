/*
 * Wires account state as a chain of sources. The repository feeds a session stream and an account
 * stream; the session is reduced to the current user, and rights, team and authoring name are
 * derived from that. Derived sources read upstream ones through ref.watch and hold no state of
 * their own, so a rule is changed in one place. The team rule is a plain function that works
 * without the registry.
 */
#include "features/auth/data/auth_sources.h"

#include "build_config.h"
#include "core/data/repository_source.h"
#include "core/data/store/local_data.h"
#include "core/preferences/preferences_sources.h"
#include "core/utils/clock.h"
#include "features/auth/data/local_auth_repository.h"
#include "features/auth/data/supabase_auth_repository.h"

#include <algorithm>

namespace ostrelo {

// Gives repositorySource two builders for one interface: a repository inside this process, with
// the demo password from the build settings, and one that talks to Supabase. Sources further down
// see only AuthRepository.
const SourceDef<std::shared_ptr<AuthRepository>> authRepository = repositorySource<AuthRepository>(
    QStringLiteral("authRepository"),
    [](Ref& ref) {
        return std::make_shared<LocalAuthRepository>(
            ref.watch(appClock), QStringLiteral(OSTRELO_DEMO_PASSWORD),
            LocalAuthRepository::defaultDelay, ref.watch(localData));
    },
    [](Ref& ref) {
        return std::make_shared<SupabaseAuthRepository>(ref.watch(supabaseClient),
                                                        ref.watch(appClock));
    });

const SourceDef<AsyncValue<std::optional<AppUser>>> authStateChanges =
    streamSource<std::optional<AppUser>>(
        QStringLiteral("authStateChanges"), Lifetime::Kept,
        [](Ref& ref) { return ref.watch(authRepository)->authStateChanges(); });

const SourceDef<std::optional<AppUser>>
    currentUser(QStringLiteral("currentUser"), Lifetime::Kept,
                [](Ref& ref) -> std::optional<AppUser> {
                    const auto state = ref.watch(authStateChanges);
                    // Loading and error both become an absent user here, which also keeps
                    // requireValue to the Data case. Code that must tell loading from signed out
                    // has to read authStateChanges instead.
                    if (state.kind() != AsyncValue<std::optional<AppUser>>::Kind::Data)
                        return std::nullopt;
                    return state.requireValue();
                });

const SourceDef<bool> isAdmin(QStringLiteral("isAdmin"), Lifetime::AutoDispose, [](Ref& ref) {
    const auto user = ref.watch(currentUser);
    // With nobody signed in the right is simply false.
    return user && user->isAdmin();
});

const SourceDef<bool> canManageTeam(QStringLiteral("canManageTeam"), Lifetime::AutoDispose,
                                    [](Ref& ref) {
                                        const auto user = ref.watch(currentUser);
                                        return user && user->canManageTeam();
                                    });

const SourceDef<AsyncValue<QList<AppUser>>> accountsStream =
    streamSource<QList<AppUser>>(QStringLiteral("accountsStream"), Lifetime::Kept, [](Ref& ref) {
        return ref.watch(authRepository)->watchAccounts();
    });

QList<AppUser> teamOf(const std::optional<AppUser>& user, const QList<AppUser>& accounts) {
    if (!user)
        return {};
    QList<AppUser> team;
    const bool leadsEveryWorker = user->isAdmin() || user->isCompanyOwner;
    for (const AppUser& account : accounts) {
        // A foreman who is not the owner gets the accounts whose foremanId is his id, whatever
        // their role. An administrator or owner gets every account with the Worker role, including
        // workers without a foreman, but no other foremen.
        const bool member =
            leadsEveryWorker ? account.role == UserRole::Worker : account.foremanId == user->id;
        if (member)
            team.append(account);
    }
    // Accounts with equal names keep the order of the input list. The comparison goes by code
    // units, so "Zoe" (Z is 90) comes before "anna" (a is 97).
    std::stable_sort(team.begin(), team.end(), [](const AppUser& a, const AppUser& b) {
        return QString::compare(a.fullName, b.fullName, Qt::CaseSensitive) < 0;
    });
    return team;
}

const SourceDef<QList<AppUser>>
    myTeam(QStringLiteral("myTeam"), Lifetime::AutoDispose, [](Ref& ref) {
        const auto user = ref.watch(currentUser);
        // A list still loading counts as empty.
        const auto accounts = ref.watch(accountsStream).valueOrNone().value_or(QList<AppUser>{});
        return teamOf(user, accounts);
    });

const SourceDef<QList<AppUser>>
    pendingTeam(QStringLiteral("pendingTeam"), Lifetime::AutoDispose, [](Ref& ref) {
        QList<AppUser> pending = ref.watch(myTeam);
        // Only removes entries, so the name order of myTeam is kept.
        pending.removeIf([](const AppUser& u) { return u.status != MembershipStatus::Pending; });
        return pending;
    });

const SourceDef<DeviceIdentity>
    myIdentity(QStringLiteral("myIdentity"), Lifetime::AutoDispose, [](Ref& ref) {
        const auto user = ref.watch(currentUser);
        // Read before the choice is made, so the device identity is watched even while a user is
        // signed in.
        const auto device = ref.watch(deviceIdentityController);
        return user ? DeviceIdentity{user->fullName} : device;
    });

} // namespace ostrelo
