/*
 * Lets tests run HTTP client code against scripted answers. Each request is turned into a
 * Recorded, appended to `requests` and then passed to `handler`, whose Reply is written back. Set
 * `handler` before the request it should answer, and keep the event loop running, since requests
 * are received and answered there.
 */
#pragma once

#include <QHostAddress>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QUrlQuery>
#include <functional>

namespace ostrelo::test {

// A real HTTP server on the loopback interface that records every request and answers it
// with a handler's response (200 and an empty JSON array unless told otherwise).
class FakeHttpServer {
public:
    struct Recorded {
        QByteArray method;
        QString path;
        QByteArray rawQuery;
        QHash<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;

        // A query parameter as the service reads it (percent-decoding, `+` as a blank).
        QString param(const QString& name) const {
            // The plus signs must become blanks before decoding, since QUrlQuery leaves `+` alone
            // and a decoded `%2B` could no longer be told apart: `q=a+b%2Bc` gives `a b+c`. A
            // missing name gives an empty string.
            QByteArray raw = rawQuery;
            raw.replace('+', ' ');
            return QUrlQuery(QString::fromUtf8(raw)).queryItemValue(name, QUrl::FullyDecoded);
        }
    };
    struct Reply {
        int status = 200;
        QByteArray body = "[]";
        QByteArray contentType = "application/json";
        QList<QPair<QByteArray, QByteArray>> headers;
        bool never = false; // keep the connection open without an answer
    };
    using Handler = std::function<Reply(const Recorded&)>;

    FakeHttpServer() {
        // No routes are registered, so the missing handler receives every request, whatever its
        // path.
        m_server.setMissingHandler([this](const QHttpServerRequest& request,
                                          QHttpServerResponder&& responder) {
            Recorded recorded;
            static const QByteArray methods[] = {"GET", "POST", "PUT", "DELETE", "PATCH"};
            const QHttpServerRequest::Method method = request.method();
            recorded.method = method == QHttpServerRequest::Method::Get      ? methods[0]
                              : method == QHttpServerRequest::Method::Post   ? methods[1]
                              : method == QHttpServerRequest::Method::Put    ? methods[2]
                              : method == QHttpServerRequest::Method::Delete ? methods[3]
                                                                             : methods[4];
            recorded.path = request.url().path();
            recorded.rawQuery = request.url().query(QUrl::FullyEncoded).toLatin1();
            // insert() replaces, so a header sent twice keeps its last value.
            for (const auto& [name, value] : request.headers())
                recorded.headers.insert(name.toLower(), value);
            recorded.body = request.body();
            // Recorded before the handler runs, so a handler can already count the current request
            // in `requests`.
            requests.append(recorded);
            const Reply reply = handler ? handler(recorded) : Reply{};
            if (reply.never) {
                // The responder has to outlive this call for the exchange to stay open; it is kept
                // until the server object goes.
                m_parked.push_back(std::make_unique<QHttpServerResponder>(std::move(responder)));
                return;
            }
            responder.writeStatusLine(static_cast<QHttpServerResponder::StatusCode>(reply.status));
            responder.writeHeader("Content-Type", reply.contentType);
            responder.writeHeader("Content-Length", QByteArray::number(reply.body.size()));
            for (const auto& [name, value] : reply.headers)
                responder.writeHeader(name, value);
            responder.writeBody(reply.body);
        });
        // No port is given, so the system picks a free one and several servers can run side by
        // side.
        m_port = m_server.listen(QHostAddress::LocalHost);
    }

    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_port)); }

    Handler handler;
    QList<Recorded> requests;

private:
    QHttpServer m_server;
    quint16 m_port = 0;
    std::vector<std::unique_ptr<QHttpServerResponder>> m_parked;
};

} // namespace ostrelo::test
