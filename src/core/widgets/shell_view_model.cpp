/*
 * Turns the application's shell context into values that QML can bind to. attach() fetches the
 * context, the locale controller and the leave guard from the registry and passes the context's
 * signals on as its own. The getters keep no copies: they work out their answer from the context
 * at each call, so a change signal is enough to bring a binding up to date. Before attach() they
 * answer with empty values or fallbacks.
 */
#include "core/widgets/shell_view_model.h"

#include "core/preferences/preferences_sources.h"
#include "core/widgets/leave_guard.h"
#include "core/widgets/photo_image_provider.h"

#include <QCoreApplication>

namespace ostrelo {

ShellViewModel::ShellViewModel(QObject* parent)
    : ViewModel(parent) {}
ShellViewModel::~ShellViewModel() = default;

void ShellViewModel::attach(Registry& registry) {
    m_context = registry.read(shellContext);
    m_locale = registry.read(localeController);
    m_guard = registry.read(leaveGuard);
    ShellContext* context = m_context.get();
    connect(context, &ShellContext::sectionsChanged, this, &ShellViewModel::navigationChanged);
    // A new location moves the `current` marks and can change the bottom bar, though the sections
    // stay the same.
    connect(context, &ShellContext::locationChanged, this, &ShellViewModel::navigationChanged);
    connect(context, &ShellContext::companyChanged, this, &ShellViewModel::companyChanged);
    connect(context, &ShellContext::personChanged, this, &ShellViewModel::personChanged);
    connect(context, &ShellContext::viewingCompanyChanged, this,
            &ShellViewModel::viewingCompanyChanged);
    // The role and the blank-name fallback are texts of the shell itself.
    connect(m_locale.get(), &LocaleController::languageChanged, this,
            &ShellViewModel::personChanged);
    // Bindings read before this point hold the fallbacks for a missing context; these signals make
    // them read again.
    emit navigationChanged();
    emit companyChanged();
    emit personChanged();
    emit viewingCompanyChanged();
}

std::optional<ShellPerson> ShellViewModel::person() const {
    return m_context ? m_context->person() : std::nullopt;
}

QString ShellViewModel::viewingCompany() const {
    return m_context ? m_context->viewingCompany() : QString();
}

QString ShellViewModel::path() const {
    return m_context ? m_context->path() : QString();
}

QList<NavSection> ShellViewModel::currentSections() const {
    return m_context ? m_context->sections() : QList<NavSection>{};
}

namespace {
// The context "Shell" has to match the one in the QT_TRANSLATE_NOOP marks, which only make the
// texts known to the translation tools and return them unchanged.
QString shellText(const char* source) {
    return QCoreApplication::translate("Shell", source);
}

QVariantMap itemMap(const NavItem& item, const QString& path) {
    return {{QStringLiteral("icon"), item.icon},
            {QStringLiteral("label"), item.label},
            {QStringLiteral("route"), item.route},
            {QStringLiteral("current"), item.isCurrent(path)}};
}

QVariantList sectionList(const QList<NavSection>& sections, const QString& path) {
    QVariantList out;
    for (const NavSection& section : sections) {
        QVariantList items;
        for (const NavItem& item : section.items)
            items << itemMap(item, path);
        out << QVariantMap{{QStringLiteral("title"), section.title.toUpper()},
                           {QStringLiteral("items"), items}};
    }
    return out;
}
} // namespace

QVariantList ShellViewModel::sections() const {
    return sectionList(currentSections(), path());
}

QVariantList ShellViewModel::bottomItems() const {
    // bottomItems(), moreSections() and bottomIndex() each derive from this same call with the
    // same arguments, so the bar, its overflow and its selection agree.
    const BottomBar bar = bottomBarFor(currentSections(), path());
    QVariantList items;
    for (const NavItem& item : bar.primary)
        items << itemMap(item, path());
    // Has the same keys as itemMap(), but an empty route, which open() ignores: this entry leads
    // to no location of its own.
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
    // Trimmed first, so a name made of blanks also gets the fallback.
    const QString name = m_context ? m_context->companyName().trimmed() : QString();
    return name.isEmpty() ? QStringLiteral("Ostrelo") : name;
}

QString ShellViewModel::companyLogo() const {
    return imageDataUrl(m_context ? m_context->companyLogo() : QByteArray());
}

QString ShellViewModel::roleLabel() const {
    const auto p = person();
    if (!p)
        return {};
    switch (p->role) {
    case ShellRole::Platform:
        return shellText(QT_TRANSLATE_NOOP("Shell", "Platform"));
    case ShellRole::Admin:
        return QStringLiteral("Administrator"); // the same word in every language
    case ShellRole::Foreman:
        return shellText(QT_TRANSLATE_NOOP("Shell", "Foreman"));
    case ShellRole::Worker:
        return shellText(QT_TRANSLATE_NOOP("Shell", "Worker"));
    }
    // The switch has no default case, so compilers that check enum switches can point out a role
    // added later; this return covers a value outside the enum.
    return {};
}

QString ShellViewModel::userName() const {
    const auto p = person();
    const QString name = p ? p->fullName.trimmed() : QString();
    // Nobody signed in and a blank name end in the same translated text, which is why a language
    // change has to signal personChanged.
    return name.isEmpty() ? shellText(QT_TRANSLATE_NOOP("Shell", "Settings")) : name;
}

QString ShellViewModel::userInitial() const {
    const auto p = person();
    const QString name = p ? p->fullName.trimmed() : QString();
    // " anna " gives "A"; without a usable name there is a question mark.
    return name.isEmpty() ? QStringLiteral("?") : name.left(1).toUpper();
}

void ShellViewModel::open(const QString& route) {
    // attach() sets the guard along with the context, so this check covers `m_guard` as well.
    if (!m_context || route.isEmpty())
        return;
    // Through the leave guard, like every navigation of the screens.
    m_guard->leave([context = m_context, route] { context->open(route); });
}

} // namespace ostrelo
