#pragma once

#include "core/data/in_memory_table.h"
#include "core/data/store/local_data.h"
#include "core/data/watched_value.h"
#include "core/utils/clock.h"
#include "features/auth/data/auth_repository.h"

#include <QHash>
#include <chrono>
#include <memory>

namespace ostrelo {

// Accounts in memory (and in the local store when there is one), seeded with an
// administrator, a foreman who owns the company and a worker of his crew. Operations wait a
// simulated network delay first. Passwords are kept only as salted PBKDF2 digests, also in
// the store; codes come from the system's secure generator. Nobody is signed in at start.
class LocalAuthRepository final : public AuthRepository {
public:
    static constexpr std::chrono::milliseconds defaultDelay{250};
    static constexpr qint64 codeValiditySeconds = 300;

    struct DemoAccount {
        AppUser user;
        QString password;
    };
    // The seed: one administrator, one foreman (owner), one worker in his crew; every
    // account's password is `demoPassword` (a build setting).
    static QList<DemoAccount> demoAccounts(const QString& demoPassword);

    LocalAuthRepository(std::shared_ptr<const Clock> clock, const QString& demoPassword,
                        std::chrono::milliseconds delay = defaultDelay, const LocalData& data = {});

    Stream<std::optional<AppUser>> authStateChanges() override;
    Stream<QList<AppUser>> watchAccounts() override;
    QCoro::Task<SignInCode> requestSignInCode(QString email, QString language) override;
    QCoro::Task<AppUser> verifySignInCode(QString code, QString email) override;
    QCoro::Task<AppUser> signIn(QString email, QString password) override;
    QCoro::Task<std::optional<AppUser>> signUp(QString email, QString fullName, QString password,
                                               UserRole role) override;
    QCoro::Task<AppUser> verifySignUpCode(QString code, QString email) override;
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

private:
    struct Account {
        AppUser user;
        QByteArray salt;
        QByteArray passwordDigest;
        // A demo account not yet written anywhere keeps the build's demo password, which the
        // program holds anyway, instead of a digest: deriving three digests would be most of
        // the start's work. Its digest is made when the account is stored.
        QString demoPassword;
    };

    QCoro::Task<void> simulateNetwork() const;
    static Account makeAccount(const AppUser& user, const QString& password);
    static QByteArray digestOf(const QString& password, const QByteArray& salt);
    static QList<Account> seedAccounts(const LocalData& data, const QString& demoPassword);
    static RecordCodec<Account> accountRecords();
    static bool passwordMatches(const Account& account, const QString& password);
    std::optional<Account> findByEmail(const QString& normalizedEmail) const;
    std::optional<Account> findById(const QString& id) const;
    void store(const Account& account);
    AppUser insertAccount(const QString& email, const QString& fullName, const QString& password,
                          UserRole role, bool companyOwner = false);
    AppUser startSession(const AppUser& user);
    AppUser verifyCode(const QString& code, const QString& email);
    // Changing other people's accounts needs a signed-in administrator or foreman.
    const AppUser& requireManager() const;

    std::shared_ptr<const Clock> m_clock;
    std::chrono::milliseconds m_delay;
    InMemoryTable<Account> m_accounts;
    WatchedValue<std::optional<AppUser>> m_session;
    QHash<QString, SignInCode> m_codes; // by normalised e-mail
};

} // namespace ostrelo
