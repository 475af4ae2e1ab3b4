#pragma once

#include "core/data/watched_value.h"
#include "features/company/data/company_repository.h"

namespace ostrelo {

// The one local company, starting as a finished demo profile (or the given one).
class LocalCompanyRepository final : public CompanyRepository {
public:
    explicit LocalCompanyRepository(Company initial = demoCompany());
    static Company demoCompany();

    Stream<Company> watchCompany() override;
    QCoro::Task<void> saveProfile(Company company) override;
    QCoro::Task<void> saveName(QString name) override;
    QCoro::Task<void> saveNotifications(QString email, bool enabled) override;
    QCoro::Task<void> saveLogo(std::optional<QByteArray> bytes) override;
    QCoro::Task<void> saveOnboarding(QString industry, QString name, QString teamSize) override;
    void dispose() override;

private:
    WatchedValue<Company> m_company;
};

} // namespace ostrelo
