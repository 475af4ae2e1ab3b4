/*
 * Checks when a watched query runs its fetch and what its listener then receives. A subscription
 * fetches at once and fetches again after a local write, a refresh event or a realtime change,
 * with triggers that come close together merged into one fetch. CountingFetch numbers the calls
 * and Seen collects values and errors, so a test reads from the numbers which fetch produced a
 * result. Both helpers are captured by pointer and must outlive the subscription, which is why
 * they are declared before it.
 */
#include "core/data/service/watch_query.h"
#include "core/widgets/refresh_on_resume.h"
#include "support/fake_realtime_server.h"
#include "support/test_support.h"

#include <QSignalSpy>
#include <QTest>
#include <qcorotimer.h>

using namespace ostrelo;
using namespace std::chrono_literals;

namespace {

// A fetch that counts its calls, answers after `delay` and fails while `failing` is set.
struct CountingFetch {
    // Counted when a call starts, so a fetch that is still waiting is included.
    int calls = 0;
    bool failing = false;
    std::chrono::milliseconds delay{0};

    std::function<QCoro::Task<int>()> fn() {
        return [this]() -> QCoro::Task<int> {
            const int call = ++calls;
            // Copied at the start, so a change to the flag during the wait affects the next call
            // and not the running one.
            const bool fail = failing;
            if (delay.count() > 0) {
                QTimer timer;
                timer.start(delay);
                co_await timer;
            }
            if (fail)
                throw Failure(QStringLiteral("offline"));
            co_return call;
        };
    }
};

struct Seen {
    QList<int> values;
    QStringList errors;
    StreamListener<int> listener() {
        return {[this](const int& v) { values << v; },
                [this](const ErrorInfo& e) { errors << e.text; },
                {}};
    }
};

} // namespace

class TestWatchQuery : public QObject {
    Q_OBJECT
private slots:
    void burstsOfWritesFetchOnce() {
        CountingFetch fetch;
        Seen seen;
        Subscription sub =
            watchQuery<int>(nullptr, fetch.fn(), {QStringLiteral("sites")}).listen(seen.listener());
        QTRY_COMPARE(seen.values, QList<int>{1}); // at once, before any trigger
        for (int i = 0; i < 3; ++i) {
            // Three triggers 50 ms apart: the check after the loop runs about 150 ms after the
            // first and 50 ms after the last, and no second fetch may have started by then.
            refreshOpenLists();
            QTest::qWait(50);
        }
        QCOMPARE(fetch.calls, 1); // still waiting for the burst to end
        QTRY_COMPARE(seen.values, (QList<int>{1, 2}));
        // Leaves time for a surplus third fetch to show up before the count is checked.
        QTest::qWait(250);
        QCOMPARE(fetch.calls, 2);
    }

    void errorsAreDeliveredAndTheNextTriggerRecovers() {
        CountingFetch fetch;
        fetch.failing = true;
        Seen seen;
        Subscription sub = watchQuery<int>(nullptr, fetch.fn(), {}).listen(seen.listener());
        QTRY_COMPARE(seen.errors, QStringList{QStringLiteral("offline")});
        fetch.failing = false;
        refreshOpenLists();
        // The value is 2 because the failed call already took number 1.
        QTRY_COMPARE(seen.values, QList<int>{2});
    }

    void nothingArrivesAfterCancelling() {
        CountingFetch fetch;
        fetch.delay = 100ms;
        Seen seen;
        {
            Subscription sub = watchQuery<int>(nullptr, fetch.fn(), {}).listen(seen.listener());
            // Checked without waiting: listening itself starts the fetch, before the event loop
            // runs again.
            QCOMPARE(fetch.calls, 1);
        } // cancelled while the fetch runs
        refreshOpenLists();
        // 300 ms outlasts the 100 ms fetch, so a late result would have arrived. The count staying
        // at 1 shows that the write started nothing either.
        QTest::qWait(300);
        QVERIFY(seen.values.isEmpty());
        QCOMPARE(fetch.calls, 1);
    }

    void aCancelledFetchKeepsItsCapturesUntilItEnds() {
        // Static because the destructor of a local class cannot use the function's automatic
        // variables; it is cleared since it would keep entries from an earlier run.
        static QStringList order;
        order.clear();
        struct Held {
            ~Held() { order << QStringLiteral("released"); }
        };
        auto held = std::make_shared<Held>();
        Seen seen;
        {
            Subscription sub = watchQuery<int>(nullptr,
                                               [held]() -> QCoro::Task<int> {
                                                   QTimer timer;
                                                   timer.start(20ms);
                                                   co_await timer;
                                                   order << QStringLiteral("resumed");
                                                   co_return 1;
                                               },
                                               {})
                                   .listen(seen.listener());
        } // cancelled while the fetch runs
        // From here only the fetch's own capture can keep the object alive. "released" ahead of
        // "resumed" would mean that the captures died while the coroutine was still suspended.
        held.reset();
        QTRY_COMPARE(order, (QStringList{QStringLiteral("resumed"), QStringLiteral("released")}));
        QVERIFY(seen.values.isEmpty());
    }

    void refreshSignalTriggers() {
        CountingFetch fetch;
        BroadcastChannel<RefreshEvent> refresh;
        Seen seen;
        Subscription sub = watchQuery<int>(nullptr, fetch.fn(), {}, refresh.stream(), 10ms)
                               .listen(seen.listener());
        QTRY_COMPARE(seen.values.size(), 1);
        refresh.add({});
        QTRY_COMPARE(seen.values.size(), 2);
    }

    void comingBackToTheForegroundRefreshes() {
        RefreshOnResume resume;
        QSignalSpy writes(&LocalWrites::instance(), &LocalWrites::written);
        resume.applicationStateChanged(Qt::ApplicationActive); // was never away
        QCOMPARE(writes.size(), 0);
        resume.applicationStateChanged(Qt::ApplicationSuspended);
        resume.applicationStateChanged(Qt::ApplicationInactive);
        QCOMPARE(writes.size(), 0);
        resume.applicationStateChanged(Qt::ApplicationActive);
        QCOMPARE(writes.size(), 1);
    }

    void realtimeChangesTriggerAndTheChannelIsLeft() {
        test::FakeRealtimeServer server;
        auto realtime =
            std::make_shared<RealtimeClient>(server.serviceUrl(), QStringLiteral("key"));
        CountingFetch fetch;
        Seen seen;
        // Held by pointer so that the test can end the subscription midway with reset() and watch
        // the channel being left.
        auto sub = std::make_unique<Subscription>(
            watchQuery<int>(realtime, fetch.fn(),
                            {QStringLiteral("entries"), QStringLiteral("entry_shifts")}, {}, 10ms)
                .listen(seen.listener()));
        // The change is pushed only once the channel is joined; before that nobody would receive
        // it.
        QTRY_COMPARE(server.joined.size(), size_t(1));
        QVERIFY(server.joined.front().topic.startsWith(
            QStringLiteral("realtime:watch:entries,entry_shifts:")));
        server.pushChange(QStringLiteral("entry_shifts"), QStringLiteral("UPDATE"), {});
        QTRY_COMPARE(seen.values, (QList<int>{1, 2}));
        sub.reset();
        QTRY_COMPARE(server.leaves.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestWatchQuery)
#include "tst_watch_query.moc"
