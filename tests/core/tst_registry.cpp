/*
 * Checks how a Registry builds, shares, recomputes and disposes the values that source definitions
 * describe. A definition only holds a recipe; the registry runs it on the first watch() or read(),
 * and handles then share the result. Releasing the last handle of an auto-disposed source takes
 * effect when the event loop turns, and stream values arrive that way too, so the tests call
 * drainEvents() between an action and its check. Recipes and observers refer to local variables,
 * which are therefore declared before the registry and outlive it.
 */
#include "core/data/repository_source.h"
#include "core/observers/source_logger.h"
#include "core/reactive/registry.h"
#include "support/test_support.h"

#include <QRegularExpression>
#include <QTest>

using namespace ostrelo;
using ostrelo::test::drainEvents;

// Lets the data table below carry a Backend column, as test data is stored by meta type. The macro
// has to stand outside any namespace, hence the qualified name.
Q_DECLARE_METATYPE(ostrelo::Backend)

namespace {

// Keeps what the registry reports, in order, with a failure written as "name: text". The registry
// gets a plain pointer, so the observer has to live longer than the registry.
struct RecordingObserver : SourceObserver {
    QStringList failures;
    QStringList disposed;
    void didFail(const QString& name, const ErrorInfo& error) override {
        failures << name + QStringLiteral(": ") + error.text;
    }
    void didDispose(const QString& name) override { disposed << name; }
};

// A stream source over a channel the test controls.
struct Feed {
    std::shared_ptr<BroadcastChannel<int>> channel = std::make_shared<BroadcastChannel<int>>();
    int builds = 0;
    // The recipe captures this, so a Feed must stay where it was made: the source in a copy would
    // still count builds and listen on the original. Each run of the recipe opens a new stream on
    // the same channel, which makes listenerCount() show whether earlier subscriptions were
    // cancelled.
    SourceDef<AsyncValue<int>> source =
        streamSource<int>(QStringLiteral("feed"), Lifetime::AutoDispose, [this](Ref&) {
            ++builds;
            return channel->stream();
        });
};

// A repository that only tells which implementation it is and whether it was disposed.
struct Things {
    explicit Things(QString kind)
        : kind(std::move(kind)) {}
    // No test calls this directly; the flag shows that the repository source disposed what it had
    // made.
    void dispose() { disposed = true; }
    QString kind;
    bool disposed = false;
};

} // namespace

class TestRegistry : public QObject {
    Q_OBJECT
private slots:
    void keptSourceOutlivesItsHandles() {
        int builds = 0, disposals = 0;
        const SourceDef<int> kept(QStringLiteral("kept"), Lifetime::Kept, [&](Ref& ref) {
            ++builds;
            ref.onDispose([&] { ++disposals; });
            return 1;
        });
        Registry registry;
        { auto handle = registry.watch(kept); }
        // The only handle is gone by now. Draining gives a deferred disposal its chance to run, so
        // the unchanged counts prove that the lifetime kept the source and not mere timing.
        drainEvents();
        QCOMPARE(registry.read(kept), 1);
        QCOMPARE(builds, 1);
        QCOMPARE(disposals, 0);
    }

    void autoDisposeReleasesWhatItHoldsWhenTheLastHandleGoes() {
        Feed feed;
        RecordingObserver observer;
        Registry registry({}, &observer);
        auto first = registry.watch(feed.source);
        auto second = registry.watch(feed.source);
        // Two handles share one built source and so one subscription; a second listener would mean
        // the recipe ran once per handle.
        QCOMPARE(feed.channel->listenerCount(), 1);
        first.release();
        drainEvents();
        QCOMPARE(feed.channel->listenerCount(), 1); // still watched
        second.release();
        drainEvents();
        QCOMPARE(feed.channel->listenerCount(), 0); // the subscription was cancelled
        QVERIFY(!registry.contains(feed.source));
        QCOMPARE(observer.disposed, QStringList{QStringLiteral("feed")});
    }

    void takingASourceBackBeforeTheEventLoopTurnsKeepsIt() {
        Feed feed;
        Registry registry;
        { auto handle = registry.watch(feed.source); }
        // No events have been processed since the handle went, so the disposal is still pending
        // and this watch has to call it off. A single build shows that the old value was taken
        // over.
        auto again = registry.watch(feed.source);
        drainEvents();
        QCOMPARE(feed.builds, 1);
        QVERIFY(registry.contains(feed.source));
    }

    void keyedSourceExistsOncePerKey() {
        QStringList built;
        const SourceFamily<QString, QString> family(QStringLiteral("byKey"),
                                                    [&](Ref&, const QString& key) {
                                                        built << key;
                                                        return key.toUpper();
                                                    });
        Registry registry;
        auto a1 = registry.watch(family(QStringLiteral("a")));
        auto a2 = registry.watch(family(QStringLiteral("a")));
        auto b = registry.watch(family(QStringLiteral("b")));
        QCOMPARE(a1.value(), QStringLiteral("A"));
        QCOMPARE(a2.value(), QStringLiteral("A"));
        QCOMPARE(b.value(), QStringLiteral("B"));
        QCOMPARE(built, (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    }

    void dependentIsRecomputedWhenItsDependencyChanges() {
        Feed feed;
        // While the feed is loading it has no value, so the result is 0 * 2 = 0; after 21 arrives
        // it is 42. Watching through ref, not through the registry, is what records the
        // dependency.
        const SourceDef<int> doubled(
            QStringLiteral("doubled"), Lifetime::AutoDispose,
            [&](Ref& ref) { return ref.watch(feed.source).valueOrNone().value_or(0) * 2; });
        Registry registry;
        auto handle = registry.watch(doubled);
        int changes = 0;
        handle.onChange([&] { ++changes; });
        QCOMPARE(handle.value(), 0);
        feed.channel->add(21);
        drainEvents();
        QCOMPARE(handle.value(), 42);
        QCOMPARE(changes, 1);
        // The dependency stays alive through its dependent, and goes with it.
        handle.release();
        drainEvents();
        QVERIFY(!registry.contains(doubled));
        QVERIFY(!registry.contains(feed.source));
    }

    void errorAfterDataKeepsTheData() {
        Feed feed;
        RecordingObserver observer;
        Registry registry({}, &observer);
        auto handle = registry.watch(feed.source);
        QVERIFY(handle.value().isLoading());
        feed.channel->add(5);
        drainEvents();
        feed.channel->addError(ErrorInfo::make(Failure(QStringLiteral("lost connection"))));
        drainEvents();
        // The value holds the error and the last data side by side: 5 is still there after the
        // failure, so a reader can go on showing it.
        const auto value = handle.value();
        QVERIFY(value.hasError());
        QCOMPARE(value.error().text, QStringLiteral("lost connection"));
        QCOMPARE(value.valueOrNone(), std::optional<int>(5));
        QCOMPARE(observer.failures, QStringList{QStringLiteral("feed: lost connection")});
    }

    void invalidateRecomputesAndKeepsDataWhileLoading() {
        Feed feed;
        Registry registry;
        auto handle = registry.watch(feed.source);
        feed.channel->add(3);
        drainEvents();
        registry.invalidate(feed.source);
        // Checked without draining: a watched source is rebuilt within invalidate() itself. The
        // new stream has delivered nothing yet, so the value is loading but still carries the 3
        // from before.
        QCOMPARE(feed.builds, 2);
        QVERIFY(handle.value().isLoading());
        QCOMPARE(handle.value().valueOrNone(), std::optional<int>(3));
        feed.channel->add(4);
        drainEvents();
        QCOMPARE(handle.value().valueOrNone(), std::optional<int>(4));
        QCOMPARE(feed.channel->listenerCount(), 1); // the old subscription went
    }

    void overrideReplacesTheRecipe() {
        const SourceDef<QString> greeting(QStringLiteral("greeting"), Lifetime::Kept,
                                          [](Ref&) { return QStringLiteral("real"); });
        const SourceDef<QString> loud(QStringLiteral("loud"), Lifetime::Kept,
                                      [&](Ref& ref) { return ref.watch(greeting).toUpper(); });
        // Only the inner source is overridden. The outer one keeps its own recipe and still yields
        // "FAKE", as its watch goes through the registry that holds the override.
        Registry registry({Override::value(greeting, QStringLiteral("fake"))});
        QCOMPARE(registry.read(loud), QStringLiteral("FAKE"));
    }

    void failingRecipeIsReportedAndRethrown() {
        const SourceDef<int> broken(QStringLiteral("broken"), Lifetime::Kept,
                                    [](Ref&) -> int { throw Failure(QStringLiteral("no disk")); });
        const SourceDef<double> unnamed(QString(), Lifetime::Kept,
                                        [](Ref&) -> double { throw std::runtime_error("bad"); });
        RecordingObserver observer;
        Registry registry({}, &observer);
        QVERIFY_THROWS_EXCEPTION(Failure, registry.read(broken));
        // An exception of another type passes through unchanged as well, and a source without a
        // name is reported by its value type, here "double".
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, registry.read(unnamed));
        QCOMPARE(observer.failures,
                 (QStringList{QStringLiteral("broken: no disk"), QStringLiteral("double: bad")}));
    }

    void sourceLoggerWritesNameErrorAndStack() {
        const SourceDef<int> broken(QStringLiteral("sitesRepository"), Lifetime::Kept,
                                    [](Ref&) -> int { throw Failure(QStringLiteral("no disk")); });
        SourceLogger logger;
        Registry registry({}, &logger);
        // The expectation has to be set before the read that logs, and the test fails if no such
        // message comes. The option lets ".+" run across the line breaks of the stack, whose
        // content is left open.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^sitesRepository failed \\n no disk \\n .+",
                                                QRegularExpression::DotMatchesEverythingOption));
        QVERIFY_THROWS_EXCEPTION(Failure, registry.read(broken));
    }

    void sharedPreferencesMustBeOverridden() {
        Registry registry;
        try {
            registry.read(sharedPreferences);
            QFAIL("expected a failure");
        } catch (const Failure& failure) {
            QVERIFY(failure.message().contains(QStringLiteral("must be overridden")));
        }
    }

    void selfDependencyIsAnError() {
        // The recipe needs a pointer to the very source it belongs to, which exists only after
        // construction. Capturing the pointer by reference works because the recipe first runs in
        // read(), when it is set. Without a check in the registry the watch would recurse without
        // end.
        SourceDef<int>* self = nullptr;
        const SourceDef<int> loop(QStringLiteral("loop"), Lifetime::Kept,
                                  [&](Ref& ref) { return ref.watch(*self) + 1; });
        self = const_cast<SourceDef<int>*>(&loop);
        Registry registry;
        QVERIFY_THROWS_EXCEPTION(Failure, registry.read(loop));
    }

    void repositorySourcePicksTheBackendsImplementation_data() {
        QTest::addColumn<Backend>("chosen");
        QTest::addColumn<bool>("hasRemote");
        QTest::addColumn<QString>("kind"); // empty: fails
        QTest::newRow("local") << Backend::Local << true << "local";
        QTest::newRow("remote") << Backend::Supabase << true << "remote";
        // The missing remote matters only when it is chosen: this row fails, while the next one
        // has no remote either and still gets the local implementation.
        QTest::newRow("remote missing") << Backend::Supabase << false << "";
        QTest::newRow("local without remote") << Backend::Local << false << "local";
    }
    void repositorySourcePicksTheBackendsImplementation() {
        QFETCH(Backend, chosen);
        QFETCH(bool, hasRemote);
        QFETCH(QString, kind);
        const auto make = [](const char* kind) -> RepositoryFactory<Things> {
            return [kind](Ref&) { return std::make_shared<Things>(QString::fromLatin1(kind)); };
        };
        const auto things = repositorySource<Things>(QStringLiteral("things"), make("local"),
                                                     hasRemote ? make("remote") : nullptr);
        // Declared outside the block so that the object survives the registry and its disposed
        // flag can be read afterwards.
        std::shared_ptr<Things> repository;
        {
            Registry registry({Override::value(backend, chosen)});
            if (kind.isEmpty()) {
                try {
                    registry.read(things);
                    QFAIL("expected a failure");
                } catch (const Failure& failure) {
                    QCOMPARE(failure.message(),
                             QStringLiteral("this build has no remote implementation of things"));
                }
                return;
            }
            repository = registry.read(things);
            QCOMPARE(repository->kind, kind);
            QCOMPARE(registry.read(things), repository); // kept: made once
            QVERIFY(!repository->disposed);
        }
        QVERIFY(repository->disposed);
    }

    void destroyingTheRegistryDisposesEverySource() {
        Feed feed;
        int keptDisposed = 0;
        const SourceDef<int> kept(QStringLiteral("kept"), Lifetime::Kept, [&](Ref& ref) {
            ref.onDispose([&] { ++keptDisposed; });
            return 0;
        });
        // This handle is still held when the registry goes. It must turn invalid and throw from
        // value() instead of reaching into the destroyed registry, and it must not keep the feed's
        // subscription alive.
        SourceHandle<AsyncValue<int>> outlivingHandle;
        {
            Registry registry;
            registry.read(kept);
            outlivingHandle = registry.watch(feed.source);
        }
        QCOMPARE(keptDisposed, 1);
        QCOMPARE(feed.channel->listenerCount(), 0);
        QVERIFY(!outlivingHandle.isValid());
        QVERIFY_THROWS_EXCEPTION(Failure, outlivingHandle.value());
    }
};

QTEST_GUILESS_MAIN(TestRegistry)
#include "tst_registry.moc"
