#pragma once

#include "core/data/service/supabase_client.h"
#include "core/data/service/watch_query.h"
#include "features/company/data/company_repository.h"

#include <chrono>

namespace ostrelo {

// The signed-in user's company in the hosted service: its `companies` row (the service
// returns only the caller's) and the logo in the bucket `company`.
class SupabaseCompanyRepository final : public CompanyRepository {
public:
    // The company id is read up to `attempts` times, `retryDelay` apart: right after a
    // sign-up the service may not have made the company yet.
    explicit SupabaseCompanyRepository(
        std::shared_ptr<SupabaseClient> client,
        std::chrono::milliseconds retryDelay = std::chrono::milliseconds(400), int attempts = 10);

    Stream<Company> watchCompany() override;
    QCoro::Task<void> saveProfile(Company company) override;
    QCoro::Task<void> saveName(QString name) override;
    QCoro::Task<void> saveNotifications(QString email, bool enabled) override;
    QCoro::Task<void> saveLogo(std::optional<QByteArray> bytes) override;
    QCoro::Task<void> saveOnboarding(QString industry, QString name, QString teamSize) override;
    void dispose() override;

    static const QString kLogoBucket;

private:
    struct CachedId {
        QString userId;
        QString companyId;
    };
    QCoro::Task<QString> companyId();
    QCoro::Task<void> update(QJsonObject changes);
    QString sessionUserId() const;

    std::shared_ptr<SupabaseClient> m_client;
    std::chrono::milliseconds m_retryDelay;
    int m_attempts;
    // Shared with the fetches of the watch, which may outlive a call.
    std::shared_ptr<std::optional<CachedId>> m_cachedId;
    BroadcastChannel<RefreshEvent> m_changed;
};

} // namespace ostrelo
