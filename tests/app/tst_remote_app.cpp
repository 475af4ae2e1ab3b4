// The whole application over the fake hosted service: sign-in, a site log that follows a
// change made by another client (with a photo) without a restart.
#include "app/startup.h"
#include "core/data/ids.h"
#include "core/data/service/supabase_client.h"
#include "core/data/service/write_aware_client.h"
#include "core/utils/clock.h"
#include "features/auth/data/auth_sources.h"
#include "features/company/data/company_sources.h"
#include "features/customers/data/customers_sources.h"
#include "features/entries/data/entries_sources.h"
#include "features/entries/data/supabase_entries_repository.h"
#include "features/invoices/data/invoices_sources.h"
#include "features/offers/data/offers_sources.h"
#include "routing/app_router.h"
#include "support/fake_service/fake_service.h"
#include "support/fake_service/pg_backend.h"
#include "support/test_support.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QStyleHints>
#include <QTest>

using namespace ostrelo;
using test::await;

namespace {

// Builds a client of its own for the given service. Each call makes a new MemorySessionStore, so
// two clients of one service hold separate sign-ins; aLiveSiteLogOverTheService needs this to have
// a foreman and a worker signed in at the same time.
std::shared_ptr<SupabaseClient> clientOf(fake::FakeService& service) {
    RealtimeTiming quick;
    // Both waits are 50 ms, well inside the 5 seconds that the live checks allow, so a dropped or
    // late connection is tried again in time for the check that depends on it.
    quick.reconnect = {std::chrono::milliseconds(50)};
    quick.rejoin = quick.reconnect;
    return std::make_shared<SupabaseClient>(
        ServiceSettings{service.url(), service.publishableKey()},
        std::make_shared<WriteAwareClient>(std::make_shared<NetworkHttpClient>()),
        std::make_shared<MemorySessionStore>(), std::make_shared<SystemClock>(), quick);
}

// Gives an empty string while the pill does not exist yet, so a polling comparison can start
// before the site log is on screen and simply goes on until the text fits.
QString pillText(QQuickWindow* window) {
    QQuickItem* pill = test::findItem(window, QStringLiteral("entryCountPill"));
    return pill ? pill->property("label").toString() : QString();
}

} // namespace

// The real schema (the migrations on a throw-away PostgreSQL cluster) when the program runs
// with OSTRELO_FAKE_SERVICE=postgres; else the fake's in-memory tables.
fake::PgCluster* s_realSchema = nullptr;

namespace {

// The demonstration company over the fake service, its setup done, and the application on it
// signed in as the foreman.
struct SignedInApp {
    // Declared before the application because members are destroyed in reverse order: the
    // application goes first and still has its service while it shuts down.
    fake::FakeService service;
    std::unique_ptr<Startup> app;

    // Brings up the service, then its data, then the application, and reports whether the foreman
    // ended up signed in. A test must check the result before it uses app, which stays null when
    // the service cannot listen.
    bool start() {
        if (!service.listen())
            return false;
        // The storage is chosen before seedDemo, so that the demonstration rows go to the tables
        // the test then works on.
        if (s_realSchema)
            service.usePostgres(*s_realSchema);
        service.seedDemo();
        for (const QJsonValue& company : service.rows("companies")) {
            // The row is changed as a copy and takes effect through putRow. The complete row goes
            // back, not just the changed column.
            QJsonObject done = company.toObject();
            done.insert("setup_done", true);
            service.putRow("companies", done);
        }
        StartupOptions options;
        // The tests compare English texts such as "Invoice sent", so the language is stored
        // beforehand instead of being left to the default.
        options.preferences = std::make_shared<MemoryPreferenceStore>(
            QHash<QString, QVariant>{{QStringLiteral("locale"), QStringLiteral("en")}});
        options.backend = Backend::Supabase;
        options.client = clientOf(service);
        app = std::make_unique<Startup>(std::move(options));
        app->window()->resize(1440, 900);
        QString email;
        // The address is looked up by role in the seeded profiles, so the tests do not depend on
        // the addresses the demonstration data uses.
        for (const QJsonValue& profile : service.rows("profiles"))
            if (profile["role"] == QJsonValue("foreman"))
                email = profile["email"].toString();
        await(app->registry().read(authRepository)->signIn(email, service.demoPassword()));
        // A finished signIn call is not enough: the tests need currentUser filled, and that is
        // polled for up to 5 seconds. Running out of time makes start() return false.
        return QTest::qWaitFor([this] { return app->registry().read(currentUser).has_value(); },
                               5000);
    }
    // Clicks the named item once it can take a click, waiting up to 5 seconds for it. False means
    // that no click was sent; true says nothing about its effect, so callers check that for
    // themselves.
    bool click(const QString& name) {
        QQuickItem* item = nullptr;
        if (!QTest::qWaitFor(
                [&] {
                    // The item is looked up again at each poll, since a screen still being built
                    // may create it late. The last one found is the one clicked below.
                    item = test::findItem(app->window(), name);
                    return item && item->isVisible() && item->isEnabled();
                },
                5000))
            return false;
        // Wait until the item stands still: a row of buttons shown a moment ago may not be
        // laid out yet, its buttons all at its start.
        const auto centreOf = [item] { return item->mapToScene(item->boundingRect().center()); };
        // The position is sampled until two samples in a row agree. With a double-click interval
        // of 400 ms, for example, the samples are 40 ms apart and the 50 tries end after about 2
        // seconds; the click then goes to the last position seen.
        QPointF centre = centreOf();
        for (int tries = 0; tries < 50; ++tries) {
            QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() / 10);
            const QPointF now = centreOf();
            if (now == centre)
                break;
            centre = now;
        }
        // The click is sent to the window at a position, not to the item itself, so it takes the
        // same way as a real one: something lying over the item would receive it instead.
        QTest::mouseClick(app->window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
        return true;
    }
};
} // namespace

// Each test builds its own service and application, so rows, sign-ins and recorded function calls
// start afresh. What the tests share is the PostgreSQL cluster behind s_realSchema, when there is
// one.
class TestRemoteApp : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this once before the first test. The rule silences the warnings of the HTTP
    // server module alone; other categories keep their output.
    void initTestCase() {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.httpserver.warning=false"));
    }

    // "Send now" mails the invoice's PDF to its customer once, through the service's
    // function, and a draft becomes sent.
    void anInvoiceIsSentWithItsPdf() {
        SignedInApp run;
        QVERIFY(run.start());
        // Registers the answer before anything is sent. A default Reply counts as success for the
        // application, which is why the "Invoice sent" message can be expected below.
        run.service.onFunction("send-invoice", [](const fake::Call&) { return fake::Reply{}; });
        Registry& registry = run.app->registry();
        Customer customer;
        customer.id = newId();
        customer.companyName = QStringLiteral("Malerei Nord");
        // The spaces around the address are deliberate: the check of "to" below expects them to be
        // gone from what is mailed.
        customer.email = QStringLiteral("  buero@malerei-nord.example ");
        // Saved before the invoice, which refers to the customer by id, so that the reference has
        // its target when the invoice arrives.
        await(registry.read(customersRepository)->save(customer));
        Invoice invoice;
        invoice.id = newId();
        invoice.number = QStringLiteral("RE-2026-0042");
        invoice.customerId = customer.id;
        invoice.date = QDate::currentDate();
        InvoicePosition line;
        line.id = newId();
        line.description = QStringLiteral("Fassade streichen");
        line.unitPrice = 1200;
        invoice.positions = {line};
        await(registry.read(invoicesRepository)->save(invoice));
        // Held until the end of the test, so that the status change caused by sending reaches this
        // watched list and can be polled there.
        const auto invoices = registry.watch(allInvoices);
        registry.read(appRouter)->go(QStringLiteral("/invoices/") + invoice.id);

        // Sending takes two clicks: the first brings up the choice that holds "sendNow", and
        // click() waits for that button to appear.
        QVERIFY(run.click(QStringLiteral("invoiceSend")));
        QVERIFY(run.click(QStringLiteral("sendNow")));
        // The message is awaited before the recorded calls are read. Once it says "sent", the
        // function has answered, so the count of calls can be compared directly without polling.
        QTRY_COMPARE_WITH_TIMEOUT(
            test::findItem(run.app->window(), "snackbarText")->property("text").toString(),
            QStringLiteral("Invoice sent · Copy to office@demo.test"), 10000);
        const QList<fake::Call> calls = run.service.functionCalls(QStringLiteral("send-invoice"));
        QCOMPARE(calls.size(), 1);
        const QJsonObject body = calls.first().body.toObject();
        QCOMPARE(body["to"].toString(), QStringLiteral("buero@malerei-nord.example"));
        QCOMPARE(body["subject"].toString(), QStringLiteral("Invoice RE-2026-0042"));
        // The subject is in the language of the interface, while the file name keeps its German
        // prefix: number RE-2026-0042 gives "rechnung-RE-2026-0042.pdf".
        QCOMPARE(body["file_name"].toString(), QStringLiteral("rechnung-RE-2026-0042.pdf"));
        // The PDF travels as Base64 text inside the JSON body and is decoded first, because the
        // "%PDF-" marker that opens a PDF file is not recognisable in the encoded form.
        const QByteArray pdf = QByteArray::fromBase64(body["pdf_base64"].toString().toLatin1());
        QVERIFY(pdf.startsWith("%PDF-"));
        // The lambda is called anew at each poll. A list that has not loaded and an invoice that
        // is not in it both count as "not yet", so the wait goes on instead of failing at once.
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                for (const Invoice& i : invoices.value().valueOrNone().value_or(QList<Invoice>{}))
                    if (i.id == invoice.id)
                        return i.status == InvoiceStatus::Sent;
                return false;
            }(),
            5000);
    }

    // "Send by email" on a quote mails its PDF to its customer once, through the service's
    // function; the quote stays as it was.
    void aQuoteIsSentWithItsPdf() {
        SignedInApp run;
        QVERIFY(run.start());
        run.service.onFunction("send-invoice", [](const fake::Call&) { return fake::Reply{}; });
        Registry& registry = run.app->registry();
        Customer customer;
        customer.id = newId();
        customer.companyName = QStringLiteral("Bau Süd");
        // Surrounded by spaces on purpose, as in the invoice test; the mailed address must come
        // without them.
        customer.email = QStringLiteral(" bau@sued.example  ");
        await(registry.read(customersRepository)->save(customer));
        Offer offer;
        offer.id = newId();
        offer.year = QDate::currentDate().year();
        offer.month = QDate::currentDate().month();
        offer.date = QDate::currentDate();
        offer.number = QStringLiteral("AN-2026-0042");
        offer.title = QStringLiteral("Dachgeschoss");
        offer.customerId = customer.id;
        OfferPosition line;
        line.id = newId();
        line.title = QStringLiteral("Wände spachteln");
        line.unitPrice = 900;
        offer.positions = {line};
        // The quote as the repository returned it is the yardstick at the end of the test, where
        // positions, title and number are compared with it after sending.
        const Offer saved = await(registry.read(offersRepository)->save(offer));
        const auto offers = registry.watch(allOffers);
        // The customer was written past the application: wait until its list has caught up
        // (a list already watched, by the home screen say, may still be the older one).
        const auto customerList = registry.watch(customers);
        // The search goes by id because the list also holds the customer of the demonstration
        // data; a list that merely has content would not prove that the new one has arrived.
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                for (const Customer& c :
                     customerList.value().valueOrNone().value_or(QList<Customer>{}))
                    if (c.id == customer.id)
                        return true;
                return false;
            }(),
            5000);
        registry.read(appRouter)->go(QStringLiteral("/offers/") + offer.id);

        // One click is enough here; unlike for an invoice, there is no second button to confirm
        // the sending.
        QVERIFY(run.click(QStringLiteral("offerSend")));
        QTRY_COMPARE_WITH_TIMEOUT(
            test::findItem(run.app->window(), "snackbarText")->property("text").toString(),
            QStringLiteral("Quote sent · Copy to office@demo.test"), 10000);
        // Quotes go through the same "send-invoice" function as invoices. What tells them apart in
        // the body is the wording: the subject begins with "Quote" and the file name with
        // "angebot-".
        const QList<fake::Call> calls = run.service.functionCalls(QStringLiteral("send-invoice"));
        QCOMPARE(calls.size(), 1);
        const QJsonObject body = calls.first().body.toObject();
        QCOMPARE(body["to"].toString(), QStringLiteral("bau@sued.example"));
        QCOMPARE(body["subject"].toString(), QStringLiteral("Quote AN-2026-0042"));
        QVERIFY(body["message"].toString().contains(QStringLiteral("AN-2026-0042")));
        QCOMPARE(body["file_name"].toString(), QStringLiteral("angebot-AN-2026-0042.pdf"));
        const QByteArray pdf = QByteArray::fromBase64(body["pdf_base64"].toString().toLatin1());
        QVERIFY(pdf.startsWith("%PDF-"));
        // The list must have loaded before the loop below reads it: without a value, value_or
        // would hand over an empty list and nothing would be compared.
        QTRY_VERIFY_WITH_TIMEOUT(offers.value().hasValue(), 5000);
        for (const Offer& o : offers.value().valueOrNone().value_or(QList<Offer>{}))
            if (o.id == offer.id) {
                QCOMPARE(o.positions, saved.positions);
                QCOMPARE(o.title, saved.title);
                QCOMPARE(o.number, saved.number);
            }
    }

    // A company that sends e-invoices sends the PDF with the invoice's XML inside, and sends
    // nothing while its profile lacks what an e-invoice needs.
    void anEInvoiceIsSentWithItsXml() {
        SignedInApp run;
        QVERIFY(run.start());
        run.service.onFunction("send-invoice", [](const fake::Call&) { return fake::Reply{}; });
        // Merges the given fields into the company rows and keeps the other columns. It writes to
        // the service directly, past the application, which learns of the change through its live
        // source; a test must therefore wait before relying on it.
        const auto setCompany = [&](const QJsonObject& fields) {
            for (const QJsonValue& row : run.service.rows("companies")) {
                QJsonObject company = row.toObject();
                for (auto it = fields.begin(); it != fields.end(); ++it)
                    company.insert(it.key(), it.value());
                run.service.putRow("companies", company);
            }
        };
        // QJsonValue() is JSON null, so both tax identifiers are cleared whatever the
        // demonstration data holds. With e-invoicing on, that is the gap the first attempt must
        // stumble over.
        setCompany({{"e_invoicing", true}, {"vat_id", QJsonValue()}, {"tax_number", QJsonValue()}});
        Registry& registry = run.app->registry();
        Customer customer;
        customer.id = newId();
        customer.companyName = QStringLiteral("Malerei Nord");
        customer.email = QStringLiteral("buero@malerei-nord.example");
        // The customer has a full address here, unlike in the plain invoice test, so that the
        // first attempt is stopped by the company's missing data and not by the customer's.
        customer.street = QStringLiteral("Hafenstraße 3");
        customer.postalCode = QStringLiteral("20457");
        customer.city = QStringLiteral("Hamburg");
        customer.country = QStringLiteral("Deutschland");
        await(registry.read(customersRepository)->save(customer));
        Invoice invoice;
        invoice.id = newId();
        invoice.number = QStringLiteral("RE-2026-0043");
        invoice.customerId = customer.id;
        invoice.date = QDate::currentDate();
        InvoicePosition line;
        line.id = newId();
        line.description = QStringLiteral("Fassade streichen");
        line.unitPrice = 1200;
        invoice.positions = {line};
        await(registry.read(invoicesRepository)->save(invoice));
        registry.read(appRouter)->go(QStringLiteral("/invoices/") + invoice.id);

        QVERIFY(run.click(QStringLiteral("invoiceSend")));
        QVERIFY(run.click(QStringLiteral("sendNow")));
        // Just the words "VAT ID" are looked for, so the rest of the sentence may change without
        // breaking the test.
        QTRY_VERIFY_WITH_TIMEOUT(test::findItem(run.app->window(), "snackbarText")
                                     ->property("text")
                                     .toString()
                                     .contains(QStringLiteral("VAT ID")),
                                 10000);
        // This check counts because it follows the message: by then the attempt has been turned
        // down. Checked right after the click, an empty list would prove nothing.
        QVERIFY(run.service.functionCalls(QStringLiteral("send-invoice")).isEmpty());

        // tax_number and e_invoicing are not named, so they stay null and true. The sending that
        // follows therefore shows that the VAT ID suffices without a tax number.
        setCompany({{"vat_id", "DE123456789"},
                    {"iban", "DE82 6045 0050 0000 0123 45"},
                    {"street", "Werkstraße 7"},
                    {"postal_code", "71634"},
                    {"city", "Ludwigsburg"},
                    {"country", "Deutschland"}});
        // The company's new row reaches the screen's live source.
        const auto company = registry.watch(companyStream);
        // An empty Company takes the place of a value that has not loaded, so the comparison fails
        // quietly and the poll continues until the new row is there.
        QTRY_VERIFY_WITH_TIMEOUT(
            company.value().valueOrNone().value_or(Company()).vatId == "DE123456789", 10000);
        // Allows the button 10 seconds to become usable again after the first attempt, longer than
        // the 5 seconds that click() would wait.
        QTRY_VERIFY_WITH_TIMEOUT(test::findItem(run.app->window(), "invoiceSend")->isEnabled(),
                                 10000);
        QVERIFY(run.click(QStringLiteral("invoiceSend")));
        QVERIFY(run.click(QStringLiteral("sendNow")));
        // The count covers both attempts, so exactly one call also confirms that the refused
        // attempt sent nothing late.
        QTRY_COMPARE_WITH_TIMEOUT(run.service.functionCalls(QStringLiteral("send-invoice")).size(),
                                  1, 10000);
        const QByteArray pdf = QByteArray::fromBase64(run.service.functionCalls("send-invoice")
                                                          .first()
                                                          .body.toObject()["pdf_base64"]
                                                          .toString()
                                                          .toLatin1());
        // Hybrid e-invoices in the manner of PDF/A-3 build on PDF 1.7 and carry the XML as an
        // embedded file.
        QVERIFY(pdf.startsWith("%PDF-1.7"));
        // "Alternative" declares the embedded file to be another form of the same document. The
        // search runs over the raw bytes, so the key has to stand uncompressed in the file; the
        // same goes for the invoice number below.
        QVERIFY(pdf.contains("/AFRelationship /Alternative"));
        QVERIFY(pdf.contains("RE-2026-0043"));
    }

    // A sign-up whose address the service confirms by code: the application is closed at the
    // code step and started again; the wizard goes on at the code, and confirming it signs the
    // owner in with the answers stored and the employee record made.
    void aSignUpConfirmedAfterARestartCompletes() {
        // SignedInApp does not fit here: the test needs two runs of the application over one
        // service, and no demonstration data, so that the company and the employee checked at the
        // end can come from the sign-up alone.
        fake::FakeService service;
        QVERIFY(service.listen());
        if (s_realSchema)
            service.usePostgres(*s_realSchema);
        service.setConfirmationRequired(true);
        // Shared by both runs, as the storage of a real device would be. The preferences are
        // created anew at each start, so the unfinished sign-up has to survive in here.
        auto secrets = std::make_shared<MemorySessionStore>();
        // Starts one run of the application. The client is put together by hand because clientOf
        // would give each run a new, empty session store and so lose the pending sign-up.
        const auto start = [&] {
            StartupOptions options;
            options.preferences = std::make_shared<MemoryPreferenceStore>(
                QHash<QString, QVariant>{{QStringLiteral("locale"), QStringLiteral("en")}});
            options.backend = Backend::Supabase;
            options.client = std::make_shared<SupabaseClient>(
                ServiceSettings{service.url(), service.publishableKey()},
                std::make_shared<WriteAwareClient>(std::make_shared<NetworkHttpClient>()), secrets,
                std::make_shared<SystemClock>());
            // Both runs open at the sign-up. That the second one shows the code step at once is
            // therefore due to the stored answers, not to a different address.
            options.overrides.push_back(
                Override::value(initialLocation, QStringLiteral("/sign-up")));
            auto app = std::make_unique<Startup>(std::move(options));
            app->window()->resize(390, 844);
            return app;
        };
        // Several items may carry one name, as "wizardPrimary" does on step after step, so all
        // matches are searched for one that is visible and enabled; the last such match wins.
        // Gives nullptr after 5 seconds without one.
        const auto visible = [](Startup& app, const QString& name) -> QQuickItem* {
            QQuickItem* found = nullptr;
            QTest::qWaitFor(
                [&] {
                    for (QQuickItem* item : test::findItems(app.window()->contentItem(), name))
                        if (item->isVisible() && item->isEnabled())
                            found = item;
                    return found != nullptr;
                },
                5000);
            return found;
        };
        // Unlike SignedInApp::click, this one clicks as soon as the item is usable and does not
        // wait for it to stand still.
        const auto click = [&](Startup& app, const QString& name) {
            QQuickItem* item = visible(app, name);
            if (item)
                QTest::mouseClick(app.window(), Qt::LeftButton, Qt::NoModifier,
                                  item->mapToScene(item->boundingRect().center()).toPoint());
            return item != nullptr;
        };
        // Types a text as single key presses. The keys go to the window and from there to the item
        // with the focus, hence forceActiveFocus first. Each character passes through toLatin1, so
        // the texts used here keep to plain ASCII.
        const auto type = [&](Startup& app, const QString& name, const QString& text) {
            QQuickItem* item = visible(app, name);
            if (!item)
                return false;
            // A composed text field offers its inner input as the property "field" and that one
            // must get the focus. For an item without this property the value is nullptr and the
            // item itself is used.
            if (auto* inner = item->property("field").value<QQuickItem*>())
                item = inner;
            item->forceActiveFocus();
            for (const QChar c : text)
                QTest::keyClick(app.window(), c.toLatin1());
            return true;
        };

        // The order follows the wizard: address, trade, team size, names, password, with
        // "wizardPrimary" leading on from each step. The trade and team size buttons have the
        // option's text in their names; "Plumbing" comes back as the company's industry at the
        // end.
        auto first = start();
        QVERIFY(type(*first, "signUpEmail", "neu@firma.test"));
        QVERIFY(click(*first, "wizardPrimary"));
        QVERIFY(click(*first, "trade_Plumbing"));
        QVERIFY(click(*first, "wizardPrimary"));
        QVERIFY(click(*first, "teamSize_Just me"));
        QVERIFY(click(*first, "wizardPrimary"));
        QVERIFY(type(*first, "signUpCompanyName", "Rohr Und Co"));
        QVERIFY(type(*first, "signUpFullName", "Nora Neu"));
        QVERIFY(click(*first, "wizardPrimary"));
        QVERIFY(type(*first, "signUpPassword", "long-enough"));
        QVERIFY(click(*first, "wizardPrimary"));
        // Proves that the code step was reached before the application is closed; closing it
        // earlier would test a different restart.
        QVERIFY(visible(*first, "otpBox0"));
        first.reset(); // closed at the code step
        // The answers wait in a companion of the session store named "pending-sign-up". Reading it
        // here, with the first application gone, shows that they were stored and not merely held
        // in memory by the wizard.
        QVERIFY(await(secrets->companion("pending-sign-up")->load()));

        auto second = start();
        QVERIFY(visible(*second, "otpBox0"));
        // The whole code is typed with the focus set once, on the first box, and no button is
        // pressed afterwards: completing the code has to start the confirmation by itself.
        QVERIFY(type(*second, "otpBox0", service.lastCode("neu@firma.test")));
        QTRY_VERIFY_WITH_TIMEOUT(second->registry().read(currentUser).has_value(), 10000);
        const auto company = second->registry().watch(companyStream);
        QTRY_COMPARE_WITH_TIMEOUT(company.value().valueOrNone().value_or(Company::empty()).name,
                                  QStringLiteral("Rohr Und Co"), 10000);
        // requireValue may be used from here on, because the wait above ended with a loaded
        // company.
        QCOMPARE(company.value().requireValue().industry, QStringLiteral("Plumbing"));
        QVERIFY(company.value().requireValue().setupDone);
        // The user_id must be a string: null would mean an employee record that is not tied to the
        // new sign-in. The row is polled for, as it may be written after currentUser is already
        // set.
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                for (const QJsonValue& row : service.rows("employees"))
                    if (row["full_name"] == QJsonValue("Nora Neu") && row["user_id"].isString())
                        return true;
                return false;
            }(),
            10000);
        // Once the sign-up is complete the stored answers must be gone, or the next start would
        // return to the code step.
        QVERIFY(!await(secrets->companion("pending-sign-up")->load()));
    }

    // Follows one site log through a change made elsewhere: the foreman has it open while a second
    // client, signed in as a worker, saves an entry. After that save the test neither navigates
    // nor reloads until count and photo have arrived.
    void aLiveSiteLogOverTheService() {
        fake::FakeService service;
        QVERIFY(service.listen());
        if (s_realSchema)
            service.usePostgres(*s_realSchema);
        service.seedDemo();
        // The demo company has finished its setup (else its owner lands in the wizard).
        for (const QJsonValue& company : service.rows("companies")) {
            QJsonObject done = company.toObject();
            done.insert("setup_done", true);
            service.putRow("companies", done);
        }

        StartupOptions options;
        options.preferences = std::make_shared<MemoryPreferenceStore>(
            QHash<QString, QVariant>{{QStringLiteral("locale"), QStringLiteral("en")}});
        options.backend = Backend::Supabase;
        options.client = clientOf(service);
        // Asks for the site log right at the start, although nobody is signed in, to show that the
        // router puts the sign-in page before it.
        options.overrides = {Override::value(initialLocation, QStringLiteral("/plan/site/") +
                                                                  fake::FakeService::demoSiteId())};
        Startup app(std::move(options));
        QVERIFY(app.window());
        app.window()->resize(1440, 900);

        // Signed out at first: the router sends the visitor to sign in.
        QTRY_COMPARE(app.registry().read(appRouter)->path(), QStringLiteral("/sign-in"));
        QString email;
        for (const QJsonValue& profile : service.rows("profiles"))
            if (profile["role"] == QJsonValue("foreman"))
                email = profile["email"].toString();
        await(app.registry().read(authRepository)->signIn(email, service.demoPassword()));
        QTRY_VERIFY_WITH_TIMEOUT(app.registry().read(currentUser).has_value(), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(app.registry().read(appRouter)->path(), QStringLiteral("/"),
                                  5000);
        // The sign-in ends at "/", not at the location asked for at the start, so the site log has
        // to be opened explicitly.
        app.registry().read(appRouter)->go(QStringLiteral("/plan/site/") +
                                           fake::FakeService::demoSiteId());
        QTRY_VERIFY2_WITH_TIMEOUT(test::findItem(app.window(), "siteLogScreen"),
                                  qPrintable(app.registry().read(appRouter)->path()), 5000);
        // The demonstration data holds one entry for this site. Waiting for that count first makes
        // the later change to two attributable to the worker's entry.
        QTRY_COMPARE_WITH_TIMEOUT(pillText(app.window()), QStringLiteral("1 entry"), 5000);

        // A worker on another device records the day with a photo.
        auto other = clientOf(service);
        QString workerEmail;
        for (const QJsonValue& profile : service.rows("profiles"))
            if (profile["role"] == QJsonValue("worker"))
                workerEmail = profile["email"].toString();
        await(other->auth().signInWithPassword(workerEmail, service.demoPassword()));
        // The second client uses the repository without an application around it. Nothing but the
        // service connects it to the running one, so what it saves can reach the screen by that
        // way alone.
        SupabaseEntriesRepository elsewhere(other, std::make_shared<SystemClock>());
        WorkEntry entry;
        entry.id = newId();
        entry.siteId = fake::FakeService::demoSiteId();
        entry.date = QDate::currentDate();
        entry.createdByName = QStringLiteral("Tablet");
        WorkerShift shift;
        shift.id = newId();
        shift.workerName = QStringLiteral("Wendy Worker");
        // Times are minutes since midnight: 7 * 60 = 420 is 07:00 and 15 * 60 = 900 is 15:00, a
        // shift of eight hours.
        shift.startMinutes = 7 * 60;
        shift.endMinutes = 15 * 60;
        entry.shifts = {shift};
        entry.photos = QList<Attachment>{
            Attachment::picked(QByteArray("photo-bytes"), QDateTime::currentDateTime())};
        await(elsewhere.save(entry, true));

        QTRY_COMPARE_WITH_TIMEOUT(pillText(app.window()), QStringLiteral("2 entries"), 5000);
        // The photo arrives with a signed link (the links are signed after the rows came)
        // that serves its bytes without signing in.
        const auto signedLink = [&] {
            const auto entries =
                app.registry().read(siteEntriesStream(fake::FakeService::demoSiteId()));
            if (entries.valueOrNone())
                for (const WorkEntry& e : *entries.valueOrNone())
                    if (e.id == entry.id && !e.photos.isEmpty())
                        return e.photos.first().urlText();
            return QString();
        };
        QTRY_VERIFY2_WITH_TIMEOUT(!signedLink().isEmpty(), "no signed link", 10000);
        const QString link = signedLink();
        // A bare client, without the key or a session: if the request succeeds, it is the link
        // itself that grants access.
        NetworkHttpClient http;
        HttpRequest get;
        get.method = "GET";
        get.url = QUrl(link);
        const HttpResponse fetched = await(http.send(get));
        QCOMPARE(fetched.status, 200);
        QCOMPARE(fetched.body, QByteArray("photo-bytes"));

        // The customers come from the service too.
        app.registry().read(appRouter)->go(QStringLiteral("/customers/") +
                                           fake::FakeService::demoCustomerId());
        QTRY_VERIFY_WITH_TIMEOUT(test::findItem(app.window(), "customerDetailScreen"), 5000);
        // The screen can be there before the list has loaded, so the value is awaited separately;
        // valueOrNone is dereferenced right after.
        QTRY_VERIFY_WITH_TIMEOUT(app.registry().read(customers).hasValue(), 5000);
        const auto listed = app.registry().read(customers).valueOrNone();
        QCOMPARE(listed->size(), 1);
        QCOMPARE(listed->first().displayName(), QStringLiteral("Beispiel AG"));
    }
};

// Written out instead of using QTEST_MAIN because the database has to run before the first test
// starts. The cluster is declared after the application object and so ends before it, once qExec
// has returned.
int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    std::unique_ptr<fake::PgCluster> cluster;
    // Any other value, or none, leaves s_realSchema null, and the tests run on the in-memory
    // tables.
    if (qEnvironmentVariable("OSTRELO_FAKE_SERVICE") == QLatin1String("postgres")) {
        if (fake::PgCluster::binFolder().isEmpty()) {
            std::printf("SKIP: the PostgreSQL 15 server programs are not installed "
                        "(postgresql-15, see scripts/install-deps.sh)\n");
            // 77 is the customary exit code for a skipped test. Missing server programs count as a
            // skip, whereas a cluster that is installed but fails to start counts as a failure and
            // gives 1.
            return 77;
        }
        QString why;
        cluster = fake::PgCluster::startWithProjectSchema(&why);
        if (!cluster) {
            std::fprintf(stderr, "FAIL: the test database cannot be started: %s\n",
                         qPrintable(why));
            return 1;
        }
        // A borrowed pointer: the cluster stays owned by the local variable, which outlives all
        // tests.
        s_realSchema = cluster.get();
    }
    TestRemoteApp test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_remote_app.moc"
