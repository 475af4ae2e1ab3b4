/*
 * Keeps one WebSocket to the service's realtime endpoint and shares it among channels, which pass
 * table changes on to their listeners. Subscribing marks a channel as wanted and opens the socket
 * if needed; once connected, the wanted channels join, and the ref of each join leads its answer
 * back through m_replies. Later messages find their channel by topic. After a lost socket or a
 * failed join, timers try again while a channel is still wanted. Removing a channel leaves it on
 * the service if it is joined, and closes the socket when no wanted channel remains.
 */
#include "core/data/service/realtime_client.h"

#include "core/observers/logging.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QUrlQuery>
#include <QWebSocket>
#include <qcorosignal.h>

namespace ostrelo {

namespace {

// The last delay repeats once the list is used up: with delays of 1, 2 and 5 seconds, attempt 0
// waits 1 second and attempt 4 is capped at index 2, so it waits 5. The empty check also keeps
// size() - 1 from wrapping around.
std::chrono::milliseconds delayFor(const std::vector<std::chrono::milliseconds>& delays,
                                   int attempt) {
    if (delays.empty())
        return std::chrono::seconds(10);
    return delays[std::min<size_t>(size_t(attempt), delays.size() - 1)];
}

// Released once, by an answer or by a timeout.
class Latch : public QObject {
    Q_OBJECT
public:
    // An answer and a timeout may both call this; only the first call emits, so a waiter resumes
    // once.
    void release() {
        if (!m_released) {
            m_released = true;
            emit released();
        }
    }
    bool isReleased() const { return m_released; }

signals:
    void released();

private:
    // Remembers a release that came before anyone waited: awaiting a signal that has already fired
    // would not resume.
    bool m_released = false;
};

} // namespace

RealtimeChannel::RealtimeChannel(RealtimeClient& client, QString name)
    : m_client(client)
    , m_name(std::move(name)) {
    m_rejoinTimer.setSingleShot(true);
}

// Bindings reach the service only inside a join, so listeners belong before subscribe(). One added
// later keeps the id -1 and hears nothing until a next join gives it a real id.
void RealtimeChannel::onChanges(const QString& table,
                                std::function<void(const RealtimeChange&)> listener) {
    m_bindings.push_back({table, std::move(listener), -1});
}

// m_wanted is set before connecting because onConnected() joins just the wanted channels. With the
// socket already open no such signal will come, so the join is sent here, unless one is running or
// done.
void RealtimeChannel::subscribe() {
    m_wanted = true;
    m_client.ensureConnected();
    if (m_client.isConnected() && m_state != State::Joining && m_state != State::Joined)
        m_client.join(m_client.find(this));
}

void RealtimeChannel::setState(State state) {
    if (state == m_state)
        return;
    m_state = state;
    emit stateChanged();
}

RealtimeClient::RealtimeClient(QUrl serviceUrl, QString apiKey, RealtimeTiming timing)
    : m_url(socketUrl(serviceUrl, apiKey))
    , m_apiKey(std::move(apiKey))
    , m_timing(std::move(timing)) {
    m_heartbeatTimer.setInterval(m_timing.heartbeat);
    connect(&m_heartbeatTimer, &QTimer::timeout, this, &RealtimeClient::heartbeat);
    m_reconnectTimer.setSingleShot(true);
    connect(&m_reconnectTimer, &QTimer::timeout, this, [this] {
        if (m_socket)
            m_socket->open(m_url);
    });
}

// Aborting can emit disconnected at once. Cutting the connections first keeps onDisconnected()
// from running on a client that is being destroyed.
RealtimeClient::~RealtimeClient() {
    m_closing = true;
    if (m_socket) {
        m_socket->disconnect(this);
        m_socket->abort();
    }
}

// A service path of "/base/" becomes "/base/realtime/v1/websocket": the trailing slash is dropped
// so that it does not double. Any scheme other than https gives an unencrypted ws socket.
QUrl RealtimeClient::socketUrl(const QUrl& serviceUrl, const QString& apiKey) {
    QUrl url = serviceUrl;
    url.setScheme(serviceUrl.scheme() == QLatin1String("https") ? QStringLiteral("wss")
                                                                : QStringLiteral("ws"));
    QString path = url.path();
    if (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    url.setPath(path + QStringLiteral("/realtime/v1/websocket"));
    QUrlQuery query;
    // QUrlQuery leaves a plus sign as it is, and many servers read that as a space, so the key is
    // percent-encoded first: "a+b" goes out as "a%2Bb".
    query.addQueryItem(QStringLiteral("apikey"),
                       QString::fromLatin1(QUrl::toPercentEncoding(apiKey)));
    query.addQueryItem(QStringLiteral("vsn"), QStringLiteral("1.0.0"));
    url.setQuery(query);
    return url;
}

void RealtimeClient::setAccessTokenProvider(std::function<QString()> provider) {
    m_accessToken = std::move(provider);
}

// Without a provider, or while it returns an empty token, the API key stands in as the token.
QString RealtimeClient::currentToken() const {
    const QString token = m_accessToken ? m_accessToken() : QString();
    return token.isEmpty() ? m_apiKey : token;
}

void RealtimeClient::accessTokenChanged() {
    const QString token = currentToken();
    // While the socket is closed m_lastToken stays as it was; the joins after a reconnect read the
    // current token themselves.
    if (token == m_lastToken || !m_open)
        return;
    m_lastToken = token;
    for (const auto& channel : m_channels)
        if (channel->m_state == RealtimeChannel::State::Joined)
            push(channel->topic(), QStringLiteral("access_token"),
                 QJsonObject{{QStringLiteral("access_token"), token}}, channel->m_joinRef);
}

// Makes a new channel on each call, without looking for one of the same name. m_channels shares
// ownership until removeChannel().
std::shared_ptr<RealtimeChannel> RealtimeClient::channel(const QString& name) {
    std::shared_ptr<RealtimeChannel> channel(new RealtimeChannel(*this, name));
    connect(&channel->m_rejoinTimer, &QTimer::timeout, this,
            [this, weak = std::weak_ptr<RealtimeChannel>(channel)] {
                if (auto channel = weak.lock(); channel && channel->m_wanted && m_open)
                    join(channel);
            });
    m_channels.push_back(channel);
    return channel;
}

// Turns a channel's raw pointer into the shared one that join() needs. A removed channel gives
// null, which join() ignores.
std::shared_ptr<RealtimeChannel> RealtimeClient::find(const RealtimeChannel* channel) const {
    for (const auto& candidate : m_channels)
        if (candidate.get() == channel)
            return candidate;
    return {};
}

bool RealtimeClient::isConnected() const {
    return m_open;
}

void RealtimeClient::ensureConnected() {
    if (!m_socket) {
        m_socket = std::make_unique<QWebSocket>();
        connect(m_socket.get(), &QWebSocket::connected, this, &RealtimeClient::onConnected);
        connect(m_socket.get(), &QWebSocket::disconnected, this, &RealtimeClient::onDisconnected);
        connect(m_socket.get(), &QWebSocket::textMessageReceived, this, &RealtimeClient::onText);
    }
    // Cleared before the state check: if the socket is still closing, nothing is opened here, but
    // onDisconnected() then finds a wanted channel and schedules the reconnect. A reconnect timer
    // that is already running is left to do the opening, so its delay is kept.
    m_closing = false;
    if (!m_open && m_socket->state() == QAbstractSocket::UnconnectedState &&
        !m_reconnectTimer.isActive())
        m_socket->open(m_url);
}

// Each call uses up a ref, even when the socket is closed and the message is dropped; the caller
// gets no sign of that. An empty joinRef is sent as JSON null, as for heartbeats, which belong to
// no channel.
QString RealtimeClient::push(const QString& topic, const QString& event, const QJsonObject& payload,
                             const QString& joinRef) {
    const QString ref = QString::number(++m_ref);
    QJsonObject message{{QStringLiteral("topic"), topic},
                        {QStringLiteral("event"), event},
                        {QStringLiteral("payload"), payload},
                        {QStringLiteral("ref"), ref}};
    message.insert(QStringLiteral("join_ref"),
                   joinRef.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(joinRef));
    if (m_socket && m_open)
        m_socket->sendTextMessage(
            QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact)));
    return ref;
}

void RealtimeClient::join(const std::shared_ptr<RealtimeChannel>& channel) {
    if (!channel || !m_open)
        return;
    QJsonArray changes;
    for (const auto& binding : channel->m_bindings)
        changes.append(QJsonObject{{QStringLiteral("event"), QStringLiteral("*")},
                                   {QStringLiteral("schema"), QStringLiteral("public")},
                                   {QStringLiteral("table"), binding.table}});
    const QJsonObject config{
        {QStringLiteral("broadcast"),
         QJsonObject{{QStringLiteral("ack"), false}, {QStringLiteral("self"), false}}},
        {QStringLiteral("presence"),
         QJsonObject{{QStringLiteral("key"), QString()}, {QStringLiteral("enabled"), false}}},
        {QStringLiteral("postgres_changes"), changes},
        {QStringLiteral("private"), false}};
    m_lastToken = currentToken();
    const QJsonObject payload{{QStringLiteral("config"), config},
                              {QStringLiteral("access_token"), m_lastToken}};
    // The join's own ref is its join_ref.
    const QString ref = QString::number(m_ref + 1);
    channel->m_joinRef = ref;
    channel->setState(RealtimeChannel::State::Joining);
    push(channel->topic(), QStringLiteral("phx_join"), payload, ref);

    std::weak_ptr<RealtimeChannel> weak = channel;
    m_replies.insert(ref, [this, weak, ref](const QJsonObject& reply) {
        auto channel = weak.lock();
        // m_joinRef names the newest join. An answer to an older one, or to one from before a
        // disconnect, no longer matches and must not change the state.
        if (!channel || channel->m_joinRef != ref)
            return;
        if (reply.value(QLatin1String("status")).toString() != QLatin1String("ok")) {
            qCWarning(lcDev) << "realtime: joining" << channel->name()
                             << "failed:" << reply.value(QLatin1String("response")).toObject();
            channel->setState(RealtimeChannel::State::Errored);
            scheduleRejoin(channel);
            return;
        }
        const QJsonArray ids = reply.value(QLatin1String("response"))
                                   .toObject()
                                   .value(QLatin1String("postgres_changes"))
                                   .toArray();
        // The ids are matched by position with the bindings as they were sent: an answer with ids
        // 7 and 9 gives them to the first and second binding, and a third one gets -1. onText()
        // compares these ids with those in each change.
        for (size_t i = 0; i < channel->m_bindings.size(); ++i)
            channel->m_bindings[i].serverId =
                i < size_t(ids.size())
                    ? ids[qsizetype(i)].toObject().value(QLatin1String("id")).toInteger(-1)
                    : -1;
        channel->m_rejoinAttempt = 0;
        channel->setState(RealtimeChannel::State::Joined);
    });
    QTimer::singleShot(m_timing.pushTimeout, this, [this, weak, ref] {
        auto channel = weak.lock();
        if (!channel || channel->m_joinRef != ref ||
            channel->m_state != RealtimeChannel::State::Joining)
            return;
        // The handler goes first, so that a late "ok" cannot mark the channel as joined. The leave
        // carries the join's ref in case the service took the join after all.
        m_replies.remove(ref);
        push(channel->topic(), QStringLiteral("phx_leave"), {}, ref);
        channel->setState(RealtimeChannel::State::Errored);
        scheduleRejoin(channel);
    });
}

// Each call moves one step along the rejoin delays; a successful join sets the count back to 0. A
// channel being removed is no longer wanted and gets no timer.
void RealtimeClient::scheduleRejoin(const std::shared_ptr<RealtimeChannel>& channel) {
    if (!channel->m_wanted)
        return;
    channel->m_rejoinTimer.start(delayFor(m_timing.rejoin, channel->m_rejoinAttempt++));
}

void RealtimeClient::onConnected() {
    m_open = true;
    m_reconnectAttempt = 0;
    // A beat left over from the old connection would never be answered on this one, and the first
    // heartbeat would close it again.
    m_pendingHeartbeat.clear();
    m_heartbeatTimer.start();
    emit connectedChanged();
    // Joining emits stateChanged, and a listener may add or remove channels, so the loop runs over
    // a copy.
    const auto channels = m_channels;
    for (const auto& channel : channels)
        if (channel->m_wanted)
            join(channel);
}

void RealtimeClient::onDisconnected() {
    const bool wasOpen = m_open;
    m_open = false;
    m_heartbeatTimer.stop();
    // Refs of the lost connection get no answers any more. A leave that waits for one is ended by
    // its own timeout.
    m_replies.clear();
    bool anyWanted = false;
    for (const auto& channel : m_channels) {
        channel->m_joinRef.clear();
        // onConnected() joins the wanted channels anyway, so a rejoin timer has no work until
        // then.
        channel->m_rejoinTimer.stop();
        if (channel->m_state != RealtimeChannel::State::Closed)
            channel->setState(RealtimeChannel::State::Errored);
        anyWanted = anyWanted || channel->m_wanted;
    }
    if (wasOpen)
        emit connectedChanged();
    if (m_closing || !anyWanted)
        return;
    m_reconnectTimer.start(delayFor(m_timing.reconnect, m_reconnectAttempt++));
}

// Each beat must be answered before the next tick. With an interval of 20 seconds, a beat sent at
// 20 and still open at 40 closes the socket; m_closing is not set, so onDisconnected() schedules a
// reconnect.
void RealtimeClient::heartbeat() {
    if (!m_pendingHeartbeat.isEmpty()) {
        // No answer since the last beat: the connection is gone even if the socket says not.
        qCWarning(lcDev) << "realtime: heartbeat timeout, reconnecting";
        m_pendingHeartbeat.clear();
        m_socket->close(QWebSocketProtocol::CloseCodeNormal, QStringLiteral("heartbeat timeout"));
        return;
    }
    m_pendingHeartbeat = push(QStringLiteral("phoenix"), QStringLiteral("heartbeat"), {}, {});
    accessTokenChanged();
}

void RealtimeClient::onText(const QString& text) {
    const QJsonObject message = QJsonDocument::fromJson(text.toUtf8()).object();
    const QString topic = message.value(QLatin1String("topic")).toString();
    const QString event = message.value(QLatin1String("event")).toString();
    const QJsonObject payload = message.value(QLatin1String("payload")).toObject();
    const QString ref = message.value(QLatin1String("ref")).toString();

    if (event == QLatin1String("phx_reply")) {
        if (topic == QLatin1String("phoenix") && ref == m_pendingHeartbeat) {
            m_pendingHeartbeat.clear();
            return;
        }
        // Taking the handler out before calling it makes it run at most once and lets it change
        // m_replies. An unknown ref, such as that of a join that timed out, yields an empty
        // function and is skipped.
        if (auto handler = m_replies.take(ref))
            handler(payload);
        return;
    }
    std::shared_ptr<RealtimeChannel> channel;
    for (const auto& candidate : m_channels)
        if (candidate->topic() == topic)
            channel = candidate;
    if (!channel)
        return;
    if (event == QLatin1String("postgres_changes")) {
        const QJsonObject data = payload.value(QLatin1String("data")).toObject();
        const QJsonArray ids = payload.value(QLatin1String("ids")).toArray();
        RealtimeChange change{data.value(QLatin1String("table")).toString(),
                              data.value(QLatin1String("type")).toString(),
                              data.value(QLatin1String("record")).toObject(),
                              data.value(QLatin1String("old_record")).toObject()};
        const auto bindings = channel->m_bindings; // a listener may change the channel
        // One change can carry several ids and so reach several listeners. The table is compared
        // as well as the id.
        for (const auto& binding : bindings)
            if (ids.contains(QJsonValue(binding.serverId)) && binding.table == change.table)
                binding.listener(change);
    } else if (event == QLatin1String("phx_error")) {
        channel->m_joinRef.clear();
        channel->setState(RealtimeChannel::State::Errored);
        scheduleRejoin(channel);
    } else if (event == QLatin1String("phx_close")) {
        // Unlike an error, a close schedules no rejoin. A channel that is still wanted joins again
        // on the next connection or subscribe().
        if (channel->m_state != RealtimeChannel::State::Leaving)
            qCWarning(lcDev) << "realtime: the service closed" << channel->name();
        channel->m_joinRef.clear();
        channel->setState(RealtimeChannel::State::Closed);
    } else if (event == QLatin1String("system") &&
               payload.value(QLatin1String("status")).toString() == QLatin1String("error")) {
        qCWarning(lcDev) << "realtime:" << channel->name()
                         << payload.value(QLatin1String("message")).toString();
    }
}

QCoro::Task<void> RealtimeClient::removeChannel(std::shared_ptr<RealtimeChannel> channel) {
    if (!channel)
        co_return;
    // Cleared before any waiting, so that a join that fails or times out meanwhile does not start
    // another attempt.
    channel->m_wanted = false;
    channel->m_rejoinTimer.stop();
    // The client may be destroyed while this coroutine is suspended, so self is checked after each
    // wait before any member is touched.
    QPointer<RealtimeClient> self(this);
    if (m_open && channel->m_state == RealtimeChannel::State::Joining) {
        // The service joins it anyway: wait for its answer (or its timeout), then leave.
        auto joined = std::make_shared<Latch>();
        RealtimeChannel* raw = channel.get();
        connect(raw, &RealtimeChannel::stateChanged, joined.get(), [joined, raw] {
            if (raw->m_state != RealtimeChannel::State::Joining)
                joined->release();
        });
        connect(this, &RealtimeClient::connectedChanged, joined.get(),
                [joined] { joined->release(); });
        QTimer::singleShot(m_timing.pushTimeout, joined.get(), [joined] { joined->release(); });
        if (!joined->isReleased()) {
            auto settled = qCoro(joined.get(), &Latch::released);
            co_await std::move(settled);
        }
        if (!self)
            co_return;
    }
    if (m_open && channel->m_state == RealtimeChannel::State::Joined) {
        auto latch = std::make_shared<Latch>();
        channel->setState(RealtimeChannel::State::Leaving);
        const QString ref =
            push(channel->topic(), QStringLiteral("phx_leave"), {}, channel->m_joinRef);
        m_replies.insert(ref, [latch](const QJsonObject&) { latch->release(); });
        QTimer::singleShot(m_timing.pushTimeout, latch.get(), [latch] { latch->release(); });
        if (!latch->isReleased()) {
            auto released = qCoro(latch.get(), &Latch::released);
            co_await std::move(released);
        }
        if (!self) // the client went away while the channel was being left
            co_return;
        // After a timeout the handler is still registered; after an answer it is already gone and
        // this does nothing.
        m_replies.remove(ref);
    }
    channel->setState(RealtimeChannel::State::Closed);
    std::erase(m_channels, channel);
    const bool anyWanted = std::any_of(m_channels.begin(), m_channels.end(),
                                       [](const auto& c) { return c->m_wanted; });
    if (!anyWanted && m_socket) {
        // Tells onDisconnected() that this close is intended. The reconnect timer is stopped too,
        // since it would open the socket again; a later subscribe() resets the flag through
        // ensureConnected().
        m_closing = true;
        m_reconnectTimer.stop();
        m_socket->close();
    }
}

} // namespace ostrelo

#include "realtime_client.moc"
