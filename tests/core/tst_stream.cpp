/*
 * Pins down the delivery rules of BroadcastChannel and its subscriptions, then how ErrorInfo and
 * AsyncValue carry failures. Adding a value only queues it; listeners are called once events are
 * processed, so the tests call drainEvents between add and the check. A Subscription owns its
 * listener: cancelling or destroying it ends delivery, which is why each result of listen is kept
 * in a variable.
 */
#include "core/reactive/async_value.h"
#include "core/reactive/stream.h"
#include "support/test_support.h"

#include <QTest>

using namespace ostrelo;
using ostrelo::test::drainEvents;

class TestStream : public QObject {
    Q_OBJECT
private slots:
    void deliversAfterTheWriteReturnsInOrder() {
        BroadcastChannel<int> channel;
        QList<int> seen;
        auto sub = channel.stream().listen([&](const int& v) { seen << v; });
        channel.add(1);
        channel.add(2);
        channel.add(3);
        QVERIFY(seen.isEmpty()); // nothing synchronous
        drainEvents();
        QCOMPARE(seen, (QList<int>{1, 2, 3}));
    }

    // Who receives a value is settled when it is added, not when it is delivered: 1 is still
    // queued when the second listener joins, yet reaches only the first.
    void deliversOnlyToListenersPresentAtTheEmit() {
        BroadcastChannel<int> channel;
        QList<int> early, late;
        auto a = channel.stream().listen([&](const int& v) { early << v; });
        channel.add(1);
        auto b = channel.stream().listen([&](const int& v) { late << v; });
        channel.add(2);
        drainEvents();
        QCOMPARE(early, (QList<int>{1, 2}));
        QCOMPARE(late, (QList<int>{2}));
    }

    void cancelledListenerGetsNothingAlreadyQueued() {
        BroadcastChannel<int> channel;
        QList<int> seen;
        Subscription sub = channel.stream().listen([&](const int& v) { seen << v; });
        channel.add(1);
        // The value is already queued at this point, so the subscription has to be checked again
        // at delivery.
        sub.cancel();
        drainEvents();
        QVERIFY(seen.isEmpty());
        QCOMPARE(channel.listenerCount(), 0);
    }

    void listenerMayCancelAnotherDuringDelivery() {
        BroadcastChannel<int> channel;
        QList<int> second;
        // Declared ahead of the first listener, whose callback refers to it, and assigned
        // afterwards. The first listener is called first and cancels this one while the same value
        // is still being handed out.
        Subscription b;
        auto a = channel.stream().listen([&](const int&) { b.cancel(); });
        b = channel.stream().listen([&](const int& v) { second << v; });
        channel.add(1);
        drainEvents();
        QVERIFY(second.isEmpty());
    }

    void destroyingSubscriptionCancels() {
        BroadcastChannel<int> channel;
        int calls = 0;
        {
            auto sub = channel.stream().listen([&](const int&) { ++calls; });
            QCOMPARE(channel.listenerCount(), 1);
        }
        QCOMPARE(channel.listenerCount(), 0);
        channel.add(1);
        drainEvents();
        QCOMPARE(calls, 0);
    }

    void closeEndsPresentAndLaterListeners() {
        BroadcastChannel<int> channel;
        int doneEarly = 0, doneLate = 0;
        auto a = channel.stream().listen([](const int&) {}, {}, [&] { ++doneEarly; });
        channel.close();
        // Listening to a channel that is already closed must still report the end, or a late
        // listener would wait forever.
        auto b = channel.stream().listen([](const int&) {}, {}, [&] { ++doneLate; });
        drainEvents();
        QCOMPARE(doneEarly, 1);
        QCOMPARE(doneLate, 1);
    }

    void mapTurnsThrowsIntoErrorEvents() {
        BroadcastChannel<int> channel;
        QList<int> values;
        QStringList errors;
        auto sub = channel.stream()
                       .map([](const int& v) {
                           if (v < 0)
                               throw Failure(QStringLiteral("negative"));
                           return v * 10;
                       })
                       .listen([&](const int& v) { values << v; },
                               [&](const ErrorInfo& e) { errors << e.text; });
        channel.add(1);
        channel.add(-1);
        channel.add(2);
        drainEvents();
        QCOMPARE(values, (QList<int>{10, 20}));
        QCOMPARE(errors, QStringList{QStringLiteral("negative")});
    }

    void errorsCarryTheirStack() {
        const ErrorInfo info = ErrorInfo::make(Failure(QStringLiteral("boom")));
        QCOMPARE(info.text, QStringLiteral("boom"));
        QVERIFY(!info.stack.isEmpty());
        // Rethrowing keeps the original type, so callers can still catch Failure.
        QVERIFY_THROWS_EXCEPTION(Failure, info.rethrow());
    }

    void asyncValueKeepsDataThroughLoadingAndError() {
        auto v = AsyncValue<int>::data(7);
        const auto reloading = v.asLoading();
        QVERIFY(reloading.isLoading());
        QCOMPARE(reloading.valueOrNone(), std::optional<int>(7));
        // The second argument is the last known value. With it, requireValue returns 7 in spite of
        // the error; without it, the stored failure is thrown.
        const auto failed = AsyncValue<int>::error(ErrorInfo::make(Failure("x")), v.valueOrNone());
        QVERIFY(failed.hasError());
        QCOMPARE(failed.requireValue(), 7);
        QVERIFY_THROWS_EXCEPTION(Failure, AsyncValue<int>::error(failed.error()).requireValue());
        // A value that is neither loaded nor failed has nothing to return, so this throws too.
        QVERIFY_THROWS_EXCEPTION(Failure, AsyncValue<int>().requireValue());
    }
};

// Queued delivery needs an application object with an event loop, but no graphical one.
QTEST_GUILESS_MAIN(TestStream)
#include "tst_stream.moc"
