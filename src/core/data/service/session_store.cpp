/*
 * Keeps the session bytes in memory or in the platform's keychain, whose QtKeychain jobs are
 * awaited through run(). A keychain store starts with m_useFallback false; once a failure sets it,
 * load and save use the memory store inside it, and nothing sets it back. save switches over on
 * any error, load only on those that unavailable() lists.
 */
#include "core/data/service/session_store.h"

#include "core/observers/logging.h"

#include <qcorosignal.h>
#include <qt6keychain/keychain.h>

namespace ostrelo {

namespace {

const QString keychainService = QStringLiteral("Ostrelo");

// Errors after which another read is not worth trying. For an error outside this list, load still
// answers with nothing but asks the keychain again next time.
bool unavailable(QKeychain::Error error) {
    return error == QKeychain::NoBackendAvailable || error == QKeychain::NotImplemented ||
           error == QKeychain::OtherError || error == QKeychain::AccessDenied ||
           error == QKeychain::AccessDeniedByUser;
}

// Starts the job and waits for its end. The job is released with deleteLater when this coroutine
// finishes, so callers can still read its data and error text, but must do so straight after the
// await, before control returns to the event loop.
template <typename Job> QCoro::Task<QKeychain::Error> run(Job* job) {
    // By default a QtKeychain job deletes itself once finished, which would clash with the owner
    // below.
    job->setAutoDelete(false);
    // Without a backend the job must fail rather than write the secret to plain settings.
    job->setInsecureFallback(false);
    std::unique_ptr<Job, void (*)(Job*)> owned(job, [](Job* j) { j->deleteLater(); });
    job->start();
    auto finished = qCoro(job, &QKeychain::Job::finished);
    co_await std::move(finished);
    co_return job->error();
}

} // namespace

QCoro::Task<std::optional<QByteArray>> MemorySessionStore::load() {
    // A copy: `co_return` of a member may move it out, and a second load would find nothing.
    std::optional<QByteArray> copy = m_session;
    co_return copy;
}

QCoro::Task<void> MemorySessionStore::save(QByteArray session) {
    m_session = std::move(session);
    co_return;
}

QCoro::Task<void> MemorySessionStore::clear() {
    m_session.reset();
    co_return;
}

std::shared_ptr<SessionStore> MemorySessionStore::companion(const QString& name) {
    // A new name inserts a null pointer, filled in place through the reference. The store has to
    // be remembered: a fresh one would be empty and lose what was saved under that name.
    std::shared_ptr<SessionStore>& store = m_companions[name];
    if (!store)
        store = std::make_shared<MemorySessionStore>();
    return store;
}

std::shared_ptr<SessionStore> KeychainSessionStore::companion(const QString& name) {
    // Nothing to remember here: the same name leads to the same key, and so to the same keychain
    // entry.
    return std::make_shared<KeychainSessionStore>(m_key + QLatin1Char('-') + name);
}

KeychainSessionStore::KeychainSessionStore(QString key)
    : m_key(std::move(key)) {}

QString KeychainSessionStore::keyFor(const QString& host) {
    return QStringLiteral("sb-%1-auth-token").arg(host.section(QLatin1Char('.'), 0, 0));
}

QCoro::Task<std::optional<QByteArray>> KeychainSessionStore::load() {
    if (m_useFallback) {
        QCoro::Task<std::optional<QByteArray>> loading = m_fallback.load();
        co_return co_await loading;
    }
    auto* job = new QKeychain::ReadPasswordJob(keychainService);
    job->setKey(m_key);
    QCoro::Task<QKeychain::Error> running = run(job);
    const QKeychain::Error error = co_await running;
    if (error == QKeychain::NoError)
        co_return job->binaryData();
    // A missing entry only means that no session was stored, so it gives neither a warning nor a
    // switch to memory.
    if (error != QKeychain::EntryNotFound) {
        qCWarning(lcDev) << "session store: the secret service cannot be read;"
                         << "the session is kept for this run only:" << job->errorString();
        m_useFallback = unavailable(error);
    }
    co_return std::nullopt;
}

QCoro::Task<void> KeychainSessionStore::save(QByteArray session) {
    if (!m_useFallback) {
        auto* job = new QKeychain::WritePasswordJob(keychainService);
        job->setKey(m_key);
        // Copied, not moved: if the write fails, the memory store below still needs the bytes.
        job->setBinaryData(session);
        QCoro::Task<QKeychain::Error> running = run(job);
        const QKeychain::Error error = co_await running;
        if (error == QKeychain::NoError)
            co_return;
        qCWarning(lcDev) << "session store: the secret service cannot be written;"
                         << "the session is kept for this run only:" << job->errorString();
        // From now on the newest session is in memory only, so load has to look there too.
        m_useFallback = true;
    }
    QCoro::Task<void> saving = m_fallback.save(std::move(session));
    co_await saving;
}

QCoro::Task<void> KeychainSessionStore::clear() {
    // The memory copy goes first, whichever store is in use.
    QCoro::Task<void> clearing = m_fallback.clear();
    co_await clearing;
    if (m_useFallback)
        co_return;
    auto* job = new QKeychain::DeletePasswordJob(keychainService);
    job->setKey(m_key);
    QCoro::Task<QKeychain::Error> running = run(job);
    const QKeychain::Error error = co_await running;
    if (error != QKeychain::NoError && error != QKeychain::EntryNotFound)
        qCWarning(lcDev) << "session store: the stored session could not be removed:"
                         << job->errorString();
}

} // namespace ostrelo
