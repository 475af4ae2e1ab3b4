#pragma once

#include <QList>
#include <QString>

namespace ostrelo {

// One entry of the navigation: icon (a Material Icons ligature), label (already in the
// interface language), the route it opens, and the path it stands for: the item is current
// for every location under that path, or only at exactly that path when `exact` is set.
struct NavItem {
    QString icon;
    QString label;
    QString route;
    QString path;
    bool exact = false;
    // Place in the phone layout's bottom bar (0, 1, …); -1 keeps it in the "More" sheet.
    int bottomRank = -1;

    bool isCurrent(const QString& location) const;
    friend bool operator==(const NavItem& a, const NavItem& b) { return a.route == b.route; }
};

struct NavSection {
    QString title; // may be empty
    QList<NavItem> items;
};

// The phone layout's bottom bar: the primary items (those with a bottom rank, in rank
// order), the sections left for the "More" sheet, and which entry is selected (the "More"
// entry has the index primary.size()).
struct BottomBar {
    QList<NavItem> primary;
    QList<NavSection> more; // only sections that still have items
    bool showMore = false;
    int selectedIndex = 0;
};
BottomBar bottomBarFor(const QList<NavSection>& sections, const QString& path);

} // namespace ostrelo
