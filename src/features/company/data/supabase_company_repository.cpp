/*
 * Reads and changes the company's row over REST and keeps its logo file in storage. Saves end in
 * update, which finds the row's id through companyId, writes only the given columns and then sends
 * a refresh event. The watch listens to these events as well as to realtime changes of the table,
 * and fetches the row and the logo anew. Both the watch and companyId fill one shared id cache,
 * which is tied to the user id so that an id is not reused for another user.
 */
#include "features/company/data/supabase_company_repository.h"

#include "features/company/data/company_rows.h"

#include <qcoro/qcorotimer.h>

namespace ostrelo {

const QString SupabaseCompanyRepository::kLogoBucket = QStringLiteral("company");

namespace {
const QString kTable = QStringLiteral("companies");
}

// At least one attempt is made: 0 or a negative number counts as 1.
SupabaseCompanyRepository::SupabaseCompanyRepository(std::shared_ptr<SupabaseClient> client,
                                                     std::chrono::milliseconds retryDelay,
                                                     int attempts)
    : m_client(std::move(client))
    , m_retryDelay(retryDelay)
    , m_attempts(std::max(1, attempts))
    , m_cachedId(std::make_shared<std::optional<CachedId>>()) {}

// Empty while there is no session; companyId then skips the cache, and the watch does not fill it.
QString SupabaseCompanyRepository::sessionUserId() const {
    const auto& session = m_client->auth().session();
    return session ? session->userId() : QString();
}

// Answers from the cache if it belongs to the current user, else reads the row until it yields an
// id. With the default 10 attempts and 400 ms there are at most 9 waits, 3.6 seconds in all
// besides the requests themselves. After the last attempt its failure goes to the caller.
QCoro::Task<QString> SupabaseCompanyRepository::companyId() {
    const QString user = sessionUserId();
    if (*m_cachedId && !user.isEmpty() && (*m_cachedId)->userId == user &&
        !(*m_cachedId)->companyId.isEmpty())
        // A copy: QCoro's return_value moves from a non-const lvalue, which would empty the
        // cache.
        co_return QString((*m_cachedId)->companyId);
    for (int attempt = 1;; ++attempt) {
        try {
            QCoro::Task<QJsonObject> reading =
                m_client->rest()->single(kTable, RestQuery().select(QStringLiteral("id")));
            const QJsonObject row = co_await reading;
            const QString id = row.value(QLatin1String("id")).toString();
            // Thrown inside the try block, so a row without an id is retried just like a failed
            // request.
            if (id.isEmpty())
                throw Failure(QStringLiteral("companies: the row has no id"));
            *m_cachedId = CachedId{user, id};
            co_return id;
        } catch (...) {
            if (attempt >= m_attempts)
                throw;
        }
        // The wait stands after the handler because C++ does not allow co_await inside a catch
        // block.
        QCoro::Task<void> waiting = QCoro::sleepFor(m_retryDelay);
        co_await std::move(waiting);
    }
}

Stream<Company> SupabaseCompanyRepository::watchCompany() {
    // The fetch captures the shared client and cache instead of this, so it does not depend on the
    // repository still existing.
    auto client = m_client;
    auto cache = m_cachedId;
    // The fetch is a coroutine lambda: its captures live in the lambda object and not in the
    // coroutine frame, so that object has to stay alive until a running fetch has ended.
    return watchQuery<Company>(
        m_client->realtime(),
        [client, cache]() -> QCoro::Task<Company> {
            QCoro::Task<std::optional<QJsonObject>> reading =
                client->rest()->maybeSingle(kTable, RestQuery().select(QStringLiteral("*")));
            const std::optional<QJsonObject> row = co_await reading;
            // No row is not an error for the watch: it yields the empty company, whereas companyId
            // keeps trying.
            if (!row)
                co_return Company::empty();
            Company company = companyFromRow(*row);
            const QString companyId = row->value(QLatin1String("id")).toString();
            const QString userId =
                client->auth().session() ? client->auth().session()->userId() : QString();
            // Cached only as a complete pair. This spares the next save its own read of the id.
            if (!companyId.isEmpty() && !userId.isEmpty())
                *cache = CachedId{userId, companyId};
            if (company.logoPath && !company.logoPath->isEmpty()) {
                try {
                    QCoro::Task<QByteArray> downloading =
                        client->storage().download(kLogoBucket, *company.logoPath);
                    company.logo = co_await downloading;
                } catch (...) {
                    // A logo that cannot be fetched is no logo.
                }
            }
            co_return company;
        },
        {kTable}, m_changed.stream());
}

// The changes are taken by value so that they live in the coroutine while it waits; callers can
// pass a temporary and return the task directly. The refresh event follows only after a successful
// write, since a failure leaves the coroutine earlier.
QCoro::Task<void> SupabaseCompanyRepository::update(QJsonObject changes) {
    QCoro::Task<QString> reading = companyId();
    const QString id = co_await reading;
    QCoro::Task<QJsonArray> updating =
        m_client->rest()->updateExisting(kTable, changes, RestQuery().eq(QStringLiteral("id"), id));
    co_await updating;
    // The channel may have been closed by dispose while the requests were running.
    if (!m_changed.isClosed())
        m_changed.add(RefreshEvent{});
}

// The profile row has no logo or notification columns, so those keep their stored values.
QCoro::Task<void> SupabaseCompanyRepository::saveProfile(Company company) {
    return update(companyProfileRow(company));
}

QCoro::Task<void> SupabaseCompanyRepository::saveName(QString name) {
    return update(QJsonObject{{QStringLiteral("name"), name.trimmed()}});
}

QCoro::Task<void> SupabaseCompanyRepository::saveNotifications(QString email, bool enabled) {
    const QString trimmed = email.trimmed();
    // A blank address is stored as null, not as an empty text.
    return update(QJsonObject{
        {QStringLiteral("notification_email"),
         trimmed.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(trimmed)},
        {QStringLiteral("notifications_enabled"), enabled},
    });
}

// A new logo is uploaded before the row names it, so a failed upload never leaves the row pointing
// to a file that was not stored. The path is fixed for each company: id "c1" gives "c1/logo.jpg".
// A later logo therefore has the same path, and it is the refresh event from update that makes the
// watch download it again.
QCoro::Task<void> SupabaseCompanyRepository::saveLogo(std::optional<QByteArray> bytes) {
    if (bytes) {
        QCoro::Task<QString> reading = companyId();
        const QString id = co_await reading;
        const QString path = id + QStringLiteral("/logo.jpg");
        QCoro::Task<void> uploading = m_client->storage().upload(kLogoBucket, path, *bytes);
        co_await uploading;
        QCoro::Task<void> updating = update(QJsonObject{{QStringLiteral("logo_path"), path}});
        co_await updating;
        co_return;
    }
    // The path is taken from the row, not built from the id, so the file removed is the one the
    // row names.
    QCoro::Task<QJsonObject> reading =
        m_client->rest()->single(kTable, RestQuery().select(QStringLiteral("logo_path")));
    const QJsonObject row = co_await reading;
    const QString path = row.value(QLatin1String("logo_path")).toString();
    // The file goes first and the column after it: if the removal fails, the row still holds the
    // path and the call can be repeated. Without a path only the column is written.
    if (!path.isEmpty()) {
        QCoro::Task<void> removing = m_client->storage().remove(kLogoBucket, {path});
        co_await removing;
    }
    QCoro::Task<void> updating =
        update(QJsonObject{{QStringLiteral("logo_path"), QJsonValue(QJsonValue::Null)}});
    co_await updating;
}

QCoro::Task<void> SupabaseCompanyRepository::saveOnboarding(QString industry, QString name,
                                                            QString teamSize) {
    QJsonObject changes{
        {QStringLiteral("industry"), industry},
        {QStringLiteral("team_size"), teamSize},
        {QStringLiteral("setup_done"), true},
    };
    // A blank name is left out of the changes, so the name column is not touched.
    if (!name.trimmed().isEmpty())
        changes.insert(QStringLiteral("name"), name.trimmed());
    return update(changes);
}

void SupabaseCompanyRepository::dispose() {
    m_changed.close();
}

} // namespace ostrelo
