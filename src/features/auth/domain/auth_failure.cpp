/*
 * Gives each failure kind a stable name and builds the exception that carries the kind through the
 * account code. The kind is kept beside the text, so handlers can branch on failure() without
 * parsing the message.
 */
#include "features/auth/domain/auth_failure.h"

namespace ostrelo {

QString toName(AuthFailure failure) {
    // Without a default branch the compiler can warn when a new kind has no name here.
    switch (failure) {
    case AuthFailure::InvalidCredentials:
        return QStringLiteral("invalidCredentials");
    case AuthFailure::EmailAlreadyUsed:
        return QStringLiteral("emailAlreadyUsed");
    case AuthFailure::UnknownEmail:
        return QStringLiteral("unknownEmail");
    case AuthFailure::InvalidCode:
        return QStringLiteral("invalidCode");
    case AuthFailure::ExpiredCode:
        return QStringLiteral("expiredCode");
    case AuthFailure::CodeDeliveryBlocked:
        return QStringLiteral("codeDeliveryBlocked");
    case AuthFailure::CodeDeliveryFailed:
        return QStringLiteral("codeDeliveryFailed");
    case AuthFailure::NotAllowed:
        return QStringLiteral("notAllowed");
    case AuthFailure::SignUpClosed:
        return QStringLiteral("signUpClosed");
    case AuthFailure::Offline:
        return QStringLiteral("offline");
    case AuthFailure::Unknown:
        return QStringLiteral("unknown");
    }
    return QStringLiteral("unknown");
}

// The text is built from the name, so AuthFailure::Offline reads "AuthException(offline)".
AuthException::AuthException(AuthFailure failure)
    : Failure(QStringLiteral("AuthException(%1)").arg(toName(failure)))
    , m_failure(failure) {}

} // namespace ostrelo
