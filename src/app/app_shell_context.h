#pragma once

#include "core/reactive/async_value.h"
#include "core/reactive/registry.h"
#include "core/widgets/shell_context.h"
#include "features/auth/domain/app_user.h"
#include "features/company/domain/company.h"

#include <memory>
#include <optional>

namespace ostrelo {

class AppRouter;
class LocaleController;

// The shell context of the application: the signed-in account, the company profile, the
// company a platform operator looks into, the router, and the navigation derived from the
// route table.
class AppShellContext final : public ShellContext {
    Q_OBJECT
public:
    explicit AppShellContext(Registry& registry);
    ~AppShellContext() override;

    std::optional<ShellPerson> person() const override;
    QString companyName() const override;
    QByteArray companyLogo() const override;
    QString viewingCompany() const override;
    QString path() const override;
    QVariantMap params() const override;
    QUrl part(const QString& slot) const override;
    QList<NavSection> sections() const override;
    void open(const QString& route, const QVariantMap& pathParams,
              const QVariantMap& query) override;

private:
    std::optional<AppUser> user() const;
    std::optional<Company> company() const;

    SourceHandle<std::optional<AppUser>> m_user;
    SourceHandle<AsyncValue<Company>> m_company;
    SourceHandle<AsyncValue<QString>> m_viewing;
    std::shared_ptr<AppRouter> m_router;
    std::shared_ptr<LocaleController> m_locale;
};

// The recipe the application overrides `shellContext` with.
Override appShellContextOverride();

} // namespace ostrelo
