/*
 * Runs a RealtimeClient against a FakeRealtimeServer and checks what each side sees of joins,
 * heartbeats, drops and leaves. Every test makes its own server and client, and adds any change
 * handlers before it subscribes, since the join request carries the table bindings. The client
 * works through the event loop, so results are awaited with the QTRY_ macros or test::await before
 * the server's records are compared.
 */
#include "core/data/service/realtime_client.h"
#include "support/fake_realtime_server.h"
#include "support/test_support.h"

#include <QSignalSpy>
#include <QTest>

using namespace ostrelo;
using namespace std::chrono_literals;

namespace {

// Short steps so that reconnects and rejoins happen within a test.
RealtimeTiming quickTiming() {
    RealtimeTiming timing;
    // The QTRY_ macros give up after five seconds by default, so these delays must stay far below
    // that for several heartbeats or retries to fit into one wait.
    timing.heartbeat = 100ms;
    timing.pushTimeout = 300ms;
    timing.reconnect = {20ms, 40ms};
    timing.rejoin = {20ms};
    return timing;
}

} // namespace

class TestRealtime : public QObject {
    Q_OBJECT
private slots:
    void joinsWithOneBindingPerTable() {
        test::FakeRealtimeServer server;
        RealtimeClient client(server.serviceUrl(), QStringLiteral("sb_publishable_key"),
                              quickTiming());
        client.setAccessTokenProvider([] { return QStringLiteral("user-token"); });
        auto channel = client.channel(QStringLiteral("watch:entries,entry_shifts:1"));
        QStringList seen;
        for (const char* table : {"entries", "entry_shifts"})
            channel->onChanges(QLatin1String(table), [&seen](const RealtimeChange& change) {
                seen << change.table + QLatin1Char(':') + change.type;
            });
        channel->subscribe();
        QTRY_COMPARE(channel->state(), RealtimeChannel::State::Joined);

        QCOMPARE(server.lastQuery, QStringLiteral("apikey=sb_publishable_key&vsn=1.0.0"));
        const auto& joined = server.joined.front();
        QCOMPARE(joined.topic, QStringLiteral("realtime:watch:entries,entry_shifts:1"));
        QCOMPARE(joined.payload.value("access_token").toString(), QStringLiteral("user-token"));
        QCOMPARE(joined.tables, (QStringList{"entries", "entry_shifts"}));
        const QJsonObject binding =
            joined.payload["config"]["postgres_changes"].toArray().first().toObject();
        QCOMPARE(binding.value("event").toString(), QStringLiteral("*"));
        QCOMPARE(binding.value("schema").toString(), QStringLiteral("public"));

        // Nothing listens to "sites", so that change must not show up. It is pushed between the
        // other two: once the later DELETE has arrived, a delivered "sites:UPDATE" would already
        // stand in the list and the comparison could not succeed.
        server.pushChange(QStringLiteral("entry_shifts"), QStringLiteral("INSERT"), {{"id", "s1"}});
        server.pushChange(QStringLiteral("sites"), QStringLiteral("UPDATE"), {{"id", "x"}});
        server.pushChange(QStringLiteral("entries"), QStringLiteral("DELETE"), {});
        QTRY_COMPARE(seen, (QStringList{"entry_shifts:INSERT", "entries:DELETE"}));
    }

    void heartbeatsAndTokenUpdates() {
        test::FakeRealtimeServer server;
        RealtimeClient client(server.serviceUrl(), QStringLiteral("key"), quickTiming());
        QString token = QStringLiteral("first");
        client.setAccessTokenProvider([&token] { return token; });
        auto channel = client.channel(QStringLiteral("a"));
        channel->onChanges(QStringLiteral("sites"), [](const RealtimeChange&) {});
        channel->subscribe();
        QTRY_COMPARE(channel->state(), RealtimeChannel::State::Joined);
        // At one beat per 100 ms this takes about 200 ms. More beats may arrive before the check
        // runs, hence at least two and not exactly two.
        QTRY_VERIFY(server.heartbeats >= 2);
        QCOMPARE(server.connections, 1); // answered heartbeats keep the connection

        // The provider holds a reference to this variable and returns the new token from here on;
        // accessTokenChanged() is what makes the client send it for the channel already joined.
        token = QStringLiteral("refreshed");
        client.accessTokenChanged();
        QTRY_COMPARE(server.tokenUpdates, QStringList{QStringLiteral("refreshed")});
    }

    void reconnectsAndRejoinsAfterADrop() {
        test::FakeRealtimeServer server;
        RealtimeClient client(server.serviceUrl(), QStringLiteral("key"), quickTiming());
        auto channel = client.channel(QStringLiteral("a"));
        int changes = 0;
        channel->onChanges(QStringLiteral("sites"),
                           [&changes](const RealtimeChange&) { ++changes; });
        channel->subscribe();
        QTRY_COMPARE(channel->state(), RealtimeChannel::State::Joined);

        server.drop();
        // Right after the drop the channel may still read Joined. Waiting for the second
        // connection first makes sure the next line sees the new join, so that the change pushed
        // after it has a channel to go to.
        QTRY_COMPARE(server.connections, 2);
        QTRY_COMPARE(channel->state(), RealtimeChannel::State::Joined);
        server.pushChange(QStringLiteral("sites"), QStringLiteral("INSERT"), {});
        QTRY_COMPARE(changes, 1);
    }

    void silentServerIsLeftAndReconnected() {
        test::FakeRealtimeServer server;
        server.answerHeartbeats = false;
        RealtimeClient client(server.serviceUrl(), QStringLiteral("key"), quickTiming());
        auto channel = client.channel(QStringLiteral("a"));
        channel->subscribe();
        QTRY_VERIFY(server.connections >= 2);
    }

    void failedChannelRejoins() {
        test::FakeRealtimeServer server;
        RealtimeClient client(server.serviceUrl(), QStringLiteral("key"), quickTiming());
        auto channel = client.channel(QStringLiteral("a"));
        channel->onChanges(QStringLiteral("sites"), [](const RealtimeChange&) {});
        channel->subscribe();
        QTRY_COMPARE(server.joins, 1);
        QTRY_COMPARE(channel->state(), RealtimeChannel::State::Joined);
        server.failChannel(QStringLiteral("realtime:a"));
        // The join counter comes first because the state could still be Joined from the first
        // round. A single connection at the end shows that the channel rejoined over the open
        // socket.
        QTRY_COMPARE(server.joins, 2);
        QTRY_COMPARE(channel->state(), RealtimeChannel::State::Joined);
        QCOMPARE(server.connections, 1);
    }

    // A list closed right after it opened: the service still joins the channel, so it is
    // left once the join is answered rather than kept on the service for good.
    void aChannelRemovedWhileJoiningIsLeft() {
        test::FakeRealtimeServer server;
        RealtimeClient client(server.serviceUrl(), QStringLiteral("key"), quickTiming());
        // This channel holds the socket open, so that removing the other one shows as a leave
        // message and not as a closed connection.
        auto kept = client.channel(QStringLiteral("kept"));
        kept->subscribe();
        QTRY_COMPARE(kept->state(), RealtimeChannel::State::Joined);
        auto brief = client.channel(QStringLiteral("brief"));
        brief->onChanges(QStringLiteral("sites"), [](const RealtimeChange&) {});
        brief->subscribe();
        // No event loop has run since subscribe(), so the join cannot have been answered yet;
        // waiting here would lose the case under test.
        QCOMPARE(brief->state(), RealtimeChannel::State::Joining);
        test::await(client.removeChannel(brief));
        QCOMPARE(server.leaves, QStringList{QStringLiteral("realtime:brief")});
        QTRY_COMPARE(server.joined.size(), size_t(1));
        QCOMPARE(server.joined.front().topic, QStringLiteral("realtime:kept"));
        QVERIFY(client.isConnected());
    }

    void removingLeavesAndClosesTheSocket() {
        test::FakeRealtimeServer server;
        RealtimeClient client(server.serviceUrl(), QStringLiteral("key"), quickTiming());
        auto first = client.channel(QStringLiteral("a"));
        auto second = client.channel(QStringLiteral("b"));
        first->subscribe();
        second->subscribe();
        QTRY_COMPARE(second->state(), RealtimeChannel::State::Joined);
        QTRY_COMPARE(first->state(), RealtimeChannel::State::Joined);

        test::await(client.removeChannel(first));
        QCOMPARE(server.leaves, QStringList{QStringLiteral("realtime:a")});
        QVERIFY(client.isConnected());
        test::await(client.removeChannel(second));
        QTRY_VERIFY(!client.isConnected());
        // The reconnect steps are 20 ms and 40 ms, so an unwanted reconnect would be counted
        // within these 100 ms.
        QTest::qWait(100); // no reconnect after a wanted close
        QCOMPARE(server.connections, 1);
    }
};

QTEST_GUILESS_MAIN(TestRealtime)
#include "tst_realtime.moc"
