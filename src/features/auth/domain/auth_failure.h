#pragma once

#include "core/reactive/error_info.h"

#include <QString>

namespace ostrelo {

// Why an account operation failed.
enum class AuthFailure {
    InvalidCredentials,
    EmailAlreadyUsed,
    UnknownEmail,
    InvalidCode,
    ExpiredCode,
    CodeDeliveryBlocked,
    CodeDeliveryFailed,
    NotAllowed,
    // A sign-up where the one company of this machine already has its owner: accounts join
    // it only when its owner or a foreman adds them.
    SignUpClosed,
    Offline,
    Unknown,
};
QString toName(AuthFailure failure); // "invalidCode", …

// The one way account operations fail. Its text is "AuthException(<failure>)".
class AuthException : public Failure {
public:
    explicit AuthException(AuthFailure failure);
    AuthFailure failure() const { return m_failure; }

private:
    AuthFailure m_failure;
};

} // namespace ostrelo
