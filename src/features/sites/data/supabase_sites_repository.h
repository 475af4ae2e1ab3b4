#pragma once

#include "core/data/service/supabase_client.h"
#include "features/sites/data/sites_repository.h"

namespace ostrelo {

// Sites in the hosted service's `sites` table; the service keeps each company's rows apart.
class SupabaseSitesRepository final : public SitesRepository {
public:
    explicit SupabaseSitesRepository(std::shared_ptr<SupabaseClient> client);

    Stream<QList<Site>> watchAll() override;
    Stream<std::optional<Site>> watchSite(const QString& id) override;
    // Matched without regard to case; `%`, `_` and `\` in the name match only themselves.
    QCoro::Task<std::optional<Site>> findByName(QString name, int year, int month) override;
    QCoro::Task<Site> save(Site site) override;
    QCoro::Task<void> remove(QString id) override;
    void dispose() override {}

private:
    std::shared_ptr<SupabaseClient> m_client;
};

} // namespace ostrelo
