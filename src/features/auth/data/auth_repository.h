#pragma once

#include "core/reactive/stream.h"
#include "features/auth/domain/app_user.h"

#include <QJsonObject>
#include <optional>
#include <qcoro/qcorotask.h>

namespace ostrelo {

// Accounts, sessions and team administration. Every e-mail argument is trimmed and compared
// ignoring case. Failures are AuthExceptions.
class AuthRepository {
public:
    virtual ~AuthRepository() = default;

    // The signed-in account (absent when signed out) on listening, then on every change.
    virtual Stream<std::optional<AppUser>> authStateChanges() = 0;
    // Every account of the signed-in user's company, again on every change.
    virtual Stream<QList<AppUser>> watchAccounts() = 0;

    virtual QCoro::Task<SignInCode> requestSignInCode(QString email, QString language) = 0;
    virtual QCoro::Task<AppUser> verifySignInCode(QString code, QString email) = 0;
    virtual QCoro::Task<AppUser> signIn(QString email, QString password) = 0;
    // The signed-in owner account, or absent when the backend first wants the address
    // confirmed with a code (then verifySignUpCode follows).
    virtual QCoro::Task<std::optional<AppUser>> signUp(QString email, QString fullName,
                                                       QString password, UserRole role) = 0;
    virtual QCoro::Task<AppUser> verifySignUpCode(QString code, QString email) = 0;
    // A sign-up that waits for its code survives a restart where the backend mails codes:
    // its details (never the password) are kept in the secret store until it completes.
    // The local backend signs up at once and keeps nothing.
    virtual QCoro::Task<void> keepPendingSignUp(QJsonObject details) { co_return; }
    virtual QCoro::Task<std::optional<QJsonObject>> pendingSignUp() { co_return std::nullopt; }
    virtual QCoro::Task<void> forgetPendingSignUp() { co_return; }
    // Never fails.
    virtual QCoro::Task<void> sendWelcomeMail(QString language) = 0;
    virtual QCoro::Task<void> signOut() = 0;

    virtual QCoro::Task<void> setStatus(QString userId, MembershipStatus status) = 0;
    virtual QCoro::Task<void> updateRole(QString userId, UserRole role) = 0;
    virtual QCoro::Task<AppUser> createAccount(QString email, QString fullName, QString password,
                                               UserRole role) = 0;
    virtual QCoro::Task<void> setPassword(QString userId, QString password) = 0;
    virtual QCoro::Task<void> deleteAccount(QString userId) = 0;
    virtual QCoro::Task<void> deleteOwnAccount() = 0;

    virtual void dispose() = 0;
};

// The trimmed, lower-cased form under which addresses are stored and looked up.
QString normalizeEmail(const QString& email);

} // namespace ostrelo
