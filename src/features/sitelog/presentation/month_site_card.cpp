/*
 * Flattens a site and its month activity into ready-made display strings, with a missing activity
 * taking the same path as one without entries.
 */
#include "features/sitelog/presentation/month_site_card.h"

#include "core/utils/formatting.h"

namespace ostrelo {

MonthSiteCard monthSiteCard(const Site& site, const SiteActivity* activity, const Texts& texts) {
    const QString language = texts.language();
    MonthSiteCard card;
    card.id = site.id;
    card.name = site.name;
    card.year = site.year;
    card.month = site.month;
    card.detail = monthYearLabelFor(language, site.year, site.month);
    const int entryCount = activity ? activity->entryCount : 0;
    card.hasEntries = entryCount > 0;
    // hasEntries can only be true with a non-null activity, so the dereference behind it needs no
    // check of its own.
    if (card.hasEntries && activity->lastWorked.isValid())
        card.detail +=
            QStringLiteral(" · ") + texts.text(QT_TRANSLATE_NOOP("Texts", "Last worked %1"))
                                        .arg(formatShortDateFor(language, activity->lastWorked));
    if (activity) {
        // mid() stops at the end of a shorter list. Five names give three bubbles and "+2"; three
        // or fewer leave crewMore empty.
        for (const QString& name : activity->crew.mid(0, crewBubbles)) {
            card.crewInitials.append(crewInitials(name));
            card.crewNames.append(name);
        }
        if (activity->crew.size() > crewBubbles)
            card.crewMore = QStringLiteral("+%1").arg(activity->crew.size() - crewBubbles);
    }
    card.totalText = formatHoursMinutes(activity ? activity->minutes : 0, texts);
    card.entriesText = texts.count(QT_TRANSLATE_N_NOOP("Texts", "%n entries"), entryCount);
    return card;
}

} // namespace ostrelo
