#pragma once

#include <QList>
#include <QString>
#include <QUrlQuery>
#include <QVariantMap>
#include <optional>

namespace ostrelo {

// One route: its unique name, its full path pattern ("/plan/site/:siteId"), and whether it
// is shown inside the application shell.
struct RouteDef {
    QString name;
    QString pattern;
    bool inShell = false;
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
