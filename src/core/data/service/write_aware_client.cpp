/*
 * Passes each request to the wrapped client and, once a request that changed data has succeeded,
 * fires the process-wide signal. The decision rests on method and path alone and is taken before
 * sending. refreshOpenLists fires the same signal without any request.
 */
#include "core/data/service/write_aware_client.h"

namespace ostrelo {

LocalWrites& LocalWrites::instance() {
    static LocalWrites* writes = new LocalWrites; // lives as long as the process
    return *writes;
}

void refreshOpenLists() {
    LocalWrites::instance().notify();
}

bool requestChangesData(const QByteArray& method, const QString& path) {
    static const QByteArrayList writing = {"POST", "PATCH", "PUT", "DELETE"};
    if (!writing.contains(method.toUpper()))
        return false;
    // Tested before the table path, because these paths contain that one too.
    if (path.contains(QLatin1String("/rest/v1/rpc/")))
        return false;
    if (path.contains(QLatin1String("/rest/v1/")))
        return true;
    if (!path.contains(QLatin1String("/storage/v1/object")))
        return false;
    static const QStringList readingObjectPaths = {
        QStringLiteral("/storage/v1/object/sign/"),
        QStringLiteral("/storage/v1/object/list/"),
        QStringLiteral("/storage/v1/object/info/"),
        QStringLiteral("/storage/v1/object/public/"),
        QStringLiteral("/storage/v1/object/authenticated/"),
        QStringLiteral("/storage/v1/object/upload/sign/"),
    };
    // A POST to /storage/v1/object/list/docs stops here; one to /storage/v1/object/docs/a.pdf
    // falls through to true.
    for (const QString& reading : readingObjectPaths)
        if (path.contains(reading))
            return false;
    return true;
}

WriteAwareClient::WriteAwareClient(std::shared_ptr<HttpClient> inner)
    : m_inner(std::move(inner)) {}

QCoro::Task<HttpResponse> WriteAwareClient::send(HttpRequest request) {
    // Worked out first, because the request is moved away below.
    const bool changes = requestChangesData(request.method, request.url.path());
    QCoro::Task<HttpResponse> sending = m_inner->send(std::move(request));
    HttpResponse response = co_await sending;
    if (changes && response.ok())
        LocalWrites::instance().notify();
    co_return response;
}

} // namespace ostrelo
