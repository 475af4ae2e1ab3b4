#pragma once

#include "core/l10n/texts.h"
#include "features/sitelog/domain/month_site_list.h"

#include <QMetaType>
#include <QStringList>

namespace ostrelo {

// What one site card of the month overview shows, every text ready for QML.
struct MonthSiteCard {
    Q_GADGET
    Q_PROPERTY(QString siteId MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(int year MEMBER year)
    Q_PROPERTY(int month MEMBER month)
    Q_PROPERTY(QString detail MEMBER detail)
    Q_PROPERTY(QStringList crewInitials MEMBER crewInitials)
    Q_PROPERTY(QStringList crewNames MEMBER crewNames)
    Q_PROPERTY(QString crewMore MEMBER crewMore)
    Q_PROPERTY(QString totalText MEMBER totalText)
    Q_PROPERTY(QString entriesText MEMBER entriesText)
    Q_PROPERTY(bool hasEntries MEMBER hasEntries)
public:
    QString id;
    QString name;
    int year = 0;
    int month = 0;
    // The month in words, then " · Last worked {short date}" when the site has entries.
    QString detail;
    QStringList crewInitials; // of the first three crew members
    QStringList crewNames;    // their full names (the bubbles' tooltips)
    QString crewMore;         // "+{k}" for the k further names; empty when none
    QString totalText;        // the site's minutes as hours and minutes
    QString entriesText;      // "{n} entries" / "1 entry"
    bool hasEntries = false;

    friend bool operator==(const MonthSiteCard&, const MonthSiteCard&) = default;
};

// How many crew bubbles a card shows before "+{k}".
inline constexpr int crewBubbles = 3;

// The card of `site` with its activity (none: no entries yet), in the language of `texts`.
MonthSiteCard monthSiteCard(const Site& site, const SiteActivity* activity, const Texts& texts);

} // namespace ostrelo

Q_DECLARE_METATYPE(ostrelo::MonthSiteCard)
