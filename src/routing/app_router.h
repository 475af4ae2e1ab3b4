#pragma once

#include "core/reactive/async_value.h"
#include "core/reactive/registry.h"
#include "features/company/domain/company.h"
#include "routing/redirect.h"
#include "routing/route_table.h"

#include <QObject>
#include <QUrlQuery>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>

namespace ostrelo {

// The application's navigation: the current location, its route and parameters, and the
// access redirect, evaluated for every navigation and again whenever the signed-in user, the
// company profile or the sign-up flag changes (the refresh counter counts those changes).
class AppRouter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the router is the appRouter source")
    Q_PROPERTY(QString location READ location NOTIFY locationChanged)
    Q_PROPERTY(QString path READ path NOTIFY locationChanged)
    Q_PROPERTY(QString routeName READ routeName NOTIFY locationChanged)
    Q_PROPERTY(bool inShell READ inShell NOTIFY locationChanged)
    Q_PROPERTY(bool found READ found NOTIFY locationChanged)
    Q_PROPERTY(QVariantMap params READ params NOTIFY locationChanged)
    Q_PROPERTY(int refreshCount READ refreshCount NOTIFY refreshCountChanged)
    Q_PROPERTY(bool settled READ settled NOTIFY settledChanged)
public:
    AppRouter(Registry& registry, const QString& initialLocation);
    ~AppRouter() override;

    QString location() const { return m_location; }
    QString path() const { return locationPath(m_location); }
    QString routeName() const { return m_match ? m_match->route.name : QString(); }
    bool inShell() const { return m_match ? m_match->route.inShell : true; }
    bool found() const { return m_match.has_value(); }
    // Path parameters and query items of the current location together.
    QVariantMap params() const;
    const std::optional<RouteMatch>& match() const { return m_match; }
    int refreshCount() const { return m_refreshCount; }
    // Whether the signed-in user (or that nobody is) is known yet: until then the location
    // stays where it was asked to be, and the view shows no screen for it.
    bool settled() const { return m_settled; }

    // Goes to a location ("/plan/site/x?year=2027"), then applies the redirect.
    Q_INVOKABLE void go(const QString& location);
    // Goes to a named route with path parameters and query items.
    Q_INVOKABLE void goNamed(const QString& name, const QVariantMap& pathParams = {},
                             const QVariantMap& query = {});

    RedirectState redirectState() const;

signals:
    void locationChanged();
    void refreshCountChanged();
    void settledChanged();

private:
    void refresh();
    void settle(QString location);

    struct Handles;
    std::unique_ptr<Handles> m_handles;
    QString m_location;
    std::optional<RouteMatch> m_match;
    int m_refreshCount = 0;
    bool m_settled = false;
};

extern const SourceDef<QString> initialLocation;
extern const SourceDef<std::shared_ptr<AppRouter>> appRouter;

} // namespace ostrelo
