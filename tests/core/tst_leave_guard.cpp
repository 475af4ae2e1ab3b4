/*
 * Checks how unsaved work holds back navigation. Navigator.open() passes a request on to the shell
 * context at once while the LeaveGuard is free; once an owner object has engaged the guard, the
 * request is held and leaveRequested is emitted. proceed() then runs the held request and frees
 * the guard, while stay() drops the request and leaves the guard engaged. The tests share one
 * Setup and judge the result by what RecordingContext wrote down.
 */
#include "core/widgets/leave_guard.h"
#include "core/widgets/navigator.h"

#include <QSignalSpy>
#include <QTest>

using namespace ostrelo;

namespace {

// A shell context that only records where it was sent.
class RecordingContext final : public ShellContext {
public:
    std::optional<ShellPerson> person() const override { return std::nullopt; }
    QString companyName() const override { return {}; }
    QByteArray companyLogo() const override { return {}; }
    QString viewingCompany() const override { return {}; }
    QString path() const override { return m_path; }
    // A fixed value that differs from the siteId passed to open() in the tests, which shows that
    // the navigator's params() come from the context and not from the last request.
    QVariantMap params() const override { return {{"siteId", "s1"}}; }
    QList<NavSection> sections() const override { return {}; }
    void open(const QString& route, const QVariantMap& pathParams,
              const QVariantMap& query) override {
        // Written as route|siteId|year, with a missing value left empty: open("planMonths") is
        // recorded as "planMonths||".
        opened << route + QStringLiteral("|") + pathParams.value("siteId").toString() +
                      QStringLiteral("|") + query.value("year").toString();
        // The path is set before the signal goes out, so a listener that reads path() gets the new
        // one.
        m_path = QLatin1Char('/') + route;
        emit locationChanged();
    }
    QStringList opened;

private:
    QString m_path = QStringLiteral("/");
};

// Members are built in the order they are declared, so navigator has to come after the context and
// guard it is given.
struct Setup {
    std::shared_ptr<RecordingContext> context = std::make_shared<RecordingContext>();
    std::shared_ptr<LeaveGuard> guard = std::make_shared<LeaveGuard>();
    Navigator navigator{context, guard};
};

} // namespace

class TestLeaveGuard : public QObject {
    Q_OBJECT
private slots:
    void withoutGuardNavigationGoesAtOnce() {
        Setup s;
        QSignalSpy asked(&s.navigator, &Navigator::leaveRequested);
        s.navigator.open("site", {{"siteId", "a"}}, {{"year", 2027}});
        QCOMPARE(s.context->opened, QStringList{"site|a|2027"});
        QCOMPARE(s.navigator.path(), QStringLiteral("/site"));
        QCOMPARE(s.navigator.params().value("siteId").toString(), QStringLiteral("s1"));
        QCOMPARE(asked.count(), 0);
    }

    void engagedGuardHoldsNavigationUntilAnswered_data() {
        QTest::addColumn<bool>("discard");
        QTest::newRow("discard: goes") << true;
        QTest::newRow("stay: stays") << false;
    }
    void engagedGuardHoldsNavigationUntilAnswered() {
        QFETCH(bool, discard);
        Setup s;
        QObject screen;
        QSignalSpy asked(&s.navigator, &Navigator::leaveRequested);
        s.navigator.engageGuard(&screen);
        QVERIFY(s.navigator.guarded());
        s.navigator.open("planMonths");
        QVERIFY(s.context->opened.isEmpty());
        QCOMPARE(asked.count(), 1);
        // The signal carries the owner that engaged the guard, so a listener can tell which screen
        // is being left.
        QCOMPARE(asked.first().first().value<QObject*>(), &screen);
        QVERIFY(s.guard->hasPendingLeave());
        if (discard) {
            s.navigator.proceed();
            QCOMPARE(s.context->opened, QStringList{"planMonths||"});
            QVERIFY(!s.navigator.guarded()); // discarded: nothing left to guard
        } else {
            s.navigator.stay();
            QVERIFY(s.context->opened.isEmpty());
            QVERIFY(s.navigator.guarded());
            s.navigator.proceed(); // nothing held any more
            QVERIFY(s.context->opened.isEmpty());
        }
    }

    void laterRequestReplacesTheHeldOne() {
        Setup s;
        QObject screen;
        s.guard->engage(&screen);
        s.navigator.open("planMonths");
        s.navigator.open("settings");
        // Answered on the guard directly, and the request still reaches the context: the guard
        // itself holds what is to be run. "planMonths" must not be opened first.
        s.guard->proceed();
        QCOMPARE(s.context->opened, QStringList{"settings||"});
    }

    void onlyTheOwnerReleases() {
        Setup s;
        QObject screen, other;
        QSignalSpy changed(&s.navigator, &Navigator::guardedChanged);
        s.guard->engage(&screen);
        s.guard->release(&other);
        QVERIFY(s.guard->isEngaged());
        s.guard->release(&screen);
        QVERIFY(!s.guard->isEngaged());
        // One change for engaging and one for the owner's release. The release by another object
        // changes nothing and must not be signalled.
        QCOMPARE(changed.count(), 2);
        s.navigator.open("home");
        QCOMPARE(s.context->opened, QStringList{"home||"});
    }

    void destroyedOwnerHoldsNothing() {
        Setup s;
        {
            // Destroyed at the end of this block without having released the guard.
            QObject screen;
            s.guard->engage(&screen);
            s.navigator.open("home");
            QVERIFY(s.guard->hasPendingLeave());
        }
        QVERIFY(!s.guard->isEngaged());
        QVERIFY(!s.guard->hasPendingLeave());
        s.navigator.open("settings");
        // The held request for "home" went away with its owner and must not turn up here.
        QCOMPARE(s.context->opened, QStringList{"settings||"});
    }
};

QTEST_MAIN(TestLeaveGuard)
#include "tst_leave_guard.moc"
