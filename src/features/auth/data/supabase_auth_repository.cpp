/*
 * Signs people in and up, reads their accounts and runs account administration against a Supabase
 * backend. The sign-in calls first obtain a session from the auth client and then go through
 * requireAccount, which builds the AppUser from the session user, the profile row and the company
 * row. The state stream uses the same resolution, and both paths store what they read in the
 * shared m_current, which deleteAccount consults. Creating accounts, setting passwords and
 * deleting other people's accounts share one server function, reached through administer. Refusals
 * on the sign-in and administration calls become AuthException.
 */
#include "features/auth/data/supabase_auth_repository.h"

#include "core/data/service/service_error.h"
#include "core/observers/logging.h"
#include "core/utils/clock.h"
#include "features/auth/data/account_rows.h"
#include "features/auth/domain/auth_failure.h"

#include <QJsonDocument>

namespace ostrelo {

namespace {
// The names address rows in the queries and are also handed to watchQuery as the tables a stream
// depends on.
const QString kProfiles = QStringLiteral("profiles");
const QString kCompanies = QStringLiteral("companies");

// The session user as an account: the profile (absent when switched off), with ownership
// from the company row; a user without profile counts as an active worker.
QCoro::Task<std::optional<AppUser>> resolveAccount(std::shared_ptr<SupabaseClient> client) {
    // The session may still be restoring at start; reading it before this wait could take a
    // signed-in user for a signed-out one.
    QCoro::Task<void> restoring = client->auth().whenRestored();
    co_await restoring;
    const auto session = client->auth().session();
    if (!session)
        co_return std::nullopt;
    const QString userId = session->userId();
    QCoro::Task<std::optional<QJsonObject>> reading = client->rest()->maybeSingle(
        kProfiles, RestQuery().select(QStringLiteral("*")).eq(QStringLiteral("id"), userId));
    const std::optional<QJsonObject> profile = co_await reading;
    // A switched-off profile gives the same empty answer as a missing session, so callers cannot
    // tell the two apart.
    if (profile && profileSwitchedOff(*profile))
        co_return std::nullopt;
    // Without a profile row the account is built from the session alone and nothing is written
    // back. The full name comes from the metadata that signUp sends; a missing key ends as an
    // empty string, because Qt's JSON lookups yield undefined values instead of failing.
    if (!profile) {
        const QJsonObject user = session->user;
        AppUser account;
        account.id = userId;
        account.fullName = user.value(QLatin1String("user_metadata"))
                               .toObject()
                               .value(QLatin1String("full_name"))
                               .toString();
        account.email = user.value(QLatin1String("email")).toString();
        account.role = UserRole::Worker;
        account.status = MembershipStatus::Active;
        co_return account;
    }
    AppUser account = accountFromProfileRow(*profile);
    const QJsonValue companyId = profile->value(QLatin1String("company_id"));
    // An existing profile must name its company. This throws instead of returning nullopt, so such
    // a row is not mistaken for a signed-out user.
    if (!companyId.isString())
        throw Failure(QStringLiteral("profiles.company_id: the profile has no company"));
    QCoro::Task<std::optional<QJsonObject>> owning = client->rest()->maybeSingle(
        kCompanies, RestQuery()
                        .select(QStringLiteral("owner_id"))
                        .eq(QStringLiteral("id"), companyId.toString()));
    const std::optional<QJsonObject> company = co_await owning;
    // Ownership takes this second read because it is decided by the company's owner_id; when no
    // company row comes back the flag stays false.
    account.isCompanyOwner =
        company && company->value(QLatin1String("owner_id")).toString() == userId;
    co_return account;
}

// The error's text, as the failure tests read it.
QString errorTextOf(const ServiceError& error) {
    // The arg() overload with several arguments fills all places in one pass, so a percent
    // sequence inside the message is left as it is. The code is part of the text, so
    // translateAuthError searches it too.
    return QStringLiteral("%1 (status %2, code %3)")
        .arg(error.message(), QString::number(error.status()), error.code());
}

// `error` of a function's error answer when it is an object, else the answer's text.
QString functionErrorOf(const ServiceError& error) {
    // A body of {"error":"delivery_blocked"} gives delivery_blocked, and an object without that
    // key gives an empty string. Text that is not JSON parses to a null document and is returned
    // whole.
    const QJsonDocument body = QJsonDocument::fromJson(error.body());
    if (body.isObject())
        return body.object().value(QLatin1String("error")).toVariant().toString();
    return QString::fromUtf8(error.body());
}

// Status 0 is read as a request that got no HTTP answer, since real HTTP statuses have three
// digits.
bool isNetworkFailure(const ServiceError& error) {
    return error.status() == 0;
}

// Failures of the sign-in calls: the service's refusals by their text, connection failures
// as offline, anything else as `fallback` of its kind.
[[noreturn]] void rethrowSignInFailure(AuthFailure authFallback, bool passOthers) {
    // Must be called from inside a catch block: the bare throw picks up the exception being
    // handled there, and without one it would end the program. With passOthers set, connection
    // failures and errors other than ServiceError leave unchanged; the two code checks use that,
    // while signIn and signUp have them translated.
    try {
        throw;
    } catch (const AuthException&) {
        // Stands first so that no broader handler below can classify a finished AuthException
        // again.
        throw;
    } catch (const ServiceError& error) {
        if (isNetworkFailure(error)) {
            if (passOthers)
                throw;
            throw AuthException(AuthFailure::Offline);
        }
        // A refusal the service did answer is translated whatever passOthers says.
        throw AuthException(
            SupabaseAuthRepository::translateAuthError(errorTextOf(error), authFallback));
    } catch (const std::exception& error) {
        // These errors carry no status, so their text decides: "Connection refused" becomes
        // Offline, "bad answer" becomes Unknown. The caller's authFallback plays no part here.
        if (passOthers)
            throw;
        throw AuthException(SupabaseAuthRepository::looksOffline(QString::fromUtf8(error.what()))
                                ? AuthFailure::Offline
                                : AuthFailure::Unknown);
    }
}
} // namespace

SupabaseAuthRepository::SupabaseAuthRepository(std::shared_ptr<SupabaseClient> client,
                                               std::shared_ptr<const Clock> clock)
    : m_client(std::move(client))
    , m_clock(std::move(clock))
    , m_current(std::make_shared<std::optional<AppUser>>()) {
    // The connection has no context object, so Qt does not cut it when the repository goes away.
    // The handle is kept for that purpose, because the lambda uses this.
    m_sessionConnection = QObject::connect(&m_client->auth(), &AuthClient::sessionChanged, [this] {
        if (!m_sessionChanges.isClosed())
            m_sessionChanges.add(RefreshEvent{});
    });
}

SupabaseAuthRepository::~SupabaseAuthRepository() {
    // The client is shared and may outlive the repository; a later sessionChanged would otherwise
    // run the lambda on a destroyed object.
    QObject::disconnect(m_sessionConnection);
}

AuthFailure SupabaseAuthRepository::translateAuthError(const QString& text, AuthFailure fallback) {
    const QString lower = text.toLower();
    const auto has = [&lower](const char* part) { return lower.contains(QLatin1String(part)); };
    // The first match wins, so the order of these tests is part of the result. The parts are lower
    // case because the text was lowered: "User already registered" matches here.
    if (has("already registered") || has("already exists"))
        return AuthFailure::EmailAlreadyUsed;
    if (has("invalid login credentials"))
        return AuthFailure::InvalidCredentials;
    if (has("token") || has("otp"))
        return AuthFailure::InvalidCode;
    if (has("expired"))
        return AuthFailure::ExpiredCode;
    if (has("signups not allowed") || has("user not found"))
        return AuthFailure::UnknownEmail;
    // The caller chooses what an unrecognised text means: signIn passes InvalidCredentials, the
    // code checks InvalidCode and signUp Unknown.
    return fallback;
}

bool SupabaseAuthRepository::looksOffline(const QString& text) {
    const QString lower = text.toLower();
    // Parts must be written in lower case to match the lowered text. The last one is broad: the
    // word connection anywhere in the text is enough.
    for (const char* part :
         {"socketexception", "failed host lookup", "clientexception", "connection"})
        if (lower.contains(QLatin1String(part)))
            return true;
    return false;
}

Stream<std::optional<AppUser>> SupabaseAuthRepository::authStateChanges() {
    // The query captures these shared pointers and not this, so it does not depend on the
    // repository's lifetime.
    auto client = m_client;
    auto current = m_current;
    return watchQuery<std::optional<AppUser>>(
        m_client->realtime(),
        [client, current]() -> QCoro::Task<std::optional<AppUser>> {
            QCoro::Task<std::optional<AppUser>> resolving = resolveAccount(client);
            // The result is stored even when empty, so a sign-out or a switched-off profile also
            // clears the shared account once the query runs.
            const std::optional<AppUser> account = co_await resolving;
            *current = account;
            co_return account;
        },
        {kProfiles, kCompanies}, m_sessionChanges.stream());
}

Stream<QList<AppUser>> SupabaseAuthRepository::watchAccounts() {
    auto rest = m_client->rest();
    return watchQuery<QList<AppUser>>(
        m_client->realtime(),
        [rest]() -> QCoro::Task<QList<AppUser>> {
            // Only switched-on profiles are listed, whatever their membership status. The id as
            // second sort key keeps people with the same name in a fixed order. No company row is
            // read, so ownership is not resolved as in resolveAccount.
            QCoro::Task<QJsonArray> selecting = rest->selectAll(
                kProfiles, RestQuery()
                               .select(QStringLiteral("*"))
                               .eq(QStringLiteral("is_active"), QStringLiteral("true"))
                               .order(QStringLiteral("full_name"))
                               .order(QStringLiteral("id"), true, std::nullopt));
            const QJsonArray rows = co_await selecting;
            QList<AppUser> accounts;
            accounts.reserve(rows.size());
            for (const QJsonValue& row : rows)
                accounts.append(accountFromProfileRow(row.toObject()));
            co_return accounts;
        },
        {kProfiles});
}

QCoro::Task<AppUser> SupabaseAuthRepository::requireAccount() {
    QCoro::Task<std::optional<AppUser>> resolving = resolveAccount(m_client);
    // Called after a successful sign-in, when an empty result means that the session is gone or
    // the profile is switched off; both end as Unknown. Unlike the state stream, this leaves
    // m_current untouched in that case.
    const std::optional<AppUser> account = co_await resolving;
    if (!account)
        throw AuthException(AuthFailure::Unknown);
    *m_current = account;
    co_return *account;
}

QCoro::Task<SignInCode> SupabaseAuthRepository::requestSignInCode(QString email, QString language) {
    try {
        QCoro::Task<QJsonValue> invoking = m_client->rest()->invoke(
            QStringLiteral("send-code"), QJsonObject{{QStringLiteral("email"), email.trimmed()},
                                                     {QStringLiteral("language"), language}});
        co_await invoking;
    } catch (const ServiceError& error) {
        // Only ServiceError is translated in this handler; other exceptions reach the caller as
        // they are.
        if (isNetworkFailure(error))
            throw AuthException(AuthFailure::Offline);
        // The function reports its reason as a short word that is compared exactly, so these
        // literals must match what it sends.
        const QString reason = functionErrorOf(error);
        if (reason == QLatin1String("delivery_blocked"))
            throw AuthException(AuthFailure::CodeDeliveryBlocked);
        if (reason == QLatin1String("delivery_failed"))
            throw AuthException(AuthFailure::CodeDeliveryFailed);
        throw AuthException(AuthFailure::Unknown);
    }
    // The code itself travels by mail only, hence the empty string. The end of validity is counted
    // on the local clock from the moment the answer arrives: an answer at 12:00:00 gives 12:05:00,
    // and isExpiredAt turns true only after that instant.
    co_return SignInCode{QString(), m_clock->now().addSecs(300)};
}

QCoro::Task<AppUser> SupabaseAuthRepository::verifySignInCode(QString code, QString email) {
    try {
        QCoro::Task<AuthSession> verifying =
            m_client->auth().verifyCode(email.trimmed(), code.trimmed(), QStringLiteral("email"));
        co_await verifying;
    } catch (...) {
        // Passing true lets a lost connection reach the caller as the original ServiceError and
        // not as Offline.
        rethrowSignInFailure(AuthFailure::InvalidCode, true);
    }
    // Stays outside the try block, so a failure to read the account is not reported as a wrong
    // code.
    QCoro::Task<AppUser> requiring = requireAccount();
    co_return co_await requiring;
}

QCoro::Task<AppUser> SupabaseAuthRepository::signIn(QString email, QString password) {
    try {
        // Only the address is trimmed; spaces in the password count.
        QCoro::Task<AuthSession> signing =
            m_client->auth().signInWithPassword(email.trimmed(), password);
        co_await signing;
    } catch (...) {
        rethrowSignInFailure(AuthFailure::InvalidCredentials, false);
    }
    // Reading the account outside the try block keeps a profile error from appearing as wrong
    // credentials.
    QCoro::Task<AppUser> requiring = requireAccount();
    co_return co_await requiring;
}

QCoro::Task<std::optional<AppUser>> SupabaseAuthRepository::signUp(QString email, QString fullName,
                                                                   QString password, UserRole) {
    // Declared before the try block because the switch below needs it; rethrowSignInFailure does
    // not return, so the switch is reached only with a real answer. The role argument is ignored,
    // as the metadata sets a fixed one.
    SignUpOutcome outcome;
    try {
        // Whoever signs up starts a company of his own, as its foreman.
        QCoro::Task<SignUpOutcome> signing = m_client->auth().signUp(
            email.trimmed(), password,
            QJsonObject{{QStringLiteral("full_name"), fullName.trimmed()},
                        {QStringLiteral("role"), QStringLiteral("foreman")}});
        outcome = co_await signing;
    } catch (...) {
        rethrowSignInFailure(AuthFailure::Unknown, false);
    }
    switch (outcome.kind) {
    // An address already in use arrives as an ordinary outcome and not as an exception, so it is
    // turned into one here.
    case SignUpOutcome::Kind::AlreadyRegistered:
        throw AuthException(AuthFailure::EmailAlreadyUsed);
    // No session exists yet. The empty result tells the caller to ask for the mailed code and go
    // on with verifySignUpCode.
    case SignUpOutcome::Kind::ConfirmationSent:
        co_return std::nullopt;
    case SignUpOutcome::Kind::SignedIn:
        break;
    }
    QCoro::Task<AppUser> requiring = requireAccount();
    co_return co_await requiring;
}

QCoro::Task<AppUser> SupabaseAuthRepository::verifySignUpCode(QString code, QString email) {
    try {
        // Differs from verifySignInCode only in the type signup, which has to fit the kind of code
        // that was mailed.
        QCoro::Task<AuthSession> verifying =
            m_client->auth().verifyCode(email.trimmed(), code.trimmed(), QStringLiteral("signup"));
        co_await verifying;
    } catch (...) {
        rethrowSignInFailure(AuthFailure::InvalidCode, true);
    }
    QCoro::Task<AppUser> requiring = requireAccount();
    co_return co_await requiring;
}

QCoro::Task<void> SupabaseAuthRepository::keepPendingSignUp(QJsonObject details) {
    // The pending details live with the auth client; the repository keeps no copy, and the two
    // methods below read and drop them there.
    QCoro::Task<void> keeping = m_client->auth().keepPendingSignUp(details);
    co_await std::move(keeping);
}

QCoro::Task<std::optional<QJsonObject>> SupabaseAuthRepository::pendingSignUp() {
    QCoro::Task<std::optional<QJsonObject>> loading = m_client->auth().pendingSignUp();
    co_return co_await std::move(loading);
}

QCoro::Task<void> SupabaseAuthRepository::forgetPendingSignUp() {
    QCoro::Task<void> forgetting = m_client->auth().forgetPendingSignUp();
    co_await std::move(forgetting);
}

QCoro::Task<void> SupabaseAuthRepository::sendWelcomeMail(QString language) {
    try {
        QCoro::Task<QJsonValue> invoking = m_client->rest()->invoke(
            QStringLiteral("send-welcome"), QJsonObject{{QStringLiteral("language"), language}});
        // A failed welcome mail is only logged, so it cannot make a finished sign-up fail. The
        // caller does not learn of it.
        co_await invoking;
    } catch (const std::exception& error) {
        qCDebug(lcDev).noquote() << QStringLiteral("welcome mail not sent: ") +
                                        QString::fromUtf8(error.what());
    }
}

QCoro::Task<void> SupabaseAuthRepository::signOut() {
    QCoro::Task<void> signing = m_client->auth().signOut();
    co_await signing;
}

QCoro::Task<void> SupabaseAuthRepository::setStatus(QString userId, MembershipStatus status) {
    // Writes the row directly, whereas updateRole goes through a database function. Service errors
    // from either are passed on untranslated.
    QCoro::Task<QJsonArray> updating = m_client->rest()->updateExisting(
        kProfiles, QJsonObject{{QStringLiteral("status"), toName(status)}},
        RestQuery().eq(QStringLiteral("id"), userId));
    co_await updating;
}

QCoro::Task<void> SupabaseAuthRepository::updateRole(QString userId, UserRole role) {
    QCoro::Task<QJsonValue> calling =
        m_client->rest()->rpc(QStringLiteral("set_company_member_role"),
                              QJsonObject{{QStringLiteral("target_user"), userId},
                                          {QStringLiteral("target_role"), toName(role)}});
    co_await calling;
}

QCoro::Task<QJsonObject> SupabaseAuthRepository::administer(QString action, QJsonObject fields) {
    // Replaces an action key that the fields may already hold, so the argument decides.
    fields.insert(QStringLiteral("action"), action);
    try {
        QCoro::Task<QJsonValue> invoking =
            m_client->rest()->invoke(QStringLiteral("admin-users"), fields);
        const QJsonValue answer = co_await invoking;
        // An answer that is not a JSON object becomes an empty one, so callers must check the keys
        // they need, as createAccount does.
        co_return answer.toObject();
    } catch (const ServiceError& error) {
        if (isNetworkFailure(error))
            throw AuthException(AuthFailure::Offline);
        const QString reason = functionErrorOf(error);
        // Reasons are matched by substring here, unlike in requestSignInCode, and this test comes
        // before the one for missing rights.
        if (reason.contains(QLatin1String("already")))
            throw AuthException(AuthFailure::EmailAlreadyUsed);
        if (reason.contains(QLatin1String("forbidden")) ||
            reason.contains(QLatin1String("not_allowed")))
            throw AuthException(AuthFailure::NotAllowed);
        throw AuthException(AuthFailure::Unknown);
    }
}

QCoro::Task<AppUser> SupabaseAuthRepository::createAccount(QString email, QString fullName,
                                                           QString password, UserRole role) {
    QCoro::Task<QJsonObject> creating = administer(
        QStringLiteral("create"), QJsonObject{{QStringLiteral("email"), email.trimmed()},
                                              {QStringLiteral("password"), password},
                                              {QStringLiteral("fullName"), fullName.trimmed()},
                                              {QStringLiteral("role"), toName(role)}});
    const QJsonObject answer = co_await creating;
    const QString userId = answer.value(QLatin1String("userId")).toString();
    // Without an id the account could not be addressed later, so such an answer counts as a
    // failure.
    if (userId.isEmpty())
        throw AuthException(AuthFailure::Unknown);
    // The account is put together from the arguments and the returned id and is not read back. The
    // address is normalised here, while the function received it only trimmed.
    AppUser user;
    user.id = userId;
    user.fullName = fullName.trimmed();
    user.email = normalizeEmail(email);
    user.role = role;
    user.status = MembershipStatus::Active;
    co_return user;
}

QCoro::Task<void> SupabaseAuthRepository::setPassword(QString userId, QString password) {
    QCoro::Task<QJsonObject> setting = administer(
        QStringLiteral("set_password"),
        QJsonObject{{QStringLiteral("userId"), userId}, {QStringLiteral("password"), password}});
    co_await setting;
}

QCoro::Task<void> SupabaseAuthRepository::deleteAccount(QString userId) {
    // Refuses one's own account before any request is sent; deleteOwnAccount is the way for that.
    // The comparison uses the last account read, so it has no effect while none has been read.
    if (*m_current && (*m_current)->id == userId)
        throw AuthException(AuthFailure::NotAllowed);
    QCoro::Task<QJsonObject> deleting =
        administer(QStringLiteral("delete"), QJsonObject{{QStringLiteral("userId"), userId}});
    co_await deleting;
}

QCoro::Task<void> SupabaseAuthRepository::deleteOwnAccount() {
    try {
        // The request carries no user id, unlike the delete action of administer.
        QCoro::Task<QJsonValue> invoking =
            m_client->rest()->invoke(QStringLiteral("delete-account"), QJsonObject());
        co_await invoking;
    } catch (const ServiceError& error) {
        if (isNetworkFailure(error))
            throw AuthException(AuthFailure::Offline);
        throw AuthException(functionErrorOf(error) == QLatin1String("not_allowed")
                                ? AuthFailure::NotAllowed
                                : AuthFailure::Unknown);
    }
    // Signing out comes last, so a refused or failed deletion leaves the session in place.
    QCoro::Task<void> signing = signOut();
    co_await signing;
}

void SupabaseAuthRepository::dispose() {
    // The destructor disconnects once more, which Qt accepts for a connection already cut. With
    // the channel closed, the isClosed test in the constructor's lambda keeps events from being
    // added.
    QObject::disconnect(m_sessionConnection);
    m_sessionChanges.close();
}

} // namespace ostrelo
