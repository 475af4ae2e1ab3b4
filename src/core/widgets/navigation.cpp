#include "core/widgets/navigation.h"

#include <QCoreApplication>

namespace ostrelo {

bool NavItem::isCurrent(const QString& path) const {
    if (route == QLatin1String("home"))
        return path == QLatin1String("/");
    for (const QString& prefix : prefixes)
        if (path.startsWith(prefix))
            return true;
    return false;
}

QList<NavSection> sectionsFor(const std::optional<AppUser>& user, const QString& viewingCompany) {
    const NavItem settings{QStringLiteral("settings"),
                           QT_TRANSLATE_NOOP("Shell", "Settings"),
                           QStringLiteral("settings"),
                           {QStringLiteral("/settings")}};
    if (user && user->isPlatform && viewingCompany.isEmpty())
        return {NavSection{"",
                           {NavItem{QStringLiteral("hub"),
                                    QT_TRANSLATE_NOOP("Shell", "Platform"),
                                    QStringLiteral("home"),
                                    {}},
                            settings}}};

    NavSection manage{QT_TRANSLATE_NOOP("Shell", "Manage"), {}};
    if (user && user->canManageTeam())
        manage.items << NavItem{QStringLiteral("groups"),
                                QT_TRANSLATE_NOOP("Shell", "Workers"),
                                QStringLiteral("employees"),
                                {QStringLiteral("/employees")}};
    manage.items << settings;
    if (user && user->isAdmin())
        manage.items << NavItem{QStringLiteral("admin_panel_settings"),
                                QT_TRANSLATE_NOOP("Shell", "Administration"),
                                QStringLiteral("admin"),
                                {QStringLiteral("/admin")}};
    return {
        NavSection{"",
                   {NavItem{QStringLiteral("space_dashboard"),
                            QT_TRANSLATE_NOOP("Shell", "Dashboard"),
                            QStringLiteral("home"),
                            {}}}},
        NavSection{QT_TRANSLATE_NOOP("Shell", "Site"),
                   {NavItem{QStringLiteral("construction"),
                            QT_TRANSLATE_NOOP("Shell", "Work log"),
                            QStringLiteral("planMonths"),
                            {QStringLiteral("/plan")}},
                    NavItem{QStringLiteral("calendar_month"),
                            QT_TRANSLATE_NOOP("Shell", "Calendar"),
                            QStringLiteral("calendar"),
                            {QStringLiteral("/calendar")}},
                    NavItem{QStringLiteral("square_foot"),
                            QT_TRANSLATE_NOOP("Shell", "m² calculator"),
                            QStringLiteral("measureMonths"),
                            {QStringLiteral("/measure")}}}},
        NavSection{QT_TRANSLATE_NOOP("Shell", "Bookkeeping"),
                   {NavItem{QStringLiteral("request_quote"),
                            QT_TRANSLATE_NOOP("Shell", "Quotes"),
                            QStringLiteral("offerMonths"),
                            {QStringLiteral("/offers")}},
                    NavItem{QStringLiteral("receipt_long"),
                            QT_TRANSLATE_NOOP("Shell", "Invoices"),
                            QStringLiteral("invoiceMonths"),
                            {QStringLiteral("/invoices")}},
                    NavItem{QStringLiteral("receipt"),
                            QT_TRANSLATE_NOOP("Shell", "Receipts"),
                            QStringLiteral("receiptMonths"),
                            {QStringLiteral("/receipts")}},
                    NavItem{QStringLiteral("people"),
                            QT_TRANSLATE_NOOP("Shell", "Customers"),
                            QStringLiteral("customers"),
                            {QStringLiteral("/customers")}}}},
        manage,
    };
}

BottomBar bottomBarFor(const QList<NavSection>& sections, const QString& path) {
    QList<NavItem> all;
    for (const NavSection& section : sections)
        all << section.items;

    BottomBar bar;
    for (const char* route : {"home", "planMonths", "invoiceMonths"})
        for (const NavItem& item : all)
            if (item.route == QLatin1String(route))
                bar.primary << item;

    for (const NavSection& section : sections) {
        NavSection rest{section.title, {}};
        for (const NavItem& item : section.items)
            if (!bar.primary.contains(item))
                rest.items << item;
        if (!rest.items.isEmpty())
            bar.more << rest;
    }
    const bool hasMore = !bar.more.isEmpty();
    if (bar.primary.size() < 2)
        bar.primary = all;
    bar.showMore = hasMore && bar.primary.size() >= 2;

    bar.selectedIndex = 0;
    for (int i = 0; i < bar.primary.size(); ++i)
        if (bar.primary[i].isCurrent(path)) {
            bar.selectedIndex = i;
            return bar;
        }
    const bool anyCurrent = std::any_of(all.cbegin(), all.cend(),
                                        [&](const NavItem& item) { return item.isCurrent(path); });
    if (anyCurrent && bar.showMore)
        bar.selectedIndex = int(bar.primary.size());
    return bar;
}

} // namespace ostrelo
