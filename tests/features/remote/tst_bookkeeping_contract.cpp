// The receipts and calendar repositories with their controllers against every backend: the
// local one in memory and over a data file, and the remote one over the fake hosted service
// (real HTTP on the loopback interface; with OSTRELO_FAKE_SERVICE=postgres on the project's
// real schema).
#include "core/data/ids.h"
#include "features/calendar/data/calendar_sources.h"
#include "features/calendar/data/local_calendar_repository.h"
#include "features/calendar/data/supabase_calendar_repository.h"
#include "features/receipts/data/local_receipts_repository.h"
#include "features/receipts/data/receipts_controller.h"
#include "features/receipts/data/supabase_receipts_repository.h"
#include "features/remote/contract_backends.h"

#include <QDeadlineTimer>
#include <QLoggingCategory>
#include <QTest>

using namespace ostrelo;
using namespace ostrelo::contract;
using test::await;

namespace {

// What the tests see of a backend: two repositories, a fixed clock and, where there is one, the
// fake service. The derived constructors fill receipts and calendar; clock is a base member and so
// already exists when they ask it for today. The destructor is virtual because the factories hand
// out backends as pointers to this base.
struct Bookkeeping {
    virtual ~Bookkeeping() = default;
    std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>(test::pinnedNow());
    std::shared_ptr<ReceiptsRepository> receipts;
    std::shared_ptr<CalendarRepository> calendar;
    // A site and a customer an appointment may name (the service checks the reference).
    QString siteId = fake::FakeService::demoSiteId();
    QString customerId = fake::FakeService::demoCustomerId();
    // Null means there is no hosted service. Tests branch on it before looking at rows and stored
    // files.
    virtual fake::FakeService* service() { return nullptr; }
    // The same repositories over the same data as a new start of the application would see.
    virtual void reopen() {}
};

// With no store behind them, the repositories themselves are the only place the data lives.
// reopen() therefore stays the base's empty one; building new repositories here would lose
// everything saved.
struct MemoryBookkeeping : Bookkeeping {
    MemoryBookkeeping() {
        const LocalData none{nullptr, false};
        receipts = std::make_shared<LocalReceiptsRepository>(clock->today(), none);
        calendar = std::make_shared<LocalCalendarRepository>(clock->today(), none);
    }
};

// Keeps its data in a file in a temporary directory, so a new start can be played through by
// closing the store and opening the same path again.
struct StoredBookkeeping : Bookkeeping {
    QTemporaryDir dir;
    std::shared_ptr<LocalStore> store;
    // The first opening and every later one take the same path. Called from this constructor,
    // reopen() resolves to this class's own override.
    StoredBookkeeping() { reopen(); }
    ~StoredBookkeeping() override {
        // The repositories are base members and would otherwise be destroyed after dir. Letting go
        // of them and then of the store here comes before the directory is removed.
        receipts.reset();
        calendar.reset();
        store.reset();
    }
    void reopen() override {
        // The old repositories and store are released before the file is opened again, so the new
        // ones have to read from the file. A test must fetch backend->receipts and
        // backend->calendar anew afterwards, as it would otherwise hold on to the old objects.
        receipts.reset();
        calendar.reset();
        store.reset();
        store = LocalStore::open(dir.filePath(QStringLiteral("ostrelo.db")));
        const LocalData data{store, false};
        receipts = std::make_shared<LocalReceiptsRepository>(clock->today(), data);
        calendar = std::make_shared<LocalCalendarRepository>(clock->today(), data);
    }
};

// Both repositories talk to the service through the one client in remote. reopen() is not
// overridden, so the same repositories go on being used, while service() lets a test look at the
// stored rows and files directly.
struct RemoteBookkeeping : Bookkeeping {
    RemoteBackend remote;
    RemoteBookkeeping() {
        receipts = std::make_shared<SupabaseReceiptsRepository>(remote.client, clock);
        calendar = std::make_shared<SupabaseCalendarRepository>(remote.client);
    }
    fake::FakeService* service() override { return &remote.service; }
};

using Factory = std::function<std::unique_ptr<Bookkeeping>()>;

// Listens to the stream and runs the event loop until a value satisfies done, the stream reports
// an error or five seconds have passed. Values that do not satisfy done are passed over, so a
// first list that is still empty or out of date does not end the wait. The result is empty if the
// last value did not satisfy done.
template <typename T>
std::optional<T> waitFor(Stream<T> stream, const std::function<bool(const T&)>& done) {
    std::optional<T> last;
    ErrorInfo error;
    // The callbacks write to locals by reference, so the subscription is a local too and ends with
    // the function.
    auto sub = stream.listen([&](const T& v) { last = v; }, [&](const ErrorInfo& e) { error = e; });
    QDeadlineTimer deadline(5000);
    // last is tested before it is read, since nothing may have arrived yet. Events have to be
    // processed here because the test itself occupies the thread.
    while (!(last && done(*last)) && error.isNull() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    if (!error.isNull())
        qWarning().noquote() << "the stream failed:" << error.text;
    // The loop can also end through an error or the deadline, so done is asked once more. A
    // fitting value still counts if an error came after it.
    return last && done(*last) ? last : std::nullopt;
}

// Returns a copy of the first item with this id, or nothing. Inside a predicate the result serves
// as a plain yes or no.
template <typename T> std::optional<T> byId(const QList<T>& items, const QString& id) {
    for (const T& item : items)
        if (item.id == id)
            return item;
    return std::nullopt;
}

// Each call takes a new id, so receipts with the same date and amounts stay apart. Photos and
// author are left for the test to set. The texts hold an umlaut and an ampersand, so comparing
// them also covers how they are encoded on the way.
Receipt receiptOf(QDate date, ReceiptKind kind, double gross, double rate) {
    Receipt receipt;
    receipt.id = newId();
    receipt.kind = kind;
    receipt.date = date;
    receipt.gross = gross;
    receipt.vatRate = rate;
    receipt.title = QStringLiteral("Dübel & Schrauben");
    receipt.supplier = QStringLiteral("Eisenwaren Kern");
    receipt.note = QStringLiteral("Lager 2");
    return receipt;
}

} // namespace

// The same expectations for every backend, which main chooses through the factory. Each test
// starts on a new backend, saves, calls reopen() where survival matters, and then waits on
// watchAll() for the state it expects. Differences between backends are spelled out only behind a
// check of service().
class TestBookkeepingContract : public QObject {
    Q_OBJECT
public:
    explicit TestBookkeepingContract(Factory factory)
        : m_factory(std::move(factory)) {}

private slots:
    void initTestCase() {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.httpserver.warning=false"));
    }

    // A receipt keeps every field and its photo through a save, a new start and a change;
    // deleting it takes its photo rows and stored files with it.
    void receiptsKeepTheirFieldsAndPhotosAndGoWithThem() {
        auto backend = m_factory();
        Receipt receipt = receiptOf(QDate(2027, 3, 6), ReceiptKind::Income, 1234.56, 13);
        receipt.photos = {
            Attachment::picked(QByteArray("\xFF\xD8 receipt", 10), backend->clock->now())};
        const Receipt saved = await(backend->receipts->save(receipt));
        QCOMPARE(saved.photos.size(), 1);
        QCOMPARE(saved.photos.first().id, receipt.photos.first().id);
        const Receipt other = receiptOf(QDate(2027, 3, 2), ReceiptKind::Expense, 10, 20);
        await(backend->receipts->save(other));
        if (auto* service = backend->service()) {
            QCOMPARE(service->objectPaths("receipt-photos").size(), 1);
            // The service files the receipt under the month of its date.
            QCOMPARE(service->row("receipts", receipt.id)->value("month").toInt(), 3);
        }

        backend->reopen();
        const auto stored =
            waitFor<QList<Receipt>>(backend->receipts->watchAll(), [&](const QList<Receipt>& l) {
                // Waits for both receipts, since a list may arrive that does not hold them yet.
                return byId(l, receipt.id) && byId(l, other.id);
            });
        QVERIFY(stored);
        const Receipt back = *byId(*stored, receipt.id);
        QCOMPARE(back.kind, ReceiptKind::Income);
        QCOMPARE(back.title, receipt.title);
        QCOMPARE(back.supplier, receipt.supplier);
        QCOMPARE(back.date, receipt.date);
        QCOMPARE(back.gross, 1234.56);
        QCOMPARE(back.vatRate, 13.0);
        QCOMPARE(back.note, receipt.note);
        QCOMPARE(back.photos.size(), 1);
        QCOMPARE(back.photos.first().id, receipt.photos.first().id);
        // The gross amount includes the tax: 1234.56 * 13 / 113 is about 142.029, which rounds to
        // 142.03.
        QCOMPARE(back.vat(), 142.03);

        // A changed receipt replaces the stored one; its photo stays.
        ReceiptChanges changes;
        // Only these three fields are set; the rest, photo included, comes from back. A rate of 0
        // must count as a real change from 13 and not as a field left out.
        changes.kind = ReceiptKind::Expense;
        changes.gross = 99.9;
        changes.vatRate = 0;
        await(backend->receipts->save(back.copyWith(changes)));
        QVERIFY(
            waitFor<QList<Receipt>>(backend->receipts->watchAll(), [&](const QList<Receipt>& l) {
                // The list may still show the old version first, so the new values are part of the
                // condition and not compared afterwards.
                const auto r = byId(l, receipt.id);
                return r && r->kind == ReceiptKind::Expense && r->gross == 99.9 &&
                       r->vatRate == 0 && r->photos.size() == 1;
            }));

        await(backend->receipts->remove(receipt.id));
        QVERIFY(
            waitFor<QList<Receipt>>(backend->receipts->watchAll(), [&](const QList<Receipt>& l) {
                // The other receipt must remain, which catches a removal that reaches too far.
                return !byId(l, receipt.id) && byId(l, other.id);
            }));
        if (auto* service = backend->service()) {
            QVERIFY(service->objectPaths("receipt-photos").isEmpty());
            QVERIFY(!service->row("receipt_photos", receipt.photos.first().id));
        }
        // Deleting what is gone is no failure.
        await(backend->receipts->remove(receipt.id));
    }

    // The controller names the author of a receipt that has none, and says whether a write
    // went through.
    void theControllerNamesTheAuthorOnce() {
        auto backend = m_factory();
        // The name is given with spaces around it, and the stored one must come back trimmed.
        const auto controller = makeController<ReceiptsController>(
            backend->receipts, [] { return QStringLiteral("  Anna Berger "); });
        const Receipt fresh = receiptOf(QDate(2027, 3, 8), ReceiptKind::Expense, 5, 20);
        const std::optional<Receipt> stored = await(controller->save(fresh));
        QVERIFY(stored);
        QCOMPARE(stored->createdByName, QStringLiteral("Anna Berger"));
        Receipt authored = receiptOf(QDate(2027, 3, 8), ReceiptKind::Expense, 5, 20);
        authored.createdByName = QStringLiteral("Admin");
        // An author already set is kept, although the controller has a name of its own to offer.
        QCOMPARE(await(controller->save(authored))->createdByName, QStringLiteral("Admin"));
        QVERIFY(await(controller->remove(fresh.id)));
        // After three successful writes the controller must be back at rest, not still busy or in
        // an error state.
        QCOMPARE(controller->status(), Controller::Status::Idle);
    }

    // Appointments keep their day, time, title and links; the hosted service gives the
    // linked site's and customer's names with them.
    void appointmentsKeepTheirLinks() {
        auto backend = m_factory();
        Appointment appointment;
        appointment.id = newId();
        appointment.day = QDate(2027, 3, 17);
        appointment.timeOfDay = QStringLiteral("07:45");
        appointment.title = QStringLiteral("Gerüst abbauen");
        appointment.siteId = backend->siteId;
        appointment.customerId = backend->customerId;
        // A name that the demo customer is not expected to have. Local backends must give it back
        // as it is, while the service answers with its own customer's name.
        appointment.customerName = QStringLiteral("as picked");
        const Appointment saved = await(backend->calendar->save(appointment));
        // save hands back what it was given on every backend; the names the service adds are
        // checked on the later read.
        QCOMPARE(saved, appointment);
        // Has no time, site or customer, to show that absent values come back absent after
        // storage.
        Appointment untimed;
        untimed.id = newId();
        untimed.day = QDate(2027, 3, 17);
        untimed.title = QStringLiteral("Rechnung schreiben");
        await(backend->calendar->save(untimed));

        backend->reopen();
        const auto all = waitFor<QList<Appointment>>(
            backend->calendar->watchAll(), [&](const QList<Appointment>& l) {
                return byId(l, appointment.id) && byId(l, untimed.id);
            });
        QVERIFY(all);
        const Appointment back = *byId(*all, appointment.id);
        QCOMPARE(back.day, appointment.day);
        QCOMPARE(back.timeOfDay, QStringLiteral("07:45"));
        QCOMPARE(back.title, appointment.title);
        QCOMPARE(back.siteId, appointment.siteId);
        QCOMPARE(back.customerId, appointment.customerId);
        // The names are compared with the service's own rows, so the test does not depend on what
        // the demo data calls them. Local backends look nothing up: the site name, never set,
        // stays empty and the customer name stays as picked.
        if (auto* service = backend->service()) {
            QVERIFY(!back.siteName.isEmpty());
            QCOMPARE(back.siteName,
                     service->row("sites", backend->siteId)->value("name").toString());
            QCOMPARE(
                back.customerName,
                service->row("customers", backend->customerId)->value("display_name").toString());
        } else {
            QCOMPARE(back.siteName, QString());
            QCOMPARE(back.customerName, QStringLiteral("as picked"));
        }
        const Appointment plain = *byId(*all, untimed.id);
        QCOMPARE(plain.timeOfDay, QString());
        QVERIFY(!plain.siteId);
        QVERIFY(!plain.customerId);
        // Both appointments fall on 17 March. The one at 07:45 must come before the one without a
        // time.
        const QList<Appointment> day = appointmentsOn(*all, QDate(2027, 3, 17));
        QCOMPARE(day.size(), 2);
        QCOMPARE(day.first().id, appointment.id);

        await(backend->calendar->remove(appointment.id));
        QVERIFY(waitFor<QList<Appointment>>(
            backend->calendar->watchAll(), [&](const QList<Appointment>& l) {
                return !byId(l, appointment.id) && byId(l, untimed.id);
            }));
    }

private:
    Factory m_factory;
};

// Runs the whole test class once per backend. With the environment variable set to postgres, only
// the remote backend runs, on a real database; otherwise memory, file and remote follow one
// another.
int main(int argc, char** argv) {
    // Has to exist before the tests, as their waiting and the HTTP traffic need an event loop.
    QCoreApplication app(argc, argv);
    const auto run = [&](Factory factory) {
        TestBookkeepingContract test(std::move(factory));
        return QTest::qExec(&test, argc, argv);
    };
    if (qEnvironmentVariable("OSTRELO_FAKE_SERVICE") == QLatin1String("postgres")) {
        if (fake::PgCluster::binFolder().isEmpty()) {
            std::printf("SKIP: the PostgreSQL 15 server programs are not installed "
                        "(postgresql-15, see scripts/install-deps.sh)\n");
            // 77 is the customary exit code for a skipped test, which keeps missing programs apart
            // from the 1 returned below when the database fails to start.
            return 77;
        }
        QString why;
        const std::unique_ptr<fake::PgCluster> cluster =
            fake::PgCluster::startWithProjectSchema(&why);
        if (!cluster) {
            std::fprintf(stderr, "FAIL: the test database cannot be started: %s\n",
                         qPrintable(why));
            return 1;
        }
        // Set before the run, because the backends are created while the tests run. realSchema
        // does not own the cluster, so it is cleared again before the cluster is destroyed on
        // return.
        contract::realSchema = cluster.get();
        const int status = run([] { return std::make_unique<RemoteBookkeeping>(); });
        contract::realSchema = nullptr;
        return status;
    }
    int status = 0;
    // Combining with |= lets every backend run even after a failure and keeps the result non-zero.
    // It is no count of failures: 1 and 2 give 3, but 1 and 1 give 1.
    status |= run([] { return std::make_unique<MemoryBookkeeping>(); });
    status |= run([] { return std::make_unique<StoredBookkeeping>(); });
    status |= run([] { return std::make_unique<RemoteBookkeeping>(); });
    return status;
}

#include "tst_bookkeeping_contract.moc"
