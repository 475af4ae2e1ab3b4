/*
 * Builds the shell's menu by walking the route table on each call, so it keeps no state and
 * follows the current user and language. A platform operator with no company selected gets the
 * rows that carry a platform label; anyone else gets one pass over the table per group, filtered
 * by access level. Both paths turn a row into an item through the same helper.
 */
#include "routing/route_navigation.h"

#include "routing/route_table.h"

#include <QCoreApplication>

namespace ostrelo {

namespace {

// An absent user passes only the Everyone level; a value outside the enum is refused by the final
// return.
bool mayOpen(RouteAccess access, const std::optional<AppUser>& user) {
    switch (access) {
    case RouteAccess::Everyone:
        return true;
    case RouteAccess::TeamManagers:
        return user && user->canManageTeam();
    case RouteAccess::Administrators:
        return user && user->isAdmin();
    }
    return false;
}

const char* groupTitle(NavGroup group) {
    switch (group) {
    case NavGroup::Top:
        return "";
    case NavGroup::Site:
        return QT_TRANSLATE_NOOP("Shell", "Site");
    case NavGroup::Bookkeeping:
        return QT_TRANSLATE_NOOP("Shell", "Bookkeeping");
    case NavGroup::Manage:
        return QT_TRANSLATE_NOOP("Shell", "Manage");
    }
    return "";
}

// Reads route.nav without a check, so callers test it first.
NavItem itemFor(const RouteDef& route, const QString& icon, const char* label) {
    const bool root = route.pattern == QLatin1String("/");
    return NavItem{icon,       QCoreApplication::translate("Routes", label),
                   route.name, route.pattern,
                   root,       route.nav->bottomRank};
}

} // namespace

QList<NavSection> navigationFor(const std::optional<AppUser>& user, const QString& viewingCompany) {
    if (user && user->isPlatform && viewingCompany.isEmpty()) {
        NavSection platform;
        for (const RouteDef& route : routeTable())
            if (route.nav && route.nav->platformLabel)
                platform.items << itemFor(
                    route,
                    route.nav->platformIcon.isEmpty() ? route.nav->icon : route.nav->platformIcon,
                    route.nav->platformLabel);
        return {platform};
    }

    QList<NavSection> sections;
    for (NavGroup group :
         {NavGroup::Top, NavGroup::Site, NavGroup::Bookkeeping, NavGroup::Manage}) {
        NavSection section{QCoreApplication::translate("Shell", groupTitle(group)), {}};
        for (const RouteDef& route : routeTable())
            if (route.nav && route.nav->group == group && mayOpen(route.nav->access, user))
                section.items << itemFor(route, route.nav->icon, route.title);
        // A group whose rows were all filtered out leaves no empty heading.
        if (!section.items.isEmpty())
            sections << section;
    }
    return sections;
}

} // namespace ostrelo
