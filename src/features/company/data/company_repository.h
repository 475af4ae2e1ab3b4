#pragma once

#include "core/reactive/stream.h"
#include "features/company/domain/company.h"

#include <optional>
#include <qcoro/qcorotask.h>

namespace ostrelo {

class CompanyRepository {
public:
    virtual ~CompanyRepository() = default;

    // The current profile at once, then after every change.
    virtual Stream<Company> watchCompany() = 0;
    virtual QCoro::Task<void> saveProfile(Company company) = 0;
    virtual QCoro::Task<void> saveName(QString name) = 0;
    virtual QCoro::Task<void> saveNotifications(QString email, bool enabled) = 0;
    // A new logo, or none (absent removes it).
    virtual QCoro::Task<void> saveLogo(std::optional<QByteArray> bytes) = 0;
    // The sign-up answers; marks the setup as done. A blank name keeps the current name.
    virtual QCoro::Task<void> saveOnboarding(QString industry, QString name, QString teamSize) = 0;
    virtual void dispose() = 0;
};

} // namespace ostrelo
