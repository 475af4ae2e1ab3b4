// The offer repository and controller contract: the same tests on every backend.
#include "features/invoices/data/invoices_controller.h"
#include "features/offers/data/offers_controller.h"
#include "features/remote/document_contract.h"

#include <QLoggingCategory>

using namespace ostrelo;
using namespace ostrelo::contract;
using test::await;

// Each test builds its own backend by calling m_factory, so no data passes from one test or data
// row to the next. Writes go through await, and reads go through waitFor on a watch stream, which
// yields a list once its predicate is met. A null service() marks a backend without a hosted
// service, so checks on stored rows, files and function calls run only where there is one.
class TestOfferContract : public QObject {
    Q_OBJECT
public:
    explicit TestOfferContract(DocumentFactory factory)
        : m_factory(std::move(factory)) {}

private:
private slots:
    void initTestCase() {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.httpserver.warning=false"));
    }

    void anOfferIsSentAsGivenAndNotChanged() {
        auto backend = m_factory();
        auto* service = backend->service();
        // The stub has to be in place before sendByMail makes its call.
        if (service)
            service->onFunction("send-invoice", [](const fake::Call&) { return fake::Reply{}; });
        const auto controller = makeController<OffersController>(backend->offers, backend->mail);
        const Offer offer = offerOf(2027, 3, QDate(2027, 3, 4));
        const bool sent = await(controller->sendByMail(
            "Ihr Angebot", offer, [](const QPageLayout&) { return pdfBytes(); }, "Angebot",
            "bau@example.com"));
        // Sending must report true exactly where a service exists. Without one the controller
        // answers false, and there is no recorded call to look at.
        QCOMPARE(sent, service != nullptr);
        if (!service)
            return;
        const QList<fake::Call> calls = service->functionCalls(QStringLiteral("send-invoice"));
        // A failed QCOMPARE leaves the test, so first() below is not reached with an empty list.
        QCOMPARE(calls.size(), 1);
        QCOMPARE(calls.first().body["file_name"].toString(), "angebot-AN-2027-004.pdf");
        QCOMPARE(calls.first().body["to"].toString(), "bau@example.com");
    }

    void offersKeepPositionsAndPhotosAndGoWithThem() {
        auto backend = m_factory();
        Offer offer = offerOf(2027, 3, QDate(2027, 3, 4));
        offer.photos = {Attachment::picked(QByteArray("\xFF\xD8 photo", 8), backend->clock->now())};
        const Offer saved = await(backend->offers->save(offer));
        QCOMPARE(saved.photos.size(), 1);
        const Offer later = offerOf(2027, 3, QDate(2027, 3, 2));
        await(backend->offers->save(later));
        // Filed under April although its date is 30 March. The March list must hold exactly two
        // offers, so the offer's month decides and not its date; filing by date would give three.
        await(backend->offers->save(offerOf(2027, 4, QDate(2027, 3, 30))));
        const auto month =
            waitFor<QList<Offer>>(backend->offers->watchOffersForMonth(2027, 3),
                                  [](const QList<Offer>& l) { return l.size() == 2; });
        QVERIFY(month);
        const Offer stored = *byId(*month, offer.id);
        QCOMPARE(stored.positions, offer.positions);
        QCOMPARE(stored.total(), 200.0);
        QCOMPARE(stored.photos.size(), 1);
        QCOMPARE(stored.photos.first().id, offer.photos.first().id);
        if (auto* service = backend->service())
            QCOMPARE(service->objectPaths("offer-photos").size(), 1);

        // The photo count is checked again after a new start, so it cannot rest only on what the
        // first repository still held.
        backend->reopen();
        const auto reopened =
            waitFor<QList<Offer>>(backend->offers->watchAll(), [&](const QList<Offer>& l) {
                return byId(l, offer.id).has_value();
            });
        QVERIFY(reopened);
        QCOMPARE(byId(*reopened, offer.id)->photos.size(), 1);

        await(backend->offers->remove(offer.id));
        QVERIFY(waitFor<QList<Offer>>(backend->offers->watchAll(), [&](const QList<Offer>& l) {
            // Waiting for the second offer as well catches a removal that takes more than the
            // offer it was given.
            return !byId(l, offer.id) && byId(l, later.id);
        }));
        if (auto* service = backend->service()) {
            QVERIFY(service->objectPaths("offer-photos").isEmpty());
            QVERIFY(!service->row("offer_positions", offer.positions.first().id));
        }
    }

    // Qt Test calls this first and then runs the test once for each row. A row names the request
    // that is to fail; the row with an empty method and path stands for the store's own write.
    void aFailedOfferSaveLeavesNoHalfOffer_data() {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("documentSaved"); // the photos fail after the offer is stored
        QTest::newRow("the store's write") << QByteArray() << QString() << false;
        QTest::newRow("the procedure") << QByteArray("POST") << "/rest/v1/rpc/save_offer" << false;
        QTest::newRow("the offer row") << QByteArray("POST") << "/rest/v1/offers" << false;
        QTest::newRow("removing positions")
            << QByteArray("DELETE") << "/rest/v1/offer_positions" << false;
        QTest::newRow("inserting positions")
            << QByteArray("POST") << "/rest/v1/offer_positions" << false;
        // From here on documentSaved is true: the offer and its positions are already written when
        // the photo step fails, so the changed offer is the one expected back.
        QTest::newRow("uploading a photo")
            << QByteArray("POST") << "/storage/v1/object/offer-photos" << true;
        QTest::newRow("the photo row") << QByteArray("POST") << "/rest/v1/offer_photos" << true;
    }
    void aFailedOfferSaveLeavesNoHalfOffer() {
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(bool, documentSaved);
        auto backend = m_factory();
        const Offer before = offerOf(2027, 5, QDate(2027, 5, 2));
        await(backend->offers->save(before));
        // Armed only after the first save, which has to succeed to give the state to compare with.
        // A backend that has no such step skips the row.
        if (!armFailure(*backend, method, path, QStringLiteral("offers")))
            QSKIP("this backend has no such step");
        Offer changed = before.withTitle(QStringLiteral("Neu"));
        OfferPosition second = OfferPosition::empty();
        second.title = QStringLiteral("Dach");
        // The new position goes in front of an old one, so content and order both differ from what
        // is stored. A delete without the following insert would show up as missing positions.
        changed.positions = {second, before.positions.first()};
        changed.photos = {Attachment::picked(QByteArray("\xFF\xD8 p", 5), backend->clock->now())};
        bool failed = false;
        try {
            await(backend->offers->save(changed));
        } catch (const std::exception&) {
            failed = true;
        }
        QVERIFY(failed);
        // Runs the event loop for 50 ms so that work still under way after the failure can finish
        // before the list is read.
        QTest::qWait(50);
        const auto list = waitFor<QList<Offer>>(backend->offers->watchAll(), [&](const auto& l) {
            return byId(l, before.id).has_value();
        });
        QVERIFY(list);
        const Offer stored = *byId(*list, before.id);
        // Either version is accepted only as a whole. If inserting positions fails, the old title
        // and old positions must be back; if uploading a photo fails, the title is "Neu" and the
        // "Dach" position comes first.
        const Offer& whole = documentSaved ? changed : before;
        QCOMPARE(stored.title, whole.title);
        QCOMPARE(stored.positions, whole.positions);
    }

private:
    DocumentFactory m_factory;
};

int ostrelo::contract::runOfferContract(const DocumentFactory& factory, int argc, char** argv) {
    TestOfferContract tests(factory);
    // qExec returns 0 when no test failed, so the caller can use the result as an exit status.
    return QTest::qExec(&tests, argc, argv);
}

#include "offer_contract.moc"
