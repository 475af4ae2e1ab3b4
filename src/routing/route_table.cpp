/*
 * Holds the application's routes as one constant table and translates between location strings and
 * its rows. Going in, a location is normalised to an encoded path, cut into segments and compared
 * with the patterns of the same length; parameters are decoded only after the cut. Going out, a
 * row is looked up by name and its pattern is filled with encoded values, so a slash inside a
 * value survives the round trip. The table is the sole state, is built on first use and does not
 * change afterwards.
 */
#include "routing/route_table.h"

#include <QUrl>

namespace ostrelo {

namespace {

// Shorthands for the table below.
RouteDef route(const char* name, const char* pattern, bool inShell, const char* title,
               const char* screen = "", std::optional<RouteNav> nav = std::nullopt) {
    // title is kept as a bare pointer, so it must outlive the table, as string literals do. The
    // text stays untranslated here and is looked up when the navigation is built.
    return RouteDef{QString::fromLatin1(name),
                    QString::fromUtf8(pattern),
                    inShell,
                    title,
                    QString::fromLatin1(screen),
                    std::move(nav)};
}
// The defaults describe a row that everyone is offered, that has no place in the bottom bar and
// that a platform operator without a company does not see. platformLabel is stored as a pointer,
// like the title.
RouteNav nav(NavGroup group, const char* icon, RouteAccess access = RouteAccess::Everyone,
             int bottomRank = -1, const char* platformLabel = nullptr,
             const char* platformIcon = "") {
    return RouteNav{group,         QString::fromLatin1(icon),        access, bottomRank,
                    platformLabel, QString::fromLatin1(platformIcon)};
}

// The route with components of higher features in its screen's slots.
RouteDef withParts(RouteDef route, QHash<QString, QString> parts) {
    route.parts = std::move(parts);
    return route;
}

constexpr bool shell = true;
constexpr bool window = false;

} // namespace

// The table is a function-local static: it is built on the first call, and the language makes that
// a single construction even with several threads. The returned reference stays valid until the
// program exits.
const QList<RouteDef>& routeTable() {
    using enum NavGroup;
    using enum RouteAccess;
    // Names must be unique, since a lookup by name stops at the first hit. The word after a colon
    // in a pattern is the key under which the value is later found. Rows with a nav appear within
    // their group in the order written here, so Site lists planMonths, calendar and measureMonths;
    // rows without one can still be matched.
    static const QList<RouteDef> table{
        route("signIn", "/sign-in", window, QT_TRANSLATE_NOOP("Routes", "Sign in"),
              "features/auth/presentation/SignInScreen.qml"),
        route("signUp", "/sign-up", window, QT_TRANSLATE_NOOP("Routes", "Sign up"),
              "features/signup/presentation/SignUpScreen.qml"),
        route("home", "/", shell, QT_TRANSLATE_NOOP("Routes", "Dashboard"),
              "features/home/presentation/HomeHubScreen.qml",
              nav(Top, "space_dashboard", Everyone, 0, QT_TRANSLATE_NOOP("Routes", "Platform"),
                  "hub")),
        route("planMonths", "/plan", shell, QT_TRANSLATE_NOOP("Routes", "Work log"),
              "features/sitelog/presentation/MonthScreen.qml",
              nav(Site, "construction", Everyone, 1)),
        route("entryNew", "/plan/row", shell, QT_TRANSLATE_NOOP("Routes", "New entry"),
              "features/entries/presentation/EntryEditorScreen.qml"),
        route("site", "/plan/site/:siteId", shell, QT_TRANSLATE_NOOP("Routes", "Site log"),
              "features/sitelog/presentation/SiteLogScreen.qml"),
        route("entryNewOnSite", "/plan/site/:siteId/row", shell,
              QT_TRANSLATE_NOOP("Routes", "New entry"),
              "features/entries/presentation/EntryEditorScreen.qml"),
        route("entryEdit", "/plan/site/:siteId/row/:entryId", shell,
              QT_TRANSLATE_NOOP("Routes", "Edit entry"),
              "features/entries/presentation/EntryEditorScreen.qml"),
        route("offerMonths", "/offers", shell, QT_TRANSLATE_NOOP("Routes", "Quotes"),
              "features/offers/presentation/OffersScreen.qml", nav(Bookkeeping, "request_quote")),
        // A new quote may start from a measure sheet (`?fromSheet=<id>`), which the sheets draft.
        withParts(route("offerNew", "/offers/new", shell, QT_TRANSLATE_NOOP("Routes", "New quote"),
                        "features/offers/presentation/OfferEditorScreen.qml"),
                  {{QStringLiteral("draft"),
                    QStringLiteral("features/measures/presentation/SheetQuoteDraft.qml")}}),
        route("offerEdit", "/offers/:offerId/edit", shell,
              QT_TRANSLATE_NOOP("Routes", "Edit quote"),
              "features/offers/presentation/OfferEditorScreen.qml"),
        // "Create invoice" is the invoices' action on a quote.
        withParts(route("offerDetail", "/offers/:offerId", shell,
                        QT_TRANSLATE_NOOP("Routes", "Quote"),
                        "features/offers/presentation/OfferDetailScreen.qml"),
                  {{QStringLiteral("actions"),
                    QStringLiteral("features/invoices/presentation/QuoteToInvoiceButton.qml")}}),
        route("invoiceMonths", "/invoices", shell, QT_TRANSLATE_NOOP("Routes", "Invoices"),
              "features/invoices/presentation/InvoicesScreen.qml",
              nav(Bookkeeping, "receipt_long", Everyone, 2)),
        route("invoiceNew", "/invoices/new", shell, QT_TRANSLATE_NOOP("Routes", "New invoice"),
              "features/invoices/presentation/InvoiceEditorScreen.qml"),
        route("invoiceEdit", "/invoices/:invoiceId/edit", shell,
              QT_TRANSLATE_NOOP("Routes", "Edit invoice"),
              "features/invoices/presentation/InvoiceEditorScreen.qml"),
        route("invoiceDetail", "/invoices/:invoiceId", shell,
              QT_TRANSLATE_NOOP("Routes", "Invoice"),
              "features/invoices/presentation/InvoiceDetailScreen.qml"),
        route("receiptMonths", "/receipts", shell, QT_TRANSLATE_NOOP("Routes", "Receipts"),
              "features/receipts/presentation/ReceiptsScreen.qml", nav(Bookkeeping, "receipt")),
        route("receiptNew", "/receipts/new", shell, QT_TRANSLATE_NOOP("Routes", "New receipt"),
              "features/receipts/presentation/ReceiptEditorScreen.qml"),
        route("receiptEdit", "/receipts/:receiptId", shell, QT_TRANSLATE_NOOP("Routes", "Receipt"),
              "features/receipts/presentation/ReceiptEditorScreen.qml"),
        route("calendar", "/calendar", shell, QT_TRANSLATE_NOOP("Routes", "Calendar"),
              "features/calendar/presentation/CalendarScreen.qml", nav(Site, "calendar_month")),
        route("measureMonths", "/measure", shell, QT_TRANSLATE_NOOP("Routes", "m² calculator"),
              "features/measures/presentation/MeasureSheetsScreen.qml", nav(Site, "square_foot")),
        route("measureNew", "/measure/new", shell, QT_TRANSLATE_NOOP("Routes", "New measure sheet"),
              "features/measures/presentation/MeasureEditorScreen.qml"),
        route("measureEdit", "/measure/:sheetId", shell,
              QT_TRANSLATE_NOOP("Routes", "Measure sheet"),
              "features/measures/presentation/MeasureEditorScreen.qml"),
        route("customers", "/customers", shell, QT_TRANSLATE_NOOP("Routes", "Customers"),
              "features/customers/presentation/CustomersScreen.qml", nav(Bookkeeping, "people")),
        route("customerNew", "/customers/new", shell, QT_TRANSLATE_NOOP("Routes", "New customer"),
              "features/customers/presentation/CustomerEditorScreen.qml"),
        route("customerEdit", "/customers/:customerId/edit", shell,
              QT_TRANSLATE_NOOP("Routes", "Edit customer"),
              "features/customers/presentation/CustomerEditorScreen.qml"),
        withParts(route("customerDetail", "/customers/:customerId", shell,
                        QT_TRANSLATE_NOOP("Routes", "Customer"),
                        "features/customers/presentation/CustomerDetailScreen.qml"),
                  {{QStringLiteral("invoices"),
                    QStringLiteral("features/invoices/presentation/CustomerInvoicesCard.qml")},
                   {QStringLiteral("quotes"),
                    QStringLiteral("features/offers/presentation/CustomerQuotesCard.qml")}}),
        route("employees", "/employees", shell, QT_TRANSLATE_NOOP("Routes", "Workers"),
              "features/employees/presentation/EmployeesScreen.qml",
              nav(Manage, "groups", TeamManagers)),
        route("employeeReport", "/employees/report/:employeeId", shell,
              QT_TRANSLATE_NOOP("Routes", "Hours report"),
              "features/reports/presentation/EmployeeReportScreen.qml"),
        route("settings", "/settings", shell, QT_TRANSLATE_NOOP("Routes", "Settings"),
              "features/settings/presentation/SettingsScreen.qml",
              nav(Manage, "settings", Everyone, -1, QT_TRANSLATE_NOOP("Routes", "Settings"))),
        route("companyProfile", "/company", shell, QT_TRANSLATE_NOOP("Routes", "Company profile"),
              "features/company/presentation/CompanyProfileScreen.qml"),
        route("admin", "/admin", shell, QT_TRANSLATE_NOOP("Routes", "Administration"),
              "features/admin/presentation/AdminScreen.qml",
              nav(Manage, "admin_panel_settings", Administrators)),
        route("companySetup", "/setup", window, QT_TRANSLATE_NOOP("Routes", "Company setup"),
              "features/company/presentation/CompanySetupScreen.qml"),
        route("pending", "/pending", window, QT_TRANSLATE_NOOP("Routes", "Waiting for approval"),
              "features/auth/presentation/PendingApprovalScreen.qml"),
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

// Empty parts are dropped, so "/" gives no segments at all and "/plan/site/4" gives three. The
// root route is matched through this: its pattern and the path "/" both have length zero.
QStringList segments(const QString& path) {
    return path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

bool isParam(const QString& segment) {
    return segment.startsWith(QLatin1Char(':'));
}

} // namespace

QString locationPath(const QString& location) {
    // A location without a leading slash gets one, so "plan?x=1" is read as the path "/plan" and
    // not as a relative address.
    const QUrl url(location.startsWith(QLatin1Char('/')) ? location : QLatin1Char('/') + location);
    // The path stays percent-encoded so that an escaped slash is not taken for a separator:
    // "/offers/a%2Fb" has two segments, not three.
    QString path = url.path(QUrl::FullyEncoded);
    // The size check keeps the root: "/plan//" shrinks to "/plan", while "/" is left whole.
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path.isEmpty() ? QStringLiteral("/") : path;
}

// Success is judged by the parse and not by the value, so 0 and negative numbers count. With
// siteId "abc" in the path and "?siteId=4" behind it, the first parse fails and the result is 4;
// without the query it would be the fallback.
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
    // The same leading-slash rule as in locationPath, since the query is taken from this url and
    // the path from that function.
    const QUrl url(location.startsWith(QLatin1Char('/')) ? location : QLatin1Char('/') + location);
    const QString path = locationPath(location);
    const QStringList parts = segments(path);

    std::optional<RouteMatch> best;
    QList<bool> bestShape; // per segment: static (true) or parameter
    for (const RouteDef& route : routeTable()) {
        const QStringList pattern = segments(route.pattern);
        // A pattern covers the whole path or nothing; the equal length also keeps parts[i] in
        // range below.
        if (pattern.size() != parts.size())
            continue;
        QVariantMap params;
        QList<bool> shape;
        bool matches = true;
        for (int i = 0; i < pattern.size() && matches; ++i) {
            if (isParam(pattern[i])) {
                // mid(1) drops the colon. Decoding happens here, on a single segment, so a decoded
                // slash can no longer split the path.
                params.insert(pattern[i].mid(1), QUrl::fromPercentEncoding(parts[i].toUtf8()));
                shape << false;
            } else {
                // The static text is compared exactly, with upper and lower case distinct, against
                // the still encoded segment. A mismatch ends the loop.
                matches = pattern[i] == parts[i];
                shape << true;
            }
        }
        if (!matches)
            continue;
        // Prefer a static segment over a parameter at the first place where they differ.
        if (!best || std::lexicographical_compare(bestShape.begin(), bestShape.end(), shape.begin(),
                                                  shape.end())) {
            // false sorts before true. For "/offers/new", offerNew has the shape true, true and
            // offerDetail true, false; the latter is not greater, so offerNew stays, and it would
            // win from a later row too. On equal shapes the comparison is false and the earlier
            // row is kept.
            best = RouteMatch{route, path, params, QUrlQuery(url)};
            bestShape = shape;
        }
    }
    return best;
}

QString locationFor(const QString& name, const QVariantMap& pathParams, const QUrlQuery& query) {
    const auto route = routeNamed(name);
    // An unknown name leads to the start page instead of failing.
    if (!route)
        return QStringLiteral("/");
    // Values are encoded one segment at a time, which turns a slash in a value into %2F. For
    // entryEdit with siteId 4 and entryId 9 the result is "/plan/site/4/row/9". Each parameter of
    // the pattern needs a value in pathParams, as a missing one becomes an empty segment, which
    // segments() drops when the location is read again.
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
