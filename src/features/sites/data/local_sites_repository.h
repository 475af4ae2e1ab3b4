#pragma once

#include "core/data/in_memory_table.h"
#include "core/data/store/local_data.h"
#include "core/utils/clock.h"
#include "features/sites/data/sites_repository.h"

namespace ostrelo {

// Sites in memory (and in the local store when there is one), starting with two demo sites
// in the current month of `clock`.
class LocalSitesRepository final : public SitesRepository {
public:
    explicit LocalSitesRepository(const Clock& clock, const LocalData& data = {});
    static QList<Site> demoSites(QDate today);

    Stream<QList<Site>> watchAll() override;
    Stream<std::optional<Site>> watchSite(const QString& id) override;
    QCoro::Task<std::optional<Site>> findByName(QString name, int year, int month) override;
    QCoro::Task<Site> save(Site site) override;
    QCoro::Task<void> remove(QString id) override;
    void dispose() override;

private:
    InMemoryTable<Site> m_table;
};

} // namespace ostrelo
