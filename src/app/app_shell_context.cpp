/*
 * Joins the signed-in user, the company profile, the viewed company, the router and the interface
 * language into the context the shell reads. Getters keep no copies: each call computes its answer
 * from the watched sources or the router. The constructor's subscriptions turn a change in a
 * source into the signals that make the shell ask again.
 */
#include "app/app_shell_context.h"

#include "core/preferences/preferences_sources.h"
#include "features/auth/data/auth_sources.h"
#include "features/company/data/company_sources.h"
#include "features/platform/data/platform_sources.h"
#include "routing/app_router.h"
#include "routing/route_navigation.h"

namespace ostrelo {

AppShellContext::AppShellContext(Registry& registry)
    : m_user(registry.watch(currentUser))
    , m_company(registry.watch(companyStream))
    , m_viewing(registry.watch(platformViewingCompany))
    , m_router(registry.read(appRouter))
    , m_locale(registry.read(localeController)) {
    // sections() is computed from the user as well, so a sign-in or a role change must announce
    // both.
    m_user.onChange([this] {
        emit personChanged();
        emit sectionsChanged();
    });
    m_company.onChange([this] { emit companyChanged(); });
    m_viewing.onChange([this] {
        emit viewingCompanyChanged();
        emit sectionsChanged();
    });
    connect(m_router.get(), &AppRouter::locationChanged, this, &ShellContext::locationChanged);
    // The labels of the navigation are in the interface language.
    connect(m_locale.get(), &LocaleController::languageChanged, this,
            &ShellContext::sectionsChanged);
}

AppShellContext::~AppShellContext() = default;

std::optional<AppUser> AppShellContext::user() const {
    return m_user.value();
}

std::optional<Company> AppShellContext::company() const {
    // While the stream holds no value there is no company, and name and logo come out empty.
    return m_company.value().valueOrNone();
}

std::optional<ShellPerson> AppShellContext::person() const {
    const auto u = user();
    if (!u)
        return std::nullopt;
    ShellRole role = ShellRole::Worker;
    // The platform flag is tested before the role, so a platform account with the role Admin is
    // still shown as Platform. A role not named here stays Worker.
    if (u->isPlatform)
        role = ShellRole::Platform;
    else if (u->role == UserRole::Admin)
        role = ShellRole::Admin;
    else if (u->role == UserRole::Foreman)
        role = ShellRole::Foreman;
    return ShellPerson{u->fullName, role};
}

QString AppShellContext::companyName() const {
    const auto c = company();
    return c ? c->name : QString();
}

QByteArray AppShellContext::companyLogo() const {
    const auto c = company();
    // hasLogo() is asked first because the logo is dereferenced.
    return c && c->hasLogo() ? *c->logo : QByteArray();
}

QString AppShellContext::viewingCompany() const {
    return m_viewing.value().valueOrNone().value_or(QString());
}

QString AppShellContext::path() const {
    return m_router->path();
}

QVariantMap AppShellContext::params() const {
    return m_router->params();
}

QUrl AppShellContext::part(const QString& slot) const {
    const auto match = m_router->match();
    if (!match)
        return {};
    // A slot the route does not fill yields an empty string and so an empty URL, the same answer
    // as when no route matches.
    const QString file = match->route.parts.value(slot);
    return file.isEmpty() ? QUrl() : QUrl(QStringLiteral("qrc:/Ostrelo/") + file);
}

QList<NavSection> AppShellContext::sections() const {
    return navigationFor(user(), viewingCompany());
}

void AppShellContext::open(const QString& route, const QVariantMap& pathParams,
                           const QVariantMap& query) {
    m_router->goNamed(route, pathParams, query);
}

Override appShellContextOverride() {
    // The context is built only when the recipe runs, from the registry that runs it.
    return Override::with(shellContext, [](Ref& ref) -> std::shared_ptr<ShellContext> {
        return std::make_shared<AppShellContext>(ref.registry());
    });
}

} // namespace ostrelo
