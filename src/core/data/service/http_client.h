#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>
#include <chrono>
#include <qcorotask.h>

class QNetworkAccessManager;

namespace ostrelo {

using HttpHeaders = QList<QPair<QByteArray, QByteArray>>;

struct HttpRequest {
    QByteArray method = QByteArrayLiteral("GET");
    QUrl url;
    HttpHeaders headers;
    QByteArray body;
    std::chrono::milliseconds timeout{30000};

    QByteArray header(const QByteArray& name) const;
    void addHeader(QByteArray name, QByteArray value) {
        headers.append(qMakePair(std::move(name), std::move(value)));
    }
};

struct HttpResponse {
    int status = 0; // 0: no response (network failure or timeout, see networkError)
    HttpHeaders headers;
    QByteArray body;
    QString networkError;

    bool ok() const { return status >= 200 && status <= 299; }
    QByteArray header(const QByteArray& name) const;
};

// Sends HTTP requests without blocking the caller's thread. A response with any status is a
// response; only the absence of one (no connection, timeout) has status 0.
class HttpClient {
public:
    virtual ~HttpClient() = default;
    virtual QCoro::Task<HttpResponse> send(HttpRequest request) = 0;
};

// The plain client over Qt Network; every request ends at its timeout at the latest.
class NetworkHttpClient final : public HttpClient {
public:
    NetworkHttpClient();
    ~NetworkHttpClient() override;
    QCoro::Task<HttpResponse> send(HttpRequest request) override;

private:
    std::unique_ptr<QNetworkAccessManager> m_network;
};

} // namespace ostrelo
