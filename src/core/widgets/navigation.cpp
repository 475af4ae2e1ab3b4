/*
 * Decides which entry is current and splits the sections into bar and sheet.
 */
#include "core/widgets/navigation.h"

#include <algorithm>

namespace ostrelo {

bool NavItem::isCurrent(const QString& location) const {
    return exact ? location == path : location.startsWith(path);
}

BottomBar bottomBarFor(const QList<NavSection>& sections, const QString& path) {
    QList<NavItem> all;
    for (const NavSection& section : sections)
        all << section.items;

    BottomBar bar;
    for (const NavItem& item : all)
        if (item.bottomRank >= 0)
            bar.primary << item;
    // Stable, so items of equal rank keep the order of their sections.
    std::stable_sort(
        bar.primary.begin(), bar.primary.end(),
        [](const NavItem& a, const NavItem& b) { return a.bottomRank < b.bottomRank; });

    for (const NavSection& section : sections) {
        NavSection rest{section.title, {}};
        // Items compare by route, so an entry that shares its route with a primary item is left
        // out of the sheet too.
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

    // The first match wins; index 0 also stands when no item is current.
    bar.selectedIndex = 0;
    for (int i = 0; i < bar.primary.size(); ++i)
        if (bar.primary[i].isCurrent(path)) {
            bar.selectedIndex = i;
            return bar;
        }
    const bool anyCurrent = std::any_of(all.cbegin(), all.cend(),
                                        [&](const NavItem& item) { return item.isCurrent(path); });
    // The current item is in the sheet, so "More" is selected: with four primary items that is
    // index 4.
    if (anyCurrent && bar.showMore)
        bar.selectedIndex = int(bar.primary.size());
    return bar;
}

} // namespace ostrelo
