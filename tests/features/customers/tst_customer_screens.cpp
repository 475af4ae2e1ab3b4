/*
 * Drives the customer screens as a user would: the harness signs in, goes to a route, and clicks
 * or types into items found by their object names, many of which end in a customer's id. Results
 * are checked on screen and in the registry, so a change that is only displayed does not pass. The
 * QTRY checks wait for a screen or list to catch up; the plain checks after them rely on that
 * wait. Two tests place a single QML component in a small scene of their own and read its signals
 * through properties.
 */
#include "features/customers/data/customers_sources.h"
#include "features/documents/domain/document_design.h"
#include "support/app_harness.h"

#include <QSignalSpy>
#include <QTest>

using namespace ostrelo;

namespace {

// The foreman on a location of the customers, in English.
std::unique_ptr<test::AppHarness> at(const QString& location, QSize size = {1440, 900}) {
    // English is fixed because tests compare visible texts such as "Customers". Sign-in comes
    // before the navigation, and settling afterwards lets the route finish before the caller looks
    // for items.
    auto app =
        std::make_unique<test::AppHarness>("/", size, QHash<QString, QVariant>{{"locale", "en"}});
    app->signInAs("vorarbeiter@ostrelo.example");
    app->router().go(location);
    app->settle();
    return app;
}

// Goes through the customers provider, so a list that is loading or failed without a value gives
// nullopt just like an unknown name. The name must match exactly, and the first match wins if two
// customers share it.
std::optional<Customer> storedNamed(test::AppHarness& app, const QString& displayName) {
    const auto list = app.registry().read(customers).valueOrNone();
    for (const Customer& c : list.value_or(QList<Customer>{}))
        if (c.displayName() == displayName)
            return c;
    return std::nullopt;
}

} // namespace

class TestCustomerScreens : public QObject {
    Q_OBJECT
private slots:
    void listSearchesAndExplainsEmptiness() {
        auto app = at("/customers");
        QTRY_VERIFY(app->visibleItem("customerRow_customer-1"));
        QVERIFY(app->visibleItem("customerRow_customer-2"));
        QCOMPARE(app->text("customerInitial_customer-1"), QString("H"));
        // A leading blank and capitals still find "St. Pölten", the city of customer-2. The wait
        // is for the other row to vanish; checking first that customer-2 is present would pass
        // before the filter had run.
        QVERIFY(app->type("customerSearch", " ST. P"));
        QTRY_VERIFY(!app->visibleItem("customerRow_customer-1"));
        QVERIFY(app->visibleItem("customerRow_customer-2"));
        QVERIFY(app->type("customerSearch", "xyz"));
        QTRY_VERIFY(app->visibleItem("customersEmpty"));
        QVERIFY(!app->visibleItem("customerRow_customer-2"));
    }

    // A list that cannot be read says so, with "Retry", instead of "No customers yet.";
    // "Retry" reads it again.
    void aListThatFailedToLoadOffersRetry() {
        // The flag is shared with the provider's lambda, which holds its own pointer to the same
        // bool, so the test can switch the outcome between two loads.
        auto failing = std::make_shared<bool>(true);
        Customer only;
        only.id = QStringLiteral("customer-x");
        only.companyName = QStringLiteral("Malerei Nord");
        test::AppHarness app(
            "/", {1440, 900}, {{"locale", "en"}}, {Override::with(customers, [failing, only](Ref&) {
                if (*failing)
                    return AsyncValue<QList<Customer>>::error(
                        ErrorInfo::make(Failure(QStringLiteral("service unavailable"))));
                return AsyncValue<QList<Customer>>::data({only});
            })});
        app.signInAs("vorarbeiter@ostrelo.example");
        app.router().go("/customers");
        app.settle();
        QTRY_VERIFY(app.visibleItem("errorView"));
        // The error view has to replace the empty state; both at once would tell the user that
        // there are no customers.
        QVERIFY(!app.visibleItem("customersEmpty"));
        QCOMPARE(app.text("emptyMessage"), QStringLiteral("service unavailable"));
        QCOMPARE(app.text("emptyAction"), QStringLiteral("Retry"));
        *failing = false;
        // The flag is cleared before the click because "Retry" runs the provider again, and that
        // run must already find it false.
        QVERIFY(app.click("emptyAction"));
        QTRY_VERIFY(app.visibleItem("customerRow_customer-x"));
        QTRY_VERIFY(!app.visibleItem("errorView"));
    }

    // New customer, saved, opened, edited — on the phone and on the desktop.
    void customerEndToEnd_data() {
        // The same steps run at both sizes, so the item names used in the test have to exist in
        // the wide and the narrow layout.
        QTest::addColumn<QSize>("size");
        QTest::newRow("desktop") << QSize(1440, 900);
        QTest::newRow("phone") << QSize(390, 844);
    }
    void customerEndToEnd() {
        QFETCH(QSize, size);
        auto app = at("/customers", size);
        QTRY_VERIFY(app->visibleItem("newCustomer"));
        QVERIFY(app->click("newCustomer"));
        QTRY_VERIFY(app->visibleItem("customerField_companyName"));
        QVERIFY(app->type("customerField_companyName", "Malerei Nord"));
        QVERIFY(app->type("customerField_city", "Graz"));
        // A VAT id this short is saved and shown as typed; the editor does not hold the customer
        // back for it.
        QVERIFY(app->type("customerField_vatId", "ATU1"));
        QVERIFY(app->click("saveCustomer"));
        QTRY_VERIFY(app->visibleItem("customersScreen"));
        // The id is made up by the app, so the new customer is looked up by name first, and the id
        // then leads to its row.
        const auto created = storedNamed(*app, "Malerei Nord");
        QVERIFY(created);
        QCOMPARE(created->city, QString("Graz"));
        QTRY_VERIFY(app->visibleItem("customerRow_" + created->id));

        QVERIFY(app->click("customerRow_" + created->id));
        QTRY_VERIFY(app->visibleItem("customerDetailScreen"));
        QCOMPARE(app->text("pageTitle"), QString("Malerei Nord"));
        QCOMPARE(app->text("contactValue_0"), QString("Graz"));
        QCOMPARE(app->text("contactValue_1"), QString("ATU1"));
        QVERIFY(!app->visibleItem("customerNote"));

        QVERIFY(app->click("editCustomer"));
        QTRY_VERIFY(app->visibleItem("customerField_companyName"));
        QCOMPARE(app->visibleItem("customerField_companyName")->property("text").toString(),
                 QString("Malerei Nord"));
        QVERIFY(app->click("customerKind_person"));
        QTRY_VERIFY(!app->visibleItem("customerField_companyName"));
        QVERIFY(app->type("customerField_firstName", "Eva"));
        // Tab has to move the focus from the first name to the last name, since the next keys go
        // to whatever has the focus. "Eva Nord" below shows that they landed there.
        app->key(Qt::Key_Tab);
        typeKeys(*app, "Nord");
        QTest::keySequence(app->window(), QKeySequence::Save); // Ctrl+S
        app->settle();
        QTRY_VERIFY(app->visibleItem("customersScreen"));
        // Reading by the id from the first save proves that editing changed that customer instead
        // of adding a second one.
        const auto edited = app->registry().read(customerById(created->id));
        QVERIFY(edited);
        QCOMPARE(edited->kind, CustomerKind::Person);
        QCOMPARE(edited->displayName(), QString("Eva Nord"));
        QCOMPARE(edited->companyName, QString("Malerei Nord")); // kept
    }

    void detailWithoutContactAndUnknownId() {
        // An id that is not in the list shows a notice under the general title, and offers no edit
        // button because there is nothing to edit.
        auto app = at("/customers/nobody");
        QTRY_VERIFY(app->visibleItem("customerUnknown"));
        QCOMPARE(app->text("pageTitle"), QString("Customers"));
        QVERIFY(!app->visibleItem("editCustomer"));

        app->router().go("/customers/customer-1");
        app->settle();
        QTRY_VERIFY(app->visibleItem("contactCard"));
        QCOMPARE(app->text("pageTitle"), QString("Hausverwaltung Berger GmbH"));
        QVERIFY(!app->visibleItem("nothingRecorded"));
    }

    void deleteFromTheRowMenu() {
        auto app = at("/customers");
        QTRY_VERIFY(app->visibleItem("customerMenu_customer-2"));
        QVERIFY(app->click("customerMenu_customer-2"));
        // The delete entry becomes visible only once the row's menu is open, hence the wait
        // between the two clicks.
        QTRY_VERIFY(app->visibleItem("customerDelete_customer-2"));
        QVERIFY(app->click("customerDelete_customer-2"));
        QTRY_VERIFY(!app->visibleItem("customerRow_customer-2"));
        // The row could vanish from the view alone; this confirms that the customer is gone from
        // the data too.
        QVERIFY(!app->registry().read(customerById("customer-2")));
    }

    // The picker by keyboard: typing, Down to the create entry, Enter creates and reports it.
    void pickerCreatesByKeyboard() {
        auto app = at("/customers");
        // last starts as "none" so that a pick of null, sent on clearing, can be told from no pick
        // at all. picks counts the signals, which exposes a missing or doubled one even when the
        // value looks right.
        QQuickItem* scene =
            test::placeScene(*app, "\n"
                                   "Item {\n"
                                   "    width: 600; height: 500\n"
                                   "    property var last: \"none\"\n"
                                   "    property int picks: 0\n"
                                   "    CustomerPicker {\n"
                                   "        width: 560\n"
                                   "        onPicked: customer => { parent.last = customer ? "
                                   "customer.displayName : null; parent.picks++ }\n"
                                   "    }\n"
                                   "}\n");
        QVERIFY(app->type("customerPickerInput", "hof"));
        // "hof" matches Lukas Hofer, so the create entry comes second and a single Down reaches it
        // from the first suggestion.
        QTRY_VERIFY(app->visibleItem("customerSuggestion_customer-2"));
        QVERIFY(app->visibleItem("customerSuggestionCreate"));
        app->key(Qt::Key_Down);
        app->key(Qt::Key_Return);
        QTRY_COMPARE(scene->property("picks").toInt(), 1);
        QCOMPARE(scene->property("last").toString(), QString("hof"));
        QVERIFY(storedNamed(*app, "hof"));

        // Clearing is reported as a pick too, with null as the customer, so listeners learn that
        // the choice was withdrawn.
        QVERIFY(app->click("customerPickerClear"));
        QTRY_COMPARE(scene->property("picks").toInt(), 2);
        QVERIFY(scene->property("last").isNull());

        QVERIFY(app->click("customerPickerNew"));
        QTRY_VERIFY(app->visibleItem("customerPickerForm"));
        // A first name is enough for a person; the last name stays empty and the display name is
        // just "Ida".
        QVERIFY(app->type("customerPickerFirstName", "Ida"));
        QVERIFY(app->type("customerPickerEmail", "ida@example.com"));
        app->key(Qt::Key_Return); // Enter in the e-mail field submits
        QTRY_COMPARE(scene->property("picks").toInt(), 3);
        QCOMPARE(scene->property("last").toString(), QString("Ida"));
        QTRY_VERIFY(!app->visibleItem("customerPickerForm"));
        QCOMPARE(app->visibleItem("customerPickerInput")->property("text").toString(),
                 QString("Ida"));
        // The label stays in view over a filled field.
        QCOMPARE(app->text("customerPickerLabel"), QString("Customers"));
        // The scene is deleted here while the harness and its window still exist.
        delete scene;
    }

    void designPanelProposesChanges() {
        auto app = at("/customers");
        QQuickItem* scene =
            test::placeScene(*app, "\n"
                                   "Item {\n"
                                   "    width: 600; height: 700\n"
                                   "    property var proposed: null\n"
                                   "    InvoiceDesignPanel {\n"
                                   "        width: 560\n"
                                   "        onChanged: design => parent.proposed = design\n"
                                   "    }\n"
                                   "}\n");
        // The panel sends a changed design through its signal, and the scene keeps the latest one.
        // Each click is therefore checked on the proposal and not on any stored design.
        QVERIFY(app->click("designLayout_band"));
        QCOMPARE(scene->property("proposed").value<DocumentDesign>().layout, QString("band"));
        QVERIFY(app->click("designAccent_B91C1C"));
        // The item name carries only red, green and blue; the proposed value has FF for full
        // opacity in front, so B91C1C becomes 0xFFB91C1C.
        QCOMPARE(scene->property("proposed").value<DocumentDesign>().accent, quint32(0xFFB91C1C));
        QVERIFY(app->click("designShowLogo"));
        // The click flips the setting, so the expected false means that the logo is shown in the
        // design the panel starts from.
        QCOMPARE(scene->property("proposed").value<DocumentDesign>().showLogo, false);
        delete scene;
    }
};

// Creates a GUI application, which the harness needs for its window and key events.
QTEST_MAIN(TestCustomerScreens)
#include "tst_customer_screens.moc"
