/*
 * Tests the invoice editor on two levels. The first tests drive the editor's view model, the list
 * of positions and the totals directly and compare what comes back from their setters and
 * callbacks; several run as tables, with a _data slot feeding the slot of the same name. The later
 * tests start a whole signed-in app, find items by object name, type and click, then read the
 * result from the screen, the router or the stored invoices. Set-up, saving and loading may finish
 * later than the call that starts them, so those steps are polled with the QTRY macros before
 * anything that depends on them is checked.
 */
#include "core/l10n/language.h"
#include "core/print/print_sources.h"
#include "core/utils/formatting.h"
#include "features/customers/data/customers_sources.h"
#include "features/documents/domain/document_pdf.h"
#include "features/invoices/data/invoices_sources.h"
#include "features/invoices/presentation/invoice_editor_parts.h"
#include "features/invoices/presentation/invoice_editor_view_model.h"
#include "support/app_harness.h"

#include <QSignalSpy>
#include <QTest>

using namespace ostrelo;

namespace {

// Builds a harness that is already past sign-in. The locale is fixed to English because tests
// compare visible texts such as "New invoice".
std::unique_ptr<test::AppHarness> signedIn(const QString& location = "/",
                                           QSize size = {1440, 900}) {
    auto app =
        std::make_unique<test::AppHarness>("/", size, QHash<QString, QVariant>{{"locale", "en"}});
    app->signInAs("vorarbeiter@ostrelo.example");
    // The harness starts at "/", so a target page is opened only after signing in, and the app is
    // left to settle before a test looks for items.
    if (location != "/") {
        app->router().go(location);
        app->settle();
    }
    return app;
}

// Makes a position whose description equals its id, which saves tests from naming both. Mind the
// order of the trailing numbers: quantity, price, VAT rate, then discount, so line("a", 3, 7, 20,
// 5) is 3 at 7 with 20 % VAT and 5 % off.
InvoicePosition line(const QString& id, double quantity, double price, double vat = 20,
                     double discount = 0, const QString& unit = "Stk") {
    InvoicePosition p;
    p.id = id;
    p.description = id;
    p.quantity = quantity;
    p.unitPrice = price;
    p.vatRate = vat;
    p.discountPercent = discount;
    p.unit = unit;
    return p;
}

// The set is chosen for its overlaps: "Farbe" is also a part of "Dispersionsfarbe weiß", and two
// items have price 0, which choosing a material treats as having no price.
QList<MaterialItem> someMaterials() {
    return {MaterialItem{"m1", "Dispersionsfarbe weiß", "l", 4.20},
            MaterialItem{"m2", "Innenwände streichen", "m²", 18.50},
            MaterialItem{"m3", "Farbe", "Eimer", 0}, MaterialItem{"m4", "Abdeckfolie", "Rolle", 0}};
}

// Keeps the order of the rows, so comparing the result with a list checks the order of suggestions
// as well as their names.
QStringList names(const QVariantList& rows) {
    QStringList out;
    for (const QVariant& row : rows)
        out << row.toMap().value("name").toString();
    return out;
}

// Searches the item tree breadth first, so among several matches the one nearest the root wins,
// and among siblings the one first in child order, which need not be the topmost on screen. Hidden
// items are passed over; nullptr means that nothing visible matches at this moment.
QQuickItem* firstNamed(const test::AppHarness& app, const QString& prefix) {
    QList<QQuickItem*> pending{app.window()->contentItem()};
    while (!pending.isEmpty()) {
        QQuickItem* item = pending.takeFirst();
        if (item->isVisible() && item->objectName().startsWith(prefix))
            return item;
        pending << item->childItems();
    }
    return nullptr;
}

// Empties a field, then types into it.
bool retype(const test::AppHarness& app, const QString& name, const QString& text) {
    QQuickItem* item = app.visibleItem(name);
    if (!item)
        return false;
    // Some controls wrap the real input and expose it as "field"; there the inner text has to be
    // cleared. An item without that property yields a null pointer and is cleared itself.
    if (auto* inner = item->property("field").value<QQuickItem*>())
        inner->setProperty("text", QString());
    else
        item->setProperty("text", QString());
    return app.type(name, text);
}

// Line ids are made at run time, so tests read one from a card's object name: "positionCard_abc"
// gives "abc". The id then builds the names of that line's other fields. Without a visible card
// the result is empty, which callers check first.
QString lineIdOfFirstCard(const test::AppHarness& app) {
    QQuickItem* card = firstNamed(app, "positionCard_");
    return card ? card->objectName().mid(QString("positionCard_").size()) : QString();
}

// The stored invoices, as the screens see them.
QList<Invoice> stored(const test::AppHarness& app) {
    // One handle is kept for the whole wait, and qWait runs the event loop so that the load can
    // progress. After about a second (100 times 10 ms) the wait ends, and a missing value comes
    // back as an empty list, so a timeout looks the same as an empty store.
    auto handle = app.registry().watch(allInvoices);
    for (int tries = 0; tries < 100 && !handle.value().hasValue(); ++tries)
        QTest::qWait(10);
    return handle.value().valueOrNone().value_or(QList<Invoice>{});
}

// Records what it is asked to print instead of asking for a printer.
class RecordingPrintService : public PrintService {
public:
    // Keeps the composer without running it, so a test can lay out the pages itself later. No job
    // exists, hence the null result.
    RenderJob* print(const QString& documentName, PageComposer compose, QObject*) override {
        names << documentName;
        composed = compose;
        return nullptr;
    }
    // Notes the name and drops the bytes; composed stays untouched on this path.
    RenderJob* printPdf(const QString& documentName, QByteArray, QObject*) override {
        names << documentName;
        return nullptr;
    }
    // Filled by both print calls, so its size counts them together.
    QStringList names;
    // Empty until print() is called, which lets a test tell that path from printPdf().
    PageComposer composed;
};

} // namespace

// Each private slot is a test of its own with its own models or app, so no state passes from one
// to the next or between the rows of a table.
class TestInvoiceEditor : public QObject {
    Q_OBJECT
private slots:
    // ---- the editor's model -------------------------------------------------------------

    void setsUpOnce_data() {
        QTest::addColumn<QString>("invoiceId");
        QTest::addColumn<bool>("isNew");
        QTest::addColumn<int>("lines");
        QTest::newRow("new") << QString() << true << 1;
        QTest::newRow("existing") << "invoice-1" << false << 2;
        // An id that matches no invoice must not leave the editor empty or failing: it falls back
        // to a fresh invoice with one line, just as a missing id does.
        QTest::newRow("unknown id makes a new one") << "nobody" << true << 1;
    }
    void setsUpOnce() {
        QFETCH(QString, invoiceId);
        QFETCH(bool, isNew);
        QFETCH(int, lines);
        auto app = signedIn();
        InvoiceEditorViewModel vm;
        if (!invoiceId.isEmpty())
            vm.setRouteParams({{"invoiceId", invoiceId}});
        // The route's id is handed over before attaching, and ready() is polled because the set-up
        // need not be finished when attach() returns.
        vm.attach(app->registry());
        QTRY_VERIFY(vm.ready());
        QCOMPARE(vm.isNew(), isNew);
        QCOMPARE(vm.positions()->count(), lines);
        const Invoice copy = *vm.workingCopy();
        if (isNew) {
            // The expected number is read from the same source the editor should use, for the year
            // of the expected date. The fixed date below means this test relies on the harness's
            // day, not on the machine's clock.
            QCOMPARE(copy.number, app->registry().read(nextInvoiceNumber(2027)));
            QVERIFY(!copy.number.isEmpty());
            QCOMPARE(copy.date, QDate(2027, 3, 15));
            QCOMPARE(vm.discountText(), QString());
            // For the unknown id this shows that the new invoice does not adopt the id from the
            // route; for the row without an id it shows that an id was made at all.
            QVERIFY(copy.id != invoiceId);
        } else {
            QCOMPARE(copy.id, invoiceId);
            QCOMPARE(vm.number(), QString("2027-0001"));
            QCOMPARE(vm.footerText(), copy.footerText);
        }
        // Filling in number, date and first line during set-up must not count as an edit.
        QVERIFY(!vm.dirty());
        // Set up once: later edits are kept while the lists change.
        vm.setReference("A-17");
        QVERIFY(vm.dirty());
        QCOMPARE(vm.workingCopy()->reference, QString("A-17"));
        // The date limits are the same for a new and an existing invoice.
        QCOMPARE(vm.firstDateIso(), QString("2024-01-01"));
        QCOMPARE(vm.lastDateIso(), QString("2030-12-31"));
    }

    void discountFieldIsRead_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("percent");
        // Comma and point are both decimal signs here, and blanks around the number are ignored.
        // Whatever cannot be read as a finite number counts as no discount.
        QTest::newRow("comma") << "12,5" << 12.5;
        QTest::newRow("point and blanks") << " 7.25 " << 7.25;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("words") << "ten" << 0.0;
        // Qt's number parsing accepts "nan" as a valid double, so a successful parse alone is not
        // enough; the value must also be finite.
        QTest::newRow("not a number") << "nan" << 0.0;
        QTest::newRow("overflow") << "1e999" << 0.0;
    }
    void discountFieldIsRead() {
        QFETCH(QString, typed);
        QFETCH(double, percent);
        auto app = signedIn();
        InvoiceEditorViewModel vm;
        vm.attach(app->registry());
        QTRY_VERIFY(vm.ready());
        vm.setDiscountText(typed);
        QCOMPARE(vm.workingCopy()->discountPercent, percent);
        // The totals follow the typed discount at once, without a save or another call in between.
        QCOMPARE(vm.totals()->hasDiscount(), percent > 0);
    }

    void typedNumbers_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("value");
        QTest::newRow("quantity with comma") << "quantity"
                                             << "2,5" << 2.5;
        // The fallback depends on the field: an unreadable or empty quantity becomes 1, while an
        // unreadable price or discount becomes 0.
        QTest::newRow("quantity not a number") << "quantity"
                                               << "two" << 1.0;
        QTest::newRow("quantity empty") << "quantity"
                                        << "" << 1.0;
        QTest::newRow("price") << "price"
                               << " 18,50 " << 18.5;
        QTest::newRow("price not a number") << "price"
                                            << "abc" << 0.0;
        QTest::newRow("discount") << "discount"
                                  << "10" << 10.0;
        QTest::newRow("discount not a number") << "discount"
                                               << "%" << 0.0;
        QTest::newRow("quantity infinite") << "quantity"
                                           << "inf" << 1.0;
    }
    void typedNumbers() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(double, value);
        PositionListModel list;
        QList<InvoicePosition> edited;
        list.onEdited([&](const QList<InvoicePosition>& p) { edited = p; });
        // The starting 3, 7 and 5 differ from every expected value in the table, so a setter that
        // merely kept the old number would fail.
        list.setPositions({line("a", 3, 7, 20, 5)});
        if (field == "quantity")
            list.setQuantityText("a", typed);
        else if (field == "price")
            list.setUnitPriceText("a", typed);
        else
            list.setDiscountText("a", typed);
        // This is the number of lines handed to the callback, not how often it was called. It also
        // guards the first() below.
        QCOMPARE(edited.size(), 1);
        const InvoicePosition& p = edited.first();
        QCOMPARE(field == "quantity" ? p.quantity
                 : field == "price"  ? p.unitPrice
                                     : p.discountPercent,
                 value);
    }

    void plainNumbers_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        // The text has a point as decimal sign and no padding zeros, and uses the fewest digits
        // that still name the value: 0.1 stays "0.1" instead of showing its binary rounding error.
        QTest::newRow("whole") << 240.0 << "240";
        QTest::newRow("decimal") << 18.5 << "18.5";
        QTest::newRow("shortest") << 0.1 << "0.1";
        QTest::newRow("negative") << -3.0 << "-3";
    }
    void plainNumbers() {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(plainNumber(value), text);
    }

    void materialSuggestions_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("expected");
        // Blank input offers nothing, although an empty text is contained in every name.
        QTest::newRow("empty") << "  " << QStringList();
        // Two names contain "farbe", but "Farbe" equals the typed text apart from case and is left
        // out, so one suggestion remains.
        QTest::newRow("part, any case") << "FARBE" << QStringList{"Dispersionsfarbe weiß"};
        QTest::newRow("trimmed") << "  streichen " << QStringList{"Innenwände streichen"};
        // The test for an equal name ignores case too; otherwise a fully typed material would
        // still be offered.
        QTest::newRow("equal name is not offered") << "dispersionsfarbe weiß" << QStringList();
        QTest::newRow("several") << "ab" << QStringList{"Abdeckfolie"};
        QTest::newRow("nothing") << "Gerüst" << QStringList();
    }
    void materialSuggestions() {
        QFETCH(QString, typed);
        QFETCH(QStringList, expected);
        PositionListModel list;
        list.setMaterials(someMaterials());
        QCOMPARE(names(list.suggestionsFor(typed)), expected);
    }

    void choosingAMaterial_data() {
        QTest::addColumn<QString>("material");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<double>("price");
        QTest::newRow("with a price") << "Innenwände streichen"
                                      << "m²" << 18.5;
        // Price 0 means that none is known, so the line keeps its 7, while the unit still changes
        // from "Stk" to "Eimer".
        QTest::newRow("without a price keeps the line's") << "Farbe"
                                                          << "Eimer" << 7.0;
    }
    void choosingAMaterial() {
        QFETCH(QString, material);
        QFETCH(QString, unit);
        QFETCH(double, price);
        PositionListModel list;
        list.setMaterials(someMaterials());
        QList<InvoicePosition> edited;
        list.onEdited([&](const QList<InvoicePosition>& p) { edited = p; });
        list.setPositions({line("a", 2, 7)});
        list.chooseMaterial("a", material);
        QCOMPARE(edited.size(), 1);
        QCOMPARE(edited.first().description, material);
        QCOMPARE(edited.first().unit, unit);
        QCOMPARE(edited.first().unitPrice, price);
        QCOMPARE(edited.first().quantity, 2.0);
        // The card is told to show the new unit and price.
        const auto* cards = static_cast<ValueList<PositionCard>*>(list.cards());
        QCOMPARE(cards->at(0).filled, 1);
        QCOMPARE(cards->at(0).unit, unit);
    }

    // Walks the list from no line to one, two and back to one. The callback's copy is checked
    // after each step, so both the list and what it reports are covered.
    void addingAndRemovingLines() {
        PositionListModel list;
        QList<InvoicePosition> edited;
        list.onEdited([&](const QList<InvoicePosition>& p) { edited = p; });
        const QString first = list.add(); // an empty list: "Stk", 20 %
        QCOMPARE(edited.size(), 1);
        QCOMPARE(edited.last().unit, QString("Stk"));
        QCOMPARE(edited.last().vatRate, 20.0);
        QVERIFY(!list.canRemove());
        // Unit and rate are moved away from the defaults first; otherwise the next line could not
        // show whether it copied them or started afresh.
        list.setUnit(first, "m²");
        list.setVatRate(first, 10);
        const QString second = list.add(); // takes unit and rate of the last line
        // Setters and remove() find a line by its id, so two lines must never share one.
        QVERIFY(second != first);
        QCOMPARE(edited.size(), 2);
        QCOMPARE(edited.last().unit, QString("m²"));
        QCOMPARE(edited.last().vatRate, 10.0);
        // Only unit and rate carry over. Quantity starts at 1, the price at 0 and the description
        // empty.
        QCOMPARE(edited.last().quantity, 1.0);
        QCOMPARE(edited.last().unitPrice, 0.0);
        QCOMPARE(edited.last().description, QString());
        QVERIFY(list.canRemove());
        list.remove(first);
        QCOMPARE(edited.size(), 1);
        QCOMPARE(edited.first().id, second);
        QVERIFY(!list.canRemove());
        list.remove(second); // the last line stays
        QCOMPARE(list.count(), 1);
        QCOMPARE(edited.size(), 1);
    }

    // Line "a" is 3 times 10 with 10 % off: the amount shows 30 before the discount and the net 27
    // after it. The shown number counts from 1 while at() counts from 0.
    void lineCards() {
        PositionListModel list;
        list.setPositions({line("a", 3, 10, 20, 10), line("b", 1, 5)});
        const auto* cards = static_cast<ValueList<PositionCard>*>(list.cards());
        QCOMPARE(cards->rowCount(), 2);
        QCOMPARE(cards->at(0).number, 1);
        QVERIFY(cards->at(0).discounted);
        QCOMPARE(cards->at(0).amountText, formatPrice(30));
        QCOMPARE(cards->at(0).netText, formatPrice(27));
        QVERIFY(!cards->at(1).discounted);
        QCOMPARE(cards->at(1).number, 2);
    }

    void totalsCard_data() {
        QTest::addColumn<double>("discount");
        QTest::addColumn<bool>("smallBusiness");
        QTest::addColumn<double>("label");
        QTest::addColumn<double>("net");
        QTest::addColumn<QVariantList>("vat");
        QTest::addColumn<double>("gross");
        // 100 at 20 % and 100 at 10 %.
        QTest::newRow("no discount")
            << 0.0 << false << 0.0 << 200.0 << QVariantList{20, 10} << 230.0;
        // The discount is taken off before VAT: 200 less 12.5 % is 175, so each 100 becomes 87.5.
        // VAT is then 17.5 plus 8.75, together 26.25, which makes 201.25.
        QTest::newRow("12.5 % labelled as reckoned")
            << 12.5 << false << 12.5 << 175.0 << QVariantList{20, 10} << 201.25;
        // Here the second line is taxed at 7.5 % instead of 10 %: 20 plus 7.5 on a net of 200
        // gives 227.5.
        QTest::newRow("7.5 % VAT labelled as reckoned")
            << 0.0 << false << 0.0 << 200.0 << QVariantList{20, 7.5} << 227.5;
        // No VAT rows are expected and gross equals net, although the lines themselves still carry
        // their rates.
        QTest::newRow("small business") << 0.0 << true << 0.0 << 200.0 << QVariantList{} << 200.0;
    }
    void totalsCard() {
        QFETCH(double, discount);
        QFETCH(bool, smallBusiness);
        QFETCH(double, label);
        QFETCH(double, net);
        QFETCH(QVariantList, vat);
        QFETCH(double, gross);
        Invoice invoice;
        // Both lines come to 100, the second as 2 times 50. Its rate is taken from the expected
        // list, or is 10 where that list has no second entry, as for the small business.
        invoice.positions = {line("a", 1, 100, 20),
                             line("b", 2, 50, vat.size() > 1 ? vat.at(1).toDouble() : 10)};
        invoice.discountPercent = discount;
        invoice.isSmallBusiness = smallBusiness;
        InvoiceTotalsModel totals;
        totals.show(invoice);
        QCOMPARE(totals.hasDiscount(), discount > 0);
        QCOMPARE(totals.subtotalText(), formatPrice(200));
        // The label is formatted as a decimal in the current language, so 12.5 must not be rounded
        // to a whole percent.
        QCOMPARE(totals.discountLabelPercent(), formatDecimalFor(currentLanguage(), label));
        // The sign is the typographic minus, not a hyphen, so the strings differ if the wrong one
        // is used. At 12.5 % the amount is 200 - 175 = 25. Without a discount the text is still
        // built, with zero; hasDiscount() is what tells the cases apart.
        QCOMPARE(totals.discountText(), QString("−") + formatPrice(200 - net));
        QCOMPARE(totals.netText(), formatPrice(net));
        // A failed comparison leaves the test here, so the loop below cannot read past the end of
        // the rows.
        QCOMPARE(totals.vatRows().size(), vat.size());
        for (int i = 0; i < vat.size(); ++i)
            QCOMPARE(totals.vatRows().at(i).toMap().value("rate").toString(),
                     formatDecimalFor(currentLanguage(), vat.at(i).toDouble()));
        QCOMPARE(totals.smallBusiness(), smallBusiness);
        QCOMPARE(totals.grossText(), formatPrice(gross));
    }

    // ---- the screen ---------------------------------------------------------------------

    // A new invoice for a customer made in the picker, saved: the detail page of the saved
    // invoice follows and the invoice is in the list with that customer.
    void newInvoiceWithNewCustomer_data() {
        QTest::addColumn<QSize>("size");
        // The same steps run at both window sizes, so the object names used here must exist in the
        // wide and the narrow layout.
        QTest::newRow("desktop") << QSize(1440, 900);
        QTest::newRow("phone") << QSize(390, 844);
    }
    void newInvoiceWithNewCustomer() {
        QFETCH(QSize, size);
        auto app = signedIn("/invoices/new", size);
        QTRY_VERIFY(app->visibleItem("customerPickerInput"));
        QCOMPARE(app->text("pageTitle"), QString("New invoice"));
        QVERIFY(app->type("customerPickerInput", "Baufirma Ost"));
        QTRY_VERIFY(app->visibleItem("customerSuggestionCreate"));
        QVERIFY(app->click("customerSuggestionCreate"));
        QTRY_COMPARE(app->visibleItem("customerPickerInput")->property("text").toString(),
                     QString("Baufirma Ost"));
        const QString lineId = lineIdOfFirstCard(*app);
        QVERIFY(!lineId.isEmpty());
        QVERIFY(retype(*app, "positionQuantity_" + lineId, "2,5"));
        QVERIFY(retype(*app, "positionPrice_" + lineId, "40"));
        // 2.5 times 40 is 100 net, and a new line's 20 % VAT makes the gross 120. This also shows
        // that the comma was read as a decimal sign.
        QTRY_COMPARE(app->text("positionNet_" + lineId), formatPrice(100));
        QCOMPARE(app->text("totalsGrossValue"), formatPrice(120));
        QVERIFY(app->click("saveInvoice"));
        QTRY_COMPARE(app->router().routeName(), QString("invoiceDetail"));
        // The id is known only after the save, from the parameters of the detail route, so the
        // route has to be reached first.
        const QString id = app->router().params().value("invoiceId").toString();
        QVERIFY(!id.isEmpty());
        std::optional<Invoice> saved;
        // Each try reads the stored list again, because the new invoice may show up there later
        // than the page change. The match is copied out for the checks that follow.
        const auto find = [&] {
            for (const Invoice& i : stored(*app))
                if (i.id == id)
                    saved = i;
            return saved.has_value();
        };
        QTRY_VERIFY(find());
        // Must stay ahead of the customer lookup below, which dereferences this optional id.
        QVERIFY(saved->customerId);
        QCOMPARE(saved->customerName, QString("Baufirma Ost"));
        auto list = app->registry().watch(customers);
        // Looks for the customer by the id saved in the invoice, then compares the name. A
        // customer with the right name but another id would not pass, so the link itself is
        // tested. The one watched handle is read anew on each try.
        const auto customerMade = [&] {
            for (const Customer& c : list.value().valueOrNone().value_or(QList<Customer>{}))
                if (c.id == *saved->customerId)
                    return c.displayName() == "Baufirma Ost";
            return false;
        };
        QTRY_VERIFY(customerMade());
        QCOMPARE(saved->positions.size(), 1);
        QCOMPARE(saved->positions.first().quantity, 2.5);
    }

    // A position's text is remembered on save and offered in the next invoice; taking it
    // fills the unit and price.
    void rememberedMaterialIsSuggestedAgain() {
        auto app = signedIn("/invoices/new", {1440, 2400});
        QTRY_VERIFY(firstNamed(*app, "positionDescription_"));
        QString lineId = lineIdOfFirstCard(*app);
        QVERIFY(app->type("positionDescription_" + lineId, "Fassade grundieren"));
        // "m2" differs from the default "Stk", so finding it again in the second invoice proves
        // that it came from the remembered material.
        QVERIFY(retype(*app, "positionUnit_" + lineId, "m2"));
        QVERIFY(retype(*app, "positionPrice_" + lineId, "12,5"));
        QVERIFY(app->click("saveInvoice"));
        QTRY_COMPARE(app->router().routeName(), QString("invoiceDetail"));

        app->router().go("/invoices/new");
        app->settle();
        QTRY_VERIFY(firstNamed(*app, "positionDescription_"));
        // The second invoice has a line of its own, so the id from the first one must not be
        // reused.
        lineId = lineIdOfFirstCard(*app);
        QVERIFY(app->type("positionDescription_" + lineId, "fassade"));
        QTRY_VERIFY(app->visibleItem("materialSuggestion_Fassade grundieren"));
        QVERIFY(app->click("materialSuggestion_Fassade grundieren"));
        QTRY_COMPARE(app->visibleItem("positionDescription_" + lineId)->property("text").toString(),
                     QString("Fassade grundieren"));
        QCOMPARE(app->visibleItem("positionUnit_" + lineId)->property("text").toString(),
                 QString("m2"));
        // Typed as "12,5" but filled in as "12.5": the suggestion writes the number in its plain
        // form with a point.
        QCOMPARE(app->visibleItem("positionPrice_" + lineId)->property("text").toString(),
                 QString("12.5"));
        // The quantity was never touched and is still 1, so the net equals the price.
        QTRY_COMPARE(app->text("positionNet_" + lineId), formatPrice(12.5));
    }

    // Saving under another invoice's number names the next free one; one tap takes it and
    // saves.
    void takenNumberOffersTheNextFree() {
        auto app = signedIn("/invoices/new");
        QTRY_VERIFY(app->visibleItem("invoiceNumber"));
        QQuickItem* number = app->visibleItem("invoiceNumber");
        // The test means something only if the offered number is not already the taken one.
        QVERIFY(number->property("text").toString() != "2027-0001");
        QVERIFY(retype(*app, "invoiceNumber", "2027-0001"));
        // A taken number is reported on saving, not while it is being typed.
        QVERIFY(!app->visibleItem("numberTakenCard"));
        QVERIFY(app->click("saveInvoice"));
        QTRY_VERIFY(app->visibleItem("numberTakenCard"));
        QCOMPARE(app->router().routeName(), QString("invoiceNew"));
        // Read before the tap, since the page is left once the save succeeds; the text is needed
        // later to compare the offered number with the saved one.
        const QString text = app->text("numberTakenText");
        QVERIFY2(text.contains("2027-0001"), qPrintable(text));
        QVERIFY(app->click("useSuggestedNumber"));
        QTRY_COMPARE(app->router().routeName(), QString("invoiceDetail"));
        const QString id = app->router().params().value("invoiceId").toString();
        // Each comparison adds 0 or 1. The expected sum of 1 is the invoice that already had the
        // number, so nothing was saved under it a second time.
        int withNumber = 0;
        for (const Invoice& i : stored(*app))
            withNumber += i.number == "2027-0001";
        QCOMPARE(withNumber, 1);
        bool found = false;
        for (const Invoice& i : stored(*app))
            if (i.id == id) {
                found = true;
                QVERIFY2(i.number != "2027-0001" && !i.number.isEmpty(), qPrintable(i.number));
                // The card's text names the number that was really saved, so the offer and the
                // result of the tap agree.
                QVERIFY2(text.contains(i.number), qPrintable(text + " / " + i.number));
            }
        QVERIFY(found);
    }

    // The delete button shows only while there is more than one line; an invoice without any
    // description is saved.
    void deleteButtonAndSavingWithoutDescription() {
        auto app = signedIn("/invoices/new", {390, 3000});
        QTRY_VERIFY(firstNamed(*app, "positionCard_"));
        const QString first = lineIdOfFirstCard(*app);
        QVERIFY(!app->visibleItem("positionDelete_" + first));
        QVERIFY(clickFocused(*app, app->visibleItem("addPosition")));
        QTRY_VERIFY(app->visibleItem("positionDelete_" + first));
        QVERIFY(clickFocused(*app, app->visibleItem("positionDelete_" + first)));
        // Waits until the removed card is gone; otherwise the search below could still find it and
        // return the old id.
        QTRY_VERIFY(!app->visibleItem("positionCard_" + first));
        const QString second = lineIdOfFirstCard(*app);
        QVERIFY(!second.isEmpty() && second != first);
        // Back to one line, the button is hidden again, now for the line that was added later.
        QVERIFY(!app->visibleItem("positionDelete_" + second));
        QVERIFY(app->click("saveInvoice"));
        QTRY_COMPARE(app->router().routeName(), QString("invoiceDetail"));
    }

    // The live preview stands beside the form from 1080 wide; "Preview" shows the page.
    void previewBesideTheFormWhenWide() {
        auto app = signedIn("/invoices/new", {1440, 900});
        QTRY_VERIFY(app->visibleItem("invoicePreview"));
        // 900 lies below the limit of 1080, so the preview has to leave the form of the running
        // page; no reload is involved.
        app->window()->resize(900, 900);
        app->settle();
        QTRY_VERIFY(!app->visibleItem("invoicePreview"));
        QVERIFY(app->click("invoicePreviewButton"));
        QTRY_VERIFY(app->visibleItem("invoicePreviewPage"));
        // The preview page uses the same object name as the preview beside the form. This check is
        // meaningful only because the item was seen to be gone before the button was clicked.
        QVERIFY(app->visibleItem("invoicePreview"));
        QVERIFY(app->visibleItem("printInvoice"));
    }

    // "Print proof" on the preview page hands the working copy's pages to the printing, as
    // a proof: the working copy is no invoice that has left.
    void previewPagePrintsTheWorkingCopy() {
        // The test shares ownership of the recorder with the app, so it can look at the recorded
        // calls while the app uses it.
        auto printer = std::make_shared<RecordingPrintService>();
        // Built by hand instead of through signedIn(), which has no way to pass overrides; the
        // recorder must be in place when the app is created. It is converted to a pointer to the
        // base class to match what the provider holds.
        test::AppHarness app(
            "/", {1440, 900}, {{"locale", "en"}},
            {Override::value(printService, std::shared_ptr<PrintService>(printer))});
        app.signInAs("vorarbeiter@ostrelo.example");
        app.router().go("/invoices/new");
        app.settle();
        QTRY_VERIFY(app.visibleItem("invoiceNumber"));
        // The number is typed but never saved, so finding it in the document name shows that the
        // proof comes from the working copy.
        QVERIFY(retype(app, "invoiceNumber", "X-7"));
        QVERIFY(app.click("invoicePreviewButton"));
        QTRY_VERIFY(app.visibleItem("printInvoice"));
        QVERIFY(app.click("printInvoice"));
        // Compared without polling: the print call has to be made by the time click() returns.
        QCOMPARE(printer->names.size(), 1);
        QVERIFY2(printer->names.first().startsWith("entwurf-") &&
                     printer->names.first().contains("X-7"),
                 qPrintable(printer->names.first()));
        QVERIFY(printer->composed);
        // The composer runs for the first time here, with the A4 format, and must yield content
        // for the body.
        QVERIFY(!printer->composed(a4Format()).body.isEmpty());
    }
};

// Supplies main() and runs the slots. The moc output is included below because the Q_OBJECT class
// is defined in this source file and not in a header.
QTEST_MAIN(TestInvoiceEditor)
#include "tst_invoice_editor.moc"
