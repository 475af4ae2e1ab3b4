#pragma once

#include "core/data/store/local_data.h"
#include "core/data/watched_value.h"
#include "features/company/data/company_repository.h"

namespace ostrelo {

// The one local company, starting as a finished demo profile (or the given one). With a
// store, the company is kept there, and `initial` only starts a new file.
class LocalCompanyRepository final : public CompanyRepository {
public:
    explicit LocalCompanyRepository(Company initial = demoCompany(),
                                    std::shared_ptr<LocalStore> store = nullptr);
    // The company of the local data: the demo profile, or an empty one without demo rows.
    explicit LocalCompanyRepository(const LocalData& data);
    static Company demoCompany();

    Stream<Company> watchCompany() override;
    QCoro::Task<void> saveProfile(Company company) override;
    QCoro::Task<void> saveName(QString name) override;
    QCoro::Task<void> saveNotifications(QString email, bool enabled) override;
    QCoro::Task<void> saveLogo(std::optional<QByteArray> bytes) override;
    QCoro::Task<void> saveOnboarding(QString industry, QString name, QString teamSize) override;
    void dispose() override;

private:
    // Stores the company first (when there is a store), then tells the watchers.
    void put(Company company);

    std::shared_ptr<LocalStore> m_store;
    WatchedValue<Company> m_company;
};

} // namespace ostrelo
