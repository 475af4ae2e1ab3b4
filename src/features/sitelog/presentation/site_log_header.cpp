/*
 * Derives all header texts from one set of facts and stores them through assignNotify, so each
 * property has its own change signal.
 */
#include "features/sitelog/presentation/site_log_header.h"

#include "core/l10n/texts.h"
#include "core/utils/formatting.h"
#include "core/widgets/assign_notify.h"

namespace ostrelo {

SiteLogHeader::SiteLogHeader(QObject* parent)
    : QObject(parent) {}

void SiteLogHeader::show(const Facts& facts) {
    // Texts are built in the language current at this call, so a language change shows only after
    // show() runs again.
    const Texts texts = Texts::current();
    const bool known = facts.site.has_value();
    const QString name = known ? facts.site->name : QString();
    // The title falls back to a generic word for an unknown site, whereas siteName stays empty.
    const QString title = known ? name : texts.text(QT_TRANSLATE_NOOP("Texts", "Site"));
    // Facts start with month 0, which gives an empty label here instead of being formatted as a
    // date.
    const QString month =
        facts.month >= 1 && facts.month <= 12 ? monthYearLabel(facts.year, facts.month) : QString();
    assignNotify(this, m_siteKnown, known, &SiteLogHeader::siteKnownChanged);
    assignNotify(this, m_siteName, name, &SiteLogHeader::siteNameChanged);
    assignNotify(this, m_title, title, &SiteLogHeader::titleChanged);
    assignNotify(this, m_monthLabel, month, &SiteLogHeader::monthLabelChanged);
    assignNotify(this, m_entryCountLabel,
                 texts.count(QT_TRANSLATE_N_NOOP("Texts", "%n entries"), facts.entryCount),
                 &SiteLogHeader::entryCountLabelChanged);
    assignNotify(this, m_totalLabel, formatHoursMinutes(facts.totalMinutes, texts),
                 &SiteLogHeader::totalLabelChanged);
    assignNotify(this, m_canManageTeam, facts.canManageTeam, &SiteLogHeader::canManageTeamChanged);
    // The menu needs a site to act on, so permission alone is not enough.
    assignNotify(this, m_showSiteMenu, facts.canManageTeam && known,
                 &SiteLogHeader::showSiteMenuChanged);
}

} // namespace ostrelo
