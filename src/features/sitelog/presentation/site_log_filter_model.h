#pragma once

#include "features/sitelog/domain/site_log_filter.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace ostrelo {

// The site log's filter: the search text and the selected person (both set by the screen),
// the people to choose from, whether a filter is active, how many of the site's entries it
// keeps ("{matching} of {total}"), and, on phones, whether the filter panel is open.
class SiteLogFilterModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("part of SiteLogViewModel")
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY searchChanged)
    Q_PROPERTY(QString selectedPerson READ selectedPerson WRITE setSelectedPerson NOTIFY
                   selectedPersonChanged)
    Q_PROPERTY(QStringList people READ people NOTIFY peopleChanged)
    Q_PROPERTY(bool active READ active NOTIFY activeChanged)
    Q_PROPERTY(bool panelOpen READ panelOpen WRITE setPanelOpen NOTIFY panelOpenChanged)
    Q_PROPERTY(int totalCount READ totalCount NOTIFY totalCountChanged)
    Q_PROPERTY(int matchingCount READ matchingCount NOTIFY matchingCountChanged)
    Q_PROPERTY(QString matchLabel READ matchLabel NOTIFY matchLabelChanged)
    // A filter hides every one of the site's entries.
    Q_PROPERTY(bool nothingFound READ nothingFound NOTIFY nothingFoundChanged)
public:
    explicit SiteLogFilterModel(QObject* parent = nullptr);

    QString search() const { return m_criteria.search; }
    void setSearch(const QString& search);
    QString selectedPerson() const { return m_criteria.person; }
    void setSelectedPerson(const QString& person);
    QStringList people() const { return m_people; }
    bool active() const { return m_active; }
    bool panelOpen() const { return m_panelOpen; }
    void setPanelOpen(bool open);
    int totalCount() const { return m_totalCount; }
    int matchingCount() const { return m_matchingCount; }
    QString matchLabel() const { return m_matchLabel; }
    bool nothingFound() const { return m_nothingFound; }

    const SiteLogFilter& criteria() const { return m_criteria; }

    // Empties the search text and clears the person ("Clear filters").
    Q_INVOKABLE void clear();
    // Back to the start: no filter, the panel closed (another site is another screen).
    void reset();

    void setPeople(const QStringList& people);
    // The counts after filtering, and the texts that follow from them.
    void setCounts(int matching, int total);

signals:
    void searchChanged();
    void selectedPersonChanged();
    void peopleChanged();
    void activeChanged();
    void panelOpenChanged();
    void totalCountChanged();
    void matchingCountChanged();
    void matchLabelChanged();
    void nothingFoundChanged();
    // The search text or the person changed: the rows must be filtered again.
    void criteriaChanged();

private:
    void updateDerived();

    SiteLogFilter m_criteria;
    QStringList m_people;
    bool m_active = false;
    bool m_panelOpen = false;
    int m_totalCount = 0;
    int m_matchingCount = 0;
    QString m_matchLabel;
    bool m_nothingFound = false;
};

} // namespace ostrelo
