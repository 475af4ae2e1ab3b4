/*
 * Starts account actions for the screens and words their failures. Each action hands a repository
 * member function and its arguments to the inherited runOn and passes its bool on, so nothing else
 * the repository task yields comes back this way. The wording is a free function that needs just
 * the kept error and the texts, not the controller.
 */
#include "features/auth/data/auth_controller.h"

#include "features/auth/data/auth_sources.h"
#include "features/auth/domain/auth_failure.h"

namespace ostrelo {

AuthController::AuthController(std::shared_ptr<AuthRepository> repository)
    : m_repository(std::move(repository)) {}

// The repository task yields a SignInCode, but the caller learns only whether the request
// succeeded.
QCoro::Task<bool> AuthController::requestSignInCode(QString email, QString language) {
    return runOn(m_repository, &AuthRepository::requestSignInCode, email, language);
}

QCoro::Task<bool> AuthController::signIn(QString email, QString password) {
    return runOn(m_repository, &AuthRepository::signIn, email, password);
}

QCoro::Task<bool> AuthController::verifySignInCode(QString code, QString email) {
    return runOn(m_repository, &AuthRepository::verifySignInCode, code, email);
}

QCoro::Task<bool> AuthController::setStatus(QString userId, MembershipStatus status) {
    return runOn(m_repository, &AuthRepository::setStatus, userId, status);
}

QCoro::Task<bool> AuthController::deleteOwnAccount() {
    return runOn(m_repository, &AuthRepository::deleteOwnAccount);
}

QCoro::Task<bool> AuthController::signOut() {
    return runOn(m_repository, &AuthRepository::signOut);
}

QString authErrorMessage(const ErrorInfo& error, const Texts& texts) {
    // QT_TRANSLATE_NOOP marks the literal for the translation tools and leaves it unchanged; the
    // lookup happens in texts.text. New messages need the macro too, with the same "Texts"
    // context, or the tools will not collect them.
    const char* generic = QT_TRANSLATE_NOOP("Texts", "Something went wrong");
    AuthFailure failure = AuthFailure::Unknown;
    try {
        // Rethrowing recovers the exception's real type, so the handlers below can sort it.
        error.rethrow();
    } catch (const AuthException& e) {
        failure = e.failure();
    } catch (...) {
        // An exception of another type carries no AuthFailure and ends here with the generic text.
        return texts.text(generic);
    }
    switch (failure) {
    case AuthFailure::InvalidCredentials:
        return texts.text(QT_TRANSLATE_NOOP("Texts", "Wrong email or password"));
    case AuthFailure::EmailAlreadyUsed:
        return texts.text(QT_TRANSLATE_NOOP("Texts", "This email is already registered"));
    case AuthFailure::UnknownEmail:
        return texts.text(QT_TRANSLATE_NOOP("Texts", "This email is not registered"));
    case AuthFailure::InvalidCode:
        return texts.text(QT_TRANSLATE_NOOP("Texts", "That code is wrong"));
    case AuthFailure::ExpiredCode:
        return texts.text(QT_TRANSLATE_NOOP("Texts", "That code has expired"));
    case AuthFailure::CodeDeliveryBlocked:
        return texts.text(QT_TRANSLATE_NOOP(
            "Texts", "The code cannot reach this address yet: the sending domain is not verified "
                     "at Resend. Please sign in with your password."));
    case AuthFailure::CodeDeliveryFailed:
        return texts.text(
            QT_TRANSLATE_NOOP("Texts", "The code could not be sent. Please try again later."));
    case AuthFailure::NotAllowed:
        return texts.text(QT_TRANSLATE_NOOP("Texts", "You cannot change your own account"));
    case AuthFailure::SignUpClosed:
        return texts.text(QT_TRANSLATE_NOOP(
            "Texts", "This company already has its owner. Ask the owner or a foreman to add "
                     "your account."));
    case AuthFailure::Offline:
        return texts.text(QT_TRANSLATE_NOOP(
            "Texts", "No connection to the server. Check your internet and try again."));
    // Unknown leaves the switch for the generic text below. There is no default label, so a
    // compiler that warns about unhandled enumerators can point at a newly added failure.
    case AuthFailure::Unknown:
        break;
    }
    return texts.text(generic);
}

// The controller is built on whatever authRepository provides and knows only the interface, not
// whether accounts are local or on Supabase.
const SourceDef<std::shared_ptr<AuthController>> authController =
    controllerSource<AuthController>(QStringLiteral("authController"), [](Ref& ref) {
        return makeController<AuthController>(ref.watch(authRepository));
    });

} // namespace ostrelo
