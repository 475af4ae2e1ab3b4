#pragma once

#include "core/reactive/controller.h"
#include "features/company/data/company_repository.h"

#include <memory>

namespace ostrelo {

// The company panel's actions; each returns true on success.
class CompanyController : public Controller {
    Q_OBJECT
public:
    explicit CompanyController(std::shared_ptr<CompanyRepository> repository);

    QCoro::Task<bool> saveName(QString name);
    QCoro::Task<bool> saveNotifications(QString email, bool enabled);
    QCoro::Task<bool> setLogo(std::optional<QByteArray> bytes);

private:
    std::shared_ptr<CompanyRepository> m_repository;
};

} // namespace ostrelo
