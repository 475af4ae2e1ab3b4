#pragma once

#include <QList>
#include <QString>
#include <QUrlQuery>
#include <QVariantMap>
#include <optional>

namespace ostrelo {

// The groups of the navigation, in the order they are shown.
enum class NavGroup { Top, Site, Bookkeeping, Manage };

// Who is offered a route in the navigation.
enum class RouteAccess { Everyone, TeamManagers, Administrators };

// How a route appears in the navigation of the shell.
struct RouteNav {
    NavGroup group = NavGroup::Top;
    QString icon; // a Material Icons ligature
    RouteAccess access = RouteAccess::Everyone;
    // Place in the phone layout's bottom bar; -1 leaves the route to the "More" sheet.
    int bottomRank = -1;
    // Offered to a platform operator who is not looking into a company, under this label
    // (an English text of the "Routes" context) and icon (the route's own when empty);
    // nullptr: not offered there.
    const char* platformLabel = nullptr;
    QString platformIcon;
};

// One route of the application, everything about it in one place: its unique name, its full
// path pattern ("/plan/site/:siteId"), whether it is shown inside the shell, its title (an
// English text of the "Routes" context), its screen (a QML file of the module, relative to
// src/; empty while the screen is being built, which shows a titled placeholder) and, for the
// sections of the shell, its place in the navigation.
struct RouteDef {
    QString name;
    QString pattern;
    bool inShell = false;
    const char* title = "";
    QString screen;
    std::optional<RouteNav> nav;
    // Components of higher features shown in the screen's slots (slot → file under src/).
    QHash<QString, QString> parts = {};
};

// The complete route table, in declaration order.
const QList<RouteDef>& routeTable();
std::optional<RouteDef> routeNamed(const QString& name);

// A location matched against the table.
struct RouteMatch {
    RouteDef route;
    QString path;
    QVariantMap pathParams;
    QUrlQuery query;

    // The integer parameter `name`: from the path when it parses, else from the query when
    // that parses, else `fallback`.
    int intParam(const QString& name, int fallback) const;
    QString param(const QString& name) const { return pathParams.value(name).toString(); }
};

// Splits "path?query" and finds its route; static segments win over parameters, so
// "/offers/new" is the editor and not the offer with the id "new". Nothing for unknown paths.
std::optional<RouteMatch> matchLocation(const QString& location);
// The path of a location without its query, percent-encoded and normalised ("/plan/" →
// "/plan").
QString locationPath(const QString& location);
// The location of a named route with its parameters filled in (percent-encoded).
QString locationFor(const QString& name, const QVariantMap& pathParams = {},
                    const QUrlQuery& query = {});

} // namespace ostrelo
