#include "features/company/data/company_controller.h"

namespace ostrelo {

CompanyController::CompanyController(std::shared_ptr<CompanyRepository> repository)
    : m_repository(std::move(repository)) {}

// Not coroutines themselves (see Controller::run and the README's coroutine rules).
QCoro::Task<bool> CompanyController::saveName(QString name) {
    return run([repository = m_repository, name]() -> QCoro::Task<void> {
        co_await repository->saveName(name);
    });
}

QCoro::Task<bool> CompanyController::saveNotifications(QString email, bool enabled) {
    return run([repository = m_repository, email, enabled]() -> QCoro::Task<void> {
        co_await repository->saveNotifications(email, enabled);
    });
}

QCoro::Task<bool> CompanyController::setLogo(std::optional<QByteArray> bytes) {
    return run([repository = m_repository, bytes]() -> QCoro::Task<void> {
        co_await repository->saveLogo(bytes);
    });
}

} // namespace ostrelo
