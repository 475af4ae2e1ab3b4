#include "core/reactive/controller.h"
#include "support/test_support.h"

#include <QSignalSpy>
#include <QTest>
#include <qcoro/qcorotimer.h>

using namespace ostrelo;
using namespace std::chrono_literals;
using ostrelo::test::drainEvents;

class TestController : public QObject {
    Q_OBJECT
private slots:
    void successGoesBusyThenIdle() {
        Controller controller;
        QList<bool> busyStates;
        connect(&controller, &Controller::stateChanged, this,
                [&] { busyStates << controller.isBusy(); });
        bool ran = false, busyWhileRunning = false;
        const bool ok = test::await(controller.run([&]() -> QCoro::Task<void> {
            busyWhileRunning = controller.isBusy();
            co_await QCoro::sleepFor(1ms);
            ran = true;
        }));
        QVERIFY(ok);
        QVERIFY(ran);
        QVERIFY(busyWhileRunning);
        QCOMPARE(controller.status(), Controller::Status::Idle);
        QCOMPARE(busyStates, (QList<bool>{true, false}));
    }

    void failureIsStoredNotThrown() {
        Controller controller;
        const bool ok = test::await(controller.run([]() -> QCoro::Task<void> {
            co_await QCoro::sleepFor(1ms);
            throw Failure(QStringLiteral("disk full"));
        }));
        QVERIFY(!ok);
        QVERIFY(controller.hasFailed());
        QCOMPARE(controller.errorText(), QStringLiteral("disk full"));
    }

    void throwBeforeTheFirstAwaitIsCaughtToo() {
        Controller controller;
        const bool ok = test::await(controller.run([]() -> QCoro::Task<void> {
            throw std::logic_error("early");
            co_return;
        }));
        QVERIFY(!ok);
        QCOMPARE(controller.errorText(), QStringLiteral("early"));
    }

    void nextSuccessClearsTheFailure() {
        Controller controller;
        test::await(controller.run([]() -> QCoro::Task<void> {
            throw Failure(QStringLiteral("x"));
            co_return;
        }));
        QVERIFY(test::await(controller.run([]() -> QCoro::Task<void> { co_return; })));
        QCOMPARE(controller.status(), Controller::Status::Idle);
        QVERIFY(controller.errorText().isEmpty());
    }

    void disposedControllerStoresNothing() {
        int builds = 0;
        const auto source = controllerSource<Controller>(QStringLiteral("ctl"), [&](Ref&) {
            ++builds;
            return makeController<Controller>();
        });
        Registry registry;
        auto handle = registry.watch(source);
        std::shared_ptr<Controller> controller = handle.value();
        QSignalSpy changes(controller.get(), &Controller::stateChanged);

        auto task = controller->run([]() -> QCoro::Task<void> {
            co_await QCoro::sleepFor(20ms);
            throw Failure(QStringLiteral("too late"));
        });
        QCOMPARE(changes.count(), 1); // busy
        handle.release();
        drainEvents(); // the source is disposed while the action runs
        QVERIFY(controller->isDisposed());
        QVERIFY(!registry.contains(source));

        QCOMPARE(test::await(std::move(task)), false); // the caller still learns the outcome
        QCOMPARE(changes.count(), 1);                  // but nothing was stored
        QVERIFY(controller->isBusy());
    }

    void deletedControllerIsNotTouchedWhenTheActionEnds() {
        auto controller = new Controller;
        auto task = controller->run([]() -> QCoro::Task<void> { co_await QCoro::sleepFor(10ms); });
        delete controller;
        QCOMPARE(test::await(std::move(task)), true);
    }
};

QTEST_GUILESS_MAIN(TestController)
#include "tst_controller.moc"
