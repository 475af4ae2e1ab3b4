// What the hosted offer and invoice repositories send and how they read the answers,
// request by request, against a scripted HTTP server.
#include "core/data/service/service_error.h"
#include "core/data/service/write_aware_client.h"
#include "features/invoices/data/supabase_invoices_repository.h"
#include "features/offers/data/supabase_offers_repository.h"
#include "support/fake_http_server.h"
#include "support/test_support.h"

#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QTest>

using namespace ostrelo;
using Reply = test::FakeHttpServer::Reply;
using Recorded = test::FakeHttpServer::Recorded;
using test::await;
using test::drainEvents;

namespace {

// Keeps an array body as an array and turns any other body into an object. Unparsable JSON gives
// an empty object, so a later field lookup fails its comparison instead of crashing.
QJsonValue bodyOf(const Recorded& r) {
    const QJsonDocument doc = QJsonDocument::fromJson(r.body);
    return doc.isArray() ? QJsonValue(doc.array()) : QJsonValue(doc.object());
}

// A client of the scripted server; `routes` answers by "METHOD /path" (the first route whose
// key starts the request wins), everything else is an empty 200.
struct Wire {
    // Must stay ahead of client, whose initialiser calls server.url(): members are built in the
    // order of declaration. The same holds for clock.
    test::FakeHttpServer server;
    std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>(test::pinnedNow());
    std::shared_ptr<SupabaseClient> client = std::make_shared<SupabaseClient>(
        ServiceSettings{server.url(), QStringLiteral("sb_publishable_k")},
        std::make_shared<WriteAwareClient>(std::make_shared<NetworkHttpClient>()),
        std::make_shared<MemorySessionStore>(), clock);
    QList<QPair<QString, Reply>> routes;

    Wire() {
        // The handler reads routes through this when a request arrives, so routes added after
        // construction count as well.
        server.handler = [this](const Recorded& r) -> Reply {
            // A key such as "GET /rest/v1/invoices" also matches longer paths that begin the same
            // way, so a more specific route has to be added first.
            const QString key = QString::fromLatin1(r.method) + QLatin1Char(' ') + r.path;
            for (const auto& [prefix, answer] : routes)
                if (key.startsWith(prefix))
                    return answer;
            return Reply{};
        };
    }
    void on(const QString& prefix, Reply reply) { routes.append({prefix, std::move(reply)}); }
    // Leaves out requests under /realtime/, so the exact call lists compared in the tests hold
    // just the REST and storage traffic.
    QList<Recorded> requests() const {
        QList<Recorded> out;
        for (const Recorded& r : server.requests)
            if (!r.path.startsWith(QLatin1String("/realtime/")))
                out << r;
        return out;
    }
    // Gives method and path without the query, in order of arrival. Query parameters are checked
    // separately through param().
    QStringList calls() const {
        QStringList out;
        for (const Recorded& r : requests())
            out << QString::fromLatin1(r.method) + QLatin1Char(' ') + r.path;
        return out;
    }
};

// Runs the event loop until the stream delivers a value or an error, for at most five seconds. The
// callbacks write to locals by reference; sub is declared after those locals and so is destroyed
// before them.
template <typename T> T firstValue(Stream<T> stream) {
    std::optional<T> value;
    ErrorInfo error;
    auto sub =
        stream.listen([&](const T& v) { value = v; }, [&](const ErrorInfo& e) { error = e; });
    QDeadlineTimer deadline(5000);
    while (!value && error.isNull() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    // The error is looked at before the value, so a stream that delivered both still throws.
    // Rethrowing the original exception keeps its type for the caller.
    if (!error.isNull())
        std::rethrow_exception(error.exception);
    // Neither value nor error came before the deadline: a silent stream ends as a failed test, not
    // as a hang.
    if (!value)
        throw std::runtime_error("no value in time");
    return *value;
}

// The blanks around the number and the unset due date matter: the save tests expect "RE-2027-004"
// without blanks and a due_date sent as null.
Invoice twoLineInvoice() {
    Invoice invoice;
    invoice.id = QStringLiteral("i-1");
    invoice.number = QStringLiteral(" RE-2027-004 ");
    invoice.date = QDate(2027, 3, 6);
    InvoicePosition a = InvoicePosition::empty();
    a.description = QStringLiteral("Wand");
    InvoicePosition b = InvoicePosition::empty();
    b.description = QStringLiteral("Decke");
    invoice.positions = {a, b};
    return invoice;
}

} // namespace

// The slots share no state. Each test builds its own Wire, so its routes and recorded requests
// start empty.
class TestDocumentWire : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.httpserver.warning=false"));
    }

    // The scripted row has its positions in reverse order, a quantity sent as a string and nulls
    // for payment_days and unit, to pin how each of these is read.
    void invoicesAreOneEmbeddedSelectNewestFirst() {
        Wire wire;
        wire.on("GET /rest/v1/invoices",
                Reply{200,
                      "[{\"id\":\"i-1\",\"number\":\"RE-1\",\"invoice_date\":\"2027-03-06\", "
                      "\"status\":\"paid\",\"customers\":{\"display_name\":\"Berger\"},\"payment_"
                      "days\":null, \"invoice_positions\":[ "
                      "{\"id\":\"p-2\",\"position\":1,\"description\":\"B\",\"quantity\":\"2.5\"},"
                      " {\"id\":\"p-1\",\"position\":0,\"description\":\"A\",\"unit\":null}]}]"});
        SupabaseInvoicesRepository repository(wire.client);
        const QList<Invoice> invoices = firstValue(repository.watchAll());
        const Recorded read = wire.requests().first();
        QCOMPARE(read.param("order"), QStringLiteral("invoice_date.desc.nullslast,id.asc"));
        QVERIFY(read.param("select").contains(
            "invoice_positions(id,position,description,quantity,unit,unit_price,vat_rate,"
            "discount_percent)"));
        QVERIFY(read.param("select").contains("customers(display_name)"));
        QCOMPARE(invoices.size(), 1);
        QCOMPARE(invoices[0].customerName, QStringLiteral("Berger"));
        QCOMPARE(invoices[0].status, InvoiceStatus::Paid);
        // The row's payment_days is null, which has to come out as the default of 14 days.
        QCOMPARE(invoices[0].paymentDays, 14);
        QCOMPARE(invoices[0].positions.size(), 2);
        // The answer lists p-2 (position 1) before p-1 (position 0). Finding p-1 at index 0 shows
        // that the lines are ordered by their position column and not by arrival.
        QCOMPARE(invoices[0].positions[0].id, QStringLiteral("p-1"));
        QCOMPARE(invoices[0].positions[0].unit, QStringLiteral("Stk"));
        // The quantity arrives as the JSON string "2.5" and must still become a number.
        QCOMPARE(invoices[0].positions[1].quantity, 2.5);
    }

    // No route is set, so the procedure is answered with an empty 200, which has to count as
    // success.
    void anInvoiceIsSavedByOneProcedureCall() {
        Wire wire;
        SupabaseInvoicesRepository repository(wire.client);
        await(repository.save(twoLineInvoice()));
        // The list is compared whole: a separate request for the positions, or a read after the
        // save, would fail here.
        QCOMPARE(wire.calls(), QStringList{"POST /rest/v1/rpc/save_invoice"});
        const QJsonObject parameters = bodyOf(wire.requests()[0]).toObject();
        // QJsonObject returns its keys sorted, so this check does not depend on the order in which
        // they were written.
        QCOMPARE(parameters.keys(), (QStringList{"invoice", "positions"}));
        QCOMPARE(parameters["invoice"]["number"].toString(), QStringLiteral("RE-2027-004"));
        QCOMPARE(parameters["invoice"]["invoice_date"].toString(), QStringLiteral("2027-03-06"));
        // isNull() is false for a missing key, so the due date has to be sent as an explicit null.
        QVERIFY(parameters["invoice"]["due_date"].isNull());
        const QJsonArray positions = parameters["positions"].toArray();
        QCOMPARE(positions.size(), 2);
        // The number sent is the line's place in the list, counted from 0: "Wand" is 0 and "Decke"
        // is 1.
        QCOMPARE(positions[1]["position"].toInt(), 1);
        QCOMPARE(positions[1]["invoice_id"].toString(), QStringLiteral("i-1"));
        QCOMPARE(positions[1]["description"].toString(), QStringLiteral("Decke"));
    }

    // A refused number leads to a second request that reads the existing numbers. The suggestion
    // follows the highest one: with 004 and 011 in use it is 012, not the 005 that would come
    // after the refused number.
    void aTakenNumberReadsEveryNumberForTheSuggestion() {
        Wire wire;
        wire.on("POST /rest/v1/rpc/save_invoice",
                Reply{409, "{\"code\":\"23505\",\"message\":\"duplicate key value violates unique "
                           "constraint \\\"invoices_company_number_key\\\"\"}"});
        wire.on("GET /rest/v1/invoices",
                Reply{200, "[{\"id\":\"i-9\",\"number\":\"RE-2027-004\"}, "
                           "{\"id\":\"i-8\",\"number\":\"RE-2027-011\"}]"});
        SupabaseInvoicesRepository repository(wire.client);
        try {
            await(repository.save(twoLineInvoice()));
            QFAIL("the refusal was not reported");
        } catch (const InvoiceNumberTaken& taken) {
            QCOMPARE(taken.number(), QStringLiteral("RE-2027-004"));
            QCOMPARE(taken.suggestion(), QStringLiteral("RE-2027-012"));
        }
        QCOMPARE(wire.calls(),
                 (QStringList{"POST /rest/v1/rpc/save_invoice", "GET /rest/v1/invoices"}));
        QCOMPARE(wire.requests()[1].param("select"), QStringLiteral("id,number"));

        // Status and code are the same as above, but the message names another constraint. That
        // must surface as a ServiceError, so the code 23505 alone does not decide that a number is
        // taken.
        Wire other;
        other.on("POST /rest/v1/rpc/save_invoice",
                 Reply{409, "{\"code\":\"23505\",\"message\":\"invoice_positions_pkey\"}"});
        SupabaseInvoicesRepository repository2(other.client);
        QVERIFY_THROWS_EXCEPTION(ServiceError, await(repository2.save(twoLineInvoice())));
    }

    void aMaterialNameIsNoPattern() {
        Wire wire;
        // The service's match is only a narrowing: a row whose name merely resembles the
        // typed one is no match.
        wire.on("GET /rest/v1/materials",
                Reply{200, "[{\"id\":\"m-1\",\"name\":\"50 % Rabatt\"}]"});
        SupabaseInvoicesRepository repository(wire.client);
        await(repository.rememberMaterial(QStringLiteral(" 50%_Rabatt "), "Stk", 2));
        // The lookup returned "50 % Rabatt", which is not the typed name, so the insert must still
        // follow.
        QCOMPARE(wire.calls(), (QStringList{"GET /rest/v1/materials", "POST /rest/v1/materials"}));
        // % and _ are wildcards in an ilike match and have to be escaped with a backslash. The
        // blanks around the typed name are gone as well: " 50%_Rabatt " is sent as 50\%\_Rabatt.
        QCOMPARE(wire.requests()[0].param("name"), QStringLiteral("ilike.50\\%\\_Rabatt"));
        const QJsonValue inserted = bodyOf(wire.requests()[1]);
        // Accepts the inserted row either as a bare object or as the first element of an array.
        QCOMPARE(inserted.isArray() ? inserted.toArray().first().toObject() : inserted.toObject(),
                 (QJsonObject{{"name", "50%_Rabatt"}, {"unit", "Stk"}, {"unit_price", 2}}));

        // A stored name that differs just in upper and lower case counts as the same material, so
        // the lookup is the single request and nothing is inserted.
        Wire same;
        same.on("GET /rest/v1/materials", Reply{200, "[{\"id\":\"m-1\",\"name\":\"50%_RABATT\"}]"});
        SupabaseInvoicesRepository known(same.client);
        await(known.rememberMaterial(QStringLiteral("50%_Rabatt"), "Stk", 2));
        QCOMPARE(same.calls(), QStringList{"GET /rest/v1/materials"});
    }

    void aMaterialThatCannotBeRememberedIsOnlyLogged() {
        Wire wire;
        wire.on("GET /rest/v1/materials", Reply{500, "{\"message\":\"down\"}"});
        // Has to be registered before the call. Qt Test also fails the test if the warning never
        // comes, so this line checks the logging too.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("material not remembered"));
        SupabaseInvoicesRepository repository(wire.client);
        // Must return without throwing although the lookup is answered with 500. The call list
        // below shows that no insert is tried after a failed lookup.
        await(repository.rememberMaterial(QStringLiteral("Lack"), "l", 9));
        QCOMPARE(wire.calls(), QStringList{"GET /rest/v1/materials"});
    }

    void anOfferIsSavedByTheProcedureThenItsPhotos() {
        Wire wire;
        SupabaseOffersRepository repository(wire.client, wire.clock);
        Offer offer;
        offer.id = QStringLiteral("o-1");
        offer.year = 2027;
        offer.month = 3;
        offer.date = QDate(2027, 3, 4);
        OfferPosition position = OfferPosition::empty();
        position.title = QStringLiteral(" Dach ");
        position.unitPrice = 40;
        offer.positions = {position};
        offer.photos = {Attachment::picked(QByteArray("jpeg"), wire.clock->now())};
        const Offer saved = await(repository.save(offer));
        // The storage path is made of the offer's id, the photo's id and ".jpg".
        const QString path = "o-1/" + offer.photos.first().id + ".jpg";
        // The order counts: the offer is saved before its photos, and a photo's row is written
        // after its file has been uploaded, so a failed upload leaves no row that names a missing
        // file. The empty answer to the photo lookup reads as no stored photos.
        QCOMPARE(wire.calls(),
                 (QStringList{"POST /rest/v1/rpc/save_offer", "GET /rest/v1/offer_photos",
                              "POST /storage/v1/object/offer-photos/" + path,
                              "POST /rest/v1/offer_photos"}));
        const QJsonObject parameters = bodyOf(wire.requests()[0]).toObject();
        // The offer itself is given no price; the 40 comes from its single position.
        QCOMPARE(parameters["offer"]["price"].toDouble(), 40.0);
        QCOMPARE(parameters["positions"][0]["title"].toString(), QStringLiteral("Dach"));
        QCOMPARE(parameters["positions"][0]["position"].toInt(), 0);
        QCOMPARE(saved.photos.first().storagePath, std::optional<QString>(path));
    }

    void offersOfAMonthAreFilteredAndSignedOnce() {
        Wire wire;
        wire.on("GET /rest/v1/offers",
                Reply{200,
                      "[{\"id\":\"o-1\",\"year\":2027,\"month\":3,\"offer_date\":\"2027-03-04\", "
                      "\"price\":4850,\"offer_positions\":[],\"offer_photos\":[ "
                      "{\"id\":\"f-1\",\"storage_path\":\"o-1/f-1.jpg\",\"captured_at\":\"x\"}, "
                      "{\"id\":\"f-2\",\"storage_path\":\"o-1/f-2.jpg\"}]}]"});
        // One signing request covers both photos, and the answer carries a result for each path.
        // The second path fails while the request as a whole succeeds.
        wire.on("POST /storage/v1/object/sign/offer-photos",
                Reply{200, "[{\"error\":null,\"path\":\"o-1/f-1.jpg\",\"signedURL\":"
                           "\"/object/sign/offer-photos/o-1/f-1.jpg?token=t\"},"
                           "{\"error\":\"Either the object does not exist\",\"path\":"
                           "\"o-1/f-2.jpg\",\"signedURL\":null}]"});
        SupabaseOffersRepository repository(wire.client, wire.clock);
        // The first value must already carry the signed addresses, since firstValue does not wait
        // for a later one.
        const QList<Offer> offers = firstValue(repository.watchOffersForMonth(2027, 3));
        QCOMPARE(wire.calls(),
                 (QStringList{"GET /rest/v1/offers", "POST /storage/v1/object/sign/offer-photos"}));
        const Recorded read = wire.requests()[0];
        QCOMPARE(read.param("year"), QStringLiteral("eq.2027"));
        QCOMPARE(read.param("month"), QStringLiteral("eq.3"));
        QCOMPARE(read.param("order"), QStringLiteral("offer_date.desc.nullslast,id.asc"));
        QCOMPARE(offers.size(), 1);
        // With no positions in the row, the total is the stored price.
        QCOMPARE(offers[0].total(), 4850.0);
        QCOMPARE(offers[0].photos.size(), 2);
        QVERIFY(offers[0].photos[0].url.has_value());
        // A photo whose path could not be signed stays in the list, just without a url.
        QVERIFY(!offers[0].photos[1].url.has_value());
        // The text "x" is no date, so the time of the repository's clock takes its place. The
        // pinned clock makes the comparison exact.
        QCOMPARE(offers[0].photos[0].capturedAt, wire.clock->now());
    }
};

// Creates a QCoreApplication, which is enough for the event loop that firstValue runs.
QTEST_GUILESS_MAIN(TestDocumentWire)
#include "tst_document_wire.moc"
