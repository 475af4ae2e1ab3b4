#include "features/company/data/local_company_repository.h"

namespace ostrelo {

Company LocalCompanyRepository::demoCompany() {
    Company company;
    company.name = QStringLiteral("Keller Bau GmbH");
    company.street = QStringLiteral("Werkstraße 7");
    company.postalCode = QStringLiteral("71634");
    company.city = QStringLiteral("Ludwigsburg");
    company.setupDone = true;
    company.notificationsEnabled = true;
    company.notificationEmail = QStringLiteral("buero@kellerbau.example");
    return company;
}

LocalCompanyRepository::LocalCompanyRepository(Company initial)
    : m_company(std::move(initial)) {}

Stream<Company> LocalCompanyRepository::watchCompany() {
    return m_company.watch();
}

QCoro::Task<void> LocalCompanyRepository::saveProfile(Company company) {
    m_company.set(std::move(company));
    co_return;
}

QCoro::Task<void> LocalCompanyRepository::saveName(QString name) {
    Company company = m_company.value();
    company.name = name.trimmed();
    m_company.set(std::move(company));
    co_return;
}

QCoro::Task<void> LocalCompanyRepository::saveNotifications(QString email, bool enabled) {
    Company company = m_company.value();
    company.notificationEmail = email.trimmed();
    company.notificationsEnabled = enabled;
    m_company.set(std::move(company));
    co_return;
}

QCoro::Task<void> LocalCompanyRepository::saveLogo(std::optional<QByteArray> bytes) {
    const Company& current = m_company.value();
    m_company.set(bytes ? current.withLogo(*bytes) : current.withoutLogo());
    co_return;
}

QCoro::Task<void> LocalCompanyRepository::saveOnboarding(QString industry, QString name,
                                                         QString teamSize) {
    Company company = m_company.value();
    if (!name.trimmed().isEmpty())
        company.name = name.trimmed();
    company.industry = industry;
    company.teamSize = teamSize;
    company.setupDone = true;
    m_company.set(std::move(company));
    co_return;
}

void LocalCompanyRepository::dispose() {
    m_company.dispose();
}

} // namespace ostrelo
