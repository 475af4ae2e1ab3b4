/*
 * Keeps the sites in one table that serves both the live streams and the single lookups, with the
 * id as the key for saving and removing.
 */
#include "features/sites/data/local_sites_repository.h"

#include "features/sites/data/site_rows.h"

namespace ostrelo {

// Both sites take their year and month from `today`, so they fall in the current month.
QList<Site> LocalSitesRepository::demoSites(QDate today) {
    return {
        Site{QStringLiteral("site-1"), QStringLiteral("Gartenstraße 14, Ludwigsburg"), today.year(),
             today.month()},
        Site{QStringLiteral("site-2"),
             QStringLiteral("Neubau Lindenhof, Bahnhofstraße 3, Esslingen"), today.year(),
             today.month()},
    };
}

LocalSitesRepository::LocalSitesRepository(const Clock& clock, const LocalData& data)
    : m_table(data.seed(demoSites(clock.today())), data.store, siteRecords()) {}

Stream<QList<Site>> LocalSitesRepository::watchAll() {
    return m_table.watch();
}

Stream<std::optional<Site>> LocalSitesRepository::watchSite(const QString& id) {
    // The id is captured by value because the stream calls this after watchSite() has returned. A
    // removed site gives nullopt.
    return m_table.watch().map([id](const QList<Site>& sites) -> std::optional<Site> {
        for (const Site& site : sites)
            if (site.id == id)
                return site;
        return std::nullopt;
    });
}

QCoro::Task<std::optional<Site>> LocalSitesRepository::findByName(QString name, int year,
                                                                  int month) {
    co_return m_table.find([&](const Site& site) {
        // All three must match, so the same name in another month is a different site.
        return site.year == year && site.month == month && sameSiteName(site.name, name);
    });
}

QCoro::Task<Site> LocalSitesRepository::save(Site site) {
    // Replaces the row with this id or adds one, so a rename keeps a single row.
    m_table.upsert([id = site.id](const Site& row) { return row.id == id; }, site);
    co_return site;
}

QCoro::Task<void> LocalSitesRepository::remove(QString id) {
    m_table.remove([&id](const Site& row) { return row.id == id; });
    co_return;
}

void LocalSitesRepository::dispose() {
    m_table.dispose();
}

} // namespace ostrelo
