/*
 * Exercises how a controller runs asynchronous actions: it turns busy at the start, idle on
 * success, and keeps the error text on failure while the caller gets a bool. The actions are
 * coroutines, many of them suspended on short timers, and test::await waits for their outcome.
 * Some tests take the controller from a Registry, where it is disposed through the event loop
 * after the last handle is gone. Others let go of or delete objects in the middle of an action to
 * pin down who keeps what alive.
 */
#include "core/reactive/controller.h"
#include "support/test_support.h"

#include <QSignalSpy>
#include <QTest>
#include <qcoro/qcorotimer.h>

using namespace ostrelo;
using namespace std::chrono_literals;
using ostrelo::test::drainEvents;

namespace {

// Operations that finish later, as a repository's do; what was added goes to `entries`,
// which may outlive the ledger.
class Ledger {
public:
    // The parameters are taken by value so that they live in the coroutine's frame. References
    // could dangle once the caller moves on during the sleep.
    QCoro::Task<int> add(QString name, int amount) {
        co_await QCoro::sleepFor(1ms);
        *entries << QStringLiteral("%1 %2").arg(name).arg(amount);
        co_return int(entries->size());
    }
    // Throws after the suspension, so the failure arrives through the task and not from the call
    // that started it.
    QCoro::Task<void> refuse(QString reason) {
        co_await QCoro::sleepFor(1ms);
        throw Failure(reason);
    }
    std::shared_ptr<QStringList> entries = std::make_shared<QStringList>();
};

// The using-declaration in a struct makes runOn public, so the tests can call it directly.
struct LedgerController : Controller {
    using Controller::runOn;
};

} // namespace

class TestController : public QObject {
    Q_OBJECT
private slots:
    void successGoesBusyThenIdle() {
        Controller controller;
        QList<bool> busyStates;
        // Records the busy flag at each signal, so the comparison below checks the number of
        // changes as well as their order.
        connect(&controller, &Controller::stateChanged, this,
                [&] { busyStates << controller.isBusy(); });
        bool ran = false, busyWhileRunning = false;
        // The closure is a temporary, but the coroutine still uses its captures after the sleep.
        // run therefore has to keep the action alive until it ends.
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
            // The unreachable co_return makes the lambda a coroutine, so the exception ends up in
            // its task. The type is not Failure, which shows that the text of other standard
            // exceptions is stored as well.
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
        // The success has to reset both the status and the text left by the failed run before it.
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
        // A second owner, so the controller can still be inspected after the registry has disposed
        // it. Disposing does not destroy the object.
        std::shared_ptr<Controller> controller = handle.value();
        QSignalSpy changes(controller.get(), &Controller::stateChanged);

        auto task = controller->run([]() -> QCoro::Task<void> {
            co_await QCoro::sleepFor(20ms);
            throw Failure(QStringLiteral("too late"));
        });
        // Turning busy happens within the call to run, before the event loop gets a turn.
        QCOMPARE(changes.count(), 1); // busy
        // Releasing the handle disposes nothing by itself; that happens when the events are
        // drained. Both must be over within the action's 20 ms, or the action would end on a live
        // controller.
        handle.release();
        drainEvents(); // the source is disposed while the action runs
        QVERIFY(controller->isDisposed());
        QVERIFY(!registry.contains(source));

        QCOMPARE(test::await(std::move(task)), false); // the caller still learns the outcome
        QCOMPARE(changes.count(), 1);                  // but nothing was stored
        // The status stays as it was at disposal, so busy is the expected end state here.
        QVERIFY(controller->isBusy());
    }

    void runOnHoldsTheObjectAndItsArgumentsUntilTheOperationEnds() {
        auto ledger = std::make_shared<Ledger>();
        const std::weak_ptr<Ledger> weak = ledger;
        // Taken before the ledger is moved away, so the result can still be read when the ledger
        // is gone.
        const auto entries = ledger->entries;
        LedgerController controller;
        QString name = QStringLiteral("Keller");
        // Moving the ledger in leaves the action as its only owner, which the weak pointer can
        // then observe. The name is passed as a variable and changed right after, so the entry
        // "Keller 5" proves that runOn took a copy.
        auto task = controller.runOn(std::move(ledger), &Ledger::add, name, 5);
        name = QStringLiteral("changed");
        QVERIFY(controller.isBusy());
        QVERIFY(!weak.expired()); // the action holds it while it runs
        QVERIFY(test::await(std::move(task)));
        QCOMPARE(controller.status(), Controller::Status::Idle);
        QCOMPARE(*entries, QStringList{"Keller 5"});
        QVERIFY(weak.expired()); // and lets go once it has ended
    }

    void runOnStoresTheOperationsFailure() {
        auto ledger = std::make_shared<Ledger>();
        LedgerController controller;
        QVERIFY(!test::await(controller.runOn(ledger, &Ledger::refuse, "disk full")));
        QVERIFY(controller.hasFailed());
        QCOMPARE(controller.errorText(), QStringLiteral("disk full"));
    }

    void handleKeepsTheControllerWhileHeld() {
        const auto source = controllerSource<Controller>(
            QStringLiteral("ctl"), [](Ref&) { return makeController<Controller>(); });
        Registry registry;
        // A default-constructed handle holds no controller and tests as false.
        QVERIFY(!ControllerHandle<Controller>());
        std::shared_ptr<Controller> controller;
        {
            ControllerHandle<Controller> handle(registry, source);
            QVERIFY(handle);
            controller = handle.shared();
            QCOMPARE(handle.get(), controller.get());
            QCOMPARE(handle->status(), Controller::Status::Idle);
            // Draining while the handle exists shows that the event loop alone does not dispose
            // the source. The same call after the block does, because the handle is gone by then.
            drainEvents();
            QVERIFY(registry.contains(source));
            QVERIFY(!controller->isDisposed());
        }
        drainEvents();
        QVERIFY(!registry.contains(source));
        QVERIFY(controller->isDisposed());
    }

    void deletedControllerIsNotTouchedWhenTheActionEnds() {
        // A raw pointer, so the test can delete the controller while its action sleeps. After that
        // wait, run must find out that the controller is gone before it writes any state.
        auto controller = new Controller;
        auto task = controller->run([]() -> QCoro::Task<void> { co_await QCoro::sleepFor(10ms); });
        delete controller;
        // The outcome is still true because the action itself ended without an exception.
        QCOMPARE(test::await(std::move(task)), true);
    }
};

QTEST_GUILESS_MAIN(TestController)
#include "tst_controller.moc"
