/*
 * Hands each company action to the repository through runOn, which gets the shared repository, the
 * method to call and its arguments. The repository's methods give a Task<void>, while callers here
 * get a Task<bool> that tells whether the action succeeded. No value is trimmed or checked on this
 * way.
 */
#include "features/company/data/company_controller.h"

namespace ostrelo {

CompanyController::CompanyController(std::shared_ptr<CompanyRepository> repository)
    : m_repository(std::move(repository)) {}

QCoro::Task<bool> CompanyController::saveProfile(Company company) {
    return runOn(m_repository, &CompanyRepository::saveProfile, company);
}

QCoro::Task<bool> CompanyController::saveOnboarding(QString industry, QString name,
                                                    QString teamSize) {
    return runOn(m_repository, &CompanyRepository::saveOnboarding, industry, name, teamSize);
}

QCoro::Task<bool> CompanyController::saveName(QString name) {
    return runOn(m_repository, &CompanyRepository::saveName, name);
}

QCoro::Task<bool> CompanyController::saveNotifications(QString email, bool enabled) {
    return runOn(m_repository, &CompanyRepository::saveNotifications, email, enabled);
}

QCoro::Task<bool> CompanyController::setLogo(std::optional<QByteArray> bytes) {
    // An absent value is passed on as it is; the repository takes it as the order to remove the
    // logo.
    return runOn(m_repository, &CompanyRepository::saveLogo, bytes);
}

} // namespace ostrelo
