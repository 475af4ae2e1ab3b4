// Sign-in: passwords, codes, sign-up with its four outcomes, refresh with rotating tokens,
// the authorisation-code exchange, sign-out and the current user.
#include "support/fake_service/fake_service.h"
#include "support/fake_service/pg_backend.h"
#include "support/fake_service/util.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QUuid>

namespace ostrelo::fake {

namespace {

using Answer = FakeService::Answer;

// Builds an error answer in one of two body shapes. With the x-supabase-api-version header
// present, "code" holds the text code; without it "code" is the numeric status and the text moves
// to "error_code". A wrong password thus gives {"code": 400, "error_code": "invalid_credentials",
// "msg": ...} in the second shape.
Answer authError(const LoggedRequest& request, int status, const QString& code,
                 const QString& message, QJsonObject extra = {}) {
    const bool versioned = request.headers.contains("x-supabase-api-version");
    QJsonObject body = versioned
                           ? QJsonObject{{"code", code}, {"message", message}}
                           : QJsonObject{{"code", status}, {"error_code", code}, {"msg", message}};
    // Inserting replaces a key that is already there, so a field in extra wins over the standard
    // one of the same name.
    for (auto it = extra.constBegin(); it != extra.constEnd(); ++it)
        body.insert(it.key(), it.value());
    Answer answer = Answer::json(status, body);
    answer.headers.append(qMakePair(QByteArray("x-sb-error-code"), code.toUtf8()));
    if (versioned)
        answer.headers.append(
            qMakePair(QByteArray("X-Supabase-Api-Version"), QByteArray("2024-01-01")));
    return answer;
}

bool validEmail(const QString& email) {
    static const QRegularExpression re(QStringLiteral("^[^@\\s]+@[^@\\s]+\\.[^@\\s]+$"));
    return re.match(email).hasMatch();
}

// The S256 transformation of PKCE: SHA-256 of the verifier in URL-safe base64 without padding. The
// 32 hash bytes become 43 characters; leaving the "=" on would make the comparison with the
// client's challenge fail.
QString challengeOf(const QString& verifier) {
    return QString::fromLatin1(
        QCryptographicHash::hash(verifier.toLatin1(), QCryptographicHash::Sha256)
            .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

} // namespace

// Builds the user object for sign-up, session and current-user answers. The identity_id is drawn
// anew on each call, so two answers about the same user differ in it and must not be compared as a
// whole.
QJsonObject FakeService::userJson(const AuthUser& user) const {
    QJsonObject identity{{"identity_id", QUuid::createUuid().toString(QUuid::WithoutBraces)},
                         {"id", user.id},
                         {"user_id", user.id},
                         {"provider", "email"},
                         {"email", user.email},
                         {"identity_data", QJsonObject{{"sub", user.id},
                                                       {"email", user.email},
                                                       {"email_verified", user.confirmed},
                                                       {"phone_verified", false}}},
                         {"created_at", user.createdAt},
                         {"updated_at", user.createdAt}};
    QJsonObject json{
        {"id", user.id},
        {"aud", "authenticated"},
        {"role", "authenticated"},
        {"email", user.email},
        {"phone", ""},
        {"app_metadata", QJsonObject{{"provider", "email"}, {"providers", QJsonArray{"email"}}}},
        {"user_metadata", user.metadata},
        {"identities", QJsonArray{identity}},
        {"created_at", user.createdAt},
        {"updated_at", user.createdAt},
        {"is_anonymous", false}};
    // No time of confirmation is kept, so the creation time is reported. An unconfirmed user lacks
    // both keys instead of carrying them empty.
    if (user.confirmed) {
        json.insert("email_confirmed_at", user.createdAt);
        json.insert("confirmed_at", user.createdAt);
    }
    if (!user.confirmationSentAt.isEmpty())
        json.insert("confirmation_sent_at", user.confirmationSentAt);
    if (!user.lastSignInAt.isEmpty())
        json.insert("last_sign_in_at", user.lastSignInAt);
    return json;
}

// Issues an access token and a refresh token that share a session id. An empty sessionId opens a
// new session; the refresh grant passes the old id, so that revoking a session also catches the
// tokens that later refreshes produced.
QJsonObject FakeService::startSession(AuthUser& user, const QString& sessionId) {
    user.lastSignInAt = nowIso();
    // The id is copied before the inserts below, because the refresh grant passes a reference to a
    // field inside m_refreshTokens, the very container that is about to change.
    const QString session =
        sessionId.isEmpty() ? QUuid::createUuid().toString(QUuid::WithoutBraces) : sessionId;
    const QString access = QStringLiteral("fake-at.") + randomToken();
    const QString refresh = randomToken(12);
    // callerOfToken treats a token as expired from this second on: issued at 1000 with a lifetime
    // of 3600, it works through 4599 and is expired at 4600.
    const qint64 expiresAt = nowSeconds() + m_tokenLifetime;
    m_accessTokens.insert(access, {user.id, session, expiresAt});
    m_refreshTokens.insert(refresh, {user.id, session, false});
    return QJsonObject{{"access_token", access},        {"token_type", "bearer"},
                       {"expires_in", m_tokenLifetime}, {"expires_at", expiresAt},
                       {"refresh_token", refresh},      {"user", userJson(user)}};
}

// Ages the access tokens issued so far and leaves the refresh tokens alone, so a client can still
// recover with the refresh grant. Tokens issued afterwards get the normal lifetime.
void FakeService::expireTokens() {
    for (AccessToken& token : m_accessTokens)
        token.expiresAt = nowSeconds() - 1;
}

// What the service's sign-up trigger does: the person's profile and his own company.
void FakeService::createAccountRows(const AuthUser& user) {
    // With the real schema the database makes these rows itself, so here the user is only handed
    // over and the resulting changes are sent out.
    if (m_pg) {
        m_pg->addAuthUser(user.id, user.email, user.metadata, {});
        publishPostgresChanges();
        return;
    }
    const QString fullName = user.metadata.value("full_name").toString().trimmed();
    // Only the two company roles can be asked for at sign-up; nobody signs himself up as an
    // administrator.
    QString role = user.metadata.value("role").toString();
    // Whatever is not "worker" becomes "foreman", be it a missing role, a misspelt one or "admin".
    if (role != QLatin1String("worker"))
        role = QStringLiteral("foreman");
    // addCompany marks its company as set up, which does not hold for a fresh sign-up, so the flag
    // is turned back. The company comes first because the profile needs its id.
    const QString company = addCompany(QString());
    QJsonObject companyRow = *row(QStringLiteral("companies"), company);
    companyRow.insert("setup_done", false);
    putRow(QStringLiteral("companies"), companyRow);
    insertRaw(QStringLiteral("profiles"), QJsonObject{{"id", user.id},
                                                      {"company_id", company},
                                                      {"full_name", fullName},
                                                      {"email", user.email},
                                                      {"role", role},
                                                      {"status", "active"},
                                                      {"is_platform", false},
                                                      {"is_active", true}});
    // The owner is entered only now that the profile with this id exists. Reading the row again
    // makes the update start from what is stored.
    companyRow = *row(QStringLiteral("companies"), company);
    companyRow.insert("owner_id", user.id);
    putRow(QStringLiteral("companies"), companyRow);
}

// Draws a code from 0 to 999999 and pads it to six digits, so 42 becomes "000042". There is one
// pending code per address: a new one replaces the older, whatever its kind, and lasts 3600
// seconds.
QString FakeService::newCode(const QString& email, const QString& kind) {
    const QString code = QStringLiteral("%1").arg(QRandomGenerator::system()->bounded(1000000), 6,
                                                  10, QLatin1Char('0'));
    m_codes.insert(email.toLower(), {code, kind, nowSeconds() + 3600});
    m_lastCodes.insert(email.toLower(), code);
    return code;
}

// Reads a separate map that verify does not clear, so a code can still be read after it was used.
// The address is normalised like the key in newCode; without a code the result is empty.
QString FakeService::lastCode(const QString& email) const {
    return m_lastCodes.value(email.trimmed().toLower());
}

QString FakeService::lastAuthCode(const QString& email) const {
    return m_lastAuthCodes.value(email.trimmed().toLower());
}

// The handler behind the "send-code" function. Unlike the otp endpoint it creates no account, and
// its code has the kind "login" even for an unconfirmed user, so verify accepts it as "email" or
// "magiclink" but not as "signup".
Reply FakeService::sendCode(const Call& call) {
    const QString email = call.body.toObject().value("email").toString().trimmed().toLower();
    if (!validEmail(email))
        return {400, QJsonObject{{"error", "invalid_email"}}, {}};
    // An unknown address gets the same answer, so that nobody can probe for accounts.
    if (!userIdByEmail(email).isEmpty())
        newCode(email, QStringLiteral("login"));
    return {};
}

// Handles the paths under /auth/v1/ by endpoint and method; dispatch has checked the prefix and
// the API key before. The caller matters only to logout and user, since the other endpoints prove
// identity through the body.
FakeService::Answer FakeService::auth(const LoggedRequest& request, const Caller& caller) {
    const QString endpoint = request.path.mid(int(qstrlen("/auth/v1/")));
    const QJsonObject body = parseJson(request.body).toObject();
    const QString email = body.value("email").toString().trimmed().toLower();
    // Returns a pointer into m_users, so changes made through it are kept, or null for an unknown
    // address. The id is checked first because operator[] would otherwise create an empty user.
    auto findUser = [&](const QString& address) -> AuthUser* {
        const QString id = userIdByEmail(address);
        return id.isEmpty() ? nullptr : &m_users[id];
    };
    // A link-based flow: the code of the confirmation link, exchanged with the verifier.
    auto rememberChallenge = [&](const AuthUser& user) {
        const QString challenge = body.value("code_challenge").toString();
        // Without a challenge the client uses the typed code alone, and no exchange code is made.
        if (challenge.isEmpty())
            return;
        const QString code = QUuid::createUuid().toString(QUuid::WithoutBraces);
        // The method is stored in lower case, which lets the exchange recognise "plain" however
        // the client spelt it.
        m_pkce.insert(
            code, {user.id, challenge, body.value("code_challenge_method").toString().toLower()});
        m_lastAuthCodes.insert(user.email, code);
    };
    // The two fields must come together or not at all. One without the other is an error, and an
    // empty string counts as missing.
    auto checkPkceFields = [&]() -> std::optional<Answer> {
        const bool hasChallenge = !body.value("code_challenge").toString().isEmpty();
        const bool hasMethod = !body.value("code_challenge_method").toString().isEmpty();
        if (hasChallenge != hasMethod)
            return authError(request, 400, "validation_failed",
                             "PKCE flow requires code_challenge_method and code_challenge");
        return std::nullopt;
    };

    if (endpoint == QLatin1String("token") && request.method == "POST") {
        const QString grant = request.param(QStringLiteral("grant_type"));
        if (grant == QLatin1String("password")) {
            AuthUser* user = findUser(email);
            // An unknown address and a wrong password get the same answer. The unconfirmed state
            // is reported only after the password has matched.
            if (!user || user->password != body.value("password").toString())
                return authError(request, 400, "invalid_credentials", "Invalid login credentials");
            if (!user->confirmed)
                return authError(request, 400, "email_not_confirmed", "Email not confirmed");
            return Answer::json(200, startSession(*user));
        }
        if (grant == QLatin1String("refresh_token")) {
            const QString token = body.value("refresh_token").toString();
            auto found = m_refreshTokens.find(token);
            // A token of a revoked session answers as if it had never existed, and this is tested
            // before the used flag.
            if (found == m_refreshTokens.end() || m_revokedSessions.contains(found->sessionId))
                return authError(request, 400, "refresh_token_not_found",
                                 "Invalid Refresh Token: Refresh Token Not Found");
            if (found->used)
                return authError(request, 400, "refresh_token_already_used",
                                 "Invalid Refresh Token: Already Used");
            // Used tokens stay in the map so that a second use can be told from an unknown token.
            // If R1 is exchanged for R2, sending R1 again gives "refresh_token_already_used",
            // while R2 still works in the same session.
            found->used = true;
            return Answer::json(200, startSession(m_users[found->userId], found->sessionId));
        }
        if (grant == QLatin1String("pkce")) {
            const auto flow = m_pkce.constFind(body.value("auth_code").toString());
            if (flow == m_pkce.cend())
                return authError(request, 404, "flow_state_not_found",
                                 "invalid flow state, no valid flow state found");
            const QString verifier = body.value("code_verifier").toString();
            const QString expected =
                flow->method == QLatin1String("plain") ? verifier : challengeOf(verifier);
            // A wrong verifier leaves the stored flow in place, so the exchange can be tried again
            // with the right one.
            if (expected != flow->challenge)
                return authError(request, 403, "bad_code_verifier",
                                 "code challenge does not match previously saved code verifier");
            // The user is looked up before the flow is removed, because the iterator is no longer
            // valid afterwards. Removing it makes the code good for one exchange, and the exchange
            // also confirms the address.
            AuthUser& user = m_users[flow->userId];
            m_pkce.remove(flow.key());
            user.confirmed = true;
            return Answer::json(200, startSession(user));
        }
        return authError(request, 400, "validation_failed", "unsupported_grant_type");
    }

    if (endpoint == QLatin1String("signup") && request.method == "POST") {
        // The order of the checks decides which error a request with several faults gets: PKCE
        // fields, sign-ups switched off, address, password, and only then whether the account
        // exists.
        if (auto bad = checkPkceFields())
            return *bad;
        if (!m_signUpsAllowed)
            return authError(request, 422, "signup_disabled",
                             "Signups not allowed for this instance");
        if (!validEmail(email))
            return authError(request, 400, "email_address_invalid",
                             QStringLiteral("Email address \"%1\" is invalid").arg(email));
        const QString password = body.value("password").toString();
        if (password.isEmpty())
            return authError(request, 400, "validation_failed", "Signup requires a valid password");
        // Five characters give 422 with the reason "length", six pass. An empty password was
        // already answered with 400 above.
        if (password.size() < 6)
            return authError(request, 422, "weak_password",
                             "Password should be at least 6 characters.",
                             {{"weak_password", QJsonObject{{"reasons", QJsonArray{"length"}}}}});
        const QJsonObject data = body.value("data").toObject();
        if (AuthUser* existing = findUser(email)) {
            if (existing->confirmed) {
                if (!m_confirmationRequired)
                    return authError(request, 422, "user_already_exists",
                                     "User already registered");
                // The service does not reveal the account: a made-up user without identities.
                return Answer::json(
                    200,
                    QJsonObject{{"id", QUuid::createUuid().toString(QUuid::WithoutBraces)},
                                {"aud", "authenticated"},
                                {"role", ""},
                                {"email", email},
                                {"phone", ""},
                                {"app_metadata", QJsonObject{{"provider", "email"},
                                                             {"providers", QJsonArray{"email"}}}},
                                {"user_metadata", data},
                                {"identities", QJsonArray()},
                                {"created_at", nowIso()},
                                {"updated_at", nowIso()},
                                {"is_anonymous", false}});
            }
            // Signing up again before confirming sends a fresh code, which replaces the earlier
            // one. The stored password and metadata stay as they were; those in this request are
            // not taken over.
            existing->confirmationSentAt = nowIso();
            newCode(email, QStringLiteral("signup"));
            rememberChallenge(*existing);
            return Answer::json(200, userJson(*existing));
        }
        AuthUser user;
        user.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        user.email = email;
        user.password = password;
        user.metadata = data;
        user.createdAt = nowIso();
        user.confirmed = !m_confirmationRequired;
        m_users.insert(user.id, user);
        createAccountRows(user);
        // The map holds its own copy, so later changes must go to that one; setting them on the
        // local user would lose them.
        AuthUser& stored = m_users[user.id];
        // No tokens are handed out yet: the session starts with verify or with the pkce grant.
        // When confirmation is not required, the answer below is a session straight away.
        if (m_confirmationRequired) {
            stored.confirmationSentAt = nowIso();
            newCode(email, QStringLiteral("signup"));
            rememberChallenge(stored);
            return Answer::json(200, userJson(stored));
        }
        return Answer::json(200, startSession(stored));
    }

    if (endpoint == QLatin1String("otp") && request.method == "POST") {
        if (auto bad = checkPkceFields())
            return *bad;
        if (!validEmail(email))
            return authError(request, 400, "email_address_invalid",
                             QStringLiteral("Email address \"%1\" is invalid").arg(email));
        AuthUser* user = findUser(email);
        if (!user) {
            // A missing create_user counts as true, so an unknown address gets an account unless
            // the client declines or sign-ups are switched off.
            if (!body.value("create_user").toBool(true) || !m_signUpsAllowed)
                return authError(request, 422, "otp_disabled", "Signups not allowed for otp");
            AuthUser created;
            created.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
            created.email = email;
            created.metadata = body.value("data").toObject();
            created.createdAt = nowIso();
            m_users.insert(created.id, created);
            createAccountRows(created);
            user = &m_users[created.id];
        }
        // The kind decides which type verify will accept later: "signup" until the address is
        // confirmed, "login" after that.
        newCode(email, user->confirmed ? QStringLiteral("login") : QStringLiteral("signup"));
        rememberChallenge(*user);
        return Answer::json(200, QJsonObject());
    }

    if (endpoint == QLatin1String("verify") && request.method == "POST") {
        const QString type = body.value("type").toString();
        const auto code = m_codes.constFind(email);
        AuthUser* user = findUser(email);
        // "email" fits a code of either kind, the other two only their own: a code from sign-up is
        // accepted as "signup" or "email" and refused as "magiclink". Testing for the end first
        // keeps the iterator from being read when there is no code.
        const bool typeFits =
            code != m_codes.cend() &&
            (type == QLatin1String("email") ||
             (type == QLatin1String("signup") && code->kind == QLatin1String("signup")) ||
             (type == QLatin1String("magiclink") && code->kind == QLatin1String("login")));
        // Unknown address, wrong type, wrong code and expiry share one answer. A code made at 1000
        // is still accepted at 4600. A failed attempt does not use the code up; a successful one
        // removes it.
        if (!user || !typeFits || code->code != body.value("token").toString().trimmed() ||
            code->expiresAt < nowSeconds())
            return authError(request, 403, "otp_expired", "Token has expired or is invalid");
        m_codes.remove(email);
        user->confirmed = true;
        return Answer::json(200, startSession(*user));
    }

    if (endpoint == QLatin1String("logout") && request.method == "POST") {
        if (caller.kind == Caller::Kind::Anonymous)
            return authError(request, 401, "no_authorization",
                             "This endpoint requires a valid Bearer token");
        if (caller.kind != Caller::Kind::User)
            return authError(request, 403, "bad_jwt",
                             "invalid JWT: unable to parse or verify signature, token is expired");
        // With sessions A (the caller's) and B, "local" revokes A, "others" revokes B, and a
        // missing or different scope revokes both.
        const QString scope = request.param(QStringLiteral("scope"));
        // Sessions have no list of their own. They are found through the refresh tokens, which
        // works because startSession stores one for each session and used ones are kept.
        for (const RefreshToken& token : std::as_const(m_refreshTokens)) {
            if (token.userId != caller.userId)
                continue;
            const bool thisOne = token.sessionId == caller.sessionId;
            if (scope == QLatin1String("local")    ? thisOne
                : scope == QLatin1String("others") ? !thisOne
                                                   : true)
                m_revokedSessions.insert(token.sessionId);
        }
        return Answer::empty(204);
    }

    if (endpoint == QLatin1String("user") && request.method == "GET") {
        if (caller.kind == Caller::Kind::Anonymous)
            return authError(request, 401, "no_authorization",
                             "This endpoint requires a valid Bearer token");
        if (caller.kind != Caller::Kind::User)
            return authError(request, 403, "bad_jwt",
                             "invalid JWT: unable to parse or verify signature, token has invalid "
                             "claims: token is expired");
        // Signing out does not touch the access token, and callerOfToken does not look at revoked
        // sessions, so such a caller still arrives as User and has to be stopped here.
        if (m_revokedSessions.contains(caller.sessionId))
            return authError(request, 403, "session_not_found",
                             "Session from session_id claim in JWT does not exist");
        return Answer::json(200, userJson(m_users.value(caller.userId)));
    }
    // A known endpoint called with the wrong method also ends up here.
    return authError(request, 404, "not_found", "Not found");
}

} // namespace ostrelo::fake
