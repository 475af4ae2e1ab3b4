// "Create invoice" on a quote: the pure drafting of an invoice from a quote, and the whole
// road from the quote's page through the invoice editor to the saved invoice.
#include "features/invoices/data/invoices_sources.h"
#include "features/invoices/domain/invoice_from_offer.h"
#include "features/invoices/domain/invoice_totals.h"
#include "features/offers/data/offers_sources.h"
#include "features/offers/domain/offer_document.h"
#include "support/app_harness.h"

#include <QRandomGenerator>
#include <QTest>

using namespace ostrelo;

namespace {

// Quantity and price are both doubles with only the unit between them, so a swapped pair would
// still compile. Keep the order title, description, quantity, unit, price.
OfferPosition line(const QString& id, const QString& title, const QString& description,
                   double quantity, const QString& unit, double price) {
    OfferPosition p;
    p.id = id;
    p.title = title;
    p.description = description;
    p.quantity = quantity;
    p.unit = unit;
    p.unitPrice = price;
    return p;
}

// The lines come to 240 × 18.50 = 4440.00, 850.00 and 6 × 45.25 = 271.50, so 5561.50 net. No
// stored price is set here; tests that need one add it themselves.
Offer pricedQuote() {
    Offer offer;
    offer.id = QStringLiteral("quote-7");
    offer.year = 2027;
    offer.month = 2;
    offer.date = QDate(2027, 2, 20);
    offer.number = QStringLiteral("AN-2027-007");
    offer.title = QStringLiteral("  Villa Sonnenhang ");
    offer.customerId = QStringLiteral("customer-1");
    offer.customerName = QStringLiteral("Hausverwaltung Berger GmbH");
    // Three kinds of description: padded with spaces, empty, and with a line break inside. The
    // first test relies on all three to pin how title and description are joined.
    offer.positions = {line("p1", "Fassade streichen", " zweifach, weiß ", 240, "m²", 18.5),
                       line("p2", "Gerüst", "", 1, "pauschal", 850),
                       line("p3", "Fensterläden", "schleifen\nlackieren", 6, "Stk", 45.25)};
    return offer;
}

// Number, date and footer differ from anything in the quote, so a value taken from the wrong side
// shows up in the comparisons.
Invoice blankInvoice() {
    return emptyInvoice(QStringLiteral("Zahlbar in 14 Tagen."), false, 3,
                        QStringLiteral("RE-2027-002"), 2027, QDate(2027, 3, 15));
}

} // namespace

// Each private slot runs as a test of its own, and a slot ending in _data supplies the rows for
// the slot of the same name.
class TestInvoiceFromQuote : public QObject {
    Q_OBJECT
private slots:
    // Every line, the customer and the quote's number as the reference; the rest is the new
    // invoice's.
    void everyLineTheCustomerAndTheReference() {
        const Offer quote = pricedQuote();
        // Compared again after the drafting, to show that the quote given in comes out unchanged.
        const Offer before = quote;
        const Invoice blank = blankInvoice();
        const Invoice invoice = invoiceFromOffer(quote, blank);
        QCOMPARE(quote, before);
        QCOMPARE(invoice.id, blank.id);
        QCOMPARE(invoice.number, QStringLiteral("RE-2027-002"));
        QCOMPARE(invoice.date, QDate(2027, 3, 15));
        // Compared with the blank invoice instead of a fixed day, because emptyInvoice works out
        // the due date and the drafting only has to leave it alone.
        QCOMPARE(invoice.dueDate, blank.dueDate);
        QCOMPARE(invoice.status, InvoiceStatus::Draft);
        QCOMPARE(invoice.footerText, QStringLiteral("Zahlbar in 14 Tagen."));
        QCOMPARE(invoice.customerId, std::optional<QString>("customer-1"));
        QCOMPARE(invoice.customerName, QStringLiteral("Hausverwaltung Berger GmbH"));
        QCOMPARE(invoice.reference, QStringLiteral("AN-2027-007"));
        QCOMPARE(invoice.positions.size(), 3);
        // Title and trimmed description are joined by a line break. An empty description adds
        // none, so "Gerüst" stays a single line, and breaks inside a description are kept.
        const QStringList descriptions{"Fassade streichen\nzweifach, weiß", "Gerüst",
                                       "Fensterläden\nschleifen\nlackieren"};
        // Collects the new ids. A set drops duplicates, so a size of 3 after the loop proves that
        // the lines do not share an id.
        QSet<QString> ids;
        for (int i = 0; i < 3; ++i) {
            const InvoicePosition& p = invoice.positions[i];
            QCOMPARE(p.description, descriptions[i]);
            QCOMPARE(p.quantity, quote.positions[i].quantity);
            QCOMPARE(p.unit, quote.positions[i].unit);
            QCOMPARE(p.unitPrice, quote.positions[i].unitPrice);
            // The quote's lines are built without a VAT rate or a discount, so 20 and 0 must come
            // from the drafting itself.
            QCOMPARE(p.vatRate, 20.0);
            QCOMPARE(p.discountPercent, 0.0);
            QVERIFY(!p.id.isEmpty());
            QVERIFY(p.id != quote.positions[i].id); // a second invoice from it needs new ids
            ids.insert(p.id);
        }
        QCOMPARE(ids.size(), 3);
        // Both sides have to reach 5561.50, the sum of the three lines.
        QCOMPARE(invoiceTotals(invoice).net, quote.total());
        // A second draft from the same quote has lines of its own.
        for (const InvoicePosition& p : invoiceFromOffer(quote, blank).positions)
            QVERIFY(!ids.contains(p.id));
    }

    // "lines" and "net" are the expected results; the quote itself has two lines in every row. A
    // count of 3 therefore means that a lump sum was added.
    void edgeCases_data() {
        QTest::addColumn<double>("storedPrice");
        QTest::addColumn<double>("linePrice");
        QTest::addColumn<bool>("customer");
        QTest::addColumn<int>("lines");
        QTest::addColumn<double>("net");
        // Lines without prices: the stored price (the quote's total) comes as a lump sum.
        QTest::newRow("stored price only") << 4850.0 << 0.0 << false << 3 << 4850.0;
        // Two lines of 1 × 10 give 20, and the stored 4850 must neither replace them nor be added
        // on top.
        QTest::newRow("priced lines win over the stored price")
            << 4850.0 << 10.0 << true << 2 << 20.0;
        // With a stored price of 0 there is no amount to carry over, so no third line may appear.
        QTest::newRow("nothing priced at all") << 0.0 << 0.0 << true << 2 << 0.0;
    }
    void edgeCases() {
        QFETCH(double, storedPrice);
        QFETCH(double, linePrice);
        QFETCH(bool, customer);
        QFETCH(int, lines);
        QFETCH(double, net);
        Offer quote;
        quote.title = QStringLiteral("Einfamilienhaus");
        quote.price = storedPrice;
        quote.positions = {line("a", "Fassade", "", 1, "Stk", linePrice),
                           line("b", "Läden", "", 1, "Stk", linePrice)};
        if (customer)
            quote.customerId = QStringLiteral("customer-2");
        // The blank invoice already names somebody. In the row without a customer this name must
        // be cleared, not kept, because the quote decides the customer even when it has none.
        Invoice blank = blankInvoice().withCustomer(QStringLiteral("someone"), "Someone");
        const Invoice invoice = invoiceFromOffer(quote, blank);
        QCOMPARE(invoice.positions.size(), lines);
        QCOMPARE(invoiceTotals(invoice).net, net);
        QCOMPARE(invoice.customerId.has_value(), customer);
        // Only the stored price row gets here. The lump sum stands after the quote's own lines,
        // takes the quote's title as its description and is taxed like the others.
        if (lines == 3) {
            QCOMPARE(invoice.positions.last().description, QStringLiteral("Einfamilienhaus"));
            QCOMPARE(invoice.positions.last().unitPrice, storedPrice);
            QCOMPARE(invoice.positions.last().vatRate, 20.0);
        }
    }

    // The quote asks for what its invoice will: net, VAT and gross agree to the cent, with
    // the standard rate or, for a small business, without VAT.
    void theQuoteAndItsInvoiceAgree() {
        // The fixed seed repeats the same rounds on every run of a build, so a round number from a
        // failure message can be replayed.
        QRandomGenerator random(20261218);
        for (int round = 0; round < 500; ++round) {
            Offer quote = pricedQuote();
            quote.price = random.bounded(100000) / 100.0;
            quote.positions.clear();
            // Between 0 and 4 lines. With none, or with every price drawn as 0, only the stored
            // price is left, which brings the lump sum into the comparison too.
            const int lines = random.bounded(5);
            for (int i = 0; i < lines; ++i)
                quote.positions << line(QString::number(i), "Arbeit", "",
                                        random.bounded(5000) / 100.0, "m",
                                        random.bounded(2) ? random.bounded(100000) / 100.0 : 0.0);
            // About one round in four. The same flag has to reach the quote's totals and the blank
            // invoice, or the two would differ by the VAT.
            const bool small = random.bounded(4) == 0;
            const OfferTotals asked = offerTotals(quote, small);
            const InvoiceTotals invoiced =
                invoiceTotals(invoiceFromOffer(quote, blankInvoice().withSmallBusiness(small)));
            const QByteArray where = QByteArray::number(round);
            // QCOMPARE on doubles allows a tiny relative difference, so the amounts are compared
            // with == instead. QVERIFY2 adds the round to the message.
            QVERIFY2(asked.net == invoiced.net, where);
            QVERIFY2(asked.vat == invoiced.vatTotal, where);
            QVERIFY2(asked.gross == invoiced.gross, where);
        }
        // The printed quote is held to the same sum: its last total must be the invoice's gross,
        // here 5561.50 plus 20 % VAT, which is 6673.80.
        const BusinessDocument printed =
            offerDocument("de", pricedQuote(), std::nullopt, {}, false);
        QCOMPARE(printed.totals.size(), 3);
        QCOMPARE(printed.totals.last().amount,
                 invoiceTotals(invoiceFromOffer(pricedQuote(), blankInvoice())).gross);
    }

    // From the quote's page: "Create invoice" opens a new invoice drafted from the quote;
    // saved, it carries every line, the customer and the reference, and the quote stays.
    void fromTheQuotePageToTheSavedInvoice() {
        test::AppHarness app("/", {1440, 900}, {{"locale", "en"}});
        app.signInAs("vorarbeiter@ostrelo.example");
        // Both watches live until the end of the test, so the lists they show follow the saves
        // made further down.
        const auto offers = app.registry().watch(allOffers);
        const auto invoices = app.registry().watch(allInvoices);
        // Both lists must have loaded before anything is counted, since requireValue below needs a
        // value.
        QTRY_VERIFY(offers.value().hasValue() && invoices.value().hasValue());
        const Offer draft = pricedQuote();
        // The page and the final comparison use what the repository returned from the save, not
        // the local draft.
        const Offer quote = test::await(app.registry().read(offersRepository)->save(draft));
        QTRY_COMPARE(offers.value().requireValue().size(), 2);
        const int invoicesBefore = int(invoices.value().requireValue().size());
        // Read before the editor is used, because saving the invoice takes this number and the
        // next one would then be different.
        const QString nextNumber = app.registry().read(nextInvoiceNumber(2027));
        QVERIFY(!nextNumber.isEmpty());

        app.router().go("/offers/quote-7");
        app.settle();
        QTRY_VERIFY(app.visibleItem("offerCreateInvoice"));
        QCOMPARE(app.text("offerCreateInvoice"), QStringLiteral("Create invoice"));
        QVERIFY(app.click("offerCreateInvoice"));
        QTRY_COMPARE(app.router().routeName(), QStringLiteral("invoiceNew"));
        QTRY_VERIFY(app.visibleItem("invoiceReference"));
        QCOMPARE(app.visibleItem("invoiceReference")->property("text").toString(),
                 QStringLiteral("AN-2027-007"));
        // The item is looked up first and asked for its state second, so a button that has not
        // appeared yet is never dereferenced while waiting.
        QTRY_VERIFY(app.visibleItem("saveInvoice") && app.visibleItem("saveInvoice")->isEnabled());
        QVERIFY(app.click("saveInvoice"));
        QTRY_COMPARE(app.router().routeName(), QStringLiteral("invoiceDetail"));
        // Section 0 is the empty text before the leading slash, so in a path such as /invoices/abc
        // section 2 is "abc".
        const QString id = app.router().path().section(QLatin1Char('/'), 2, 2);
        // The list may catch up later than the route, hence the waiting. Exactly one more invoice
        // also rules out a double save.
        QTRY_COMPARE(int(invoices.value().requireValue().size()), invoicesBefore + 1);
        std::optional<Invoice> saved;
        for (const Invoice& i : invoices.value().valueOrNone().value_or(QList<Invoice>{}))
            if (i.id == id)
                saved = i;
        QVERIFY(saved);
        QCOMPARE(saved->customerId, std::optional<QString>("customer-1"));
        QCOMPARE(saved->reference, QStringLiteral("AN-2027-007"));
        QCOMPARE(saved->status, InvoiceStatus::Draft);
        QCOMPARE(saved->number, nextNumber);
        // A failed QCOMPARE leaves the test at once, so the loop below never indexes past the
        // saved lines.
        QCOMPARE(saved->positions.size(), quote.positions.size());
        for (int i = 0; i < quote.positions.size(); ++i) {
            // The description may go on after the title, so only its beginning is checked here;
            // the first line is compared in full after the loop.
            QVERIFY(saved->positions[i].description.startsWith(quote.positions[i].title));
            QCOMPARE(saved->positions[i].quantity, quote.positions[i].quantity);
            QCOMPARE(saved->positions[i].unit, quote.positions[i].unit);
            QCOMPARE(saved->positions[i].unitPrice, quote.positions[i].unitPrice);
            QCOMPARE(saved->positions[i].vatRate, 20.0);
        }
        QCOMPARE(saved->positions[0].description,
                 QStringLiteral("Fassade streichen\nzweifach, weiß"));
        // The quote is as it was.
        std::optional<Offer> after;
        for (const Offer& o : offers.value().valueOrNone().value_or(QList<Offer>{}))
            if (o.id == quote.id)
                after = o;
        QVERIFY(after);
        QCOMPARE(*after, quote);
    }

    // A quote that is not there gives a plain new invoice.
    void anUnknownQuoteGivesAPlainInvoice() {
        // The id "nobody" matches no quote. The editor must still open, with an empty reference
        // instead of an error or a lasting wait.
        test::AppHarness app("/", {1440, 900}, {{"locale", "en"}});
        app.signInAs("vorarbeiter@ostrelo.example");
        app.router().go("/invoices/new?fromQuote=nobody");
        app.settle();
        QTRY_VERIFY(app.visibleItem("invoiceReference"));
        QCOMPARE(app.visibleItem("invoiceReference")->property("text").toString(), QString());
    }
};

// Creates a GUI application where QTEST_GUILESS_MAIN would not, which the harness needs for its
// visible items and clicks.
QTEST_MAIN(TestInvoiceFromQuote)
#include "tst_invoice_from_quote.moc"
