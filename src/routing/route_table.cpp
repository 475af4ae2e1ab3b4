#include "routing/route_table.h"

#include <QUrl>

namespace ostrelo {

const QList<RouteDef>& routeTable() {
    static const QList<RouteDef> table{
        {QStringLiteral("signIn"), QStringLiteral("/sign-in"), false},
        {QStringLiteral("signUp"), QStringLiteral("/sign-up"), false},
        {QStringLiteral("home"), QStringLiteral("/"), true},
        {QStringLiteral("planMonths"), QStringLiteral("/plan"), true},
        {QStringLiteral("entryNew"), QStringLiteral("/plan/row"), true},
        {QStringLiteral("site"), QStringLiteral("/plan/site/:siteId"), true},
        {QStringLiteral("entryNewOnSite"), QStringLiteral("/plan/site/:siteId/row"), true},
        {QStringLiteral("entryEdit"), QStringLiteral("/plan/site/:siteId/row/:entryId"), true},
        {QStringLiteral("offerMonths"), QStringLiteral("/offers"), true},
        {QStringLiteral("offerNew"), QStringLiteral("/offers/new"), true},
        {QStringLiteral("offerEdit"), QStringLiteral("/offers/:offerId/edit"), true},
        {QStringLiteral("offerDetail"), QStringLiteral("/offers/:offerId"), true},
        {QStringLiteral("invoiceMonths"), QStringLiteral("/invoices"), true},
        {QStringLiteral("invoiceNew"), QStringLiteral("/invoices/new"), true},
        {QStringLiteral("invoiceEdit"), QStringLiteral("/invoices/:invoiceId/edit"), true},
        {QStringLiteral("invoiceDetail"), QStringLiteral("/invoices/:invoiceId"), true},
        {QStringLiteral("receiptMonths"), QStringLiteral("/receipts"), true},
        {QStringLiteral("receiptNew"), QStringLiteral("/receipts/new"), true},
        {QStringLiteral("receiptEdit"), QStringLiteral("/receipts/:receiptId"), true},
        {QStringLiteral("calendar"), QStringLiteral("/calendar"), true},
        {QStringLiteral("measureMonths"), QStringLiteral("/measure"), true},
        {QStringLiteral("measureNew"), QStringLiteral("/measure/new"), true},
        {QStringLiteral("measureEdit"), QStringLiteral("/measure/:sheetId"), true},
        {QStringLiteral("customers"), QStringLiteral("/customers"), true},
        {QStringLiteral("customerNew"), QStringLiteral("/customers/new"), true},
        {QStringLiteral("customerEdit"), QStringLiteral("/customers/:customerId/edit"), true},
        {QStringLiteral("customerDetail"), QStringLiteral("/customers/:customerId"), true},
        {QStringLiteral("employees"), QStringLiteral("/employees"), true},
        {QStringLiteral("employeeReport"), QStringLiteral("/employees/report/:employeeId"), true},
        {QStringLiteral("settings"), QStringLiteral("/settings"), true},
        {QStringLiteral("companyProfile"), QStringLiteral("/company"), true},
        {QStringLiteral("admin"), QStringLiteral("/admin"), true},
        {QStringLiteral("companySetup"), QStringLiteral("/setup"), false},
        {QStringLiteral("pending"), QStringLiteral("/pending"), false},
    };
    return table;
}

std::optional<RouteDef> routeNamed(const QString& name) {
    for (const RouteDef& route : routeTable())
        if (route.name == name)
            return route;
    return std::nullopt;
}

namespace {

QStringList segments(const QString& path) {
    return path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

bool isParam(const QString& segment) {
    return segment.startsWith(QLatin1Char(':'));
}

} // namespace

QString locationPath(const QString& location) {
    const QUrl url(location.startsWith(QLatin1Char('/')) ? location : QLatin1Char('/') + location);
    QString path = url.path(QUrl::FullyEncoded);
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path.isEmpty() ? QStringLiteral("/") : path;
}

int RouteMatch::intParam(const QString& name, int fallback) const {
    bool ok = false;
    if (pathParams.contains(name)) {
        const int value = pathParams.value(name).toString().toInt(&ok);
        if (ok)
            return value;
    }
    if (query.hasQueryItem(name)) {
        const int value = query.queryItemValue(name, QUrl::FullyDecoded).toInt(&ok);
        if (ok)
            return value;
    }
    return fallback;
}

std::optional<RouteMatch> matchLocation(const QString& location) {
    const QUrl url(location.startsWith(QLatin1Char('/')) ? location : QLatin1Char('/') + location);
    const QString path = locationPath(location);
    const QStringList parts = segments(path);

    std::optional<RouteMatch> best;
    QList<bool> bestShape; // per segment: static (true) or parameter
    for (const RouteDef& route : routeTable()) {
        const QStringList pattern = segments(route.pattern);
        if (pattern.size() != parts.size())
            continue;
        QVariantMap params;
        QList<bool> shape;
        bool matches = true;
        for (int i = 0; i < pattern.size() && matches; ++i) {
            if (isParam(pattern[i])) {
                params.insert(pattern[i].mid(1), QUrl::fromPercentEncoding(parts[i].toUtf8()));
                shape << false;
            } else {
                matches = pattern[i] == parts[i];
                shape << true;
            }
        }
        if (!matches)
            continue;
        // Prefer a static segment over a parameter at the first place where they differ.
        if (!best || std::lexicographical_compare(bestShape.begin(), bestShape.end(), shape.begin(),
                                                  shape.end())) {
            best = RouteMatch{route, path, params, QUrlQuery(url)};
            bestShape = shape;
        }
    }
    return best;
}

QString locationFor(const QString& name, const QVariantMap& pathParams, const QUrlQuery& query) {
    const auto route = routeNamed(name);
    if (!route)
        return QStringLiteral("/");
    QStringList parts;
    for (const QString& segment : segments(route->pattern))
        parts << (isParam(segment) ? QString::fromLatin1(QUrl::toPercentEncoding(
                                         pathParams.value(segment.mid(1)).toString()))
                                   : segment);
    QString location = QLatin1Char('/') + parts.join(QLatin1Char('/'));
    if (!query.isEmpty())
        location += QLatin1Char('?') + query.toString(QUrl::FullyEncoded);
    return location;
}

} // namespace ostrelo
