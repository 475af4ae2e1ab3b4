/*
 * Keeps the filter criteria and the values that follow from them, and signals changes property by
 * property. A new search text or person raises criteriaChanged, whose listener is expected to
 * filter the rows and hand the result back through setCounts(). updateDerived() then brings the
 * active flag, the label and the nothing-found flag in line.
 */
#include "features/sitelog/presentation/site_log_filter_model.h"

#include "core/l10n/texts.h"
#include "core/widgets/assign_notify.h"

namespace ostrelo {

SiteLogFilterModel::SiteLogFilterModel(QObject* parent)
    : QObject(parent) {
    // Gives the label its text from the start, "0 of 0", rather than leaving it empty.
    updateDerived();
}

void SiteLogFilterModel::setSearch(const QString& search) {
    if (!assignNotify(this, m_criteria.search, search, &SiteLogFilterModel::searchChanged))
        return;
    // Emitted before updateDerived(), so a directly connected listener that calls setCounts() has
    // the new counts stored before the flags are derived again.
    emit criteriaChanged();
    updateDerived();
}

void SiteLogFilterModel::setSelectedPerson(const QString& person) {
    if (!assignNotify(this, m_criteria.person, person, &SiteLogFilterModel::selectedPersonChanged))
        return;
    emit criteriaChanged();
    updateDerived();
}

void SiteLogFilterModel::setPanelOpen(bool open) {
    assignNotify(this, m_panelOpen, open, &SiteLogFilterModel::panelOpenChanged);
}

void SiteLogFilterModel::clear() {
    // Both fields are emptied before the shared signal, so clearing two filters triggers one
    // filtering pass and never a half-cleared one.
    const bool searchChanged_ =
        assignNotify(this, m_criteria.search, QString(), &SiteLogFilterModel::searchChanged);
    const bool personChanged = assignNotify(this, m_criteria.person, QString(),
                                            &SiteLogFilterModel::selectedPersonChanged);
    if (!searchChanged_ && !personChanged)
        return;
    emit criteriaChanged();
    updateDerived();
}

void SiteLogFilterModel::reset() {
    clear();
    setPanelOpen(false);
}

void SiteLogFilterModel::setPeople(const QStringList& people) {
    assignNotify(this, m_people, people, &SiteLogFilterModel::peopleChanged);
}

void SiteLogFilterModel::setCounts(int matching, int total) {
    assignNotify(this, m_matchingCount, matching, &SiteLogFilterModel::matchingCountChanged);
    assignNotify(this, m_totalCount, total, &SiteLogFilterModel::totalCountChanged);
    updateDerived();
}

void SiteLogFilterModel::updateDerived() {
    assignNotify(this, m_active, m_criteria.isActive(), &SiteLogFilterModel::activeChanged);
    assignNotify(this, m_matchLabel,
                 Texts::current()
                     .text(QT_TRANSLATE_NOOP("Texts", "%1 of %2"))
                     .arg(m_matchingCount)
                     .arg(m_totalCount),
                 &SiteLogFilterModel::matchLabelChanged);
    // Relies on m_active set above. With a filter on, 0 of 12 gives true, while 0 of 0 gives false
    // because the site has nothing to hide.
    assignNotify(this, m_nothingFound, m_active && m_totalCount > 0 && m_matchingCount == 0,
                 &SiteLogFilterModel::nothingFoundChanged);
}

} // namespace ostrelo
