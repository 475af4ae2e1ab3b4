/*
 * Tests the customers feature below the screens: names, search and row mapping of a Customer, the
 * local repository, and the registry's providers, controller and view models. A write goes through
 * customersRepository into the list it publishes, and customerById and the view models follow that
 * list, so tests drain events before they read a result. Failures are brought in by overriding a
 * repository or provider in the registry. Tests without an override rely on the two demo
 * customers, customer-1 and customer-2. View models get their route parameters or selected id
 * first and are then attached.
 */
#include "core/l10n/texts.h"
#include "features/customers/data/customer_rows.h"
#include "features/customers/data/customers_sources.h"
#include "features/customers/data/local_customers_repository.h"
#include "features/customers/presentation/customer_editor_view_model.h"
#include "features/customers/presentation/customer_list_items.h"
#include "features/customers/presentation/customer_picker_model.h"
#include "features/customers/presentation/customers_view_model.h"
#include "support/test_support.h"

#include <QSignalSpy>
#include <QTest>

using namespace ostrelo;
using ostrelo::test::await;
using ostrelo::test::drainEvents;

namespace {

// Kind defaults to Organisation even without a company name; such a customer is displayed under
// the person's name.
Customer customer(const QString& id, const QString& first, const QString& last,
                  const QString& company = {}, CustomerKind kind = CustomerKind::Organisation) {
    Customer c;
    c.id = id;
    c.kind = kind;
    c.firstName = first;
    c.lastName = last;
    c.companyName = company;
    return c;
}

// Each delivery replaces the list, so the latest one is returned. An empty result can mean an
// empty repository or a stream that delivered nothing.
QList<Customer> latest(CustomersRepository& repository) {
    QList<Customer> list;
    auto sub = repository.watchAll().listen([&](const QList<Customer>& l) { list = l; });
    drainEvents();
    return list;
}

// Keeps the order of the list, so comparing ids checks the sorting along with the contents.
QStringList idsOf(const QList<Customer>& customers) {
    QStringList ids;
    for (const Customer& c : customers)
        ids << c.id;
    return ids;
}

// The local repository whose writes can be made to fail.
class FailingCustomersRepository final : public CustomersRepository {
public:
    // Reading goes on working while writes fail, so a test can tell a failed save from a list that
    // could not be loaded.
    Stream<QList<Customer>> watchAll() override { return local.watchAll(); }
    // The co_return makes this a coroutine: the Failure is not thrown at the call but kept in the
    // task and rethrown where that is awaited. The customer is taken by value so that the
    // coroutine owns it across a suspension; a reference could dangle by then.
    QCoro::Task<Customer> save(Customer customer) override {
        if (failing)
            throw Failure(QStringLiteral("offline"));
        co_return co_await local.save(customer);
    }
    QCoro::Task<void> remove(QString id) override {
        if (failing)
            throw Failure(QStringLiteral("offline"));
        co_await local.remove(id);
    }
    void dispose() override { local.dispose(); }

    // The empty list is passed on purpose, since the repository built without arguments starts
    // with the demo customers.
    LocalCustomersRepository local{QList<Customer>{}};
    // Read at the start of each write, so a test can flip it between two calls on the same
    // repository.
    bool failing = false;
};

} // namespace

class TestCustomers : public QObject {
    Q_OBJECT
private slots:
    void derivedNames_data() {
        QTest::addColumn<Customer>("customer");
        QTest::addColumn<QString>("personName");
        QTest::addColumn<QString>("displayName");
        QTest::newRow("organisation with company")
            << customer("1", " Anna ", "Berger", "  Berger GmbH ") << "Anna Berger"
            << "Berger GmbH";
        // A company name made of blanks counts as missing, so an organisation never shows up under
        // an invisible name here.
        QTest::newRow("organisation without company shows the person")
            << customer("1", "Anna", "Berger", "   ") << "Anna Berger"
            << "Anna Berger";
        // The kind decides, not which fields are filled: a person keeps their own name even with a
        // company recorded.
        QTest::newRow("person with company shows the person")
            << customer("1", "Lukas", "Hofer", "Hofer KG", CustomerKind::Person) << "Lukas Hofer"
            << "Lukas Hofer";
        QTest::newRow("only a last name: no stray blank")
            << customer("1", "  ", " Hofer ", "", CustomerKind::Person) << "Hofer"
            << "Hofer";
        QTest::newRow("nothing at all") << customer("1", "", "", "") << ""
                                        << "";
    }
    void derivedNames() {
        // QFETCH declares a local named customer, which hides the helper function of the same name
        // inside this slot.
        QFETCH(Customer, customer);
        QTEST(customer.personName(), "personName");
        QTEST(customer.displayName(), "displayName");
    }

    void addressLines() {
        Customer c = customer("1", "A", "B");
        c.street = " Gartengasse 5 ";
        c.city = "Wien";
        // With the postcode missing, the city stands alone without a leading blank; the street is
        // trimmed on output while the field keeps its blanks.
        QCOMPARE(c.addressLines(), (QStringList{"Gartengasse 5", "Wien"}));
        c.postalCode = "1060";
        c.country = "  ";
        QCOMPARE(c.addressLines(), (QStringList{"Gartengasse 5", "1060 Wien"}));
        QCOMPARE(Customer{}.addressLines(), QStringList{});
    }

    void matching_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("matches");
        QTest::newRow("empty matches everybody") << "   " << true;
        // The query is trimmed at both ends, and case is ignored beyond ASCII as well: Ö in the
        // query has to find ö in "St. Pölten".
        QTest::newRow("capitals and blanks, city") << "  ST. PÖL " << true;
        QTest::newRow("e-mail") << "HOFER@EX" << true;
        QTest::newRow("VAT id") << " atu98 " << true;
        // Here the stored number is the lower-case side, "k-2001", so case has to be evened out in
        // the field and not only in the query.
        QTest::newRow("customer number") << "K-20" << true;
        // The display name of this customer is "Hofer Bau", yet the person behind the company is
        // found as well.
        QTest::newRow("person name beside a company") << "lukas hofer" << true;
        QTest::newRow("company name") << "hofer bau" << true;
        // This row and the next name text that the customer does contain, in the phone number and
        // the street, so false proves that those fields are left out of the search.
        QTest::newRow("phone is not searched") << "0664" << false;
        QTest::newRow("street is not searched") << "garten" << false;
    }
    void matching() {
        QFETCH(QString, query);
        Customer c = customer("1", "Lukas", "Hofer", "Hofer Bau");
        c.email = "lukas.hofer@example.com";
        c.city = "St. Pölten";
        c.vatId = "ATU98765432";
        c.customerNumber = "k-2001";
        c.phone = "0664 123";
        c.street = "Gartengasse 5";
        QTEST(c.matches(query), "matches");
    }

    void kindNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("person");
        QTest::newRow("person") << "person" << true;
        QTest::newRow("organisation") << "organisation" << false;
        // Names are compared with exact case, and whatever is not "person" falls back to
        // Organisation, an empty name included.
        QTest::newRow("Person in capitals") << "Person" << false;
        QTest::newRow("missing") << "" << false;
    }
    void kindNames() {
        QFETCH(QString, name);
        QFETCH(bool, person);
        QCOMPARE(customerKindFromName(name) == CustomerKind::Person, person);
    }

    void wireForm() {
        Customer c = demoCustomers().first();
        c.city = "  Wien ";
        c.note = " Zeile 1\nZeile 2 ";
        const QJsonObject row = customerToRow(c);
        // Pins the number of columns, so a field added to or dropped from the row has to be
        // changed here knowingly.
        QCOMPARE(row.size(), 16);
        // The display name is derived from the other fields, so it is not written, and a value
        // found under that key is ignored when reading.
        QVERIFY(!row.contains("display_name"));
        QCOMPARE(row.value("kind").toString(), QString("organisation"));
        QCOMPARE(row.value("city").toString(), QString("Wien"));
        QCOMPARE(row.value("note").toString(), QString("Zeile 1\nZeile 2"));
        QJsonObject read = row;
        read.insert("display_name", "ignored");
        // A null column and a missing one are different cases in JSON; both have to read as empty
        // text.
        read.insert("phone", QJsonValue::Null);
        read.remove("vat_id");
        // An unknown kind must not make the row unreadable: it is taken as an organisation.
        read.insert("kind", "alien");
        const Customer back = customerFromRow(read);
        QCOMPARE(back.kind, CustomerKind::Organisation);
        QVERIFY(back.phone.isEmpty() && back.vatId.isEmpty());
        QCOMPARE(back.city, QString("Wien"));
        QCOMPARE(back.id, c.id);
    }

    void localListIsSortedByDisplayName() {
        // Names are compared without regard to case: "" comes first, then Alpha GmbH, beta AG,
        // Erik Zander, zoe Adler, Ärger. With case counted, "beta AG" would fall behind "Erik
        // Zander".
        LocalCustomersRepository repository({
            customer("b", "zoe", "Adler"), customer("c", "", "", "beta AG"),
            customer("d", "", "", "Alpha GmbH"), customer("e", "", ""),
            customer("f", "Erik", "Zander", "", CustomerKind::Person),
            customer("g", "Ärger", "", ""), // after "z…" in code-unit order
        });
        QCOMPARE(idsOf(latest(repository)), (QStringList{"e", "d", "c", "f", "b", "g"}));
    }

    void localSaveAndDelete() {
        LocalCustomersRepository repository(
            {customer("a", "Anna", "Berger"), customer("b", "Bert", "Cole")});
        // Uses the id of an existing customer, so save has to replace that entry; the list of
        // three ids below would otherwise show "a" twice.
        Customer changed = customer("a", "  Anna ", "Zorn ");
        const Customer saved = await(repository.save(changed));
        QCOMPARE(saved, changed);
        // An id that is not in the list yet is added by the same call, so save covers both
        // creating and changing.
        await(repository.save(customer("n", "Neu", "Kunde")));
        const QList<Customer> list = latest(repository);
        QCOMPARE(idsOf(list), (QStringList{"a", "b", "n"}));
        QCOMPARE(list.first().firstName, QString("  Anna ")); // stored as typed
        await(repository.remove("b"));
        // Removing an unknown id completes without an error and leaves the list as it is.
        await(repository.remove("unknown"));
        QCOMPARE(idsOf(latest(repository)), (QStringList{"a", "n"}));
    }

    void seed() {
        const QList<Customer> seed = demoCustomers();
        QCOMPARE(seed.size(), 2);
        const Customer& organisation = seed[0];
        QCOMPARE(organisation.id, QString("customer-1"));
        QCOMPARE(organisation.kind, CustomerKind::Organisation);
        // Names the fields the first demo customer must have filled; the contact card test expects
        // a line for several of them.
        for (const QString& value :
             {organisation.companyName, organisation.firstName, organisation.lastName,
              organisation.email, organisation.phone, organisation.street, organisation.postalCode,
              organisation.city, organisation.country, organisation.vatId})
            QVERIFY(!value.isEmpty());
        const Customer& person = seed[1];
        QCOMPARE(person.id, QString("customer-2"));
        // The second demo customer has no company, which makes it the sample for everything shown
        // under a person's name.
        QVERIFY(person.companyName.isEmpty());
        QCOMPARE(person.displayName(), person.personName());
    }

    void customerByIdFollowsTheList() {
        auto repository = std::make_shared<LocalCustomersRepository>();
        // The pointer is cast to the interface because the override has to supply the type that
        // the provider holds.
        test::TestRegistry registry({Override::value(
            customersRepository, std::shared_ptr<CustomersRepository>(repository))});
        auto byId = registry->watch(customerById("customer-2"));
        auto none = registry->watch(customerById(""));
        auto unknown = registry->watch(customerById("nobody"));
        // Nothing has been drained yet, so the list is still unknown. An empty result at this
        // point does not mean that the customer is missing, which is why the editor has a ready
        // state of its own.
        QVERIFY(!byId.value()); // still loading
        drainEvents();
        QCOMPARE(byId.value()->lastName, QString("Hofer"));
        // An empty id and an unknown id both give no customer, even once the list is loaded.
        QVERIFY(!none.value() && !unknown.value());
        // The removal goes to the repository directly, past the controller, and the watched value
        // still has to follow.
        await(repository->remove("customer-2"));
        drainEvents();
        QVERIFY(!byId.value());
    }

    void controllerReportsWrites() {
        auto repository = std::make_shared<FailingCustomersRepository>();
        test::TestRegistry registry({Override::value(
            customersRepository, std::shared_ptr<CustomersRepository>(repository))});
        ControllerHandle<CustomersController> controller(*registry, customersController);
        const Customer c = customer("a", "Anna", "Berger");
        // A save that works returns the stored customer, so the caller has its id at hand; the
        // failed save below returns nullopt instead.
        QCOMPARE(await(controller->save(c)), std::optional<Customer>(c));
        QVERIFY(!controller->hasFailed());
        QCOMPARE(await(controller->remove("a")), true);
        repository->failing = true;
        // The exception stops at the controller: callers get nullopt or false and read the reason
        // from errorText, so code that awaits a write has to check the result.
        QCOMPARE(await(controller->save(c)), std::optional<Customer>());
        QVERIFY(controller->hasFailed());
        QCOMPARE(controller->errorText(), QString("offline"));
        QCOMPARE(await(controller->remove("a")), false);
    }

    void listRows_data() {
        QTest::addColumn<Customer>("customer");
        QTest::addColumn<QString>("initial");
        QTest::addColumn<QString>("subtitle");
        // The company name is in lower case to show that the initial is capitalised. As the
        // company is already the title, the person opens the subtitle.
        Customer org = customer("1", "Anna", "Berger", "berger gmbh");
        org.email = "office@berger.example";
        org.city = "Wien";
        QTest::newRow("organisation: person, e-mail, city")
            << org << "B"
            << "Anna Berger · office@berger.example · Wien";
        Customer person = customer("2", "lukas", "Hofer", "", CustomerKind::Person);
        // A person's name is the title, so it is left out of the subtitle; with no e-mail either,
        // the city stands there without a separator.
        person.city = "Linz";
        QTest::newRow("person: no repeated name") << person << "L"
                                                  << "Linz";
        // Without any name the initial is a question mark, so the row still has something to show.
        QTest::newRow("nameless") << customer("3", "", "") << "?"
                                  << "";
    }
    void listRows() {
        QFETCH(Customer, customer);
        const CustomerRow row = customerRow(customer);
        QTEST(row.initial, "initial");
        QTEST(row.subtitle, "subtitle");
    }

    void suggestions_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("titles");
        // Blank text gives the first eight of the eleven customers and no create entry, since
        // there is no name to create one from.
        QTest::newRow("nothing typed: the first eight")
            << "  " << QStringList{"C0", "C1", "C2", "C3", "C4", "C5", "C6", "C7"};
        // The digit 0 occurs in C0 and C10 only. The create entry follows the matches and is
        // labelled from the pattern "+%1", giving "+0".
        QTest::newRow("matches and the create entry") << "0" << QStringList{"C0", "C10", "+0"};
        // "c10 " equals C10 once trimmed and compared without case, so offering to create it would
        // invite a duplicate.
        QTest::newRow("an existing name in other case: no create entry")
            << "c10 " << QStringList{"C10"};
        QTest::newRow("nothing matches: only the create entry")
            << " Neubau Meier " << QStringList{"+Neubau Meier"};
    }
    void suggestions() {
        QFETCH(QString, text);
        QList<Customer> list;
        // Eleven customers, C0 to C10, are more than the limit of eight and give the search for 0
        // exactly two matches.
        for (int i = 0; i < 11; ++i)
            list << customer(QString::number(i), "", "", QStringLiteral("C%1").arg(i));
        QStringList titles;
        for (const CustomerSuggestion& s : customerSuggestions(list, text, "+%1"))
            titles << s.title;
        QTEST(titles, "titles");
    }

    void contactCard() {
        Customer c = demoCustomers().first();
        // A phone number made of blanks must drop its whole line, so no phone label is expected
        // below.
        c.phone = "  ";
        QStringList labels;
        // The function passed in stands for the translation; it returns its key unchanged, so the
        // labels can be compared whatever the language.
        for (const ContactLine& line : contactLines(c, [](const char* s) { return QString(s); }))
            labels << line.label;
        QCOMPARE(labels,
                 (QStringList{"Contact person", "Email", "Address", "VAT ID", "Customer number"}));
        // Address is the third label in the list above, hence position 2. Its lines are joined
        // with commas into a single value.
        const QList<ContactLine> address =
            contactLines(c, [](const char* s) { return QString(s); }).mid(2, 1);
        QCOMPARE(address.first().value, QString("Mariahilfer Straße 12, 1060 Wien, Österreich"));
        // Without a company the person's name is already the title, so it is not repeated as a
        // contact person, and a customer with nothing else recorded gets no lines at all.
        QVERIFY(contactLines(customer("x", "A", "B"), [](const char* s) {
                    return QString(s);
                }).isEmpty());
    }

    // The editor waits for the list before it decides between an existing and a new customer.
    void editorTakesTheCustomerOnceTheListIsKnown() {
        test::TestRegistry registry;
        CustomerEditorViewModel editor;
        editor.setRouteParams({{"customerId", "customer-2"}});
        editor.attach(*registry);
        // Until the list has arrived, an existing customer cannot be told from an unknown id, so
        // the editor must not offer an empty form yet.
        QVERIFY(!editor.ready());
        drainEvents();
        QVERIFY(editor.ready());
        QVERIFY(!editor.isNew());
        QCOMPARE(editor.field("lastName"), QString("Hofer"));
        QVERIFY(editor.isPerson());
        // Goes to organisation and back again, to show that a company name typed on the way
        // survives although the customer is saved as a person.
        editor.setPerson(false);
        editor.setField("companyName", "  Hofer Bau ");
        editor.setPerson(true);
        QSignalSpy saved(&editor, &CustomerEditorViewModel::saved);
        editor.save();
        QTRY_COMPARE(saved.count(), 1);
        // The saved signal reports the finished write; draining afterwards lets the watched list
        // take it in before it is read.
        drainEvents();
        const auto stored = registry->read(customerById("customer-2"));
        QVERIFY(stored);
        QCOMPARE(stored->companyName, QString("  Hofer Bau ")); // kept, as typed
        QCOMPARE(stored->kind, CustomerKind::Person);
    }

    void editorForAnUnknownIdMakesANewCustomer() {
        test::TestRegistry registry;
        CustomerEditorViewModel editor;
        editor.setRouteParams({{"customerId", "gone"}});
        editor.attach(*registry);
        drainEvents();
        QVERIFY(editor.ready() && editor.isNew() && !editor.isPerson());
        // The unknown id from the route is not reused: the draft gets a fresh one that is not
        // empty.
        QVERIFY(editor.draft()->id != "gone" && !editor.draft()->id.isEmpty());
    }

    void editorReportsAFailedSave() {
        auto repository = std::make_shared<FailingCustomersRepository>();
        repository->failing = true;
        test::TestRegistry registry({Override::value(
            customersRepository, std::shared_ptr<CustomersRepository>(repository))});
        CustomerEditorViewModel editor;
        // No route parameters are set, so the editor works on a new customer, and saving the
        // untouched draft reaches the failing repository.
        editor.attach(*registry);
        drainEvents();
        QSignalSpy failed(&editor, &CustomerEditorViewModel::failed);
        editor.save();
        QTRY_COMPARE(failed.count(), 1);
        QCOMPARE(failed.first().first().toString(),
                 Texts::current().text("Something went wrong") + QString(" — offline"));
        // After a failure the editor has to leave its busy state, or the user could not try again.
        QVERIFY(!editor.busy());
    }

    void listDeletesAndExplainsEmptiness() {
        test::TestRegistry registry;
        CustomersViewModel list;
        list.attach(*registry);
        drainEvents();
        QCOMPARE(list.rows()->rowCount(), 2);
        list.setSearch("nobody");
        QVERIFY(list.isEmpty());
        // With a search set, the empty list blames the filter; only without one does it say that
        // there are no customers.
        QCOMPARE(list.emptyText(), Texts::current().text("Nothing found. Adjust the filters."));
        // The search is cleared before the deletions, because otherwise the text checked at the
        // end would still be the one about the filters.
        list.setSearch("");
        list.remove("customer-1");
        list.remove("customer-2");
        QTRY_VERIFY(list.isEmpty());
        QCOMPARE(list.emptyText(), Texts::current().text("No customers yet."));
    }

    // A list that failed to load is not an empty one: the status says so and "Retry" reads
    // it again.
    void listThatFailedToLoadIsNotEmpty() {
        // Counts how often the provider runs: the first run fails and later ones return an empty
        // list. The count lives behind a shared pointer, so the test can read it afterwards.
        auto reads = std::make_shared<int>(0);
        test::TestRegistry registry({Override::with(customers, [reads](Ref&) {
            if (++*reads == 1)
                return AsyncValue<QList<Customer>>::error(
                    ErrorInfo::make(Failure(QStringLiteral("offline"))));
            return AsyncValue<QList<Customer>>::data({});
        })});
        CustomersViewModel list;
        list.attach(*registry);
        drainEvents();
        QVERIFY(list.status()->failed());
        QVERIFY(!list.status()->loading());
        QCOMPARE(list.status()->error(), QStringLiteral("offline"));
        list.status()->retry();
        drainEvents();
        // Exactly two runs, the failed one and the one from retry; the view model must not load
        // again by itself in between.
        QCOMPARE(*reads, 2);
        // The loaded list is empty, yet it counts as a value. That is the difference from the
        // failed load before, and only now may the text speak of no customers.
        QVERIFY(list.status()->hasValue());
        QVERIFY(!list.status()->hasError());
        QVERIFY(list.isEmpty());
        QCOMPARE(list.emptyText(), Texts::current().text("No customers yet."));
    }

    void pickerCreatesFromTheText() {
        test::TestRegistry registry;
        CustomerPickerModel picker;
        picker.attach(*registry);
        drainEvents();
        QSignalSpy chosen(&picker, &CustomerPickerModel::chosen);
        picker.setText("  Neubau Meier  ");
        // The create entry is placed after the matches, so the last row is the one to choose.
        const int last = picker.suggestions()->rowCount() - 1;
        QVERIFY(picker.suggestions()->get(last).value("isCreate").toBool());
        picker.choose(last);
        QTRY_COMPARE(chosen.count(), 1);
        const Customer created = chosen.first().first().value<Customer>();
        // The typed text is trimmed and becomes the company name, not a person's name, because an
        // entry created from plain text is an organisation.
        QCOMPARE(created.companyName, QString("Neubau Meier"));
        QCOMPARE(created.kind, CustomerKind::Organisation);
        drainEvents();
        QVERIFY(registry->read(customerById(created.id)));
    }

    void pickerInlineForm() {
        test::TestRegistry registry;
        CustomerPickerModel picker;
        picker.attach(*registry);
        drainEvents();
        QSignalSpy chosen(&picker, &CustomerPickerModel::chosen);
        QSignalSpy closed(&picker, &CustomerPickerModel::personCreated);
        picker.createPerson("  ", " ", "a@b.example");
        // Draining gives a customer created by mistake the time to be reported; without it the
        // count of 0 would prove little.
        drainEvents();
        QCOMPARE(chosen.count(), 0);
        // Blank names were refused above even with an e-mail given. Here the parts are trimmed
        // before storing, and the picker's text becomes the new display name.
        picker.createPerson(" Mara ", " Kern ", " mara@kern.example ");
        QTRY_COMPARE(chosen.count(), 1);
        QCOMPARE(closed.count(), 1);
        const Customer created = chosen.first().first().value<Customer>();
        QCOMPARE(created.kind, CustomerKind::Person);
        QCOMPARE(created.email, QString("mara@kern.example"));
        QCOMPARE(picker.text(), QString("Mara Kern"));
    }

    void pickerShowsTheSelectedCustomerOnce() {
        test::TestRegistry registry;
        CustomerPickerModel picker;
        // Set before attach, when no list is known yet, so the picker has to remember the id and
        // fill in the name when the customers arrive.
        picker.setSelectedId("customer-2");
        picker.attach(*registry);
        drainEvents();
        QCOMPARE(picker.text(), QString("Lukas Hofer"));
        QCOMPARE(picker.addressText(), QString("Gartengasse 5, 3100 St. Pölten"));
        picker.setText("Luk");
        // The selected id fills the text only the first time; a later change must not overwrite
        // what the user is typing.
        picker.setSelectedId("customer-1");
        QCOMPARE(picker.text(), QString("Luk")); // not rewritten later
        QSignalSpy chosen(&picker, &CustomerPickerModel::chosen);
        picker.clear();
        QCOMPARE(picker.text(), QString());
        QCOMPARE(chosen.count(), 1);
        // Clearing still emits chosen, but with an invalid QVariant in place of a Customer, so
        // receivers have to check the value before converting it.
        QVERIFY(!chosen.first().first().isValid());
    }
};

QTEST_MAIN(TestCustomers)
#include "tst_customers.moc"
