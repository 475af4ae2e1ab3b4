/*
 * Checks how invoices and offers become printable business documents: wording per language, facts,
 * totals, notes and line values, plus the reading and writing of the stored design. Most tests are
 * table-driven: a _data slot adds rows, and Qt Test runs the slot of the same name once per row.
 * Totals and facts are flattened to short strings, so one list comparison covers their text,
 * amounts and order. Formatting data is loaded once before the first test, because expected dates
 * are built with the same formatter the documents are compared against.
 */
#include "core/utils/formatting.h"
#include "features/documents/domain/business_document.h"
#include "features/invoices/domain/invoice_document.h"
#include "features/offers/domain/offer_document.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>
#include <cmath>
#include <limits>

using namespace ostrelo;

namespace {

// Invoice with two VAT rates, whose expected sums are used across the tests. The walls position
// leaves its VAT rate at the default, which the tests expect to be 20, and the lump sum leaves its
// quantity at the default, expected to be 1. That gives 4440.00 at 20 % and 850.00 at 10 %. No due
// date is set, just 14 payment days. The footer is padded with spaces so that trimming shows.
// Changing a value here shifts the expected totals in several data tables.
Invoice sampleInvoice() {
    Invoice invoice;
    invoice.id = "invoice-1";
    invoice.number = "RE-2027-004";
    invoice.customerName = "Hausverwaltung Berger GmbH";
    invoice.date = QDate(2027, 3, 6);
    invoice.paymentDays = 14;
    invoice.headerText = "Malerarbeiten Stiegenhaus";
    invoice.footerText = "  Danke für Ihren Auftrag.  ";
    InvoicePosition walls;
    walls.id = "a";
    walls.description = "Wände streichen\nzweimal";
    walls.quantity = 240;
    walls.unit = "m²";
    walls.unitPrice = 18.5;
    InvoicePosition lump;
    lump.id = "b";
    lump.description = "Abdeckarbeiten";
    lump.unit = "pauschal";
    lump.unitPrice = 850;
    lump.vatRate = 10;
    invoice.positions = {walls, lump};
    return invoice;
}

// Takes the first demo customer and swaps the number, which is passed on untrimmed so that a test
// can check how the document treats surrounding spaces.
Customer customerWithNumber(const QString& number) {
    Customer customer = demoCustomers().first();
    customer.customerNumber = number;
    return customer;
}

// Flattens totals to "label=amount", with two decimals and a decimal point in every language, and
// a trailing "!" on rows marked strong. A gross row reads "Gesamt=5793.28!". The percent sign in a
// label such as "MwSt. 20 %" is followed by "=", so the later arg calls do not take it for a
// placeholder.
QStringList labels(const QList<DocumentTotal>& totals) {
    QStringList out;
    for (const DocumentTotal& total : totals)
        out << QStringLiteral("%1=%2%3")
                   .arg(total.label)
                   .arg(total.amount, 0, 'f', 2)
                   .arg(total.isStrong ? "!" : "");
    return out;
}

// Flattens facts to "label=value" in their given order, so a wrong order fails the comparison as
// well as a wrong text.
QStringList factTexts(const QList<DocumentFact>& facts) {
    QStringList out;
    for (const DocumentFact& fact : facts)
        out << fact.label + "=" + fact.value;
    return out;
}

} // namespace

// Holds the test slots; apart from the loaded formatting data they share no state, as each builds
// its own invoice, offer or design.
class TestBusinessDocument : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this once before the other slots and their _data functions, so the tables
    // below can already format dates.
    void initTestCase() { loadFormattingData(); }

    // The invoice document in each language: the words of the table, the facts, the totals
    // and the notes in their order.
    void invoicePerLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("facts");
        QTest::addColumn<QStringList>("totals");
        QTest::addColumn<QStringList>("notes");
        // The due date is derived: 6 March plus 14 payment days is 20 March. Formatting the
        // expected dates with the production formatter keeps this test about which date is
        // printed, not about the date style.
        const QString de = formatShortDateFor("de", QDate(2027, 3, 6));
        const QString deDue = formatShortDateFor("de", QDate(2027, 3, 20));
        // The 7.5 % discount takes 396.75 off 5290.00, leaving 4893.25. It lowers the VAT bases in
        // proportion: 4440.00 becomes 4107.00 with 821.40 VAT, and 850.00 becomes 786.25 with
        // 78.625 VAT, expected as 78.63. The total is 4893.25 + 821.40 + 78.63 = 5793.28.
        QTest::newRow("de")
            << "de"
            << "Rechnung RE-2027-004"
            << QStringList{"Rechnungsnummer=RE-2027-004",
                           "Rechnungsdatum=" + de,
                           "Fällig am=" + deDue,
                           "Kundennummer=K-7",
                           "Referenz / Auftragsnummer=PO-1",
                           "Leistungszeitraum=" + formatShortDateFor("de", QDate(2027, 2, 1)) +
                               " – " + formatShortDateFor("de", QDate(2027, 2, 28))}
            << QStringList{"Zwischensumme=5290.00", "Rabatt 7.50 %=-396.75", "Netto=4893.25",
                           "MwSt. 20 %=821.40",     "MwSt. 10 %=78.63",      "Gesamt=5793.28!"}
            << QStringList{"Zahlbar innerhalb von 14 Tagen ohne Abzug bis " + deDue + ".",
                           "Danke für Ihren Auftrag."};
        const QString en = formatShortDateFor("en", QDate(2027, 3, 6));
        const QString enDue = formatShortDateFor("en", QDate(2027, 3, 20));
        // Amounts equal the German row; the labels and the payment note change. The footer stays
        // German because it is the text entered on the invoice, which is trimmed but not
        // translated.
        QTest::newRow("en")
            << "en"
            << "Invoice RE-2027-004"
            << QStringList{"Invoice number=RE-2027-004",
                           "Invoice date=" + en,
                           "Due=" + enDue,
                           "Customer number=K-7",
                           "Reference / order number=PO-1",
                           "Service period=" + formatShortDateFor("en", QDate(2027, 2, 1)) + " – " +
                               formatShortDateFor("en", QDate(2027, 2, 28))}
            << QStringList{"Subtotal=5290.00", "Discount 7.50 %=-396.75", "Net=4893.25",
                           "VAT 20 %=821.40",  "VAT 10 %=78.63",          "Total=5793.28!"}
            << QStringList{"Payable within 14 days without deduction by " + enDue + ".",
                           "Danke für Ihren Auftrag."};
        const QString sqDue = formatShortDateFor("sq", QDate(2027, 3, 20));
        QTest::newRow("sq")
            << "sq"
            << "Faturë RE-2027-004"
            << QStringList{"Numri i faturës=RE-2027-004",
                           "Data e faturës=" + formatShortDateFor("sq", QDate(2027, 3, 6)),
                           "Afati=" + sqDue,
                           "Numri i klientit=K-7",
                           "Referenca / numri i porosisë=PO-1",
                           "Periudha e shërbimit=" + formatShortDateFor("sq", QDate(2027, 2, 1)) +
                               " – " + formatShortDateFor("sq", QDate(2027, 2, 28))}
            << QStringList{"Nëntotali=5290.00", "Zbritje 7.50 %=-396.75", "Neto=4893.25",
                           "TVSH 20 %=821.40",  "TVSH 10 %=78.63",        "Gjithsej=5793.28!"}
            << QStringList{"E pagueshme brenda 14 ditësh pa zbritje deri më " + sqDue + ".",
                           "Danke für Ihren Auftrag."};
    }
    void invoicePerLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, title);
        // The reference and customer number carry outer spaces, yet the expected facts read "PO-1"
        // and "K-7", so both must be trimmed.
        Invoice invoice = sampleInvoice().withDiscountPercent(7.5).withReference(" PO-1 ");
        invoice.serviceFrom = QDate(2027, 2, 1);
        invoice.serviceTo = QDate(2027, 2, 28);
        const BusinessDocument document =
            invoiceDocument(language, invoice, customerWithNumber(" K-7 "));
        QCOMPARE(document.title, title);
        QFETCH(QStringList, facts);
        QCOMPARE(factTexts(document.facts), facts);
        QFETCH(QStringList, totals);
        QCOMPARE(labels(document.totals), totals);
        QFETCH(QStringList, notes);
        QCOMPARE(document.notes, notes);
        QCOMPARE(document.intro, QString("Malerarbeiten Stiegenhaus"));
        QCOMPARE(document.recipientName, QString("Hausverwaltung Berger GmbH"));
        // These checks hold for every language row: the line break inside a description survives,
        // the first line shows the default 20 % rate, and the lump sum's amount follows from its
        // default quantity.
        QVERIFY(document.showVatColumn);
        QCOMPARE(document.lines.size(), 2);
        QCOMPARE(document.lines[0].description, QString("Wände streichen\nzweimal"));
        QCOMPARE(document.lines[0].vatRate, std::optional<double>(20));
        QCOMPARE(document.lines[1].amount, 850.0);
    }

    void invoiceVariants_data() {
        QTest::addColumn<Invoice>("invoice");
        QTest::addColumn<QStringList>("totals");
        QTest::addColumn<int>("notes");
        QTest::addColumn<bool>("servicePeriod");
        // The with… calls return changed copies, so the rows can all start from this one constant
        // invoice. Its two notes are the payment term and the footer.
        const Invoice base = sampleInvoice();
        QTest::newRow("no discount: no subtotal line")
            << base
            << QStringList{"Net=5290.00", "VAT 20 %=888.00", "VAT 10 %=85.00", "Total=6263.00!"}
            << 2 << false;
        // A whole percentage loses its decimals, "10 %", while 7.5 prints as "7.50 %". VAT follows
        // the reduced bases: 3996.00 × 20 % = 799.20 and 765.00 × 10 % = 76.50.
        QTest::newRow("10 % prints without decimals")
            << base.withDiscountPercent(10)
            << QStringList{"Subtotal=5290.00", "Discount 10 %=-529.00", "Net=4761.00",
                           "VAT 20 %=799.20",  "VAT 10 %=76.50",        "Total=5636.70!"}
            << 2 << false;
        // The blank footer yields no note, so the count of 2 is made up of the payment term and
        // the exemption note. The net row stays, but no VAT row follows it.
        Invoice small = base.withSmallBusiness(true).withFooterText("  ");
        QTest::newRow("small business: no VAT, the exemption note")
            << small << QStringList{"Net=5290.00", "Total=5290.00!"} << 2 << false;
        // A service period needs its start; an end alone is dropped rather than printed half open.
        QTest::newRow("service end without start prints no period")
            << base.withServicePeriod(std::nullopt, QDate(2027, 3, 1))
            << QStringList{"Net=5290.00", "VAT 20 %=888.00", "VAT 10 %=85.00", "Total=6263.00!"}
            << 2 << false;
        QTest::newRow("service start alone prints the start")
            << base.withServicePeriod(QDate(2027, 3, 1), std::nullopt)
            << QStringList{"Net=5290.00", "VAT 20 %=888.00", "VAT 10 %=85.00", "Total=6263.00!"}
            << 2 << true;
        // The discount is capped, so 250 % takes off exactly 5290.00 and the total cannot turn
        // negative. The VAT rows remain, with 0.00.
        QTest::newRow("a discount above 100 % prints as 100 %")
            << base.withDiscountPercent(250)
            << QStringList{"Subtotal=5290.00", "Discount 100 %=-5290.00", "Net=0.00",
                           "VAT 20 %=0.00",    "VAT 10 %=0.00",           "Total=0.00!"}
            << 2 << false;
    }
    void invoiceVariants() {
        QFETCH(Invoice, invoice);
        QFETCH(QStringList, totals);
        QFETCH(int, notes);
        QFETCH(bool, servicePeriod);
        // No customer is passed, so the document has to be built from the invoice alone.
        const BusinessDocument document = invoiceDocument("en", invoice, std::nullopt);
        QCOMPARE(labels(document.totals), totals);
        QCOMPARE(document.notes.size(), notes);
        // Counts facts whose text contains the English label, so the expected result is one match
        // or none.
        QCOMPARE(factTexts(document.facts).filter("Service period").size(), servicePeriod ? 1 : 0);
        // A line carries a VAT rate exactly when the invoice is not from a small business.
        for (const DocumentLine& line : document.lines)
            QCOMPARE(line.vatRate.has_value(), !invoice.isSmallBusiness);
        // The exemption note comes second, after the payment term. value(1) gives an empty string
        // when the list is too short, so the comparison fails instead of reading out of range.
        if (invoice.isSmallBusiness)
            QCOMPARE(document.notes.value(1),
                     QString("VAT exempt — small business under § 6 (1) 27 UStG."));
    }

    // Nothing a user can type makes the document print "nan" or "inf".
    void badNumbersPrintFinite() {
        // Covers the separate ways to a non-finite number: a NaN discount, a NaN quantity, an
        // infinite VAT rate, and two finite factors whose product 1e300 × -1e300 overflows a
        // double to minus infinity. The last case shows that checking the inputs alone would not
        // be enough; the computed amount must be bounded too.
        const double nan = std::numeric_limits<double>::quiet_NaN();
        Invoice invoice = sampleInvoice().withDiscountPercent(nan);
        invoice.positions[0].quantity = nan;
        invoice.positions[0].vatRate = std::numeric_limits<double>::infinity();
        invoice.positions[1].unitPrice = 1e300;
        invoice.positions[1].quantity = -1e300;
        const BusinessDocument document = invoiceDocument("de", invoice, std::nullopt);
        for (const DocumentLine& line : document.lines) {
            QVERIFY(std::isfinite(line.quantity) && std::isfinite(line.unitPrice) &&
                    std::isfinite(line.amount) && std::isfinite(line.vatRate.value_or(0)));
            QVERIFY(!formatPriceFor("de", line.amount).contains("nan", Qt::CaseInsensitive));
        }
        // The label is checked besides the amount because discount and VAT labels contain a
        // percentage, which could print "nan" even when the amount is finite.
        for (const DocumentTotal& total : document.totals) {
            QVERIFY(std::isfinite(total.amount));
            QVERIFY(!total.label.contains("nan", Qt::CaseInsensitive));
        }
    }

    void offerDocumentLines_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("printed");
        // Title and description are trimmed and joined by a line break. When one of them is blank,
        // the other stands alone without a stray break.
        QTest::newRow("title only") << " Fassade "
                                    << "  "
                                    << "Fassade";
        QTest::newRow("title and description") << "Fassade"
                                               << " zweimal streichen "
                                               << "Fassade\nzweimal streichen";
        QTest::newRow("description only") << ""
                                          << "Gerüst"
                                          << "Gerüst";
    }
    void offerDocumentLines() {
        QFETCH(QString, title);
        QFETCH(QString, description);
        QFETCH(QString, printed);
        Offer offer;
        offer.number = "AN-2027-003";
        offer.title = "Haus am See";
        offer.date = QDate(2027, 3, 4);
        offer.customerName = "Hofer";
        OfferPosition position = OfferPosition::empty();
        position.title = title;
        position.description = description;
        position.quantity = 3;
        // 3 × 33.333 is 99.999, and the line amount is expected as exactly 100.0, so amounts are
        // rounded to cents before they reach the totals.
        position.unitPrice = 33.333;
        offer.positions = {position};
        const BusinessDocument document =
            offerDocument("de", offer, customerWithNumber("K-9"), " Mit freundlichen Grüßen ");
        QCOMPARE(document.lines.value(0).description, printed);
        QCOMPARE(document.lines.value(0).amount, 100.0);
        // Offer lines carry no VAT rate and the column is hidden, though the totals below still
        // show VAT at 20 %.
        QVERIFY(!document.lines.value(0).vatRate);
        QVERIFY(!document.showVatColumn);
        QCOMPARE(document.title, QString("Angebot AN-2027-003"));
        QCOMPARE(document.intro, QString("Haus am See"));
        QCOMPARE(document.design, DocumentDesign::standard());
        // The offer sets no validity of its own here, and the expected end is 30 days after its
        // date: 4 March plus 30 days is 3 April.
        const QString valid = formatShortDateFor("de", QDate(2027, 4, 3));
        // The extra parentheses are required: the preprocessor does not treat braces as grouping
        // and would split the list at its commas into further macro arguments.
        QCOMPARE(factTexts(document.facts),
                 (QStringList{"Angebotsnummer=AN-2027-003",
                              "Angebotsdatum=" + formatShortDateFor("de", QDate(2027, 3, 4)),
                              "Gültig bis=" + valid, "Kundennummer=K-9"}));
        // Net, VAT and gross, as on the invoice made from it.
        QCOMPARE(labels(document.totals),
                 (QStringList{"Netto=100.00", "MwSt. 20 %=20.00", "Gesamt=120.00!"}));
        // The validity note comes first, then the closing text passed to offerDocument, trimmed.
        QCOMPARE(document.notes, (QStringList{"Dieses Angebot ist gültig bis " + valid +
                                                  ". Wir freuen uns auf Ihren Auftrag.",
                                              "Mit freundlichen Grüßen"}));
    }

    void offerWithoutNumberOrCustomer() {
        Offer offer;
        offer.date = QDate(2027, 3, 4);
        // With no positions, the offer's single price serves as the net amount: 4850.00 plus 20 %
        // VAT of 970.00 is 5820.00.
        offer.price = 4850;
        const BusinessDocument document = offerDocument("sq", offer, std::nullopt, "");
        // Without a number the title is the bare word, with no trailing space. Without a customer
        // the facts drop from four to three.
        QCOMPARE(document.title, QString("Ofertë"));
        QCOMPARE(factTexts(document.facts).size(), 3);
        QCOMPARE(labels(document.totals),
                 (QStringList{"Neto=4850.00", "TVSH 20 %=970.00", "Gjithsej=5820.00!"}));
        // A small business asks for no VAT and says why.
        const BusinessDocument small = offerDocument("sq", offer, std::nullopt, "", true);
        // Unlike a small business invoice, which keeps its net row, the offer shows the total
        // alone. The second note is the reason for charging no VAT.
        QCOMPARE(labels(small.totals), QStringList{"Gjithsej=4850.00!"});
        QCOMPARE(small.notes.size(), 2);
        // The empty closing text adds no entry, which leaves the validity note as the single one.
        QCOMPARE(document.notes, QStringList{"Kjo ofertë vlen deri më " +
                                             formatShortDateFor("sq", QDate(2027, 4, 3)) +
                                             ". Presim porosinë tuaj."});
    }

    void columnsPerLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("columns");
        QTest::newRow("de") << "de" << QStringList{"Pos.",        "Beschreibung", "Menge",
                                                   "Einzelpreis", "MwSt.",        "Betrag"};
        QTest::newRow("en") << "en" << QStringList{"No.",        "Description", "Quantity",
                                                   "Unit price", "VAT",         "Amount"};
        QTest::newRow("sq") << "sq" << QStringList{"Nr.",  "Përshkrimi", "Sasia", "Çmimi për njësi",
                                                   "TVSH", "Shuma"};
        // German is the fallback for a language code without its own wording, so an unknown code
        // still yields complete headings.
        QTest::newRow("other codes print German")
            << "fr"
            << QStringList{"Pos.", "Beschreibung", "Menge", "Einzelpreis", "MwSt.", "Betrag"};
    }
    void columnsPerLanguage() {
        QFETCH(QString, language);
        QFETCH(QStringList, columns);
        const DocumentColumns c = documentColumns(language);
        // Lists the headings in the order number, description, quantity, unit price, VAT, amount,
        // so a swap of two fields fails too.
        QCOMPARE((QStringList{c.number, c.description, c.quantity, c.unitPrice, c.vat, c.amount}),
                 columns);
    }

    // The stored design is read leniently: every malformed form gives the standard values.
    void designReading_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<quint32>("accent");
        QTest::addColumn<double>("logoSize");
        QTest::addColumn<bool>("showLogo");
        QTest::addColumn<bool>("showSender");
        // The standard accent, as alpha, red, green and blue bytes. The other standard values in
        // this table are layout "classic", logo size 46, and both logo and sender shown.
        const quint32 standard = 0xFF2454DA;
        QTest::newRow("not a map: a text")
            << QByteArray("\"band\"") << "classic" << standard << 46.0 << true << true;
        QTest::newRow("not a map: a list")
            << QByteArray("[1,2]") << "classic" << standard << 46.0 << true << true;
        QTest::newRow("not a map: null")
            << QByteArray("null") << "classic" << standard << 46.0 << true << true;
        QTest::newRow("empty map")
            << QByteArray("{}") << "classic" << standard << 46.0 << true << true;
        // Two rules meet here: an unknown layout falls back to "classic", whereas a number outside
        // the range is pulled to the nearest limit, so 100 becomes 72 and not the standard 46.
        QTest::newRow("unknown layout, logo 100")
            << QByteArray("{\"layout\":\"fancy\",\"logoSize\":100}") << "classic" << standard
            << 72.0 << true << true;
        // JSON has no hexadecimal numbers, so the accent is written in decimal: 4279705902 is
        // 0xFF17212E.
        QTest::newRow("every value given")
            << QByteArray("{\"layout\":\"minimal\",\"accent\":4279705902,\"logoSize\":30.5,"
                          "\"showLogo\":false,\"showSender\":false}")
            << "minimal" << quint32(0xFF17212E) << 30.5 << false << false;
        // The lower limit is 28. The valid layout is kept, so correcting one value does not reset
        // the rest.
        QTest::newRow("logo below range") << QByteArray("{\"layout\":\"band\",\"logoSize\":3}")
                                          << "band" << standard << 28.0 << true << true;
        // Values of the wrong kind are not converted: the text "50" is no logo size, and neither
        // the text "false" nor the number 0 switches anything off. Each falls back to its
        // standard.
        QTest::newRow("wrong kinds")
            << QByteArray("{\"layout\":7,\"accent\":\"#ff0000\",\"logoSize\":\"50\",\"showLogo\":"
                          "\"false\",\"showSender\":0}")
            << "classic" << standard << 46.0 << true << true;
        // The fraction is cut off, not rounded: 4280837594.9 gives 4280837594. This differs from
        // the standard accent, so the row also shows that the value was accepted.
        QTest::newRow("fractional accent is made whole")
            << QByteArray("{\"accent\":4280837594.9}") << "classic" << quint32(4280837594u) << 46.0
            << true << true;
        QTest::newRow("layout in capitals is unknown")
            << QByteArray("{\"layout\":\"Band\"}") << "classic" << standard << 46.0 << true << true;
    }
    void designReading() {
        QFETCH(QByteArray, json);
        QJsonParseError error;
        // The value is wrapped in an array because a QJsonDocument has an object or array at its
        // root, while some rows hold a bare text or null. Checking the parse error makes sure a
        // row tests the design reader and not broken JSON.
        const QJsonDocument document = QJsonDocument::fromJson("[" + json + "]", &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        const DocumentDesign design = DocumentDesign::fromJson(document.array().first());
        QTEST(design.layout, "layout");
        QTEST(design.accent, "accent");
        QTEST(design.logoSize, "logoSize");
        QTEST(design.showLogo, "showLogo");
        QTEST(design.showSender, "showSender");
    }

    void designWriting() {
        const DocumentDesign design = DocumentDesign::standard()
                                          .withLayout("band")
                                          .withAccent(0xFF7C3AED)
                                          .withShowSender(false);
        const QJsonObject json = design.toJson();
        // QJsonObject returns its keys sorted, so the expected list is alphabetical. The logo size
        // and logo switch appear although they were never changed, so standard values are written
        // out too.
        QCOMPARE(json.keys(),
                 (QStringList{"accent", "layout", "logoSize", "showLogo", "showSender"}));
        // 0xFF7C3AED is larger than a signed 32-bit integer can hold, so it is read back as a
        // 64-bit one.
        QCOMPARE(json.value("accent").toInteger(), qint64(0xFF7C3AED));
        QCOMPARE(DocumentDesign::fromJson(json), design);
        // The setters keep the same rules as the reader: a logo size of 500 is limited to 72, and
        // an unknown layout becomes "classic".
        QCOMPARE(DocumentDesign::standard().withLogoSize(500).logoSize, 72.0);
        QCOMPARE(DocumentDesign::standard().withLayout("odd").layout, QString("classic"));
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc file included below is
// required because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestBusinessDocument)
#include "tst_business_document.moc"
