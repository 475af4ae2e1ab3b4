#pragma once

#include "core/data/service/service_client.h"
#include "core/data/service/session_store.h"

#include <QJsonObject>
#include <QObject>
#include <QTimer>
#include <memory>
#include <optional>

namespace ostrelo {

class Clock;

// A signed-in session: the tokens, when the access token expires (seconds since the epoch)
// and the user as the service describes it.
struct AuthSession {
    QString accessToken;
    QString refreshToken;
    qint64 expiresAt = 0;
    QJsonObject user;

    QString userId() const { return user.value(QLatin1String("id")).toString(); }
    // Reads the session JSON; nothing when a token is missing.
    static std::optional<AuthSession> fromJson(const QJsonObject& json, qint64 nowSeconds);
    QJsonObject toJson() const;
};

// What a sign-up gave: a session at once, a user who must confirm the address first, or an
// address that is already registered and confirmed (the service does not say so openly).
struct SignUpOutcome {
    enum class Kind { SignedIn, ConfirmationSent, AlreadyRegistered };
    Kind kind = Kind::ConfirmationSent;
    std::optional<AuthSession> session;
    QJsonObject user;
};

// The service's sign-in: passwords, e-mail codes, sign-up, refresh before the access token
// expires (and after the service refused it), sign-out everywhere, and the session kept in a
// SessionStore. Codes for links use an authorisation code with a verifier.
class AuthClient : public QObject {
    Q_OBJECT
public:
    AuthClient(std::shared_ptr<ServiceClient> client, std::shared_ptr<SessionStore> store,
               std::shared_ptr<const Clock> clock);

    const std::optional<AuthSession>& session() const { return m_session; }
    QString accessToken() const { return m_session ? m_session->accessToken : QString(); }

    // Takes up a stored session (refreshing it when it is about to expire); false when there
    // is none or it can no longer be refreshed.
    QCoro::Task<bool> restore();
    // Restores in the background; readers wait for it with `whenRestored`.
    void startRestore();
    // Finishes once no restore is running.
    QCoro::Task<void> whenRestored();
    QCoro::Task<AuthSession> signInWithPassword(QString email, QString password);
    // Mails a code (and a link) to the address; `createUser` allows a new account.
    QCoro::Task<void> sendCode(QString email, bool createUser, QJsonObject data = {});
    QCoro::Task<AuthSession> verifyCode(QString email, QString code,
                                        QString type = QStringLiteral("email"));
    QCoro::Task<SignUpOutcome> signUp(QString email, QString password, QJsonObject data);
    // Exchanges the code of a confirmation link for a session.
    QCoro::Task<AuthSession> exchangeCode(QString authCode);
    // A sign-up that waits for its address to be confirmed, kept in the secret store with the
    // verifier of its code challenge, so that a confirmation after a restart still completes:
    // `details` are what the caller needs then (never the password).
    QCoro::Task<void> keepPendingSignUp(QJsonObject details);
    // The kept sign-up's details, its verifier taken up again; nothing when there is none.
    QCoro::Task<std::optional<QJsonObject>> pendingSignUp();
    QCoro::Task<void> forgetPendingSignUp();
    // A new access token; a refusal that ends the session signs out locally. Callers that
    // ask while a refresh runs share it: one refresh token is never sent twice.
    QCoro::Task<bool> refresh();
    // After the service refused `refusedToken`: true when a newer access token is there
    // (already, or after one shared refresh).
    QCoro::Task<bool> renewAfterRefusal(QString refusedToken);
    // Ends the session on the service (all devices) and here, whatever the service says.
    QCoro::Task<void> signOut();
    // The access token, refreshed first when less than 90 seconds are left.
    QCoro::Task<QString> validAccessToken();

    // base64url(SHA-256(verifier)) without padding.
    static QString codeChallenge(const QString& verifier);

signals:
    void sessionChanged();
    void restoreFinished();
    void refreshFinished();

private:
    QCoro::Task<AuthSession> takeSession(HttpRequest request);
    QCoro::Task<bool> runRefresh();
    // Ends a session that nobody holds any more on the service; failures are only logged.
    QCoro::Task<void> revoke(AuthSession session);
    QCoro::Task<void> setSession(std::optional<AuthSession> session);
    HttpRequest authRequest(const QByteArray& method, const QString& path, const QByteArray& query,
                            const QJsonObject& body) const;
    void addCodeChallenge(QJsonObject& body);
    qint64 nowSeconds() const;
    void checkExpiry();

    std::shared_ptr<ServiceClient> m_client;
    std::shared_ptr<SessionStore> m_store;
    std::shared_ptr<SessionStore> m_pendingSignUp;
    std::shared_ptr<const Clock> m_clock;
    std::optional<AuthSession> m_session;
    QString m_codeVerifier;
    QTimer m_ticker;
    bool m_refreshing = false;
    bool m_restoring = false;
    bool m_refreshRunning = false;
    bool m_lastRefreshOk = false;
    // Counts every change of the session other than a refresh (sign-in, sign-out, restore);
    // a refresh whose answer arrives after such a change is not taken up.
    quint64 m_epoch = 0;
};

} // namespace ostrelo
