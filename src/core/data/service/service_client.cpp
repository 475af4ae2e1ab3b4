/*
 * Sends table, procedure and function requests to the service over HTTP and turns the answers into
 * JSON values or thrown errors. Each call builds its request with the address, key and current
 * token, then passes it through a shared exchange step that can renew a refused user token and
 * send once more. Table and procedure calls add a step that throws on a failed status, while
 * function calls check for relay errors first. Long reads are split into pages, which are either
 * parsed into one array or kept as raw JSON text.
 */
#include "core/data/service/service_client.h"

#include "core/data/json_reader.h"
#include "core/data/service/service_error.h"

#include <QJsonDocument>
#include <set>

namespace ostrelo {

namespace {

const QByteArray jsonType = QByteArrayLiteral("application/json");

// Anything that is neither array nor object is written as `{}`, because toObject() gives an empty
// object for it.
QByteArray compactJson(const QJsonValue& value) {
    if (value.isArray())
        return QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact);
    return QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
}

// Brings an answer to a list of rows: a lone object becomes a list of one, while null or a scalar
// becomes an empty list.
QJsonArray arrayOf(const QJsonValue& value) {
    if (value.isArray())
        return value.toArray();
    if (value.isObject())
        return QJsonArray{value};
    return {};
}

// The status is 200 because the failure lies in the content of an answer; the body goes along for
// diagnosis.
ServiceError notJson(const QByteArray& body) {
    return ServiceError(200, QStringLiteral("invalid_json"),
                        QStringLiteral("The service sent an answer that is not JSON."), {}, {},
                        body);
}

} // namespace

QJsonValue jsonBody(const QByteArray& body) {
    // Writes that ask for no rows back are answered with an empty body, so this is a valid result
    // and not a parse error.
    if (body.trimmed().isEmpty())
        return QJsonValue::Null;
    // A bare scalar ("3", "true", "\"text\"") is valid JSON too; wrap it to read it.
    QJsonParseError error;
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArrayLiteral("[") + body + QByteArrayLiteral("]"), &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        throw notJson(body);
    return document.array().first();
}

ServiceClient::ServiceClient(ServiceSettings settings, std::shared_ptr<HttpClient> http,
                             std::chrono::milliseconds timeout)
    : m_settings(std::move(settings))
    , m_http(std::move(http))
    , m_timeout(timeout) {}

void ServiceClient::setAccessTokenProvider(std::function<QString()> provider) {
    m_accessToken = std::move(provider);
}

void ServiceClient::setUnauthorizedHandler(std::function<QCoro::Task<bool>(QString)> handler) {
    m_onUnauthorized = std::move(handler);
}

// The provider is asked on each call, so a renewed token is used from the next request on. Without
// a provider, or when it returns an empty token, the publishable key stands in.
QString ServiceClient::accessToken() const {
    const QString token = m_accessToken ? m_accessToken() : QString();
    return token.isEmpty() ? m_settings.publishableKey : token;
}

HttpRequest ServiceClient::request(const QByteArray& method, const QString& path,
                                   const QByteArray& query) const {
    HttpRequest request;
    request.method = method;
    QUrl url = m_settings.url;
    QString basePath = url.path();
    // Paths passed in begin with a slash; a base path of `/` would otherwise give `//rest/v1/...`.
    if (basePath.endsWith(QLatin1Char('/')))
        basePath.chop(1);
    url.setPath(basePath + path, QUrl::TolerantMode); // keep the escapes of object paths
    // The query is already percent-encoded ASCII, so the Latin-1 conversion loses nothing.
    if (!query.isEmpty())
        url.setQuery(QString::fromLatin1(query), QUrl::StrictMode);
    request.url = url;
    request.timeout = m_timeout;
    request.headers = {{QByteArrayLiteral("apikey"), m_settings.publishableKey.toUtf8()}};
    // A new-format key is never sent as a bearer token to the server functions.
    const QString token = accessToken();
    // All three conditions must hold. A signed-in user's token still goes to the functions as a
    // bearer token, and table requests carry even a new-format key that way; the `apikey` header
    // is sent in each case.
    const bool keyOnly = token == m_settings.publishableKey &&
                         token.startsWith(QLatin1String("sb_")) &&
                         path.startsWith(QLatin1String("/functions/"));
    if (!keyOnly)
        request.addHeader(QByteArrayLiteral("Authorization"), "Bearer " + token.toUtf8());
    return request;
}

namespace {

// The user token a request carries; empty when it carries the key only.
QString userTokenOf(const HttpRequest& request, const QString& key) {
    const QByteArray header = request.header("Authorization");
    if (!header.startsWith("Bearer "))
        return {};
    const QString token = QString::fromUtf8(header.mid(7));
    // request() sends the key as the bearer token when nobody is signed in, so a match with the
    // key means there is no user token to renew.
    return token == key ? QString() : token;
}

// Whether the service refused the request's token (expired or unreadable), as each part of
// the service says so.
bool tokenRefused(const HttpRequest& request, const HttpResponse& response) {
    const QString path = request.url.path();
    if (path.contains(QLatin1String("/rest/v1/"))) {
        if (response.status != 401)
            return false;
        // The status alone does not decide: a 401 can also mean a missing right, which a new token
        // would not cure. Only these two codes lead to a renewal.
        const QString code = ServiceError::fromResponse(401, response.body).code();
        return code == QLatin1String("PGRST301") || code == QLatin1String("PGRST303");
    }
    if (path.contains(QLatin1String("/storage/v1/"))) {
        // Here the refusal may come under any of three statuses, so the error code and the message
        // text decide.
        if (response.status != 400 && response.status != 401 && response.status != 403)
            return false;
        const ServiceError error = ServiceError::fromResponse(response.status, response.body);
        const QString message = error.message().toLower();
        return error.code() == QLatin1String("InvalidJWT") ||
               message.contains(QLatin1String("jwt")) ||
               message.contains(QLatin1String("\"exp\" claim"));
    }
    // A 401 marked as a relay error does not count as a refused token; invoke() reports it as an
    // error of its own.
    if (path.contains(QLatin1String("/functions/v1/")))
        return response.status == 401 && response.header("x-relay-error") != "true";
    return false;
}

} // namespace

// Sends a request and, if its user token was refused, renews the token and sends it a second time.
// There is no third attempt: the second answer is returned even if it is another refusal. Failed
// statuses are returned and not thrown, so callers must check them.
QCoro::Task<HttpResponse> ServiceClient::exchange(HttpRequest request) {
    // Must be read before the request is moved into the HTTP client.
    const QString usedToken = userTokenOf(request, m_settings.publishableKey);
    const bool mayRetry = m_onUnauthorized && !usedToken.isEmpty();
    // The first send consumes the request, so a copy is kept for the repeat, but only when a
    // repeat is possible.
    HttpRequest again = mayRetry ? request : HttpRequest();
    QCoro::Task<HttpResponse> sending = m_http->send(std::move(request));
    HttpResponse response = co_await sending;
    if (mayRetry && tokenRefused(again, response)) {
        // The handler gets the token this request carried, since the current one may have changed
        // while the request was under way.
        QCoro::Task<bool> renewing = m_onUnauthorized(usedToken);
        if (co_await renewing) {
            const QString token = accessToken();
            // With the same token, or only the key left after a sign-out, a repeat would gain
            // nothing; the first refusal is returned instead.
            if (token != usedToken && token != m_settings.publishableKey) {
                // The headers are a list, so the old entry is taken out before the new one is
                // added; otherwise the request could carry two tokens.
                again.headers.removeIf([](const auto& h) {
                    return h.first.compare("Authorization", Qt::CaseInsensitive) == 0;
                });
                again.addHeader("Authorization", "Bearer " + token.toUtf8());
                QCoro::Task<HttpResponse> resending = m_http->send(std::move(again));
                response = co_await resending;
            }
        }
    }
    co_return response;
}

// By the time this throws, exchange() has already tried a token renewal where one was possible.
QCoro::Task<HttpResponse> ServiceClient::send(HttpRequest request) {
    QCoro::Task<HttpResponse> sending = exchange(std::move(request));
    HttpResponse response = co_await sending;
    if (!response.ok())
        throw ServiceError::fromResponse(response.status, response.body, response.networkError);
    co_return response;
}

// Makes one request without paging. The arguments are taken by value because a coroutine's
// reference parameters could dangle once it is suspended.
QCoro::Task<QJsonArray> ServiceClient::select(QString table, RestQuery query) {
    HttpRequest get = request("GET", QStringLiteral("/rest/v1/") + table, query.encoded());
    get.addHeader("Accept-Profile", "public");
    QCoro::Task<HttpResponse> sending = send(std::move(get));
    const HttpResponse response = co_await sending;
    co_return arrayOf(jsonBody(response.body));
}

// Returns the rows of an answer as the text of a JSON array, with their count, without building
// JSON values. `{"id":1}` gives `[{"id":1}]` and 1; an empty body, an empty array or a scalar
// gives empty text and 0.
std::pair<QByteArray, qsizetype> answerRows(const QByteArray& body) {
    if (body.trimmed().isEmpty())
        return {};
    // Wrapped as jsonBody wraps it, so that the same answers are refused.
    const QByteArray wrapped = QByteArrayLiteral("[") + body + QByteArrayLiteral("]");
    try {
        rawjson::Reader reader(wrapped);
        reader.enterArray();
        if (!reader.nextElement())
            return {};
        const rawjson::Type type = reader.peek();
        const qsizetype start = reader.position();
        qsizetype count = 0;
        if (type == rawjson::Type::Array) {
            reader.enterArray();
            while (reader.nextElement()) {
                reader.skip();
                ++count;
            }
        } else {
            reader.skip();
            count = type == rawjson::Type::Object ? 1 : 0;
        }
        const qsizetype end = reader.position();
        // Reads on although the result is known, so that malformed text after the first value is
        // noticed as well.
        while (reader.nextElement())
            reader.skip();
        reader.finish();
        if (count == 0)
            return {};
        if (type == rawjson::Type::Object)
            return {QByteArrayLiteral("[") + wrapped.sliced(start, end - start) +
                        QByteArrayLiteral("]"),
                    1};
        // The added bracket shifts positions by one. For a 9-byte body holding just an array,
        // start is 1 and end is 10, so the body is returned as it is, sharing its data;
        // surrounding white space leads to the slice below.
        if (start == 1 && end == body.size() + 1)
            return {body, count};
        return {wrapped.sliced(start, end - start), count};
    } catch (const rawjson::Malformed&) {
        throw notJson(body);
    }
}

// Reads a table page by page and hands each body to `take`, which must return the number of rows
// in it, as that number drives the offset and the end of the loop. With 2500 rows and a page size
// of 1000, the offsets are 0, 1000 and 2000, and the third page brings `read` to 2500, which ends
// the loop. The query needs a stable order, or rows may repeat or go missing between pages, and
// must not bring its own limit or offset.
QCoro::Task<void> ServiceClient::selectPages(QString table, RestQuery query, int pageSize,
                                             std::function<qsizetype(const QByteArray&)> take) {
    qint64 read = 0;
    qint64 total = -1; // unknown until the service counted
    for (;;) {
        // A fresh copy for each page, because limit() and offset() append; reusing one query would
        // pile up parameters.
        RestQuery page = query;
        page.limit(pageSize).offset(int(read));
        HttpRequest get = request("GET", QStringLiteral("/rest/v1/") + table, page.encoded());
        get.addHeader("Accept-Profile", "public");
        // The count is requested with the first page only; later pages compare against that
        // number.
        if (read == 0)
            get.addHeader("Prefer", "count=exact");
        QCoro::Task<HttpResponse> sending = send(std::move(get));
        const HttpResponse response = co_await sending;
        const qsizetype rows = take(response.body);
        if (read == 0) {
            // "0-999/2500" (or "*/0"): the number after the slash is the count.
            const QByteArray range = response.header("Content-Range");
            bool counted = false;
            const qint64 count = range.mid(range.indexOf('/') + 1).toLongLong(&counted);
            if (range.contains('/') && counted)
                total = count;
        }
        // Advances by the rows received, not by the page size, so a service that caps pages at 500
        // is asked for offset 500 next and no rows are skipped.
        read += rows;
        // An empty page ends the loop even below the total, for example when rows were deleted
        // during the reading; otherwise it would repeat the same offset forever.
        if (rows == 0 || (total >= 0 && read >= total))
            break;
        // A service that does not count: a page shorter than asked is the last.
        if (total < 0 && rows < pageSize)
            break;
    }
}

QCoro::Task<QJsonArray> ServiceClient::selectAll(QString table, RestQuery query, int pageSize) {
    QJsonArray all;
    // The lambda writes to a local by reference, which holds because the task is awaited before
    // this coroutine ends.
    QCoro::Task<void> reading =
        selectPages(std::move(table), std::move(query), pageSize, [&all](const QByteArray& body) {
            const QJsonArray rows = arrayOf(jsonBody(body));
            for (const QJsonValue& row : rows)
                all.append(row);
            return rows.size();
        });
    co_await reading;
    co_return all;
}

// Each entry is one page as JSON array text. Empty pages are left out, so a table without matching
// rows gives an empty list.
QCoro::Task<QList<QByteArray>> ServiceClient::selectAllRaw(QString table, RestQuery query,
                                                           int pageSize) {
    QList<QByteArray> pages;
    QCoro::Task<void> reading =
        selectPages(std::move(table), std::move(query), pageSize, [&pages](const QByteArray& body) {
            auto [rows, count] = answerRows(body);
            if (count > 0)
                pages.append(std::move(rows));
            return count;
        });
    co_await reading;
    co_return pages;
}

QCoro::Task<QJsonObject> ServiceClient::single(QString table, RestQuery query) {
    HttpRequest get = request("GET", QStringLiteral("/rest/v1/") + table, query.encoded());
    get.addHeader("Accept-Profile", "public");
    // This media type makes the service answer with a bare object and refuse any result that is
    // not exactly one row, so no row or several rows end in an exception from send().
    get.addHeader("Accept", "application/vnd.pgrst.object+json");
    QCoro::Task<HttpResponse> sending = send(std::move(get));
    const HttpResponse response = co_await sending;
    co_return jsonBody(response.body).toObject();
}

QCoro::Task<std::optional<QJsonObject>> ServiceClient::maybeSingle(QString table, RestQuery query) {
    QCoro::Task<QJsonArray> selecting = select(std::move(table), std::move(query));
    const QJsonArray rows = co_await selecting;
    if (rows.isEmpty())
        co_return std::nullopt;
    // No row is a normal result here, but several are still an error, raised with the code the
    // service itself uses for single().
    if (rows.size() > 1)
        throw ServiceError(
            406, QStringLiteral("PGRST116"),
            QStringLiteral("JSON object requested, multiple (or no) rows returned"),
            QStringLiteral("Results contain %1 rows, application/vnd.pgrst.object+json "
                           "requires 1 row")
                .arg(rows.size()));
    co_return rows.first().toObject();
}

QCoro::Task<QJsonArray> ServiceClient::insert(QString table, QJsonArray rows,
                                              WriteOptions options) {
    RestQuery query;
    // Rows in a batch may have different keys. For rows with `a,b` and `a,c`, the parameter names
    // `"a","b","c"`, so that no key is ignored; the set removes duplicates and sorts them.
    if (rows.size() > 1) {
        std::set<QString> keys;
        for (const QJsonValue& row : rows)
            for (const QString& key : row.toObject().keys())
                keys.insert(key);
        QStringList quoted;
        for (const QString& key : keys)
            quoted << QLatin1Char('"') + key + QLatin1Char('"');
        query.param(QStringLiteral("columns"), quoted.join(QLatin1Char(',')));
    }
    // Without named conflict columns the service falls back to the primary key.
    if (options.upsert && !options.onConflict.isEmpty())
        query.param(QStringLiteral("on_conflict"), options.onConflict);
    if (options.returning)
        query.select(*options.returning);
    QByteArrayList prefer;
    if (options.upsert)
        prefer << (options.ignoreDuplicates ? "resolution=ignore-duplicates"
                                            : "resolution=merge-duplicates");
    if (options.returning)
        prefer << "return=representation";
    // Goes with the column list above: a key that a row lacks takes the column's default instead
    // of null.
    if (rows.size() > 1)
        prefer << "missing=default";

    HttpRequest post = request("POST", QStringLiteral("/rest/v1/") + table, query.encoded());
    post.addHeader("Content-Profile", "public");
    post.addHeader("Content-Type", jsonType);
    if (!prefer.isEmpty())
        post.addHeader("Prefer", prefer.join(','));
    // A single row goes out as a plain object; several rows, or none, go out as an array.
    post.body = rows.size() == 1 ? compactJson(rows.first()) : compactJson(rows);
    QCoro::Task<HttpResponse> sending = send(std::move(post));
    const HttpResponse response = co_await sending;
    co_return arrayOf(jsonBody(response.body));
}

// The filter alone limits which rows are changed. Without `returning` the result is empty however
// many rows were written, so it cannot show whether anything matched.
QCoro::Task<QJsonArray> ServiceClient::update(QString table, QJsonObject changes, RestQuery filter,
                                              std::optional<QString> returning) {
    if (returning)
        filter.select(*returning);
    HttpRequest patch = request("PATCH", QStringLiteral("/rest/v1/") + table, filter.encoded());
    patch.addHeader("Content-Profile", "public");
    patch.addHeader("Content-Type", jsonType);
    if (returning)
        patch.addHeader("Prefer", "return=representation");
    patch.body = compactJson(changes);
    QCoro::Task<HttpResponse> sending = send(std::move(patch));
    const HttpResponse response = co_await sending;
    co_return arrayOf(jsonBody(response.body));
}

// The service reports success even when no row matched the filter or row security hid them all.
// Asking for the written rows makes that visible, and an empty list is turned into an error.
QCoro::Task<QJsonArray> ServiceClient::updateExisting(QString table, QJsonObject changes,
                                                      RestQuery filter, QString returning) {
    // The table name is copied here, not moved, because the error message below needs it.
    QCoro::Task<QJsonArray> updating =
        update(table, std::move(changes), std::move(filter), std::move(returning));
    QJsonArray rows = co_await updating;
    if (rows.isEmpty())
        throw ServiceError(403, QStringLiteral("42501"),
                           QStringLiteral("The change was not allowed: no row of %1 could be "
                                          "written.")
                               .arg(table));
    co_return rows;
}

// No rows are asked back, so an empty result does not tell whether anything was deleted.
QCoro::Task<QJsonArray> ServiceClient::remove(QString table, RestQuery filter) {
    HttpRequest del = request("DELETE", QStringLiteral("/rest/v1/") + table, filter.encoded());
    del.addHeader("Content-Profile", "public");
    QCoro::Task<HttpResponse> sending = send(std::move(del));
    const HttpResponse response = co_await sending;
    co_return arrayOf(jsonBody(response.body));
}

// Unlike the table calls, the result keeps its JSON type: a number stays a number, and an empty
// body gives null.
QCoro::Task<QJsonValue> ServiceClient::rpc(QString function, QJsonObject parameters) {
    HttpRequest post = request("POST", QStringLiteral("/rest/v1/rpc/") + function);
    post.addHeader("Content-Profile", "public");
    post.addHeader("Content-Type", jsonType);
    post.body = compactJson(parameters);
    QCoro::Task<HttpResponse> sending = send(std::move(post));
    const HttpResponse response = co_await sending;
    co_return jsonBody(response.body);
}

QCoro::Task<QJsonValue> ServiceClient::invoke(QString function, QJsonObject body) {
    HttpRequest post = request("POST", QStringLiteral("/functions/v1/") + function);
    post.addHeader("Content-Type", jsonType);
    post.body = compactJson(body);
    // Uses exchange() and not send(), which would throw a general error for a failed status before
    // the relay header could be looked at.
    QCoro::Task<HttpResponse> sending = exchange(std::move(post));
    const HttpResponse response = co_await sending;
    if (response.header("x-relay-error") == "true")
        throw ServiceError(response.status, QStringLiteral("relay_error"),
                           QStringLiteral("Relay Error invoking the Edge Function"), {}, {},
                           response.body);
    if (!response.ok())
        throw ServiceError::fromResponse(response.status, response.body, response.networkError);
    const QByteArray type = response.header("Content-Type");
    // Compares only the beginning, so a type followed by a charset counts as JSON too. Other
    // content is returned as a string.
    if (type.startsWith(jsonType))
        co_return jsonBody(response.body);
    co_return QJsonValue(QString::fromUtf8(response.body));
}

} // namespace ostrelo
