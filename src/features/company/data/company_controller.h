#pragma once

#include "core/reactive/controller.h"
#include "features/company/data/company_repository.h"

#include <memory>

namespace ostrelo {

// The company's actions (profile screen, setup wizard, company panel); each returns true on
// success and keeps the failure as its state otherwise.
class CompanyController : public Controller {
    Q_OBJECT
public:
    explicit CompanyController(std::shared_ptr<CompanyRepository> repository);

    QCoro::Task<bool> saveProfile(Company company);
    QCoro::Task<bool> saveOnboarding(QString industry, QString name, QString teamSize);
    QCoro::Task<bool> saveName(QString name);
    QCoro::Task<bool> saveNotifications(QString email, bool enabled);
    QCoro::Task<bool> setLogo(std::optional<QByteArray> bytes);

private:
    std::shared_ptr<CompanyRepository> m_repository;
};

} // namespace ostrelo
