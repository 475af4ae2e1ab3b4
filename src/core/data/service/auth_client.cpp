/*
 * Holds the one signed-in session and obtains, renews, stores and ends it through the service's
 * HTTP interface. Answers that carry tokens end in setSession, which replaces the session,
 * switches the expiry timer, tells listeners and then writes the store. Each replacement raises
 * m_epoch, by which a refresh with a late answer notices that a sign-in or sign-out came first.
 * Only one refresh runs at a time, and other callers wait for its result. exchangeCode needs the
 * verifier that sendCode or signUp left in m_codeVerifier, or that pendingSignUp brought back.
 */
#include "core/data/service/auth_client.h"

#include "core/data/service/service_error.h"
#include "core/observers/logging.h"
#include "core/utils/clock.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QRandomGenerator>
#include <qcoro/qcorosignal.h>

namespace ostrelo {

namespace {

constexpr qint64 expiryMarginSeconds = 90;
// Larger than the margin above by one timer interval of 30 s, so a tick normally renews the token
// before validAccessToken has to wait for it: with ticks at 130 s and 100 s left, the second one
// refreshes.
constexpr qint64 refreshAheadSeconds = 120;

QByteArray json(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Refusals of a refresh after which the session cannot come back.
bool endsSession(const ServiceError& error) {
    static const QStringList final = {
        QStringLiteral("refresh_token_not_found"), QStringLiteral("refresh_token_already_used"),
        QStringLiteral("session_expired"), QStringLiteral("session_not_found"),
        QStringLiteral("invalid_grant")};
    // A listed code ends the session whatever the status. Otherwise a 4xx status does, except 408
    // (timeout) and 429 (too many requests), which pass with time.
    return final.contains(error.code()) || (error.status() >= 400 && error.status() < 500 &&
                                            error.status() != 429 && error.status() != 408);
}

} // namespace

std::optional<AuthSession> AuthSession::fromJson(const QJsonObject& json, qint64 nowSeconds) {
    AuthSession session;
    session.accessToken = json.value(QLatin1String("access_token")).toString();
    session.refreshToken = json.value(QLatin1String("refresh_token")).toString();
    // Both tokens are needed: without the refresh token the session could not be renewed.
    if (session.accessToken.isEmpty() || session.refreshToken.isEmpty())
        return std::nullopt;
    session.expiresAt = json.value(QLatin1String("expires_at")).toInteger();
    // With no absolute time given, it is worked out from the lifetime: at second 1000 with
    // expires_in 600 it is 1600, and a missing lifetime counts as 3600.
    if (session.expiresAt <= 0)
        session.expiresAt = nowSeconds + json.value(QLatin1String("expires_in")).toInteger(3600);
    session.user = json.value(QLatin1String("user")).toObject();
    return session;
}

// Uses the names that fromJson reads, so that a saved session can be restored. The expiry is
// written as an absolute time and so stays right however long the session lies in the store.
QJsonObject AuthSession::toJson() const {
    return {{QStringLiteral("access_token"), accessToken},
            {QStringLiteral("token_type"), QStringLiteral("bearer")},
            {QStringLiteral("refresh_token"), refreshToken},
            {QStringLiteral("expires_at"), expiresAt},
            {QStringLiteral("user"), user}};
}

// m_pendingSignUp is made from m_store, because the parameter has already been moved from. This
// needs m_store to be declared first in the class, as members are initialised in that order.
AuthClient::AuthClient(std::shared_ptr<ServiceClient> client, std::shared_ptr<SessionStore> store,
                       std::shared_ptr<const Clock> clock)
    : m_client(std::move(client))
    , m_store(std::move(store))
    , m_pendingSignUp(m_store->companion(QStringLiteral("pending-sign-up")))
    , m_clock(std::move(clock)) {
    // The timer is only set up here; it starts once there is a session.
    m_ticker.setInterval(std::chrono::seconds(30));
    connect(&m_ticker, &QTimer::timeout, this, &AuthClient::checkExpiry);
}

qint64 AuthClient::nowSeconds() const {
    return m_clock->now().toSecsSinceEpoch();
}

// The 32 bytes of the hash give 43 characters in the URL form of Base64 without padding.
QString AuthClient::codeChallenge(const QString& verifier) {
    return QString::fromLatin1(
        QCryptographicHash::hash(verifier.toLatin1(), QCryptographicHash::Sha256)
            .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

void AuthClient::addCodeChallenge(QJsonObject& body) {
    // 56 random bytes become 112 hex characters, within the 43 to 128 that PKCE allows for a
    // verifier. Every call replaces the previous verifier, so only the code asked for last can
    // still be exchanged.
    QByteArray random(56, Qt::Uninitialized);
    QRandomGenerator::system()->generate(random.begin(), random.end());
    m_codeVerifier = QString::fromLatin1(random.toHex());
    body.insert(QStringLiteral("code_challenge"), codeChallenge(m_codeVerifier));
    body.insert(QStringLiteral("code_challenge_method"), QStringLiteral("s256"));
}

HttpRequest AuthClient::authRequest(const QByteArray& method, const QString& path,
                                    const QByteArray& query, const QJsonObject& body) const {
    HttpRequest request = m_client->request(method, QStringLiteral("/auth/v1/") + path, query);
    // Sign-in, sign-up and refresh need no user: they carry the key, not a token that may
    // have run out.
    request.headers.removeIf([](const auto& header) { return header.first == "Authorization"; });
    request.addHeader("Authorization", "Bearer " + m_client->settings().publishableKey.toUtf8());
    request.addHeader("X-Supabase-Api-Version", "2024-01-01");
    // A request without fields goes out with neither a body nor a content type, as the logout
    // calls do.
    if (!body.isEmpty()) {
        request.addHeader("Content-Type", "application/json;charset=UTF-8");
        request.body = json(body);
    }
    return request;
}

QCoro::Task<AuthSession> AuthClient::takeSession(HttpRequest request) {
    QCoro::Task<HttpResponse> sending = m_client->send(std::move(request));
    const HttpResponse response = co_await sending;
    std::optional<AuthSession> session =
        AuthSession::fromJson(jsonBody(response.body).toObject(), nowSeconds());
    // Thrown before setSession, so an answer without tokens leaves the present session untouched.
    if (!session)
        throw ServiceError(response.status, QStringLiteral("no_session"),
                           QStringLiteral("The service did not return a session."));
    QCoro::Task<void> storing = setSession(session);
    co_await storing;
    co_return *session;
}

QCoro::Task<void> AuthClient::setSession(std::optional<AuthSession> session) {
    // Raised before the first suspension, so that a refresh under way sees the change as soon as
    // it resumes.
    ++m_epoch;
    m_session = std::move(session);
    if (m_session)
        m_ticker.start();
    else
        m_ticker.stop();
    // Listeners hear of the change before the store is written. If writing fails, the exception
    // reaches the caller, but the session in memory has already changed.
    emit sessionChanged();
    if (m_session) {
        QCoro::Task<void> saving = m_store->save(json(m_session->toJson()));
        co_await saving;
    } else {
        QCoro::Task<void> clearing = m_store->clear();
        co_await clearing;
    }
}

QCoro::Task<bool> AuthClient::restore() {
    QCoro::Task<std::optional<QByteArray>> loading = m_store->load();
    const std::optional<QByteArray> stored = co_await loading;
    if (!stored)
        co_return false;
    std::optional<AuthSession> session =
        AuthSession::fromJson(QJsonDocument::fromJson(*stored).object(), nowSeconds());
    // Bytes that are no JSON object read as an empty one and end here too; the store is cleared so
    // that the next start does not try them again.
    if (!session || session->expiresAt <= 0) {
        QCoro::Task<void> clearing = m_store->clear();
        co_await clearing;
        co_return false;
    }
    ++m_epoch;
    // Set directly and not through setSession, since the store already holds these bytes.
    m_session = session;
    m_ticker.start();
    // A session close to its end is renewed before it is announced; setSession then emits the
    // signal. If the refresh fails only for now, the session stays but the answer is false.
    if (m_session->expiresAt - nowSeconds() < expiryMarginSeconds) {
        QCoro::Task<bool> refreshing = refresh();
        const bool refreshed = co_await refreshing;
        co_return refreshed&& m_session.has_value();
    }
    emit sessionChanged();
    co_return true;
}

void AuthClient::startRestore() {
    if (m_restoring)
        return;
    m_restoring = true;
    QPointer<AuthClient> self(this);
    restore().then(
        [self](bool) {
            if (self) {
                // Cleared before the signal, so that a listener calling whenRestored from its slot
                // does not wait for a signal that has passed. The failure branch does the same,
                // which releases waiters in that case too.
                self->m_restoring = false;
                emit self->restoreFinished();
            }
        },
        [self](const std::exception& error) {
            qCWarning(lcDev) << "auth: the stored session could not be taken up:" << error.what();
            if (self) {
                self->m_restoring = false;
                emit self->restoreFinished();
            }
        });
}

QCoro::Task<void> AuthClient::whenRestored() {
    // The signal is awaited only while a restore runs; otherwise nothing would emit it and the
    // caller would hang.
    if (m_restoring) {
        auto restored = qCoro(this, &AuthClient::restoreFinished);
        co_await std::move(restored);
    }
}

QCoro::Task<AuthSession> AuthClient::signInWithPassword(QString email, QString password) {
    const QJsonObject body{{QStringLiteral("email"), email},
                           {QStringLiteral("password"), password},
                           {QStringLiteral("gotrue_meta_security"), QJsonObject()}};
    QCoro::Task<AuthSession> taking =
        takeSession(authRequest("POST", QStringLiteral("token"), "grant_type=password", body));
    co_return co_await taking;
}

QCoro::Task<void> AuthClient::sendCode(QString email, bool createUser, QJsonObject data) {
    QJsonObject body{{QStringLiteral("email"), email},
                     {QStringLiteral("create_user"), createUser},
                     {QStringLiteral("data"), data},
                     {QStringLiteral("gotrue_meta_security"), QJsonObject()}};
    // Must come before the request is built: it adds the challenge to the body and keeps the
    // matching verifier for exchangeCode.
    addCodeChallenge(body);
    QCoro::Task<HttpResponse> sending =
        m_client->send(authRequest("POST", QStringLiteral("otp"), {}, body));
    co_await sending;
}

// The typed code yields the session directly; the verifier plays no part on this way.
QCoro::Task<AuthSession> AuthClient::verifyCode(QString email, QString code, QString type) {
    const QJsonObject body{{QStringLiteral("type"), type},
                           {QStringLiteral("email"), email},
                           {QStringLiteral("token"), code},
                           {QStringLiteral("gotrue_meta_security"), QJsonObject()}};
    QCoro::Task<AuthSession> taking =
        takeSession(authRequest("POST", QStringLiteral("verify"), {}, body));
    co_return co_await taking;
}

QCoro::Task<SignUpOutcome> AuthClient::signUp(QString email, QString password, QJsonObject data) {
    QJsonObject body{{QStringLiteral("email"), email},
                     {QStringLiteral("password"), password},
                     {QStringLiteral("data"), data},
                     {QStringLiteral("gotrue_meta_security"), QJsonObject()}};
    addCodeChallenge(body);
    QCoro::Task<HttpResponse> sending =
        m_client->send(authRequest("POST", QStringLiteral("signup"), {}, body));
    const HttpResponse response = co_await sending;
    const QJsonObject answer = jsonBody(response.body).toObject();
    SignUpOutcome outcome;
    // Tokens in the answer mean that no confirmation is needed, and the session is taken up at
    // once.
    if (std::optional<AuthSession> session = AuthSession::fromJson(answer, nowSeconds())) {
        outcome.kind = SignUpOutcome::Kind::SignedIn;
        outcome.user = session->user;
        outcome.session = session;
        QCoro::Task<void> storing = setSession(session);
        co_await storing;
        co_return outcome;
    }
    // Without a session the user may be nested under "user" or be the answer itself.
    outcome.user = answer.value(QLatin1String("user")).isObject()
                       ? answer.value(QLatin1String("user")).toObject()
                       : answer;
    const QJsonValue identities = outcome.user.value(QLatin1String("identities"));
    // Only an identities array that is present and empty counts as already registered; if the
    // field is missing, the outcome is a sent confirmation.
    outcome.kind = identities.isArray() && identities.toArray().isEmpty()
                       ? SignUpOutcome::Kind::AlreadyRegistered
                       : SignUpOutcome::Kind::ConfirmationSent;
    co_return outcome;
}

QCoro::Task<AuthSession> AuthClient::exchangeCode(QString authCode) {
    const QJsonObject body{{QStringLiteral("auth_code"), authCode},
                           {QStringLiteral("code_verifier"), m_codeVerifier}};
    QCoro::Task<AuthSession> taking =
        takeSession(authRequest("POST", QStringLiteral("token"), "grant_type=pkce", body));
    AuthSession session = co_await taking;
    // Reached only after success. A failed exchange throws above and keeps the verifier for
    // another try.
    m_codeVerifier.clear();
    co_return session;
}

QCoro::Task<void> AuthClient::keepPendingSignUp(QJsonObject details) {
    // The verifier is stored with the details, so that the exchange can still be made after the
    // app was closed in between.
    const QJsonObject kept{{QStringLiteral("details"), details},
                           {QStringLiteral("verifier"), m_codeVerifier}};
    const QByteArray bytes = json(kept);
    QCoro::Task<void> saving = m_pendingSignUp->save(bytes);
    co_await std::move(saving);
}

QCoro::Task<std::optional<QJsonObject>> AuthClient::pendingSignUp() {
    QCoro::Task<std::optional<QByteArray>> loading = m_pendingSignUp->load();
    const std::optional<QByteArray> bytes = co_await std::move(loading);
    if (!bytes)
        co_return std::nullopt;
    const QJsonObject kept = QJsonDocument::fromJson(*bytes).object();
    // Returns before the verifier is looked at, so a damaged entry changes nothing in memory.
    if (!kept.value(QLatin1String("details")).isObject())
        co_return std::nullopt;
    const QString verifier = kept.value(QLatin1String("verifier")).toString();
    // A verifier in memory belongs to a code request made in this run and must not be replaced by
    // the stored one.
    if (m_codeVerifier.isEmpty())
        m_codeVerifier = verifier;
    co_return kept.value(QLatin1String("details")).toObject();
}

QCoro::Task<void> AuthClient::forgetPendingSignUp() {
    QCoro::Task<void> clearing = m_pendingSignUp->clear();
    co_await std::move(clearing);
}

QCoro::Task<bool> AuthClient::refresh() {
    // A second caller sends no request of its own: a refresh token used twice may be refused as
    // already used, which would end the session. It waits and takes over the result of the running
    // refresh.
    if (m_refreshRunning) {
        co_await qCoro(this, &AuthClient::refreshFinished);
        co_return m_lastRefreshOk;
    }
    // runRefresh reads m_session without a check and relies on this one.
    if (!m_session)
        co_return false;
    m_refreshRunning = true;
    bool ok = false;
    try {
        QCoro::Task<bool> running = runRefresh();
        ok = co_await running;
    } catch (...) {
        // Waiting callers are released on an exception as well; without the signal they would
        // never resume. They get false, while the first caller gets the exception.
        m_refreshRunning = false;
        m_lastRefreshOk = false;
        emit refreshFinished();
        throw;
    }
    // The flag and the result are set before the signal, because waiters read m_lastRefreshOk as
    // soon as they resume.
    m_refreshRunning = false;
    m_lastRefreshOk = ok;
    emit refreshFinished();
    co_return ok;
}

QCoro::Task<bool> AuthClient::renewAfterRefusal(QString refusedToken) {
    if (!m_session)
        co_return false;
    // If the request went out with token A and the session now holds B, the request can be
    // repeated at once. While a refresh is running, its outcome is awaited instead.
    if (m_session->accessToken != refusedToken && !m_refreshRunning)
        co_return true; // renewed since the request went out
    QCoro::Task<bool> refreshing = refresh();
    const bool renewed = co_await refreshing;
    // The session is looked at again, since it may have been replaced or ended during the wait.
    co_return renewed&& m_session && m_session->accessToken != refusedToken;
}

QCoro::Task<bool> AuthClient::runRefresh() {
    // Token and epoch are copied before the first suspension, as m_session may be another one or
    // empty afterwards.
    const QString usedToken = m_session->refreshToken;
    const quint64 epoch = m_epoch;
    const QJsonObject body{{QStringLiteral("refresh_token"), usedToken}};
    // Still the session this refresh started from: no sign-out or sign-in came in between.
    const auto unchanged = [this, epoch, usedToken] {
        // signOut raises the epoch before its request and clears the session only after it; the
        // epoch catches an answer that arrives in between, when the token still matches.
        return epoch == m_epoch && m_session && m_session->refreshToken == usedToken;
    };
    try {
        QCoro::Task<HttpResponse> sending = m_client->send(
            authRequest("POST", QStringLiteral("token"), "grant_type=refresh_token", body));
        const HttpResponse response = co_await sending;
        std::optional<AuthSession> fresh =
            AuthSession::fromJson(jsonBody(response.body).toObject(), nowSeconds());
        // Caught by the handler below: with status 200 and a code that is not in the list of
        // endsSession, the session is kept and tried again later.
        if (!fresh)
            throw ServiceError(response.status, QStringLiteral("no_session"),
                               QStringLiteral("The service did not return a session."));
        if (!unchanged()) {
            // Signed out (or in as somebody else) meanwhile: that wins, and the session the
            // late answer carries is ended rather than kept.
            QCoro::Task<void> revoking = revoke(*fresh);
            co_await revoking;
            co_return false;
        }
        QCoro::Task<void> storing = setSession(fresh);
        co_await storing;
        co_return true;
    } catch (const ServiceError& error) {
        if (error.status() == 0 || error.status() >= 500 || !endsSession(error)) {
            qCWarning(lcDev) << "auth: refresh failed for now:" << error.message();
            co_return false; // the network or the service; keep the session and try later
        }
        qCWarning(lcDev) << "auth: the session ended:" << error.code();
    }
    // Only the session whose token was refused ends; a newer one stays.
    if (unchanged()) {
        QCoro::Task<void> clearing = setSession(std::nullopt);
        co_await clearing;
    }
    co_return false;
}

QCoro::Task<void> AuthClient::revoke(AuthSession session) {
    HttpRequest request = authRequest("POST", QStringLiteral("logout"), "scope=local", {});
    // authRequest has put the key there; ending a session needs that session's own token instead.
    request.headers.removeIf([](const auto& h) { return h.first == "Authorization"; });
    request.addHeader("Authorization", "Bearer " + session.accessToken.toUtf8());
    try {
        QCoro::Task<HttpResponse> sending = m_client->send(std::move(request));
        co_await sending;
    } catch (const ServiceError& error) {
        // Only logged, so that runRefresh can still finish with its plain false.
        qCWarning(lcDev) << "auth: a late session could not be ended:" << error.message();
    }
}

QCoro::Task<void> AuthClient::signOut() {
    ++m_epoch; // a refresh still under way no longer counts
    if (m_session) {
        // Built before the wait, so the request carries the token of the session being left even
        // if m_session changes meanwhile.
        HttpRequest request = authRequest("POST", QStringLiteral("logout"), "scope=global", {});
        request.headers.removeIf([](const auto& h) { return h.first == "Authorization"; });
        request.addHeader("Authorization", "Bearer " + m_session->accessToken.toUtf8());
        try {
            QCoro::Task<HttpResponse> sending = m_client->send(std::move(request));
            co_await sending;
        } catch (const ServiceError& error) {
            // Signed out here in any case; an expired or unknown session is already gone there.
            if (error.status() != 401 && error.status() != 403 && error.status() != 404)
                qCWarning(lcDev) << "auth: signing out on the service failed:" << error.message();
        }
    }
    // Also runs when there was no session or the service refused, so memory and store end up empty
    // either way.
    QCoro::Task<void> clearing = setSession(std::nullopt);
    co_await clearing;
}

QCoro::Task<QString> AuthClient::validAccessToken() {
    // With 80 s left the token is renewed first; with 100 s left it is handed out at once.
    if (m_session && m_session->expiresAt - nowSeconds() < expiryMarginSeconds) {
        QCoro::Task<bool> refreshing = refresh();
        // The result is not looked at: after a refresh that failed for now, the old token is still
        // the one to hand out.
        co_await refreshing;
    }
    co_return accessToken();
}

void AuthClient::checkExpiry() {
    // m_refreshing covers the whole refresh started by a tick, so later ticks do not queue up
    // behind a slow one.
    if (!m_session || m_refreshing || m_session->expiresAt - nowSeconds() > refreshAheadSeconds)
        return;
    m_refreshing = true;
    // Both outcomes clear the flag, so that after a failure a later tick tries again.
    refresh().then([this](bool) { m_refreshing = false; },
                   [this](const std::exception&) { m_refreshing = false; });
}

} // namespace ostrelo
