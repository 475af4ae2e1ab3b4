#pragma once

#include "features/sites/domain/site.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace ostrelo {

// The site log's page header and its figures: the site's name (the title, "Site" while the
// site is unknown), the month in words, the number of entries and the site's total time,
// and whether the viewer gets the site menu.
class SiteLogHeader : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("part of SiteLogViewModel")
    Q_PROPERTY(bool siteKnown READ siteKnown NOTIFY siteKnownChanged)
    Q_PROPERTY(QString siteName READ siteName NOTIFY siteNameChanged)
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(QString monthLabel READ monthLabel NOTIFY monthLabelChanged)
    Q_PROPERTY(QString entryCountLabel READ entryCountLabel NOTIFY entryCountLabelChanged)
    Q_PROPERTY(QString totalLabel READ totalLabel NOTIFY totalLabelChanged)
    Q_PROPERTY(bool canManageTeam READ canManageTeam NOTIFY canManageTeamChanged)
    Q_PROPERTY(bool showSiteMenu READ showSiteMenu NOTIFY showSiteMenuChanged)
public:
    explicit SiteLogHeader(QObject* parent = nullptr);

    bool siteKnown() const { return m_siteKnown; }
    QString siteName() const { return m_siteName; }
    QString title() const { return m_title; }
    QString monthLabel() const { return m_monthLabel; }
    QString entryCountLabel() const { return m_entryCountLabel; }
    QString totalLabel() const { return m_totalLabel; }
    bool canManageTeam() const { return m_canManageTeam; }
    bool showSiteMenu() const { return m_showSiteMenu; }

    // What the header shows, in the current language.
    struct Facts {
        std::optional<Site> site;
        int year = 0;
        int month = 0;
        int entryCount = 0;
        int totalMinutes = 0;
        bool canManageTeam = false;
    };
    void show(const Facts& facts);

signals:
    void siteKnownChanged();
    void siteNameChanged();
    void titleChanged();
    void monthLabelChanged();
    void entryCountLabelChanged();
    void totalLabelChanged();
    void canManageTeamChanged();
    void showSiteMenuChanged();

private:
    bool m_siteKnown = false;
    QString m_siteName;
    QString m_title;
    QString m_monthLabel;
    QString m_entryCountLabel;
    QString m_totalLabel;
    bool m_canManageTeam = false;
    bool m_showSiteMenu = false;
};

} // namespace ostrelo
