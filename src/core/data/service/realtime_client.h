#pragma once

#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <chrono>
#include <functional>
#include <memory>
#include <qcorotask.h>
#include <vector>

class QWebSocket;

namespace ostrelo {

class RealtimeClient;

// The realtime connection's clock: heartbeat, answer timeout and the back-off steps.
struct RealtimeTiming {
    std::chrono::milliseconds heartbeat{25000};
    std::chrono::milliseconds pushTimeout{10000};
    std::vector<std::chrono::milliseconds> reconnect{
        std::chrono::seconds(1), std::chrono::seconds(2), std::chrono::seconds(5),
        std::chrono::seconds(10)};
    std::vector<std::chrono::milliseconds> rejoin{std::chrono::seconds(1), std::chrono::seconds(2),
                                                  std::chrono::seconds(5),
                                                  std::chrono::seconds(10)};
};

// One change of a table row as the service reports it.
struct RealtimeChange {
    QString table;
    QString type; // INSERT, UPDATE or DELETE
    QJsonObject record;
    QJsonObject oldRecord;
};

// A named channel with listeners for changes of tables in schema "public". Made by
// RealtimeClient::channel(); listeners are added before subscribe().
class RealtimeChannel : public QObject {
    Q_OBJECT
public:
    enum class State { Closed, Joining, Joined, Errored, Leaving };

    const QString& name() const { return m_name; }
    State state() const { return m_state; }
    // Every change of any kind to `table` calls `listener`.
    void onChanges(const QString& table, std::function<void(const RealtimeChange&)> listener);
    void subscribe();

signals:
    void stateChanged();

private:
    friend class RealtimeClient;
    RealtimeChannel(RealtimeClient& client, QString name);
    QString topic() const { return QStringLiteral("realtime:") + m_name; }
    void setState(State state);

    struct Binding {
        QString table;
        std::function<void(const RealtimeChange&)> listener;
        qint64 serverId = -1;
    };
    RealtimeClient& m_client;
    QString m_name;
    State m_state = State::Closed;
    bool m_wanted = false; // subscribed and not removed: rejoin after failures
    QString m_joinRef;
    std::vector<Binding> m_bindings;
    int m_rejoinAttempt = 0;
    QTimer m_rejoinTimer;
};

// Phoenix channels over one WebSocket to the service's realtime endpoint: joins with the
// access token, a heartbeat, reconnects with back-off after the connection drops (rejoining
// every channel), rejoins a channel that failed, and leaves channels that are removed.
class RealtimeClient : public QObject {
    Q_OBJECT
public:
    // `serviceUrl` is the service's base URL; the socket goes to its realtime endpoint.
    RealtimeClient(QUrl serviceUrl, QString apiKey, RealtimeTiming timing = {});
    ~RealtimeClient() override;

    static QUrl socketUrl(const QUrl& serviceUrl, const QString& apiKey);

    void setAccessTokenProvider(std::function<QString()> provider);
    // Tells every joined channel about a new access token (after a refresh).
    void accessTokenChanged();

    std::shared_ptr<RealtimeChannel> channel(const QString& name);
    // Leaves the channel (waiting for the service's answer, at most the push timeout) and
    // forgets it; the socket closes when no channel is left.
    QCoro::Task<void> removeChannel(std::shared_ptr<RealtimeChannel> channel);

    bool isConnected() const;

signals:
    void connectedChanged();

private:
    friend class RealtimeChannel;
    void ensureConnected();
    void join(const std::shared_ptr<RealtimeChannel>& channel);
    void scheduleRejoin(const std::shared_ptr<RealtimeChannel>& channel);
    std::shared_ptr<RealtimeChannel> find(const RealtimeChannel* channel) const;
    QString push(const QString& topic, const QString& event, const QJsonObject& payload,
                 const QString& joinRef);
    void onText(const QString& text);
    void onConnected();
    void onDisconnected();
    void heartbeat();
    QString currentToken() const;

    QUrl m_url;
    QString m_apiKey;
    RealtimeTiming m_timing;
    std::function<QString()> m_accessToken;
    QString m_lastToken;
    std::unique_ptr<QWebSocket> m_socket;
    bool m_open = false;
    bool m_closing = false;
    int m_ref = 0;
    int m_reconnectAttempt = 0;
    QString m_pendingHeartbeat;
    QTimer m_heartbeatTimer;
    QTimer m_reconnectTimer;
    std::vector<std::shared_ptr<RealtimeChannel>> m_channels;
    QHash<QString, std::function<void(const QJsonObject&)>> m_replies; // by ref
};

} // namespace ostrelo
