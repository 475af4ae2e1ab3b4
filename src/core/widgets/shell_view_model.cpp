#include "core/widgets/shell_view_model.h"

#include "core/preferences/preferences_sources.h"
#include "features/auth/data/auth_sources.h"
#include "features/company/data/company_sources.h"
#include "features/platform/data/platform_sources.h"
#include "routing/app_router.h"

#include <QCoreApplication>

namespace ostrelo {

struct ShellViewModel::Handles {
    SourceHandle<std::optional<AppUser>> user;
    SourceHandle<AsyncValue<Company>> company;
    SourceHandle<AsyncValue<QString>> viewing;
    std::shared_ptr<AppRouter> router;
    std::shared_ptr<LocaleController> locale;
};

ShellViewModel::ShellViewModel(QObject* parent)
    : ViewModel(parent) {}
ShellViewModel::~ShellViewModel() = default;

void ShellViewModel::attach(Registry& registry) {
    m_handles.reset(new Handles{registry.watch(currentUser), registry.watch(companyStream),
                                registry.watch(platformViewingCompany), registry.read(appRouter),
                                registry.read(localeController)});
    const auto notify = [this] { emit changed(); };
    m_handles->user.onChange(notify);
    m_handles->company.onChange(notify);
    m_handles->viewing.onChange(notify);
    connect(m_handles->router.get(), &AppRouter::locationChanged, this, notify);
    connect(m_handles->locale.get(), &LocaleController::languageChanged, this, notify);
    emit changed();
}

std::optional<AppUser> ShellViewModel::user() const {
    return m_handles ? m_handles->user.value() : std::nullopt;
}

QString ShellViewModel::viewingCompany() const {
    return m_handles ? m_handles->viewing.value().valueOrNone().value_or(QString()) : QString();
}

QString ShellViewModel::path() const {
    return m_handles ? m_handles->router->path() : QString();
}

QList<NavSection> ShellViewModel::currentSections() const {
    return sectionsFor(user(), viewingCompany());
}

namespace {
QString shellText(const char* source) {
    return QCoreApplication::translate("Shell", source);
}

QVariantMap itemMap(const NavItem& item, const QString& path) {
    return {{QStringLiteral("icon"), item.icon},
            {QStringLiteral("label"), shellText(item.label)},
            {QStringLiteral("route"), item.route},
            {QStringLiteral("current"), item.isCurrent(path)}};
}

QVariantList sectionList(const QList<NavSection>& sections, const QString& path) {
    QVariantList out;
    for (const NavSection& section : sections) {
        QVariantList items;
        for (const NavItem& item : section.items)
            items << itemMap(item, path);
        out << QVariantMap{{QStringLiteral("title"), shellText(section.title).toUpper()},
                           {QStringLiteral("items"), items}};
    }
    return out;
}
} // namespace

QVariantList ShellViewModel::sections() const {
    return sectionList(currentSections(), path());
}

QVariantList ShellViewModel::bottomItems() const {
    const BottomBar bar = bottomBarFor(currentSections(), path());
    QVariantList items;
    for (const NavItem& item : bar.primary)
        items << itemMap(item, path());
    if (bar.showMore)
        items << QVariantMap{
            {QStringLiteral("icon"), QStringLiteral("apps")},
            {QStringLiteral("label"), shellText(QT_TRANSLATE_NOOP("Shell", "More"))},
            {QStringLiteral("route"), QString()},
            {QStringLiteral("current"), false}};
    return items;
}

QVariantList ShellViewModel::moreSections() const {
    return sectionList(bottomBarFor(currentSections(), path()).more, path());
}

int ShellViewModel::bottomIndex() const {
    return bottomBarFor(currentSections(), path()).selectedIndex;
}

QString ShellViewModel::companyName() const {
    const auto company = m_handles ? m_handles->company.value().valueOrNone() : std::nullopt;
    const QString name = company ? company->name.trimmed() : QString();
    return name.isEmpty() ? QStringLiteral("Ostrelo") : name;
}

QString ShellViewModel::companyLogo() const {
    const auto company = m_handles ? m_handles->company.value().valueOrNone() : std::nullopt;
    if (!company || !company->hasLogo())
        return {};
    return QStringLiteral("data:image;base64,") + QString::fromLatin1(company->logo->toBase64());
}

QString ShellViewModel::roleLabel() const {
    const auto u = user();
    if (!u)
        return {};
    if (u->isPlatform)
        return shellText(QT_TRANSLATE_NOOP("Shell", "Platform"));
    switch (u->role) {
    case UserRole::Admin:
        return QStringLiteral("Administrator"); // the same word in every language
    case UserRole::Foreman:
        return shellText(QT_TRANSLATE_NOOP("Shell", "Foreman"));
    case UserRole::Worker:
        return shellText(QT_TRANSLATE_NOOP("Shell", "Worker"));
    }
    return {};
}

QString ShellViewModel::userName() const {
    const auto u = user();
    const QString name = u ? u->fullName.trimmed() : QString();
    return name.isEmpty() ? shellText(QT_TRANSLATE_NOOP("Shell", "Settings")) : name;
}

QString ShellViewModel::userInitial() const {
    const auto u = user();
    const QString name = u ? u->fullName.trimmed() : QString();
    return name.isEmpty() ? QStringLiteral("?") : name.left(1).toUpper();
}

void ShellViewModel::open(const QString& route) {
    if (m_handles && !route.isEmpty())
        m_handles->router->goNamed(route);
}

} // namespace ostrelo
