#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <memory>
#include <optional>
#include <qcorotask.h>

namespace ostrelo {

// Where the signed-in session (its tokens) is kept between runs. Never in clear text: the
// platform's secret service holds it, and without one it lasts for the run only.
class SessionStore {
public:
    virtual ~SessionStore() = default;
    virtual QCoro::Task<std::optional<QByteArray>> load() = 0;
    virtual QCoro::Task<void> save(QByteArray session) = 0;
    virtual QCoro::Task<void> clear() = 0;
    // A second secret of the same kind beside this one, under its own name (the sign-up that
    // waits for its confirmation, say); the same name gives the same secret.
    virtual std::shared_ptr<SessionStore> companion(const QString& name) = 0;
};

// Keeps the session for this run only.
class MemorySessionStore final : public SessionStore {
public:
    QCoro::Task<std::optional<QByteArray>> load() override;
    QCoro::Task<void> save(QByteArray session) override;
    QCoro::Task<void> clear() override;
    std::shared_ptr<SessionStore> companion(const QString& name) override;

private:
    std::optional<QByteArray> m_session;
    QHash<QString, std::shared_ptr<SessionStore>> m_companions;
};

// The platform's secret service (Secret Service/KWallet, Keychain, Credential Store) through
// QtKeychain, under one key per project. When no secret service answers, the session is kept
// in memory for the run and the user signs in again next time; it is never written in clear.
class KeychainSessionStore final : public SessionStore {
public:
    explicit KeychainSessionStore(QString key);
    QCoro::Task<std::optional<QByteArray>> load() override;
    QCoro::Task<void> save(QByteArray session) override;
    QCoro::Task<void> clear() override;
    std::shared_ptr<SessionStore> companion(const QString& name) override;

    // "sb-<first label of the host>-auth-token", as the service's own clients name it.
    static QString keyFor(const QString& host);

private:
    QString m_key;
    MemorySessionStore m_fallback;
    bool m_useFallback = false;
};

} // namespace ostrelo
