#pragma once

#include "core/data/service/supabase_client.h"
#include "core/data/service/watch_query.h"
#include "features/auth/data/auth_repository.h"
#include "features/auth/domain/auth_failure.h"

namespace ostrelo {

// Accounts of the hosted service: its sign-in, the `profiles` and `companies` rows, and the
// service's functions for everything that needs administrative rights.
class SupabaseAuthRepository final : public AuthRepository {
public:
    SupabaseAuthRepository(std::shared_ptr<SupabaseClient> client,
                           std::shared_ptr<const Clock> clock);
    ~SupabaseAuthRepository() override;

    Stream<std::optional<AppUser>> authStateChanges() override;
    Stream<QList<AppUser>> watchAccounts() override;
    QCoro::Task<SignInCode> requestSignInCode(QString email, QString language) override;
    QCoro::Task<AppUser> verifySignInCode(QString code, QString email) override;
    QCoro::Task<AppUser> signIn(QString email, QString password) override;
    QCoro::Task<std::optional<AppUser>> signUp(QString email, QString fullName, QString password,
                                               UserRole role) override;
    QCoro::Task<AppUser> verifySignUpCode(QString code, QString email) override;
    QCoro::Task<void> keepPendingSignUp(QJsonObject details) override;
    QCoro::Task<std::optional<QJsonObject>> pendingSignUp() override;
    QCoro::Task<void> forgetPendingSignUp() override;
    QCoro::Task<void> sendWelcomeMail(QString language) override;
    QCoro::Task<void> signOut() override;
    QCoro::Task<void> setStatus(QString userId, MembershipStatus status) override;
    QCoro::Task<void> updateRole(QString userId, UserRole role) override;
    QCoro::Task<AppUser> createAccount(QString email, QString fullName, QString password,
                                       UserRole role) override;
    QCoro::Task<void> setPassword(QString userId, QString password) override;
    QCoro::Task<void> deleteAccount(QString userId) override;
    QCoro::Task<void> deleteOwnAccount() override;
    void dispose() override;

    // The failure a service sign-in error stands for (`fallback` when the text names none).
    static AuthFailure translateAuthError(const QString& text, AuthFailure fallback);
    // Whether an error's text looks like a connection failure.
    static bool looksOffline(const QString& text);

private:
    QCoro::Task<AppUser> requireAccount();
    QCoro::Task<QJsonObject> administer(QString action, QJsonObject fields);

    std::shared_ptr<SupabaseClient> m_client;
    std::shared_ptr<const Clock> m_clock;
    // The last account read; shared with the state watch, which may outlive a call.
    std::shared_ptr<std::optional<AppUser>> m_current;
    BroadcastChannel<RefreshEvent> m_sessionChanges;
    QMetaObject::Connection m_sessionConnection;
};

} // namespace ostrelo
