#pragma once

#include "features/auth/domain/app_user.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace ostrelo {

// One entry of the navigation: icon (a Material Icons ligature), English label (translated
// in the "Shell" context when shown), the route it opens and the path prefixes for which it
// counts as current.
struct NavItem {
    QString icon;
    const char* label = "";
    QString route;
    QStringList prefixes;

    // `home` is current only at "/"; every other item when the path starts with a prefix.
    bool isCurrent(const QString& path) const;
    friend bool operator==(const NavItem& a, const NavItem& b) { return a.route == b.route; }
};

struct NavSection {
    const char* title = ""; // may be empty
    QList<NavItem> items;
};

// The sections the shell offers to `user`; a platform operator who is not looking into a
// company gets only "Platform" and "Settings".
QList<NavSection> sectionsFor(const std::optional<AppUser>& user, const QString& viewingCompany);

// The phone layout's bottom bar: the primary items (home, work log, invoices), the sections
// left for the "More" sheet, and which entry is selected (the "More" entry has the index
// primary.size()).
struct BottomBar {
    QList<NavItem> primary;
    QList<NavSection> more; // only sections that still have items
    bool showMore = false;
    int selectedIndex = 0;
};
BottomBar bottomBarFor(const QList<NavSection>& sections, const QString& path);

} // namespace ostrelo
