// The quote screens over the local backend: the list of a period, the editor's working copy
// (positions, customer, dates, photos) and saving it, deleting from the list, and printing
// from the detail page.
#include "core/data/photo_sources.h"
#include "core/print/pdf_file_print_service.h"
#include "core/print/print_sources.h"
#include "features/customers/data/customers_sources.h"
#include "features/documents/domain/document_pdf.h"
#include "features/offers/data/offer_editor.h"
#include "features/offers/data/offers_sources.h"
#include "features/offers/presentation/offer_editor_view_model.h"
#include "features/offers/presentation/offer_list_items.h"
#include "support/app_harness.h"
#include "support/pdf_tools.h"
#include "support/photo_fixtures.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace ostrelo;

namespace {

// Gives the images the test chose, as the user's pick in the file dialog would.
class FakePicker final : public ImagePicker {
public:
    QList<PickedImage> next;
    int calls = 0;
    QCoro::Task<QList<PickedImage>> pickImages(bool) override {
        ++calls;
        co_return next;
    }
};

// The second field stays empty because there is no file behind the image. Its content travels as
// JPEG bytes, really encoded at the given size, so the code under test has something to decode.
PickedImage picked(const QString& name, int width, int height) {
    return PickedImage{name, QString(), test::photos::jpeg(width, height)};
}

// Starts at "/" and signs in before it goes to the wanted page, so the page is opened by a
// signed-in user. English is fixed because the tests compare displayed texts, dates and amounts.
// Overrides are moved into the harness and have to be given here, before the app exists.
std::unique_ptr<test::AppHarness> at(const QString& location, QSize size = {1440, 900},
                                     std::vector<Override> extra = {}) {
    auto app = std::make_unique<test::AppHarness>(
        "/", size, QHash<QString, QVariant>{{"locale", "en"}}, std::move(extra));
    app->signInAs("vorarbeiter@ostrelo.example");
    if (location != "/") {
        app->router().go(location);
        app->settle();
    }
    return app;
}

// The stored offers, as the screens see them (kept watched by `handle`).
std::optional<Offer> stored(const SourceHandle<AsyncValue<QList<Offer>>>& handle,
                            const QString& id) {
    for (const Offer& o : handle.value().valueOrNone().value_or(QList<Offer>{}))
        if (o.id == id)
            return o;
    return std::nullopt;
}

// Makes a quote with exactly one position, whose id is the quote's id plus "-1". Year and month
// are taken from the date, so folder and date agree at first. No customer id is set, only the
// name.
Offer offer(const QString& id, QDate date, double price, const QString& title = {},
            const QString& customer = {}) {
    Offer made;
    made.id = id;
    made.year = date.year();
    made.month = date.month();
    made.date = date;
    made.number = QStringLiteral("AN-") + id;
    made.title = title;
    made.customerName = customer;
    OfferPosition line;
    line.id = id + QStringLiteral("-1");
    line.title = QStringLiteral("Line");
    line.unitPrice = price;
    made.positions = {line};
    return made;
}

// An editor model on the app's registry, ready.
std::unique_ptr<OfferEditorViewModel> editorOn(test::AppHarness& app, const QString& offerId = {}) {
    auto vm = std::make_unique<OfferEditorViewModel>();
    if (!offerId.isEmpty())
        vm->setRouteParams({{"offerId", offerId}});
    vm->attach(app.registry());
    return vm;
}

// Searches breadth first: items are taken from the front and their children appended at the back,
// so the visible match nearest the root wins. Gives null if nothing matches. Needed for items
// whose names end in an id the test cannot know beforehand.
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
    if (auto* inner = item->property("field").value<QQuickItem*>())
        inner->setProperty("text", QString());
    return app.type(name, text);
}

// The model's setters address positions by id, not by row, so tests translate here. Without a
// working copy, or with a row past the end, the result is an empty string instead of a crash.
QString lineId(const OfferEditorViewModel& vm, int row) {
    return vm.workingCopy() ? vm.workingCopy()->positions.value(row).id : QString();
}

} // namespace

// Tests that need the app build their own harness and expect the demo quote offer-1 in it, even
// after another test has deleted it from its own. Today is 15 March 2027 in these tests. A slot
// ending in _data supplies the rows for the test of the same name.
class TestOfferScreens : public QObject {
    Q_OBJECT
private slots:
    // ---- the list ----------------------------------------------------------------------

    void theListShowsThePeriodAndSearch_data() {
        QTest::addColumn<int>("period");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("shown");
        // Dates decide the order: b is of the 10th, a of the 6th and c of the 1st, although they
        // are passed in as a, b, c.
        QTest::newRow("this month, newest first") << 0 << "" << QStringList{"b", "a", "c"};
        // Case and surrounding blanks of the search text must not matter: " VILLA " finds "Villa
        // Sonnenhang".
        QTest::newRow("search in the title") << 0 << " VILLA " << QStringList{"a"};
        QTest::newRow("search in the customer") << 0 << "hofer" << QStringList{"c"};
        // The search text runs across the border of two fields: it matches only in "Villa
        // Sonnenhang Lukas", in neither the title nor the customer alone.
        QTest::newRow("title and customer joined") << 0 << "sonnenhang luk" << QStringList{"a"};
        QTest::newRow("last month") << 1 << "" << QStringList{"old"};
        // The column holds plain ints, so the enum value is cast here and turned back into a
        // Period in the test. This is the one row in which the February quote appears next to
        // those of March.
        QTest::newRow("all") << int(Period::All) << "" << QStringList{"b", "a", "c", "old"};
    }
    void theListShowsThePeriodAndSearch() {
        QFETCH(int, period);
        QFETCH(QString, search);
        QFETCH(QStringList, shown);
        const QList<Offer> offers{
            offer("a", QDate(2027, 3, 6), 100, "Villa Sonnenhang", "Lukas"),
            offer("b", QDate(2027, 3, 10), 200),
            offer("c", QDate(2027, 3, 1), 400, {}, "Lukas Hofer"),
            // Filed under March, dated in February: the list goes by the date.
            offer("old", QDate(2027, 2, 27), 800),
        };
        QStringList ids;
        // The day is passed in rather than read from the clock, so "this month" is March 2027 and
        // "last month" February 2027 whenever the test runs. Comparing the ids as a list checks
        // the selection and the order together.
        for (const Offer& o : shownOffers(offers, Period(period), search, QDate(2027, 3, 15)))
            ids << o.id;
        QCOMPARE(ids, shown);
    }

    void aCardNamesWhatItCan_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("customer");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("details");
        QTest::newRow("title and customer") << "Villa"
                                            << "Hofer"
                                            << "Villa"
                                            << "AN-a · 3/6/2027 · Hofer";
        QTest::newRow("customer only") << ""
                                       << "Hofer"
                                       << "Hofer"
                                       << "AN-a · 3/6/2027";
        QTest::newRow("neither: the weekday") << ""
                                              << ""
                                              << "Saturday"
                                              << "AN-a · 3/6/2027";
    }
    // The heading falls back from title to customer to weekday. The customer is repeated in the
    // details only if the title took the heading, so a card never names the customer twice. 6
    // March 2027 is a Saturday.
    void aCardNamesWhatItCan() {
        QFETCH(QString, title);
        QFETCH(QString, customer);
        QFETCH(QString, heading);
        QFETCH(QString, details);
        test::AppHarness app("/sign-in", {390, 844}, {{"locale", "en"}});
        Offer o = offer("a", QDate(2027, 3, 6), 0, title, customer);
        o.price = 4850; // no line price: the stored price is the total
        // The blanks at both ends have to go before the text is joined to its position title,
        // giving "Line: two coats".
        o.positions.first().description = QStringLiteral("  two coats ");
        const OfferCard card = offerCard(o);
        QCOMPARE(card.heading, heading);
        QCOMPARE(card.details, details);
        QCOMPARE(card.day, QStringLiteral("6"));
        QCOMPARE(card.totalText, QStringLiteral("€4,850.00"));
        QCOMPARE(card.positionTitles, QStringList{"Line"});
        QCOMPARE(card.descriptions, QStringList{"Line: two coats"});
    }

    // The demo quote is listed with its count and sum; a month without quotes, while other
    // months have some, asks to adjust the filters; the card opens the quote.
    void theListScreen() {
        auto app = at("/offers", {390, 844});
        // The list is loaded asynchronously, so the first look at the card has to wait. Once it is
        // there, count and sum are compared without waiting.
        QTRY_VERIFY(app->visibleItem("offerCard_offer-1"));
        QCOMPARE(app->visibleItem("offerCount")->property("label").toString(),
                 QStringLiteral("1 quote"));
        QCOMPARE(app->visibleItem("offerSum")->property("label").toString(),
                 QStringLiteral("€4,850.00"));
        // Switches to last month, February. The demo quote is dated 4 March 2027, so it drops out.
        QVERIFY(app->click("period1"));
        QTRY_VERIFY(app->visibleItem("offersEmpty"));
        QCOMPARE(test::within(*app, "offersEmpty", "emptyMessage")->property("text").toString(),
                 QStringLiteral("Nothing found. Adjust the filters."));
        QCOMPARE(app->visibleItem("offerCount")->property("label").toString(),
                 QStringLiteral("0 quotes"));
        // With no quotes the sum is hidden, not shown as zero, while the count stays and reads "0
        // quotes".
        QVERIFY(!app->visibleItem("offerSum"));
        QVERIFY(app->click("period0"));
        QTRY_VERIFY(app->visibleItem("offerCard_offer-1"));
        QVERIFY(app->click("offerCard_offer-1"));
        QTRY_COMPARE(app->router().path(), QStringLiteral("/offers/offer-1"));
    }

    // Deleting from the card asks first; "Cancel" keeps the quote, "Delete" removes it.
    void deletingAsksFirst() {
        auto app = at("/offers", {390, 844});
        // The handle keeps the list watched for the whole test, so stored() sees the deletion as
        // soon as it arrives. It is declared after the app and is therefore released before it.
        const auto offers = app->registry().watch(allOffers);
        QTRY_VERIFY(app->visibleItem("offerCard_offer-1"));
        QVERIFY(app->click("offerMenu_offer-1"));
        // On failure the current route is printed, which shows whether the click opened the quote
        // instead of its menu.
        QTRY_VERIFY2(app->visibleItem("offerDelete_offer-1"), qPrintable(app->router().path()));
        QVERIFY(app->click("offerDelete_offer-1"));
        QTRY_VERIFY(app->visibleItem("deleteQuoteLabel"));
        QCOMPARE(app->text("deleteQuoteLabel"), QStringLiteral("Einfamilienhaus Lindenweg 3"));
        QVERIFY(app->click("deleteQuoteCancel"));
        QTRY_VERIFY(!app->visibleItem("deleteQuoteLabel"));
        // Checked once the dialog has closed, so the answer "Cancel" has already been handled. The
        // quote must still be there for the second round, which starts again from the menu.
        QVERIFY(stored(offers, "offer-1"));

        QVERIFY(app->click("offerMenu_offer-1"));
        QTRY_VERIFY(app->visibleItem("offerDelete_offer-1"));
        QVERIFY(app->click("offerDelete_offer-1"));
        QTRY_VERIFY(app->visibleItem("deleteQuoteConfirm"));
        QVERIFY(app->click("deleteQuoteConfirm"));
        QTRY_VERIFY(!stored(offers, "offer-1"));
        QTRY_VERIFY(app->visibleItem("offersEmpty"));
        // The text differs from the one in theListScreen because no other month has a quote now
        // either: there is nothing that other filters could bring up.
        QCOMPARE(test::within(*app, "offersEmpty", "emptyMessage")->property("text").toString(),
                 QStringLiteral("No quote for this month yet."));
    }

    // ---- the editor ---------------------------------------------------------------------

    // A new quote: the month's next number, today, the author, one empty position.
    void aNewQuoteStartsFromTheDefaults() {
        auto app = at("/");
        auto vm = editorOn(*app);
        QTRY_VERIFY(vm->ready());
        QVERIFY(vm->isNew());
        // A copy of the whole quote, so the checks below read one consistent state.
        const Offer copy = *vm->workingCopy();
        QCOMPARE(copy.number, QStringLiteral("AN-2027-001"));
        QCOMPARE(copy.date, QDate(2027, 3, 15));
        QCOMPARE(copy.year, 2027);
        QCOMPARE(copy.month, 3);
        QVERIFY(!copy.createdByName.isEmpty());
        QCOMPARE(copy.positions.size(), 1);
        QCOMPARE(copy.positions.first().quantity, 1.0);
        QCOMPARE(copy.positions.first().unit, QStringLiteral("Stk"));
        QVERIFY(!copy.customerId);
        // The list model that feeds the view must show the same single position as the working
        // copy.
        QCOMPARE(vm->positions()->rowCount(), 1);
    }

    // Positions, a customer and a title typed into a new quote are saved together; a blank
    // position is dropped, the others' titles trimmed, and the list shows the quote.
    void aNewQuoteWithPositionsAndACustomerIsSaved() {
        auto app = at("/");
        const auto offers = app->registry().watch(allOffers);
        const auto known = app->registry().watch(customers);
        // The customers have to be loaded before the first one can be chosen further down.
        QTRY_VERIFY(known.value().hasValue());
        auto vm = editorOn(*app);
        QTRY_VERIFY(vm->ready());
        // Created before save() is called, since a spy records only the signals sent after it was
        // set up.
        QSignalSpy saved(vm.get(), &OfferEditorViewModel::saved);
        vm->setTitle(QStringLiteral("Villa Sonnenhang"));
        const QString first = lineId(*vm, 0);
        vm->setPositionTitle(first, QStringLiteral("  Fassade streichen "));
        vm->setPositionDescription(first, QStringLiteral("zweifach"));
        vm->setPositionQuantity(first, QStringLiteral("240"));
        vm->setPositionUnit(first, QStringLiteral("m²"));
        // A decimal comma is accepted: "18,50" becomes 18.5. With the quantity 240 this line comes
        // to 4,440.00.
        vm->setPositionUnitPrice(first, QStringLiteral("18,50"));
        const QString second = vm->addPosition();
        vm->setPositionTitle(second, QStringLiteral("Gerüst"));
        // The quantity is left at its default of 1, so the line adds 850.00 and the total is 4,440
        // + 850 = 5,290.00. The blank third position adds nothing.
        vm->setPositionUnitPrice(second, QStringLiteral("850"));
        vm->addPosition(); // left blank: dropped
        QCOMPARE(vm->positionCount(), 3);
        vm->chooseCustomer(QVariant::fromValue(known.value().requireValue().first()));
        QCOMPARE(vm->customerId(), QStringLiteral("customer-1"));
        QCOMPARE(vm->totalText(), QStringLiteral("€5,290.00"));
        QVERIFY(vm->dirty());
        // The working copy has its id before it is saved. The saved signal and the stored quote
        // must both carry this same id.
        const QString id = vm->workingCopy()->id;
        vm->save();
        QTRY_COMPARE(saved.count(), 1);
        QCOMPARE(saved.first().first().toString(), id);
        QVERIFY(!vm->dirty());
        // The signal can arrive before the watched list has the new quote, so the test waits for
        // the list before it dereferences the entry.
        QTRY_VERIFY(stored(offers, id));
        const Offer o = *stored(offers, id);
        QCOMPARE(o.title, QStringLiteral("Villa Sonnenhang"));
        QCOMPARE(o.customerId, std::optional<QString>("customer-1"));
        QCOMPARE(o.customerName, QStringLiteral("Hausverwaltung Berger GmbH"));
        QCOMPARE(o.positions.size(), 2);
        QCOMPARE(o.positions[0].title, QStringLiteral("Fassade streichen"));
        QCOMPARE(o.positions[0].description, QStringLiteral("zweifach"));
        QCOMPARE(o.positions[0].quantity, 240.0);
        QCOMPARE(o.positions[0].unit, QStringLiteral("m²"));
        QCOMPARE(o.positions[0].unitPrice, 18.5);
        QCOMPARE(o.positions[1].title, QStringLiteral("Gerüst"));
        QCOMPARE(o.total(), 5290.0);
        // Saving also writes the sum of the lines into the price field, so the stored price agrees
        // with total().
        QCOMPARE(o.price, 5290.0);
        QCOMPARE(o.number, QStringLiteral("AN-2027-001"));
    }

    // A quote whose only position has no title is not saved and says why.
    void aQuoteWithoutATitledPositionIsRefused() {
        auto app = at("/");
        const auto offers = app->registry().watch(allOffers);
        // The list must be loaded first; otherwise the size compared at the end would say nothing
        // about whether a quote was added. The one expected entry is the demo quote.
        QTRY_VERIFY(offers.value().hasValue());
        auto vm = editorOn(*app);
        QTRY_VERIFY(vm->ready());
        QSignalSpy saved(vm.get(), &OfferEditorViewModel::saved);
        vm->setTitle(QStringLiteral("Only a title"));
        // Three blanks count as no title, so a filled quote title alone is not enough to save.
        vm->setPositionTitle(lineId(*vm, 0), QStringLiteral("   "));
        vm->save();
        QCOMPARE(vm->message(), QStringLiteral("Give at least one position a title."));
        QTest::qWait(50); // a save would have reached the list by now
        QCOMPARE(saved.count(), 0);
        QCOMPARE(offers.value().requireValue().size(), 1);
    }

    // Editing keeps the quote's id, number and month folder; a new date of another month
    // moves it in the list, not in its folder; the customer can be taken away.
    void editingTheDateKeepsTheFolder() {
        auto app = at("/");
        const auto offers = app->registry().watch(allOffers);
        QTRY_VERIFY(stored(offers, "offer-1"));
        const Offer before = *stored(offers, "offer-1");
        auto vm = editorOn(*app, "offer-1");
        QTRY_VERIFY(vm->ready());
        QVERIFY(!vm->isNew());
        QCOMPARE(vm->title(), before.title);
        QCOMPARE(vm->positionCount(), 2);
        QCOMPARE(vm->dateIso(), QStringLiteral("2027-03-04"));
        // The selectable dates cover whole calendar years, from two before 2027 to two after it.
        QCOMPARE(vm->firstDateIso(), QStringLiteral("2025-01-01"));
        QCOMPARE(vm->lastDateIso(), QStringLiteral("2029-12-31"));
        vm->setDateIso(QStringLiteral("2027-02-20"));
        QCOMPARE(vm->weekdayText(), QStringLiteral("Saturday"));
        // An invalid QVariant stands for "no customer"; a valid one carries the chosen customer,
        // as in the test for a new quote.
        vm->chooseCustomer(QVariant());
        // The second row is removed first, which leaves the original first position as the one
        // that cannot be removed.
        vm->removePosition(lineId(*vm, 1));
        QCOMPARE(vm->positionCount(), 1);
        vm->removePosition(lineId(*vm, 0)); // the last one stays
        QCOMPARE(vm->positionCount(), 1);
        QSignalSpy saved(vm.get(), &OfferEditorViewModel::saved);
        vm->save();
        QTRY_COMPARE(saved.count(), 1);
        QTRY_COMPARE(stored(offers, "offer-1")->date, QDate(2027, 2, 20));
        const Offer after = *stored(offers, "offer-1");
        QCOMPARE(after.year, 2027);
        // The date is now in February but the month stays 3: the folder is fixed by the stored
        // year and month and does not follow the date.
        QCOMPARE(after.month, 3);
        QCOMPARE(after.number, before.number);
        QCOMPARE(after.positions.size(), 1);
        QVERIFY(!after.customerId);
        // The lines have no price: the stored price is still the total.
        QCOMPARE(after.total(), 4850.0);
        // The two queries must disagree on purpose. This one goes by the date and finds the quote
        // in February, while offersForMonth below goes by the folder and still finds it in March.
        const QList<Offer> lastMonth =
            shownOffers(offers.value().valueOrNone().value_or(QList<Offer>{}), Period::LastMonth,
                        {}, QDate(2027, 3, 15));
        QCOMPARE(lastMonth.size(), 1);
        const auto march = app->registry().watch(offersForMonth(OfferMonth{2027, 3}));
        QTRY_COMPARE(march.value().valueOrNone().value_or(QList<Offer>{}).size(), 1);
    }

    // Leaving the editor discards its working copy: the next opening starts from the stored
    // quote. A price typed with a thousands point and a decimal comma is no number (0).
    void leavingDiscardsTheWorkingCopy() {
        auto app = at("/");
        const auto offers = app->registry().watch(allOffers);
        QTRY_VERIFY(stored(offers, "offer-1"));
        {
            // Lives only inside this block, so that its destruction at the closing brace plays the
            // part of leaving the editor.
            auto vm = editorOn(*app, "offer-1");
            QTRY_VERIFY(vm->ready());
            vm->setTitle(QStringLiteral("Not saved"));
            const QString line = lineId(*vm, 0);
            vm->setPositionUnitPrice(line, QStringLiteral("1.234,50"));
            QCOMPARE(vm->workingCopy()->positions.first().unitPrice, 0.0);
            // A lone decimal comma is read as usual, so the 0 before came from the thousands
            // point. It also shows that a refused entry does not block the next one.
            vm->setPositionUnitPrice(line, QStringLiteral("12,5"));
            QCOMPARE(vm->workingCopy()->positions.first().unitPrice, 12.5);
            QVERIFY(vm->dirty());
        }
        // Lets work still pending after the first model's end run before the same quote is opened
        // again, so the second model cannot pick up the old state.
        app->settle();
        auto again = editorOn(*app, "offer-1");
        QTRY_VERIFY(again->ready());
        QCOMPARE(again->title(), QStringLiteral("Einfamilienhaus Lindenweg 3"));
        QVERIFY(!again->dirty());
        QCOMPARE(stored(offers, "offer-1")->title, QStringLiteral("Einfamilienhaus Lindenweg 3"));
    }

    // Photos come from the picker (prepared), can be removed again, and are stored with the
    // quote; a failing pick says so and keeps what was there.
    void photosAreAddedAndRemoved() {
        // Shared with the app: the test keeps the FakePicker to set its next images and count the
        // calls, while the override holds the same object as an ImagePicker.
        auto picker = std::make_shared<FakePicker>();
        auto app = at("/", {1440, 900},
                      {Override::value(imagePicker, std::shared_ptr<ImagePicker>(picker))});
        const auto offers = app->registry().watch(allOffers);
        QTRY_VERIFY(stored(offers, "offer-1"));
        auto vm = editorOn(*app, "offer-1");
        QTRY_VERIFY(vm->ready());
        QSignalSpy photos(vm.get(), &OfferEditorViewModel::photosChanged);
        picker->next = {picked("a.jpg", 2000, 1500), picked("b.jpg", 300, 200)};
        vm->addPhotos(1);
        QTRY_COMPARE(vm->photos().size(), 2);
        QVERIFY(!vm->busy());
        const QList<Attachment> added = vm->workingCopy()->photos;
        // Photos in the working copy carry their content in memory, and it still begins like a
        // JPEG after the preparation.
        QVERIFY(added[0].bytes && added[0].bytes->startsWith("\xFF\xD8"));
        // One unreadable file and one good one in the same pick. The bad one is named in the
        // message and left out, the good one is still added: 2 + 1 = 3 photos.
        picker->next = {PickedImage{"c.pdf", QString(), QByteArray("%PDF-1.4 not a photo")},
                        picked("d.jpg", 100, 100)};
        vm->addPhotos(1);
        QTRY_COMPARE(vm->photos().size(), 3);
        QVERIFY2(vm->message().contains("c.pdf"), qPrintable(vm->message()));
        vm->removePhoto(added[0].id);
        QCOMPARE(vm->photos().size(), 2);
        // Removal goes by id and keeps the order of the rest, so the former second photo moves to
        // the front.
        QCOMPARE(vm->workingCopy()->photos.first().id, added[1].id);
        QSignalSpy saved(vm.get(), &OfferEditorViewModel::saved);
        vm->save();
        QTRY_COMPARE(saved.count(), 1);
        QTRY_COMPARE(stored(offers, "offer-1")->photos.size(), 2);
        QCOMPARE(stored(offers, "offer-1")->photos.first().id, added[1].id);
        QCOMPARE(picker->calls, 2);
    }

    // The same flow through the screen: typed into the fields, saved with the button, back
    // on the list; leaving the editor discards an unsaved working copy.
    void theEditorScreen() {
        auto picker = std::make_shared<FakePicker>();
        // The steps below click and type without scrolling, so the narrow window is made 3000 high
        // to give the long form room.
        auto app = at("/offers/new", {390, 3000},
                      {Override::value(imagePicker, std::shared_ptr<ImagePicker>(picker))});
        const auto offers = app->registry().watch(allOffers);
        QTRY_VERIFY(app->visibleItem("offerTitle"));
        QCOMPARE(app->text("pageTitle"), QStringLiteral("New quote"));
        QCOMPARE(app->text("offerDateText"), QStringLiteral("3/15/2027"));
        QVERIFY(app->type("offerTitle", "Dachboden"));
        // The new position's id is generated, so it is read from the card's object name: what
        // follows "quotePosition_" also ends the names of that card's fields.
        QQuickItem* card = firstNamed(*app, "quotePosition_");
        QVERIFY(card);
        const QString line = card->objectName().mid(QString("quotePosition_").size());
        QVERIFY(app->type("quotePositionTitle_" + line, "Boden schleifen"));
        // The quantity field starts with 1 and has to be emptied first. 12 at 3.50 then gives the
        // amount 42.00, which is the total too, as there is only one line.
        QVERIFY(retype(*app, "quotePositionQuantity_" + line, "12"));
        QVERIFY(app->type("quotePositionPrice_" + line, "3,5"));
        QTRY_COMPARE(app->text("quotePositionAmount_" + line), QStringLiteral("€42.00"));
        QCOMPARE(app->text("offerEditorTotal"), QStringLiteral("€42.00"));
        // The only position offers no delete button, matching the model's rule that the last one
        // stays.
        QVERIFY(!app->visibleItem("quotePositionDelete_" + line));
        picker->next = {picked("a.jpg", 64, 48)};
        QVERIFY(app->click("addOfferPhoto"));
        QTRY_COMPARE(test::findItems(app->visibleItem("offerEditorPhotos"), "photoTile").size(), 1);
        QVERIFY(app->click("saveOffer"));
        QTRY_COMPARE(app->router().routeName(), QStringLiteral("offerMonths"));
        QTRY_COMPARE(offers.value().requireValue().size(), 2);
        // Without this flag the test would pass if the loop met no quote titled "Dachboden", since
        // the comparisons inside would not run.
        bool found = false;
        for (const Offer& o : offers.value().valueOrNone().value_or(QList<Offer>{}))
            if (o.title == "Dachboden") {
                found = true;
                QCOMPARE(o.positions.size(), 1);
                QCOMPARE(o.positions.first().unitPrice, 3.5);
                QCOMPARE(o.photos.size(), 1);
            }
        QVERIFY(found);
    }

    // ---- the detail ---------------------------------------------------------------------

    // "Print" hands the quote to the printing: a real PDF file named after the number.
    void printingWritesThePdf() {
        QTemporaryDir folder;
        // The service writes into the temporary folder, which is declared first and so outlives
        // both the service and the app.
        auto printer = std::make_shared<PdfFilePrintService>(folder.path(), a4Format());
        auto app = at("/", {1440, 900},
                      {Override::value(printService, std::shared_ptr<PrintService>(printer))});
        const auto offers = app->registry().watch(allOffers);
        QTRY_VERIFY(stored(offers, "offer-1"));
        Offer numbered = *stored(offers, "offer-1");
        numbered.number = QStringLiteral("AN-2027-007");
        // The save is awaited before the page is opened, so the page title and the file name are
        // built from the new number.
        test::await(app->registry().read(offersRepository)->save(numbered));
        app->router().go("/offers/offer-1");
        app->settle();
        QTRY_VERIFY(app->visibleItem("offerPaper"));
        QCOMPARE(app->text("pageTitle"), QStringLiteral("Quote AN-2027-007"));
        QTRY_VERIFY(app->visibleItem("offerPrint") && app->visibleItem("offerPrint")->isEnabled());
        QVERIFY(app->click("offerPrint"));
        // The name is known right after the click, but the file is written later. That is why the
        // test then waits for it, for up to a minute.
        QCOMPARE(printer->documentNames(), QStringList{"angebot-AN-2027-007.pdf"});
        const QString path = printer->filePath("angebot-AN-2027-007.pdf");
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path), 60000);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray pdf = file.readAll();
        QVERIFY(pdf.startsWith("%PDF-"));
        // The text can be read only where the PDF tools are installed. Elsewhere the test is
        // content with the file's "%PDF-" signature.
        if (pdftools::available()) {
            const QString text = pdftools::pageText(pdf);
            QVERIFY2(text.contains("AN-2027-007"), qPrintable(text));
            QVERIFY2(text.contains("Fassadenanstrich"), qPrintable(text));
        }
    }

    // Sending to a customer without an address says so and sends nothing; an unknown quote
    // says that there is none.
    void detailEdgeCases() {
        auto app = at("/offers/offer-1");
        QTRY_VERIFY(app->visibleItem("offerSend") && app->visibleItem("offerSend")->isEnabled());
        QVERIFY(app->click("offerSend"));
        QTRY_COMPARE(app->text("snackbarText"),
                     QStringLiteral("This customer has no email address."));
        // The refused sending must leave the page usable: the edit button still leads to the
        // editor of the same quote.
        QVERIFY(app->click("offerEdit"));
        QTRY_COMPARE(app->router().path(), QStringLiteral("/offers/offer-1/edit"));
        QTRY_VERIFY(app->visibleItem("offerTitle"));
        QCOMPARE(app->text("pageTitle"), QStringLiteral("Edit quote"));
        app->router().go("/offers/nobody");
        app->settle();
        QTRY_VERIFY(app->visibleItem("offerUnknown"));
        // An unknown id shows the notice in place of the quote, and there is nothing to send.
        QVERIFY(!app->visibleItem("offerSend"));
    }
};

// Supplies main() and runs the test slots. The .moc file is included below because a class with
// Q_OBJECT is declared in this source file, not in a header.
QTEST_MAIN(TestOfferScreens)
#include "tst_offer_screens.moc"
