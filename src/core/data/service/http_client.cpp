/*
 * Carries an HttpRequest through Qt Network as a coroutine and turns the finished reply into an
 * HttpResponse. The awaiting coroutine is suspended while the reply runs, so its thread stays free
 * for other events. Failures come back as data: without an HTTP status, status stays 0 and
 * networkError says why. Requests and responses share one header lookup.
 */
#include "core/data/service/http_client.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <qcoronetworkreply.h>

namespace ostrelo {

namespace {

// Names compare without regard to case, as HTTP defines them. The first match wins, and a missing
// header looks the same as an empty one.
QByteArray headerIn(const HttpHeaders& headers, const QByteArray& name) {
    for (const auto& [key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return {};
}

} // namespace

QByteArray HttpRequest::header(const QByteArray& name) const {
    return headerIn(headers, name);
}

QByteArray HttpResponse::header(const QByteArray& name) const {
    return headerIn(headers, name);
}

NetworkHttpClient::NetworkHttpClient()
    : m_network(std::make_unique<QNetworkAccessManager>()) {
    // send() owns each reply and still reads it after it has finished, so the manager must not
    // delete it by itself.
    m_network->setAutoDeleteReplies(false);
}

NetworkHttpClient::~NetworkHttpClient() = default;

QCoro::Task<HttpResponse> NetworkHttpClient::send(HttpRequest request) {
    QNetworkRequest networkRequest(request.url);
    for (const auto& [name, value] : request.headers)
        networkRequest.setRawHeader(name, value);
    networkRequest.setTransferTimeout(static_cast<int>(request.timeout.count()));
    // A redirect would carry the key and the user's token to wherever it points: requests
    // with credentials are never redirected; the 3xx answer is theirs to handle.
    const bool credentials =
        !request.header("Authorization").isEmpty() || !request.header("apikey").isEmpty();
    networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                                credentials ? QNetworkRequest::ManualRedirectPolicy
                                            : QNetworkRequest::NoLessSafeRedirectPolicy);

    // The coroutine resumes inside the reply's own signal, so the reply is let go later.
    struct LaterDeleter {
        void operator()(QNetworkReply* reply) const { reply->deleteLater(); }
    };
    std::unique_ptr<QNetworkReply, LaterDeleter> reply(
        request.body.isEmpty() && request.method == "GET"
            ? m_network->get(networkRequest)
            : m_network->sendCustomRequest(networkRequest, request.method, request.body));
    co_await reply.get();

    HttpResponse response;
    response.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    for (const auto& [name, value] : reply->rawHeaderPairs())
        response.headers.append({name, value});
    if (reply->isOpen())
        response.body = reply->readAll();
    // A 404 also sets reply->error(), but it has a status, so networkError stays empty. An expired
    // transfer timeout aborts the reply, which Qt reports as OperationCanceledError.
    if (response.status == 0)
        response.networkError = reply->error() == QNetworkReply::OperationCanceledError
                                    ? QStringLiteral("The service did not answer in time.")
                                    : reply->errorString();
    co_return response;
}

} // namespace ostrelo
