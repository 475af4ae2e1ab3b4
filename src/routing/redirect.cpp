/*
 * Decides from path and account state alone where a visitor belongs, one step per call; the first
 * rule that applies wins, so their order matters.
 */
#include "routing/redirect.h"

namespace ostrelo {

std::optional<QString> redirectFor(const QString& path, const RedirectState& state) {
    const QString home = QStringLiteral("/");
    const QString setup = QStringLiteral("/setup");
    const QString pending = QStringLiteral("/pending");
    const bool authPage = path == QLatin1String("/sign-in") || path == QLatin1String("/sign-up");

    if (!state.userKnown)
        return std::nullopt;
    if (!state.user)
        return authPage ? std::nullopt : std::optional<QString>(QStringLiteral("/sign-in"));
    const AppUser& user = *state.user;
    if (!user.isActive())
        return path == pending ? std::nullopt : std::optional<QString>(pending);

    if (!user.isAdmin() && !user.isCompanyOwner && path == setup)
        return home;
    if (user.canManageRoles() && !user.isPlatform && !state.signUpInProgress) {
        // An unknown company counts as no open setup, so nobody is sent to the wizard before the
        // profile arrives.
        const bool setupOpen = state.company && !state.company->setupDone;
        if (setupOpen && path != setup)
            return setup;
        if (!setupOpen && path == setup)
            return home;
    }
    // Comes after the setup rule, so an owner with unfinished setup goes from "/sign-in" straight
    // to "/setup".
    if (authPage || path == pending)
        return home;
    return std::nullopt;
}

} // namespace ostrelo
