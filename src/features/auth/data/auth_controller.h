#pragma once

#include "core/l10n/texts.h"
#include "core/reactive/controller.h"
#include "features/auth/data/auth_repository.h"
#include "features/auth/domain/app_user.h"

#include <memory>

namespace ostrelo {

// Every account action of the screens; each returns true on success and keeps the failure as
// its state otherwise.
class AuthController : public Controller {
    Q_OBJECT
public:
    explicit AuthController(std::shared_ptr<AuthRepository> repository);

    QCoro::Task<bool> requestSignInCode(QString email, QString language);
    QCoro::Task<bool> signIn(QString email, QString password);
    QCoro::Task<bool> verifySignInCode(QString code, QString email);
    QCoro::Task<bool> setStatus(QString userId, MembershipStatus status);
    QCoro::Task<bool> deleteOwnAccount();
    QCoro::Task<bool> signOut();

private:
    std::shared_ptr<AuthRepository> m_repository;
};

// The text shown for a failed account action, in the language of `texts`.
QString authErrorMessage(const ErrorInfo& error, const Texts& texts);

extern const SourceDef<std::shared_ptr<AuthController>> authController;

} // namespace ostrelo
