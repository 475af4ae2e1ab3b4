/*
 * Keeps accounts, sign-in codes and a single session inside the process and answers the repository
 * interface from them. An operation first awaits the simulated network, then checks rights and
 * input, and then changes the table or the session without suspending again. Failures are thrown
 * before accounts or session are touched, so a refused operation leaves both as they were. The
 * session holds its own copy of the user, so a change to that user's row must also be set there.
 * Codes live only in memory and are lost on restart.
 */
#include "features/auth/data/local_auth_repository.h"

#include "core/data/ids.h"
#include "core/data/row_reading.h"
#include "features/auth/data/account_rows.h"
#include "features/auth/domain/auth_failure.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <qcoro/qcorotimer.h>

namespace ostrelo {

namespace {
// Neither number is stored with an account. Changing one makes every digest already in a store
// stop matching its password.
constexpr int digestIterations = 4096;
constexpr int digestLength = 32;

// Equal-length comparison that takes the same time wherever the first difference is.
bool constantTimeEquals(const QByteArray& a, const QByteArray& b) {
    if (a.size() != b.size())
        return false;
    // Collects the differing bits of all byte pairs: 0x41 against 0x43 adds 0x02, and later equal
    // pairs add 0 without clearing it. Only fully equal input leaves 0.
    unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

// Being noreturn, it lets callers use an optional directly after the check that fails on its
// absence.
[[noreturn]] void fail(AuthFailure failure) {
    throw AuthException(failure);
}
} // namespace

// Account lookups and the keys of m_codes both rely on this form, so " Ab " and "ab" mean the same
// address. Nothing is checked for being a real address.
QString normalizeEmail(const QString& email) {
    return email.trimmed().toLower();
}

QList<LocalAuthRepository::DemoAccount>
LocalAuthRepository::demoAccounts(const QString& demoPassword) {
    // The worker's row repeats the foreman's name and id, so both must stay equal to those in the
    // foreman's own row. In each AppUser the first of the two bools is company ownership.
    const QString foremanName = QStringLiteral("Jonas Keller");
    return {
        {AppUser{QStringLiteral("user-admin"), QStringLiteral("Sam Berger"),
                 QStringLiteral("admin@ostrelo.example"), UserRole::Admin, false, false,
                 MembershipStatus::Active, std::nullopt, std::nullopt},
         demoPassword},
        {AppUser{QStringLiteral("user-vorarbeiter"), foremanName,
                 QStringLiteral("vorarbeiter@ostrelo.example"), UserRole::Foreman, true, false,
                 MembershipStatus::Active, std::nullopt, std::nullopt},
         demoPassword},
        {AppUser{QStringLiteral("user-worker"), QStringLiteral("Lena Brandt"),
                 QStringLiteral("worker@ostrelo.example"), UserRole::Worker, false, false,
                 MembershipStatus::Active, QStringLiteral("user-vorarbeiter"), foremanName},
         demoPassword},
    };
}

LocalAuthRepository::LocalAuthRepository(std::shared_ptr<const Clock> clock,
                                         const QString& demoPassword,
                                         std::chrono::milliseconds delay, const LocalData& data)
    : m_clock(std::move(clock))
    , m_delay(delay)
    , m_accounts(seedAccounts(data, demoPassword), data.store, accountRecords())
    , m_session(std::nullopt) {}

QList<LocalAuthRepository::Account> LocalAuthRepository::seedAccounts(const LocalData& data,
                                                                      const QString& demoPassword) {
    // Stays empty unless demo data is wanted and the store, if there is one, has no accounts yet.
    // Without a store the seed is made anew at each start. Salt and digest are left empty here;
    // encode fills them in when an account is written.
    QList<Account> accounts;
    // A store that already holds the accounts needs no new digests.
    if (data.demo && !(data.store && data.store->holds(accountRecords().kind)))
        for (const DemoAccount& demo : demoAccounts(demoPassword))
            accounts.append(Account{demo.user, {}, {}, demo.password});
    return accounts;
}

// An account is stored as its profile row with the ownership, the foreman's name and the
// password's salt and digest (never the password).
RecordCodec<LocalAuthRepository::Account> LocalAuthRepository::accountRecords() {
    // Takes the account by value because a demo account is swapped for a digested one before
    // writing. The swap stays in this copy, and each encoding of such an account draws a fresh
    // salt.
    const auto encode = [](Account account) {
        if (!account.demoPassword.isEmpty())
            account = makeAccount(account.user, account.demoPassword);
        const AppUser& user = account.user;
        return StoredRecord{
            user.id,
            QJsonObject{
                {QStringLiteral("id"), user.id},
                {QStringLiteral("full_name"), user.fullName},
                {QStringLiteral("email"), user.email},
                {QStringLiteral("role"), toName(user.role)},
                {QStringLiteral("status"), toName(user.status)},
                {QStringLiteral("foreman_id"), row::textOrNull(user.foremanId)},
                {QStringLiteral("foreman_name"), row::textOrNull(user.foremanName)},
                {QStringLiteral("is_platform"), user.isPlatform},
                {QStringLiteral("is_company_owner"), user.isCompanyOwner},
                {QStringLiteral("password_salt"), QString::fromLatin1(account.salt.toBase64())},
                {QStringLiteral("password_digest"),
                 QString::fromLatin1(account.passwordDigest.toBase64())},
            },
            {}};
    };
    // The profile reader covers the shared columns; the foreman's name and the ownership are added
    // here because it does not read them. demoPassword stays empty, so an account loaded from the
    // store is checked against its digest.
    const auto decode = [](const StoredRecord& record) {
        Account account;
        account.user = accountFromProfileRow(record.data);
        account.user.foremanName =
            row::optionalText(record.data, QLatin1StringView("foreman_name"));
        account.user.isCompanyOwner =
            row::flag(record.data, QLatin1StringView("is_company_owner"), false);
        // Salt and digest are raw bytes, which JSON text cannot hold, hence Base64 in both
        // directions.
        account.salt = QByteArray::fromBase64(
            row::requiredText(record.data, QLatin1StringView("password_salt"), "accounts")
                .toLatin1());
        account.passwordDigest = QByteArray::fromBase64(
            row::requiredText(record.data, QLatin1StringView("password_digest"), "accounts")
                .toLatin1());
        return account;
    };
    // The kind given here is also what seedAccounts looks for in the store, so renaming it would
    // make existing accounts go unnoticed there. The key function must give the same id that
    // encode puts into the record.
    return RecordCodec<Account>{QStringLiteral("accounts"),
                                [](const Account& account) { return account.user.id; }, encode,
                                decode};
}

LocalAuthRepository::Account LocalAuthRepository::makeAccount(const AppUser& user,
                                                              const QString& password) {
    // The salt gets its 16 bytes first because the generator writes into existing memory.
    Account account{user, QByteArray(16, '\0'), {}, {}};
    // Four 32-bit numbers fill exactly the 16 bytes; size and count must change together. A new
    // salt per call gives two accounts with the same password different digests.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(account.salt.data()), 4);
    account.passwordDigest = digestOf(password, account.salt);
    return account;
}

QByteArray LocalAuthRepository::digestOf(const QString& password, const QByteArray& salt) {
    // The result depends on the UTF-8 bytes, the salt and both constants, so creating and checking
    // a password must both come through here.
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt,
                                              digestIterations, digestLength);
}

bool LocalAuthRepository::passwordMatches(const Account& account, const QString& password) {
    // A demo account that still holds its password has no digest to compare with, so the texts are
    // compared directly.
    if (!account.demoPassword.isEmpty())
        return constantTimeEquals(password.toUtf8(), account.demoPassword.toUtf8());
    return constantTimeEquals(digestOf(password, account.salt), account.passwordDigest);
}

QCoro::Task<void> LocalAuthRepository::simulateNetwork() const {
    // A delay of zero or less starts no timer. Operations take their arguments by value because
    // they read them after this wait, when the caller's own strings may be gone.
    if (m_delay.count() > 0) {
        QCoro::Task<void> waiting = QCoro::sleepFor(m_delay);
        co_await std::move(waiting);
    }
}

std::optional<LocalAuthRepository::Account>
LocalAuthRepository::findByEmail(const QString& normalizedEmail) const {
    // Expects an argument that went through normalizeEmail, since only the stored side is
    // lower-cased here. The result is a copy; changes to it take effect only through store.
    return m_accounts.find(
        [&](const Account& a) { return a.user.email.toLower() == normalizedEmail; });
}

std::optional<LocalAuthRepository::Account> LocalAuthRepository::findById(const QString& id) const {
    return m_accounts.find([&](const Account& a) { return a.user.id == id; });
}

void LocalAuthRepository::store(const Account& account) {
    // The row to replace is found by id, so an account may change everything but its id on the way
    // through here.
    m_accounts.upsert([id = account.user.id](const Account& a) { return a.user.id == id; },
                      account);
}

const AppUser& LocalAuthRepository::requireManager() const {
    // Call this after the network wait, because the session may change during it. Use the returned
    // reference before the session is next set or the coroutine suspends again.
    const auto& session = m_session.value();
    if (!session || !session->canManageTeam())
        fail(AuthFailure::NotAllowed);
    return *session;
}

AppUser LocalAuthRepository::startSession(const AppUser& user) {
    // Setting the value is what tells the listeners of authStateChanges, so every way of signing
    // in ends here.
    m_session.set(user);
    return user;
}

Stream<std::optional<AppUser>> LocalAuthRepository::authStateChanges() {
    return m_session.watch();
}

Stream<QList<AppUser>> LocalAuthRepository::watchAccounts() {
    // Reduces rows to their users, so salts, digests and demo passwords do not leave the class.
    return m_accounts.watch().map([](const QList<Account>& rows) {
        QList<AppUser> users;
        users.reserve(rows.size());
        for (const Account& a : rows)
            users.append(a.user);
        return users;
    });
}

QCoro::Task<SignInCode> LocalAuthRepository::requestSignInCode(QString email,
                                                               QString /*language*/) {
    QCoro::Task<void> network = simulateNetwork();
    co_await std::move(network);
    const QString normalized = normalizeEmail(email);
    if (!findByEmail(normalized))
        fail(AuthFailure::UnknownEmail);
    // bounded gives 0 to 899999, so the sum runs from 100000 to 999999: always six digits and
    // never a leading zero.
    const quint32 number = QRandomGenerator::system()->bounded(900000u) + 100000u;
    // A code issued at 12:00:00 carries 12:05:00 as its end.
    const SignInCode code{QString::number(number), m_clock->now().addSecs(codeValiditySeconds)};
    m_codes.insert(normalized, code); // replaces an earlier code
    co_return code;
}

AppUser LocalAuthRepository::verifyCode(const QString& code, const QString& email) {
    const QString normalized = normalizeEmail(email);
    const auto stored = m_codes.constFind(normalized);
    if (stored == m_codes.cend())
        fail(AuthFailure::InvalidCode);
    // Tested before the digits, so an old code reports ExpiredCode even when mistyped. Its entry
    // is dropped, and a second try then reports InvalidCode.
    if (stored->isExpiredAt(m_clock->now())) {
        m_codes.remove(normalized);
        fail(AuthFailure::ExpiredCode);
    }
    if (stored->code != code.trimmed())
        fail(AuthFailure::InvalidCode); // the code stays valid; attempts are not counted
    // The account is looked up again because it may have been deleted since the code was issued.
    const auto account = findByEmail(normalized);
    if (!account)
        fail(AuthFailure::UnknownEmail);
    // A code works once. It is removed only after all checks have passed, and the stored iterator
    // must not be used after this line.
    m_codes.remove(normalized);
    return startSession(account->user);
}

QCoro::Task<AppUser> LocalAuthRepository::verifySignInCode(QString code, QString email) {
    QCoro::Task<void> network = simulateNetwork();
    co_await std::move(network);
    co_return verifyCode(code, email);
}

// Sign-up here completes without a code, so this shares its check and its codes with
// verifySignInCode.
QCoro::Task<AppUser> LocalAuthRepository::verifySignUpCode(QString code, QString email) {
    QCoro::Task<void> network = simulateNetwork();
    co_await std::move(network);
    co_return verifyCode(code, email);
}

QCoro::Task<AppUser> LocalAuthRepository::signIn(QString email, QString password) {
    QCoro::Task<void> network = simulateNetwork();
    co_await std::move(network);
    const auto account = findByEmail(normalizeEmail(email));
    // An unknown address and a wrong password give the same failure, so this answer does not tell
    // which it was. A blocked account still gets a session, with its status carried in the
    // AppUser.
    if (!account || !passwordMatches(*account, password))
        fail(AuthFailure::InvalidCredentials);
    co_return startSession(account->user);
}

AppUser LocalAuthRepository::insertAccount(const QString& email, const QString& fullName,
                                           const QString& password, UserRole role,
                                           bool companyOwner) {
    const QString normalized = normalizeEmail(email);
    // Uniqueness of addresses is kept here, for createAccount and signUp alike, and compares the
    // normalised form.
    if (findByEmail(normalized))
        fail(AuthFailure::EmailAlreadyUsed);
    // A new account is active at once and has no foreman, so teamOf lists such a worker for
    // administrators and owners only.
    const AppUser user{newId(), fullName.trimmed(),       normalized,   role,        companyOwner,
                       false,   MembershipStatus::Active, std::nullopt, std::nullopt};
    // Without a password the account can only sign in by code: give it one nobody knows.
    m_accounts.insert(makeAccount(user, password.isEmpty() ? newId() : password));
    return user;
}

QCoro::Task<AppUser> LocalAuthRepository::createAccount(QString email, QString fullName,
                                                        QString password, UserRole role) {
    QCoro::Task<void> network = simulateNetwork();
    co_await std::move(network);
    // Only the throw matters here; the returned manager is not needed.
    requireManager();
    co_return insertAccount(email, fullName, password, role);
}

QCoro::Task<std::optional<AppUser>> LocalAuthRepository::signUp(QString email, QString fullName,
                                                                QString password, UserRole) {
    QCoro::Task<void> network = simulateNetwork();
    co_await std::move(network);
    // The one company of this machine has one owner: once it has him, nobody signs up into
    // it (a worker who signed up again would hold its bank details, roles and invoices);
    // further accounts are added by the owner or a foreman.
    if (findByEmail(normalizeEmail(email)))
        fail(AuthFailure::EmailAlreadyUsed);
    // Comes after the address check, so a known address reports EmailAlreadyUsed even when the
    // company has its owner. The demo seed contains an owner, so sign-up stays closed until he
    // deletes his account.
    if (m_accounts.find([](const Account& a) { return a.user.isCompanyOwner; }))
        fail(AuthFailure::SignUpClosed);
    // The account and its ownership are one record, written once.
    const AppUser created = insertAccount(email, fullName, password, UserRole::Foreman, true);
    co_return startSession(created);
}

QCoro::Task<void> LocalAuthRepository::sendWelcomeMail(QString) {
    QCoro::Task<void> network = simulateNetwork(); // no mail facility here
    co_await std::move(network);
}

QCoro::Task<void> LocalAuthRepository::signOut() {
    QCoro::Task<void> network = simulateNetwork();
    co_await std::move(network);
    // Signing out with nobody signed in succeeds as well.
    m_session.set(std::nullopt);
}

QCoro::Task<void> LocalAuthRepository::setStatus(QString userId, MembershipStatus status) {
    QCoro::Task<void> network = simulateNetwork();
    co_await std::move(network);
    requireManager();
    auto account = findById(userId);
    if (!account)
        fail(AuthFailure::Unknown);
    // An absent argument keeps the old value, so only the status changes. Salt and digest stay
    // because the whole account was copied from the table.
    account->user = account->user.copyWith(std::nullopt, std::nullopt, status);
    store(*account);
    // A blocked session account drops to the approval screen at once.
    if (m_session.value() && m_session.value()->id == userId)
        m_session.set(account->user);
}

QCoro::Task<void> LocalAuthRepository::updateRole(QString userId, UserRole role) {
    QCoro::Task<void> network = simulateNetwork();
    co_await std::move(network);
    const auto& session = m_session.value();
    // Refusing the user's own id also means the session copy never needs refreshing here, unlike
    // in setStatus. Nobody can be made an administrator this way.
    if (!session || !session->canManageRoles() || session->id == userId || role == UserRole::Admin)
        fail(AuthFailure::NotAllowed);
    auto account = findById(userId);
    if (!account)
        fail(AuthFailure::Unknown);
    account->user = account->user.copyWith(role);
    store(*account);
}

QCoro::Task<void> LocalAuthRepository::setPassword(QString userId, QString password) {
    QCoro::Task<void> network = simulateNetwork();
    co_await std::move(network);
    requireManager();
    const auto account = findById(userId);
    if (!account)
        fail(AuthFailure::Unknown);
    // Rebuilds the account with a new salt and an empty demoPassword, so from now on
    // passwordMatches goes by the digest, for demo accounts too.
    Account changed = makeAccount(account->user, password);
    store(changed);
}

QCoro::Task<void> LocalAuthRepository::deleteAccount(QString userId) {
    QCoro::Task<void> network = simulateNetwork();
    co_await std::move(network);
    const AppUser& manager = requireManager();
    // One's own account goes through deleteOwnAccount, which also ends the session.
    if (manager.id == userId)
        fail(AuthFailure::NotAllowed);
    // An id that matches no account removes nothing and reports no failure, while setStatus and
    // setPassword fail on one.
    m_accounts.remove([&](const Account& a) { return a.user.id == userId; });
}

QCoro::Task<void> LocalAuthRepository::deleteOwnAccount() {
    QCoro::Task<void> network = simulateNetwork();
    co_await std::move(network);
    // A copy, so the id used by both removals does not depend on the session value while the table
    // changes.
    const auto session = m_session.value();
    if (!session)
        fail(AuthFailure::Unknown);
    if (session->isAdmin())
        fail(AuthFailure::NotAllowed);
    // Only an owner takes his crew with him, and only accounts that name him as foreman. With the
    // seed, the worker and the owner go and the administrator stays; with no owner left, signUp is
    // open again.
    if (session->isCompanyOwner)
        m_accounts.remove([&](const Account& a) { return a.user.foremanId == session->id; });
    m_accounts.remove([&](const Account& a) { return a.user.id == session->id; });
    // Ends the session last, once the rows are gone.
    m_session.set(std::nullopt);
}

void LocalAuthRepository::dispose() {
    // Both watched values are closed, the session and the table, since each feeds a stream handed
    // out above.
    m_session.dispose();
    m_accounts.dispose();
}

} // namespace ostrelo
