#pragma once

#include "core/data/backend.h"
#include "core/data/service/http_client.h"
#include "core/data/service/rest_query.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <functional>
#include <memory>

namespace ostrelo {

// How rows are written by insert().
struct WriteOptions {
    bool upsert = false;              // merge with an existing row of the same key
    bool ignoreDuplicates = false;    // with upsert: keep the existing row instead
    QString onConflict;               // the unique columns of the upsert; the primary key if empty
    std::optional<QString> returning; // a select list: answer with the written rows

    // An upsert by the primary key.
    static WriteOptions upserting(std::optional<QString> returning = std::nullopt) {
        WriteOptions options;
        options.upsert = true;
        options.returning = std::move(returning);
        return options;
    }
    // An upsert that keeps rows already there.
    static WriteOptions insertingMissing() {
        WriteOptions options;
        options.upsert = true;
        options.ignoreDuplicates = true;
        return options;
    }
};

// The hosted service's tables, procedures and server functions over one HTTP client. Every
// call carries the API key and the signed-in user's access token (or the key when nobody is
// signed in); failures are thrown as ServiceError.
class ServiceClient {
public:
    ServiceClient(ServiceSettings settings, std::shared_ptr<HttpClient> http,
                  std::chrono::milliseconds timeout = std::chrono::seconds(30));

    const ServiceSettings& settings() const { return m_settings; }
    std::shared_ptr<HttpClient> http() const { return m_http; }
    // Where the current access token comes from (the session, once there is one).
    void setAccessTokenProvider(std::function<QString()> provider);
    // Called with the refused token when the service refuses an expired or unreadable token
    // (tables, procedures, storage and server functions); true when a new token is there, and
    // the request is then sent once more with it.
    void setUnauthorizedHandler(std::function<QCoro::Task<bool>(QString)> handler);
    QString accessToken() const;

    // Rows of a table as a JSON array.
    QCoro::Task<QJsonArray> select(QString table, RestQuery query);
    // Every row the query matches, read page by page: the service answers at most its
    // configured maximum of rows per request (1,000 unless the project says otherwise), and
    // says nothing when it cuts. The query's order must be total (end it with a unique
    // column such as id), or rows may be skipped or doubled between pages.
    QCoro::Task<QJsonArray> selectAll(QString table, RestQuery query, int pageSize = 1000);
    // The same rows as selectAll, paged, refused and retried as it does, as the answers'
    // bytes: one JSON array of rows per page that has rows (an answer of one object is that
    // row), checked to be JSON, for readers that map rows straight from the bytes
    // (rawjson::Reader).
    QCoro::Task<QList<QByteArray>> selectAllRaw(QString table, RestQuery query,
                                                int pageSize = 1000);
    // Exactly one row, or an error with code PGRST116 (status 406).
    QCoro::Task<QJsonObject> single(QString table, RestQuery query);
    // No row (an empty value), one row, or an error when there are several.
    QCoro::Task<std::optional<QJsonObject>> maybeSingle(QString table, RestQuery query);
    // One or more rows; several rows name their columns (the union of their keys), so that
    // rows with fewer keys are accepted.
    QCoro::Task<QJsonArray> insert(QString table, QJsonArray rows, WriteOptions options = {});
    QCoro::Task<QJsonArray> update(QString table, QJsonObject changes, RestQuery filter,
                                   std::optional<QString> returning = std::nullopt);
    // An update that must change at least one row: the service answers a change that its
    // row access rules narrowed to no row with success, so the rows are asked back and none
    // is the refusal (42501, as the service's own).
    QCoro::Task<QJsonArray> updateExisting(QString table, QJsonObject changes, RestQuery filter,
                                           QString returning = QStringLiteral("id"));
    QCoro::Task<QJsonArray> remove(QString table, RestQuery filter);
    // A remote procedure with named parameters; its JSON result (null for none).
    QCoro::Task<QJsonValue> rpc(QString function, QJsonObject parameters);
    // A server function with a JSON body; errors carry the status and the body.
    QCoro::Task<QJsonValue> invoke(QString function, QJsonObject body);

    // A request to a path below the base URL with the service's headers.
    HttpRequest request(const QByteArray& method, const QString& path,
                        const QByteArray& query = {}) const;
    // Sends, and throws a ServiceError for anything but 2xx.
    QCoro::Task<HttpResponse> send(HttpRequest request);

private:
    // Reads every page of a select: `take` reads one answer's body and says how many rows
    // it held.
    QCoro::Task<void> selectPages(QString table, RestQuery query, int pageSize,
                                  std::function<qsizetype(const QByteArray&)> take);
    // Sends; a refused user token is renewed once and the request repeated. Any status.
    QCoro::Task<HttpResponse> exchange(HttpRequest request);
    ServiceSettings m_settings;
    std::shared_ptr<HttpClient> m_http;
    std::function<QString()> m_accessToken;
    std::function<QCoro::Task<bool>(QString)> m_onUnauthorized;
    std::chrono::milliseconds m_timeout;
};

// Reads a JSON body (empty body: null).
QJsonValue jsonBody(const QByteArray& body);
// The rows of one answer, as `select` reads them, the way selectAllRaw hands them out: the
// bytes of a JSON array of them (null when there are none) and their number. Throws the
// ServiceError of jsonBody for an answer that is not JSON.
std::pair<QByteArray, qsizetype> answerRows(const QByteArray& body);

} // namespace ostrelo
