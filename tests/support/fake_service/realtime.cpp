// Realtime: Phoenix channels over the WebSocket, change events for every write to the
// channels whose user may see the row.
#include "support/fake_service/fake_service.h"
#include "support/fake_service/schema.h"
#include "support/fake_service/util.h"

#include <QHttpServer>
#include <QUrlQuery>
#include <QWebSocket>

namespace ostrelo::fake {

// Speaks the Phoenix channel protocol with the connected clients and tells them about row changes.
// acceptSocket checks the API key and wires each connection to receive, which handles heartbeats,
// joins, leaves and new tokens and keeps the socket's channels with their bindings. publish takes
// finished writes and sends each one to the channels whose caller may see the row and whose
// bindings match it, unless m_heldWrites is set, when it only collects them. The drop and push
// methods let a test cut connections or end channels from the server's side.
void FakeService::acceptSocket() {
    while (m_server->hasPendingWebSocketConnections()) {
        std::unique_ptr<QWebSocket> ws = m_server->nextPendingWebSocketConnection();
        const QUrlQuery query(ws->requestUrl());
        if (ws->requestUrl().path() != QLatin1String("/realtime/v1/websocket") ||
            query.queryItemValue(QStringLiteral("apikey"), QUrl::FullyDecoded) != m_key) {
            ws->close(QWebSocketProtocol::CloseCodePolicyViolated,
                      QStringLiteral("API key is missing"));
            // Ownership leaves the unique_ptr and the object goes with deleteLater, so it still
            // exists while the close just requested is being handled.
            ws.release()->deleteLater();
            continue;
        }
        auto socket = std::make_unique<Socket>();
        socket->socket = ws.release();
        socket->socket->setParent(this);
        // The protocol version is fixed per connection: a vsn such as "2.0.0" means frames as
        // arrays, anything else or none means objects.
        socket->arrays =
            query.queryItemValue(QStringLiteral("vsn")).startsWith(QLatin1String("2."));
        // The raw pointer stays valid while other sockets come and go, because m_sockets holds
        // each Socket through its own unique_ptr. It ends when the disconnected handler below
        // erases the entry.
        Socket* raw = socket.get();
        connect(raw->socket, &QWebSocket::textMessageReceived, this,
                [this, raw](const QString& text) { receive(*raw, text); });
        connect(raw->socket, &QWebSocket::disconnected, this, [this, raw] {
            for (auto it = m_sockets.begin(); it != m_sockets.end(); ++it)
                if (it->get() == raw) {
                    // deleteLater, because the QWebSocket is still emitting the signal that runs
                    // this code. After the erase both raw and the iterator are invalid, hence the
                    // break.
                    raw->socket->deleteLater();
                    m_sockets.erase(it);
                    break;
                }
            emit realtimeDisconnected();
        });
        m_sockets.push_back(std::move(socket));
        emit realtimeConnected();
    }
}

int FakeService::realtimeConnections() const {
    return int(m_sockets.size());
}

QStringList FakeService::joinedTopics() const {
    QStringList topics;
    // A topic joined on two sockets is listed twice. Sorting makes the result independent of the
    // order of connections and channels.
    for (const auto& socket : m_sockets)
        topics += socket->channels.keys();
    topics.sort();
    return topics;
}

void FakeService::send(Socket& socket, const QString& topic, const QString& event,
                       const QJsonObject& payload, const QJsonValue& ref,
                       const QJsonValue& joinRef) {
    QByteArray frame;
    // The array form is [join ref, ref, topic, event, payload]. The object form carries no join
    // ref, so a client on it gets only the ref. Messages the server sends unasked have a null ref,
    // apart from the closing and error events, which repeat the join ref.
    if (socket.arrays)
        frame = toJson(QJsonArray{joinRef, ref, topic, event, payload});
    else
        frame = toJson(
            QJsonObject{{"topic", topic}, {"event", event}, {"payload", payload}, {"ref", ref}});
    socket.socket->sendTextMessage(QString::fromUtf8(frame));
}

void FakeService::receive(Socket& socket, const QString& text) {
    const QJsonValue message = parseJson(text.toUtf8());
    QJsonValue joinRef, ref;
    QString topic, event;
    QJsonObject payload;
    // The shape of the message itself decides how it is read; the answers follow the version the
    // socket was opened with.
    if (message.isArray()) {
        const QJsonArray a = message.toArray();
        joinRef = a.at(0);
        ref = a.at(1);
        topic = a.at(2).toString();
        event = a.at(3).toString();
        payload = a.at(4).toObject();
    } else {
        const QJsonObject o = message.toObject();
        joinRef = o.value("join_ref");
        ref = o.value("ref");
        topic = o.value("topic").toString();
        event = o.value("event").toString();
        payload = o.value("payload").toObject();
    }
    // Captures the variables by reference, so a reply always repeats the topic and both refs of
    // the message at hand, by which the client matches it to its request.
    auto reply = [&](const QString& status, const QJsonObject& response) {
        send(socket, topic, QStringLiteral("phx_reply"),
             QJsonObject{{"status", status}, {"response", response}}, ref, joinRef);
    };
    if (topic == QLatin1String("phoenix") && event == QLatin1String("heartbeat")) {
        // With m_answerHeartbeats off the beat is swallowed without closing anything, so a test
        // can watch how the client deals with silence.
        if (m_answerHeartbeats)
            reply(QStringLiteral("ok"), {});
        return;
    }
    // A join carries its own token. An expired or invalid one is refused and no channel is made. A
    // caller without a user can join, yet gets no changes, because visible refuses everyone who is
    // not a user.
    if (event == QLatin1String("phx_join")) {
        const QString token = payload.value("access_token").toString();
        const Caller caller = callerOfToken(token);
        if (caller.kind == Caller::Kind::Expired) {
            reply(QStringLiteral("error"), {{"reason", "InvalidJWTToken: Token has expired"}});
            return;
        }
        if (caller.kind == Caller::Kind::Invalid) {
            reply(QStringLiteral("error"),
                  {{"reason", "InvalidJWTToken: The token provided is not a valid JWT"}});
            return;
        }
        Channel channel;
        // Kept for later server messages about this channel. For the frame [null, "1", topic,
        // "phx_join", {}] the ref "1" takes the place of the missing join ref.
        channel.joinRef = joinRef.isNull() ? ref.toString() : joinRef.toString();
        channel.caller = caller;
        QJsonArray echoed;
        const QJsonArray wanted =
            payload.value("config").toObject().value("postgres_changes").toArray();
        for (const QJsonValue& b : wanted) {
            const QJsonObject binding = b.toObject();
            // The ids are unique across all channels and sockets. The client gets its bindings
            // echoed with them and recognises by the ids in a change event which of its bindings
            // it belongs to.
            Binding bound{m_nextBindingId++, binding.value("event").toString(),
                          binding.value("table").toString(), binding.value("filter").toString()};
            channel.bindings.append(bound);
            QJsonObject echo = binding;
            echo.insert("id", bound.id);
            echoed.append(echo);
        }
        // Joining a topic again on the same socket replaces the former channel together with its
        // bindings.
        socket.channels.insert(topic, channel);
        reply(QStringLiteral("ok"), {{"postgres_changes", echoed}});
        if (!wanted.isEmpty())
            send(socket, topic, QStringLiteral("system"),
                 {{"extension", "postgres_changes"},
                  {"status", "ok"},
                  {"message", "Subscribed to PostgreSQL"},
                  {"channel", topic.mid(9)}},
                 QJsonValue(), QJsonValue(channel.joinRef));
        emit channelJoined(topic);
        return;
    }
    // Everything below needs a joined channel, so a message to an unknown topic, also one the
    // server has already closed, gets an error reply.
    if (!socket.channels.contains(topic)) {
        reply(QStringLiteral("error"), {{"reason", "unmatched topic"}});
        return;
    }
    Channel& channel = socket.channels[topic];
    if (event == QLatin1String("phx_leave")) {
        // Copied first: channel is a reference into socket.channels and dangles after the remove.
        const QString channelRef = channel.joinRef;
        socket.channels.remove(topic);
        reply(QStringLiteral("ok"), {});
        send(socket, topic, QStringLiteral("phx_close"), {}, QJsonValue(channelRef),
             QJsonValue(channelRef));
        return;
    }
    if (event == QLatin1String("access_token")) {
        const QString token = payload.value("access_token").toString();
        // A key with this prefix, or the token already in use, changes nothing and gets no answer.
        if (token.startsWith(QLatin1String("sb_")) || token == channel.caller.token)
            return;
        const Caller caller = callerOfToken(token);
        // A valid user token takes over the channel, and later writes are judged by the new
        // caller. Any other token ends the channel with a system message followed by phx_close.
        if (caller.kind == Caller::Kind::User) {
            channel.caller = caller;
            return;
        }
        const QString channelRef = channel.joinRef;
        send(socket, topic, QStringLiteral("system"),
             {{"extension", "system"},
              {"status", "error"},
              {"message", "Token has expired 0 seconds ago"},
              {"channel", topic.mid(9)}},
             QJsonValue(), QJsonValue(channelRef));
        socket.channels.remove(topic);
        send(socket, topic, QStringLiteral("phx_close"), {}, QJsonValue(channelRef),
             QJsonValue(channelRef));
        return;
    }
}

void FakeService::publish(const QList<Write>& writes) {
    // Set while saveWhole runs its steps. The writes are then announced by its own call once all
    // steps have succeeded.
    if (m_heldWrites) {
        m_heldWrites->append(writes);
        return;
    }
    for (const Write& write : writes) {
        // The definition is used without a null test, so a write must name a table of the schema.
        const TableDef* def = tableOf(write.table);
        // Visibility and filters need a complete row. After a DELETE only the old record has one;
        // after an UPDATE the new values count.
        const QJsonObject& full =
            write.type == QLatin1String("DELETE") ? write.oldRecord : write.record;
        QJsonArray columns;
        for (const QString& c : def->columns)
            columns.append(QJsonObject{{"name", c}, {"type", "text"}});
        QJsonObject data{{"schema", "public"},           {"table", write.table},
                         {"commit_timestamp", nowIso()}, {"type", write.type},
                         {"columns", columns},           {"errors", QJsonValue()}};
        if (write.type != QLatin1String("DELETE"))
            data.insert("record", write.record);
        if (write.type != QLatin1String("INSERT")) {
            // only the primary key, as without full replica identity
            QJsonObject key;
            for (const QString& c : def->primaryKey)
                key.insert(c, write.oldRecord.value(c));
            data.insert("old_record", key);
        }
        for (const auto& socket : m_sockets)
            for (auto it = socket->channels.cbegin(); it != socket->channels.cend(); ++it) {
                const Channel& channel = it.value();
                // The token is judged again at each write, since it may have expired after the
                // join. The channel stays joined but is passed over, so a fresh token sent by the
                // client makes it receive again.
                if (channel.caller.kind == Caller::Kind::User &&
                    callerOfToken(channel.caller.token).kind != Caller::Kind::User)
                    continue; // its token has run out
                if (!visible(channel.caller, write.table, full))
                    continue;
                QJsonArray ids;
                // Collects every matching binding of the channel, so one write causes at most one
                // message per channel, however many bindings it meets.
                for (const Binding& b : channel.bindings) {
                    if (b.table != write.table)
                        continue;
                    if (b.event != QLatin1String("*") && b.event != write.type)
                        continue;
                    if (!b.filter.isEmpty()) {
                        // "column=eq.value"
                        const qsizetype eq = b.filter.indexOf(QLatin1Char('='));
                        // For "company_id=eq.c1" the first '=' is at index 10, so column is
                        // "company_id", cond is "eq.c1" and the compared value "c1". A filter with
                        // another operator matches no row.
                        const QString column = b.filter.left(eq);
                        const QString cond = b.filter.mid(eq + 1);
                        if (!cond.startsWith(QLatin1String("eq.")) ||
                            valueText(full.value(column)) != cond.mid(3))
                            continue;
                    }
                    ids.append(b.id);
                }
                if (!ids.isEmpty())
                    send(*socket, it.key(), QStringLiteral("postgres_changes"),
                         {{"ids", ids}, {"data", data}}, QJsonValue(), QJsonValue());
            }
    }
}

void FakeService::dropRealtime() {
    // The pointers are copied first, because the disconnected handler erases entries from
    // m_sockets and would invalidate a loop running over it.
    std::vector<QWebSocket*> sockets;
    for (const auto& socket : m_sockets)
        sockets.push_back(socket->socket);
    for (QWebSocket* ws : sockets)
        ws->abort();
}

void FakeService::pushChannelError(const QString& topic) {
    for (const auto& socket : m_sockets) {
        // A copy of the keys, as the loop removes channels. An empty topic means all of them. The
        // connection stays open, and the join ref is read before its channel goes.
        const QStringList topics = socket->channels.keys();
        for (const QString& t : topics) {
            if (!topic.isEmpty() && t != topic)
                continue;
            const QString joinRef = socket->channels.value(t).joinRef;
            socket->channels.remove(t);
            send(*socket, t, QStringLiteral("phx_error"), {}, QJsonValue(joinRef),
                 QJsonValue(joinRef));
        }
    }
}

void FakeService::pushChannelClose(const QString& topic) {
    for (const auto& socket : m_sockets) {
        // As with pushChannelError, an empty topic closes all channels while the sockets stay
        // connected; the client sees phx_close in place of phx_error.
        const QStringList topics = socket->channels.keys();
        for (const QString& t : topics) {
            if (!topic.isEmpty() && t != topic)
                continue;
            const QString joinRef = socket->channels.value(t).joinRef;
            socket->channels.remove(t);
            send(*socket, t, QStringLiteral("phx_close"), {}, QJsonValue(joinRef),
                 QJsonValue(joinRef));
        }
    }
}

void FakeService::pushTokenExpired() {
    for (const auto& socket : m_sockets) {
        const QStringList topics = socket->channels.keys();
        for (const QString& t : topics) {
            const QString joinRef = socket->channels.value(t).joinRef;
            socket->channels.remove(t);
            // Both messages go out for each channel on each socket, the reason first and then the
            // close, the same order as when receive rejects a new token.
            send(*socket, t, QStringLiteral("system"),
                 {{"extension", "system"},
                  {"status", "error"},
                  {"message", "Token has expired 3 seconds ago"},
                  {"channel", t.mid(9)}},
                 QJsonValue(), QJsonValue(joinRef));
            send(*socket, t, QStringLiteral("phx_close"), {}, QJsonValue(joinRef),
                 QJsonValue(joinRef));
        }
    }
}

} // namespace ostrelo::fake
