/*
 * Lets a test play the server side of a realtime subscription and look at what the client sent.
 * Incoming text goes through receive(), which updates the public counters and lists and keeps
 * `joined` in step with joins and leaves; pushChange() then uses `joined` to address its messages.
 * Only the newest connection is served. The counters run on across reconnects, while `joined`
 * starts empty with each one.
 */
#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QWebSocket>
#include <QWebSocketServer>
#include <memory>
#include <vector>

namespace ostrelo::test {

// The service's realtime endpoint on the loopback interface, speaking Phoenix messages as
// JSON objects: answers heartbeats and joins (one id per postgres_changes binding), leaves
// with ok and phx_close, and pushes changes to the bindings of a table. Tests can drop the
// connection or make a channel fail.
class FakeRealtimeServer {
public:
    // `ids` and `tables` run in parallel: ids[i] is the id given to the binding on tables[i].
    struct Joined {
        QString topic;
        QString joinRef;
        QJsonObject payload;
        QList<qint64> ids;
        QStringList tables;
    };

    FakeRealtimeServer()
        : m_server(QStringLiteral("fake realtime"), QWebSocketServer::NonSecureMode) {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QWebSocketServer::newConnection, [this] {
            while (QWebSocket* socket = m_server.nextPendingConnection()) {
                ++connections;
                lastQuery = socket->requestUrl().query();
                // Deletes the previous socket, if there was one, so a second client takes the
                // place of the first.
                m_socket.reset(socket);
                joined.clear();
                QObject::connect(socket, &QWebSocket::textMessageReceived,
                                 [this](const QString& text) { receive(text); });
            }
        });
    }

    QUrl serviceUrl() const {
        return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()));
    }

    void pushChange(const QString& table, const QString& type, const QJsonObject& record) {
        // One message per channel carries all its matching ids. With ids 1001, 1002 and 1003 on
        // the tables entries, sites and entries, a change to entries is sent once with [1001,
        // 1003]. Only the table is compared, not the event or filter a binding may name.
        for (const Joined& channel : joined) {
            QJsonArray ids;
            for (int i = 0; i < channel.tables.size(); ++i)
                if (channel.tables[i] == table)
                    ids.append(channel.ids[i]);
            if (ids.isEmpty())
                continue;
            send(channel.topic, QStringLiteral("postgres_changes"),
                 QJsonObject{{"ids", ids},
                             {"data", QJsonObject{{"schema", "public"},
                                                  {"table", table},
                                                  {"type", type},
                                                  {"record", record},
                                                  {"errors", QJsonValue::Null}}}},
                 QJsonValue::Null);
        }
    }
    void failChannel(const QString& topic) {
        send(topic, QStringLiteral("phx_error"), {}, QJsonValue::Null);
        // Later changes skip the topic until the client joins it again; the connection itself
        // stays open.
        std::erase_if(joined, [&](const Joined& j) { return j.topic == topic; });
    }
    void drop() {
        // abort() cuts the connection without a closing handshake, as a network failure would.
        if (m_socket)
            m_socket->abort();
        joined.clear();
    }

    bool answerHeartbeats = true;
    int connections = 0;
    int heartbeats = 0;
    int joins = 0;
    QString lastQuery;
    QStringList leaves;
    QStringList tokenUpdates;
    std::vector<Joined> joined;

private:
    void receive(const QString& text) {
        // Text that is not a JSON object yields an empty object, matches no branch and is ignored.
        const QJsonObject message = QJsonDocument::fromJson(text.toUtf8()).object();
        const QString topic = message.value("topic").toString();
        const QString event = message.value("event").toString();
        const QJsonValue ref = message.value("ref");
        if (topic == QLatin1String("phoenix") && event == QLatin1String("heartbeat")) {
            ++heartbeats;
            if (answerHeartbeats)
                send(topic, QStringLiteral("phx_reply"), ok({}), ref);
        } else if (event == QLatin1String("phx_join")) {
            ++joins;
            Joined channel{topic,
                           message.value("join_ref").toString(),
                           message.value("payload").toObject(),
                           {},
                           {}};
            QJsonArray echoed;
            for (const QJsonValue& binding :
                 channel.payload.value("config").toObject().value("postgres_changes").toArray()) {
                QJsonObject withId = binding.toObject();
                // The echoed id must equal the one stored for pushChange(), so the counter moves
                // on only in the next line. It is never reset: the first binding gets 1001, and a
                // channel that rejoins gets fresh ids.
                withId.insert("id", qint64(1000 + m_nextId));
                channel.ids << 1000 + m_nextId++;
                channel.tables << withId.value("table").toString();
                echoed.append(withId);
            }
            joined.push_back(channel);
            send(topic, QStringLiteral("phx_reply"), ok({{"postgres_changes", echoed}}), ref);
        } else if (event == QLatin1String("phx_leave")) {
            leaves << topic;
            std::erase_if(joined, [&](const Joined& j) { return j.topic == topic; });
            send(topic, QStringLiteral("phx_reply"), ok({}), ref);
            // The close carries the join_ref from the leave message, whereas the reply before it
            // carries that message's own ref.
            send(topic, QStringLiteral("phx_close"), {}, message.value("join_ref"));
        } else if (event == QLatin1String("access_token")) {
            tokenUpdates << message.value("payload").toObject().value("access_token").toString();
        }
    }
    static QJsonObject ok(const QJsonObject& response) {
        return {{"status", "ok"}, {"response", response}};
    }
    void send(const QString& topic, const QString& event, const QJsonObject& payload,
              const QJsonValue& ref) {
        // Messages sent before the first client connects are silently dropped.
        if (!m_socket)
            return;
        const QJsonObject message{
            {"topic", topic}, {"event", event}, {"payload", payload}, {"ref", ref}};
        m_socket->sendTextMessage(
            QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact)));
    }

    QWebSocketServer m_server;
    // Declared after m_server so that it is destroyed first: the server is the socket's parent and
    // would otherwise delete it before this pointer does so again.
    std::unique_ptr<QWebSocket> m_socket;
    int m_nextId = 1;
};

} // namespace ostrelo::test
