// The invoice repository and controller contract: the same tests on every backend.
#include "features/invoices/data/invoices_controller.h"
#include "features/invoices/domain/invoice_issue.h"
#include "features/invoices/domain/invoice_totals.h"
#include "features/offers/data/offers_controller.h"
#include "features/remote/document_contract.h"

#include <QLoggingCategory>

using namespace ostrelo;
using namespace ostrelo::contract;
using test::await;

// Runs one set of invoice tests against whatever backend the factory makes, so local and remote
// storage have to behave alike. Each test asks the factory for its own backend, writes through the
// repository or a controller, and mostly reads the result back from the watched list instead of
// relying on the returned value. Where backends rightly differ, a test asks for the fake service,
// which is null for local storage. Failures are armed after the first good save, so there is a
// known state to compare with. Reopening matters for the backend over a data file and does nothing
// for the others.
class TestInvoiceContract : public QObject {
    Q_OBJECT
public:
    explicit TestInvoiceContract(DocumentFactory factory)
        : m_factory(std::move(factory)) {}

private:
    // The default address and the author's name have spaces around them on purpose: tests below
    // expect both trimmed. The mail client is null for a local backend, which is how the
    // controller comes to have no way to send.
    std::shared_ptr<InvoicesController>
    invoicesController(DocumentBackend& backend,
                       std::optional<QString> email = QStringLiteral(" kunde@example.com ")) {
        InvoicesController::Context context;
        context.authorName = [] { return QStringLiteral(" Vera Vorarbeiter "); };
        // The address is captured by value because the controller calls this function long after
        // the helper has returned.
        context.customerEmail = [email](const QString&) { return email; };
        context.companyLoaded = [] { return true; };
        return makeController<InvoicesController>(backend.invoices, backend.clock, backend.mail,
                                                  context);
    }
    // Waits until the watched list holds the invoice in a state that `done` accepts, since a
    // change may arrive in a later list than the first. The result is empty when the stream fails
    // or nothing fits within the five seconds of waitFor.
    std::optional<Invoice> storedInvoice(DocumentBackend& backend, const QString& id,
                                         const std::function<bool(const Invoice&)>& done) {
        const auto list =
            waitFor<QList<Invoice>>(backend.invoices->watchAll(), [&](const QList<Invoice>& l) {
                // The invoice may not be in the list yet, so its presence is checked before it is
                // dereferenced.
                const auto found = byId(l, id);
                return found && done(*found);
            });
        return list ? byId(*list, id) : std::nullopt;
    }

    // An invoice saved and issued as a PDF of `bytes`, as the backend now holds it.
    std::optional<Invoice> issuedInvoice(DocumentBackend& backend, const QString& number,
                                         const QByteArray& bytes) {
        // The invoice is saved first and then issued from the same object. The wait for isIssued()
        // skips a list that still shows it as it was before the issue.
        const Invoice invoice = invoiceNumbered(number, backend.customerId);
        await(backend.invoices->save(invoice));
        await(backend.invoices->issue(invoice, IssuedFormat::Pdf, bytes, backend.clock->now()));
        return storedInvoice(backend, invoice.id, [](const Invoice& i) { return i.isIssued(); });
    }

private slots:
    void initTestCase() {
        // Quietens the warnings of Qt's HTTP server so that they do not fill the test output.
        QLoggingCategory::setFilterRules(QStringLiteral("qt.httpserver.warning=false"));
    }

    // A round trip through storage: a field that a backend forgets to write or read makes the
    // comparison of the whole invoice fail.
    void anInvoiceKeepsItsFieldsAndPositions() {
        auto backend = m_factory();
        Invoice invoice = invoiceNumbered(QStringLiteral("RE-2027-001"), backend->customerId);
        // These values differ from those of a new invoice, so a dropped field cannot pass for a
        // default.
        invoice.status = InvoiceStatus::Paid;
        invoice.paidAt = QDate(2027, 3, 9);
        invoice.design.layout = QStringLiteral("band");
        invoice.design.showSender = false;
        QCOMPARE(await(backend->invoices->save(invoice)), invoice);
        const auto stored =
            storedInvoice(*backend, invoice.id, [](const Invoice&) { return true; });
        QVERIFY(stored);
        Invoice expected = invoice;
        // Names the backend fills in itself are taken over from the stored invoice; everything
        // else must equal what was saved.
        expected.customerName = stored->customerName; // the service joins the customer's name
        if (backend->service()) // the service names the author on insert, from his profile
            expected.createdByName = stored->createdByName;
        QCOMPARE(*stored, expected);

        // Over a data file the store is closed and opened again, so the positions must come from
        // the disk and not from memory.
        backend->reopen();
        const auto again = storedInvoice(*backend, invoice.id, [](const Invoice&) { return true; });
        QVERIFY(again);
        QCOMPARE(again->positions, invoice.positions);
    }

    void savingTwiceReplacesThePositions() {
        auto backend = m_factory();
        Invoice invoice = invoiceNumbered(QStringLiteral("RE-2027-002"), backend->customerId);
        // With the two positions of invoiceNumbered this makes three, numbered 0 to 2.
        invoice.positions.append(line(QStringLiteral("Sockel"), 3, 12));
        await(backend->invoices->save(invoice));
        // The third position now comes before the first, so the second save has to drop one
        // position and also keep the new order.
        const QList<InvoicePosition> fewer{invoice.positions.at(2), invoice.positions.at(0)};
        await(backend->invoices->save(invoice.withPositions(fewer)));
        const auto stored = storedInvoice(
            *backend, invoice.id, [&](const Invoice& i) { return i.positions.size() == 2; });
        QVERIFY(stored);
        QCOMPARE(stored->positions, fewer);
        // Looks at the table itself: rows left over from the first save would show up as
        // additional places even if the repository hid them.
        if (auto* service = backend->service()) {
            QList<int> places;
            for (const QJsonValue& row : service->rows("invoice_positions"))
                if (row["invoice_id"].toString() == invoice.id)
                    places << row["position"].toInt();
            // The table's row order is of no interest here, just which places are in use.
            std::sort(places.begin(), places.end());
            QCOMPARE(places, (QList<int>{0, 1}));
        }
    }

    // Spaces around a typed number do not make it a different one. A number that ends in a counter
    // is counted up with its width kept, 005 to 006; text without a counter gets "-2" added.
    void aTakenNumberIsRefusedWithTheNextFreeOne_data() {
        QTest::addColumn<QString>("taken");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("suggestion");
        QTest::newRow("series") << "RE-2027-005"
                                << " RE-2027-005 "
                                << "RE-2027-006";
        QTest::newRow("free text") << "Sonder A"
                                   << "Sonder A"
                                   << "Sonder A-2";
    }
    void aTakenNumberIsRefusedWithTheNextFreeOne() {
        QFETCH(QString, taken);
        QFETCH(QString, typed);
        QFETCH(QString, suggestion);
        auto backend = m_factory();
        const Invoice first = invoiceNumbered(taken, backend->customerId);
        await(backend->invoices->save(first));
        // An invoice does not clash with itself: a second save under its own number must pass.
        await(backend->invoices->save(noted(first, QStringLiteral("again"))));
        const Invoice second = invoiceNumbered(typed, backend->customerId);
        try {
            await(backend->invoices->save(second));
            // Reached when no exception came; QFAIL ends the test there.
            QFAIL("a taken number was saved");
        } catch (const InvoiceNumberTaken& refused) {
            QCOMPARE(refused.suggestion(), suggestion);
        }
        // The controller keeps the suggestion for the screen.
        const auto controller = invoicesController(*backend);
        // The controller turns the refusal into an empty result and remembers the suggestion,
        // where the repository throws.
        QVERIFY(!await(controller->save(second)));
        QCOMPARE(controller->suggestedNumber(), suggestion);
        QVERIFY(await(controller->save(second.withNumber(suggestion))));
        // A save that succeeds clears the suggestion, so an old one is not offered again.
        QCOMPARE(controller->suggestedNumber(), QString());
        const auto list =
            waitFor<QList<Invoice>>(backend->invoices->watchAll(), [&](const QList<Invoice>& l) {
                return byId(l, second.id).has_value();
            });
        QVERIFY(list);
        // The refused saves must not have touched the first invoice, and the second is stored
        // under the suggested number.
        QCOMPARE(byId(*list, second.id)->number, suggestion);
        QCOMPARE(byId(*list, first.id)->number, taken);
    }

    // Two invoices without a number must not count as duplicates of each other, also when one
    // number is a single space. There is nothing to compare: an exception from either save fails
    // the test.
    void blankNumbersAreNobodys() {
        auto backend = m_factory();
        await(backend->invoices->save(invoiceNumbered(QString(), backend->customerId)));
        await(backend->invoices->save(invoiceNumbered(QStringLiteral(" "), backend->customerId)));
    }

    // Each row names the step that is made to fail: an empty method means the local store's own
    // write, the others a request to the fake service. A backend without that step skips the row.
    void aFailedSaveLeavesTheInvoiceAsItWas_data() {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::newRow("the store's write") << QByteArray() << QString();
        QTest::newRow("the procedure") << QByteArray("POST") << "/rest/v1/rpc/save_invoice";
        QTest::newRow("the invoice row") << QByteArray("POST") << "/rest/v1/invoices";
        QTest::newRow("removing positions") << QByteArray("DELETE") << "/rest/v1/invoice_positions";
        QTest::newRow("inserting positions") << QByteArray("POST") << "/rest/v1/invoice_positions";
    }
    void aFailedSaveLeavesTheInvoiceAsItWas() {
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        auto backend = m_factory();
        const Invoice before = invoiceNumbered(QStringLiteral("RE-2027-010"), backend->customerId);
        await(backend->invoices->save(before));
        // Armed after the first save and before the second, so that the failure hits the change
        // and not the invoice it is compared with.
        if (!armFailure(*backend, method, path, QStringLiteral("invoices")))
            QSKIP("this backend has no such step");
        // Note and positions both change, so a save that stops halfway would leave one of them new
        // and the other old.
        Invoice changed = noted(before, QStringLiteral("changed"));
        changed.positions = {line(QStringLiteral("Neu"), 1, 1)};
        bool failed = false;
        try {
            await(backend->invoices->save(changed));
        } catch (const std::exception&) {
            failed = true;
        }
        QVERIFY(failed);
        // Runs the event loop for a moment, so a late update from the failed save can still arrive
        // before the invoice is read.
        QTest::qWait(50);
        const auto stored = storedInvoice(*backend, before.id, [](const Invoice&) { return true; });
        QVERIFY(stored);
        // The note was empty before the failed save; "changed" here would mean that part of it was
        // kept.
        QCOMPARE(stored->note, QString());
        QCOMPARE(stored->positions, before.positions);
    }

    void materialsAreRememberedOnceByTheirLiteralName() {
        auto backend = m_factory();
        // The name is kept without its surrounding spaces.
        await(backend->invoices->rememberMaterial(QStringLiteral("  Tiefgrund  "), "l", 6.5));
        // The same name in another case is no new material; the first unit and price stay, as
        // checked at the end.
        await(backend->invoices->rememberMaterial(QStringLiteral("TIEFGRUND"), "kg", 9));
        // A name of nothing but spaces is not remembered.
        await(backend->invoices->rememberMaterial(QStringLiteral("   "), "l", 1));
        await(backend->invoices->rememberMaterial(QStringLiteral("100 Prozent Acryl"), "l", 1));
        // As patterns, these would match the names above and be dropped.
        await(backend->invoices->rememberMaterial(QStringLiteral("100% Acryl"), "l", 2));
        // In an SQL pattern the underscore stands for one character, so "Tiefgrun_" would match
        // "Tiefgrund". Names must be compared as plain text.
        await(backend->invoices->rememberMaterial(QStringLiteral("Tiefgrun_"), "l", 3));
        const auto list = waitFor<QList<MaterialItem>>(
            backend->invoices->watchMaterials(),
            [](const QList<MaterialItem>& l) { return l.size() >= 4; });
        QVERIFY(list);
        QStringList names;
        for (const MaterialItem& material : *list)
            names << material.name;
        // Ascending order by character: the space sorts before "%", and "_" before "d". A backend
        // that lists materials descending gets the reversed list.
        QStringList expected{"100 Prozent Acryl", "100% Acryl", "Tiefgrun_", "Tiefgrund"};
        if (backend->materialOrder == Qt::DescendingOrder)
            std::reverse(expected.begin(), expected.end());
        QCOMPARE(names, expected);
        // The iterator can be dereferenced because the names were compared just above, so
        // "Tiefgrund" is known to be in the list.
        const MaterialItem kept = *std::find_if(list->cbegin(), list->cend(), [](const auto& m) {
            return m.name == QLatin1String("Tiefgrund");
        });
        QCOMPARE(kept.unit, QStringLiteral("l"));
        QCOMPARE(kept.unitPrice, 6.5);
    }

    void theControllerSignsAndRemembersOnSave() {
        auto backend = m_factory();
        const auto controller = invoicesController(*backend);
        Invoice invoice = invoiceNumbered(QStringLiteral("RE-2027-020"), backend->customerId);
        const auto saved = await(controller->save(invoice));
        QVERIFY(saved);
        // The invoice had no author; the controller put in the name from its context, trimmed.
        QCOMPARE(saved->createdByName, QStringLiteral("Vera Vorarbeiter"));
        // Both positions become materials through the save alone. "Decke" may be at either place
        // because the order depends on the backend.
        QVERIFY(waitFor<QList<MaterialItem>>(
            backend->invoices->watchMaterials(), [](const QList<MaterialItem>& l) {
                return l.size() == 2 && (l[0].name == "Decke" || l[1].name == "Decke");
            }));
    }

    void statusChangesSetAndClearThePaymentDate() {
        auto backend = m_factory();
        const auto controller = invoicesController(*backend);
        const Invoice invoice = invoiceNumbered(QStringLiteral("RE-2027-030"), backend->customerId);
        // The invoice was not saved before, so updating its status has to store it as well.
        QVERIFY(await(controller->updateStatus(invoice, InvoiceStatus::Paid)));
        const auto paid = storedInvoice(
            *backend, invoice.id, [](const Invoice& i) { return i.status == InvoiceStatus::Paid; });
        QVERIFY(paid);
        // The payment date is the day of the fixed clock, not the real date.
        QCOMPARE(paid->paidAt, std::optional<QDate>(backend->clock->today()));
        // Continues from the stored invoice, which carries the payment date that the change back
        // to sent has to clear.
        QVERIFY(await(controller->updateStatus(*paid, InvoiceStatus::Sent)));
        const auto sent = storedInvoice(
            *backend, invoice.id, [](const Invoice& i) { return i.status == InvoiceStatus::Sent; });
        QVERIFY(sent);
        QCOMPARE(sent->paidAt, std::nullopt);
    }

    // The copy keeps the content, such as reference and positions, but not what belongs to the
    // original's own course: status, dates, payment and author.
    void aDuplicateIsANewDraftWithoutDueDate() {
        auto backend = m_factory();
        const auto controller = invoicesController(*backend);
        Invoice original = invoiceNumbered(QStringLiteral("RE-2027-040"), backend->customerId);
        original.status = InvoiceStatus::Paid;
        original.paidAt = QDate(2027, 3, 8);
        // A different author on the original shows whether the copy is signed anew or the old name
        // is carried along.
        original.createdByName = QStringLiteral("Alt");
        await(backend->invoices->save(original));
        const auto copy = await(controller->duplicate(original, QStringLiteral("RE-2027-041")));
        QVERIFY(copy);
        const auto stored = storedInvoice(*backend, copy->id, [](const Invoice&) { return true; });
        QVERIFY(stored);
        QVERIFY(stored->id != original.id);
        QCOMPARE(stored->number, QStringLiteral("RE-2027-041"));
        QCOMPARE(stored->status, InvoiceStatus::Draft);
        QCOMPARE(stored->dueDate, std::nullopt);
        QCOMPARE(stored->paidAt, std::nullopt);
        QCOMPARE(stored->serviceFrom, std::nullopt);
        QCOMPARE(stored->date, backend->clock->today());
        // Without a due date of its own the copy falls due after its payment days: today plus the
        // 10 set in invoiceNumbered.
        QCOMPARE(stored->effectiveDueDate(), backend->clock->today().addDays(10));
        if (!backend->service()) // the service names the author from his profile
            QCOMPARE(stored->createdByName, QStringLiteral("Vera Vorarbeiter"));
        QVERIFY(!stored->createdByName.isEmpty());
        QCOMPARE(stored->reference, original.reference);
        QCOMPARE(stored->positions.size(), original.positions.size());
        for (qsizetype i = 0; i < original.positions.size(); ++i) {
            // Positions need ids of their own, or the copy's rows would share their identity with
            // the original's.
            QVERIFY(stored->positions[i].id != original.positions[i].id);
            QCOMPARE(stored->positions[i].description, original.positions[i].description);
        }
    }

    void sendingWithoutAnAddressSendsNothing() {
        auto backend = m_factory();
        // An address of spaces is treated like none.
        const auto controller = invoicesController(*backend, QStringLiteral("  "));
        int rendered = 0;
        const Invoice invoice = invoiceNumbered(QStringLiteral("RE-2027-050"), backend->customerId);
        const bool sent = await(controller->sendByEmail(
            invoice, QStringLiteral("Hallo"),
            [&](const QPageLayout&) {
                ++rendered;
                return pdfBytes();
            },
            QStringLiteral("Rechnung")));
        QVERIFY(!sent);
        // The address is checked before the document is drawn, so no PDF is made for nothing.
        QCOMPARE(rendered, 0);
        // A missing address is not reported as an error state: the controller ends idle.
        QCOMPARE(controller->status(), Controller::Status::Idle);
        if (auto* service = backend->service())
            QVERIFY(service->functionCalls(QStringLiteral("send-invoice")).isEmpty());
    }

    void sendingCallsTheFunctionOnceAndMarksADraftSent() {
        auto backend = m_factory();
        auto* service = backend->service();
        if (service)
            service->onFunction("send-invoice", [](const fake::Call&) { return fake::Reply{}; });
        const auto controller = invoicesController(*backend);
        // The slashes are there for the file name: they cannot stay in it and must come out as
        // hyphens, "rechnung-RE-2027-060.pdf".
        const Invoice invoice = invoiceNumbered(QStringLiteral("RE/2027/060"), backend->customerId);
        await(backend->invoices->save(invoice));
        // Keeps the layout the controller hands to the renderer; it stays empty if the renderer is
        // not called.
        std::optional<QPageLayout> page;
        const bool sent = await(controller->sendByEmail(
            invoice, QStringLiteral("Anbei die Rechnung."),
            [&](const QPageLayout& layout) {
                page = layout;
                return pdfBytes();
            },
            QStringLiteral("Rechnung RE/2027/060")));
        // A local backend has no mail client, so sending has to fail with a message that says what
        // is needed. The rest of the test concerns the service.
        if (!service) {
            QVERIFY(!sent);
            QVERIFY(controller->errorText().contains(QStringLiteral("hosted service")));
            return;
        }
        QVERIFY2(sent, qPrintable(controller->errorText()));
        QVERIFY(page);
        QCOMPARE(page->pageSize().id(), QPageSize::A4);
        QCOMPARE(page->margins(QPageLayout::Millimeter), QMarginsF(20, 20, 20, 20));
        const QList<fake::Call> calls = service->functionCalls(QStringLiteral("send-invoice"));
        // Exactly one call: a repeated request would send the customer the same mail twice.
        QCOMPARE(calls.size(), 1);
        const QJsonObject body = calls.first().body.toObject();
        QCOMPARE(body.value("to").toString(), QStringLiteral("kunde@example.com"));
        QCOMPARE(body.value("subject").toString(), QStringLiteral("Rechnung RE/2027/060"));
        QCOMPARE(body.value("message").toString(), QStringLiteral("Anbei die Rechnung."));
        QCOMPARE(body.value("file_name").toString(), QStringLiteral("rechnung-RE-2027-060.pdf"));
        // With this option a faulty character gives an empty result instead of being skipped, so
        // damaged base64 cannot pass the comparison.
        QCOMPARE(QByteArray::fromBase64(body.value("pdf_base64").toString().toLatin1(),
                                        QByteArray::AbortOnBase64DecodingErrors),
                 pdfBytes());
        // The status may reach the list after sendByEmail has returned, so the test waits for it.
        QVERIFY(storedInvoice(*backend, invoice.id,
                              [](const Invoice& i) { return i.status == InvoiceStatus::Sent; }));
    }

    void aRefusedSendFails() {
        auto backend = m_factory();
        auto* service = backend->service();
        if (!service)
            QSKIP("the local backend sends nothing");
        // The service answers, but with an error status, as it would when the mail could not be
        // delivered.
        service->onFunction("send-invoice", [](const fake::Call&) {
            return fake::Reply{502, QJsonObject{{"error", "delivery_failed"}}, {}};
        });
        const auto controller = invoicesController(*backend);
        const Invoice invoice = invoiceNumbered(QStringLiteral("RE-2027-070"), backend->customerId);
        await(backend->invoices->save(invoice));
        QVERIFY(!await(controller->sendByEmail(
            invoice, "m", [](const QPageLayout&) { return pdfBytes(); }, "s")));
        // The controller shows its own text, not the error code from the service's reply.
        QCOMPARE(controller->errorText(), QStringLiteral("send failed"));
        const auto stored =
            storedInvoice(*backend, invoice.id, [](const Invoice&) { return true; });
        // The status changes after a successful send and not before, so the invoice is still a
        // draft.
        QCOMPARE(stored->status, InvoiceStatus::Draft);
    }

    // Once issued, an invoice changes only its status, payment date and note; every other
    // change is refused whole, and the invoice stays as it was.
    void anIssuedInvoiceChangesOnlyItsStatus_data() {
        // The number selects the case in the switch of the test below; keep the two in step when
        // adding a row.
        QTest::addColumn<int>("change");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("paid, with its date") << 0 << true;
        QTest::newRow("cancelled") << 1 << true;
        QTest::newRow("the note") << 2 << true;
        QTest::newRow("the number") << 3 << false;
        QTest::newRow("the date") << 4 << false;
        QTest::newRow("the due date") << 5 << false;
        QTest::newRow("the customer") << 6 << false;
        QTest::newRow("a position's quantity") << 7 << false;
        QTest::newRow("a position more") << 8 << false;
        QTest::newRow("a position less") << 9 << false;
        QTest::newRow("the text above") << 10 << false;
        QTest::newRow("the discount") << 11 << false;
        QTest::newRow("the design") << 12 << false;
        QTest::newRow("a draft again") << 13 << false;
        QTest::newRow("the issue taken back") << 14 << false;
        QTest::newRow("the kept document dropped") << 15 << false;
        QTest::newRow("the reference") << 16 << false;
    }
    void anIssuedInvoiceChangesOnlyItsStatus() {
        QFETCH(int, change);
        QFETCH(bool, allowed);
        auto backend = m_factory();
        const auto issued =
            issuedInvoice(*backend, QStringLiteral("RE-2027-080"), QByteArrayLiteral("%PDF-a"));
        QVERIFY(issued);
        QCOMPARE(issued->status, InvoiceStatus::Sent); // a draft that leaves is sent
        // Starting from the stored invoice leaves the case below as the one difference, so a
        // refusal can be put down to it.
        Invoice changed = *issued;
        switch (change) {
        case 0:
            changed = changed.withStatus(InvoiceStatus::Paid).withPaidAt(QDate(2027, 3, 30));
            break;
        case 1:
            changed = changed.withStatus(InvoiceStatus::Cancelled);
            break;
        case 2:
            changed.note = QStringLiteral("angerufen");
            break;
        case 3:
            changed = changed.withNumber(QStringLiteral("RE-2027-081"));
            break;
        case 4:
            changed = changed.withDate(QDate(2027, 3, 7));
            break;
        case 5:
            changed = changed.withDueDate(std::nullopt);
            break;
        case 6:
            changed = changed.withoutCustomer();
            break;
        case 7:
            // The quantity was 240. A change this small must be noticed too, as it alters the
            // amount billed.
            changed.positions[0].quantity = 241;
            break;
        case 8:
            changed.positions.append(line(QStringLiteral("Sockel"), 1, 10));
            break;
        case 9:
            changed.positions.removeLast();
            break;
        case 10:
            changed = changed.withHeaderText(QStringLiteral("Neu"));
            break;
        case 11:
            changed = changed.withDiscountPercent(7);
            break;
        case 12:
            changed.design.layout = QStringLiteral("band");
            break;
        case 13:
            changed = changed.withStatus(InvoiceStatus::Draft);
            break;
        case 14:
            // The whole issue is undone here, date and documents. The next case drops just the
            // documents and leaves the invoice marked as issued.
            changed.issuedAt.reset();
            changed.issuedDocuments.clear();
            break;
        case 15:
            changed.issuedDocuments.clear();
            break;
        case 16:
            changed = changed.withReference(QStringLiteral("B-18"));
            break;
        }
        // Stays empty when the save goes through. Exceptions other than InvoiceLocked are not
        // caught, so they fail the test instead of counting as a refusal.
        QString refusal;
        try {
            await(backend->invoices->save(changed));
        } catch (const InvoiceLocked& locked) {
            refusal = locked.message();
        }
        QCOMPARE(refusal.isEmpty(), allowed);
        // The message has to name the invoice by its stored number, also in the case that tries to
        // change that number.
        if (!allowed)
            QVERIFY2(refusal.contains(QStringLiteral("RE-2027-080")), qPrintable(refusal));
        // An allowed change may take a moment to show, so the wait is for its status and note.
        // After a refusal the invoice is taken as the list has it.
        const auto stored = storedInvoice(*backend, issued->id, [&](const Invoice& i) {
            return !allowed || (i.status == changed.status && i.note == changed.note);
        });
        QVERIFY(stored);
        // A refused save must leave the issued invoice whole, not store the permitted part of the
        // change.
        Invoice expected = allowed ? changed : *issued;
        expected.createdByName = stored->createdByName;
        expected.customerName = stored->customerName;
        QCOMPARE(*stored, expected);
        backend->reopen();
        // What was stored, or left alone, must be the same after a restart.
        QVERIFY(
            storedInvoice(*backend, issued->id, [&](const Invoice& i) { return i == *stored; }));
    }

    // The document an invoice left as comes back as it left, also after a restart; a later
    // issue of the same format keeps the first, another format is kept beside it.
    void theKeptDocumentComesBackByteForByte() {
        auto backend = m_factory();
        // Binary bytes on purpose: a zero, a high byte and line ends must come back as they were.
        static constexpr char firstBytes[] = "%PDF-1.4 first\n\x01\xff\x00\x80\r\n";
        // The length is given because the bytes contain a zero, at which a plain C string would
        // end. Minus one leaves out the terminator the compiler adds.
        const QByteArray first(firstBytes, sizeof firstBytes - 1);
        const auto issued = issuedInvoice(*backend, QStringLiteral("RE-2027-090"), first);
        QVERIFY(issued);
        QCOMPARE(issued->issuedDocuments.size(), 1);
        const IssuedDocument kept = issued->issuedDocuments.first();
        QCOMPARE(kept.format, IssuedFormat::Pdf);
        // Documents are filed under the invoice's id, so those of different invoices do not meet.
        QVERIFY(kept.path.startsWith(issued->id + QLatin1Char('/')));
        QCOMPARE(*issued->issuedAt, backend->clock->now());

        // A second PDF with other bytes is not stored in place of the first: the list of documents
        // comes back unchanged.
        const Invoice again = await(backend->invoices->issue(
            *issued, IssuedFormat::Pdf, QByteArrayLiteral("%PDF other"), backend->clock->now()));
        QCOMPARE(again.issuedDocuments, issued->issuedDocuments);
        // This passes the invoice as it was after the first issue; the PDF must still be there
        // beside the new format.
        await(backend->invoices->issue(*issued, IssuedFormat::XRechnung,
                                       QByteArrayLiteral("<xml/>"), backend->clock->now()));
        const auto both = storedInvoice(
            *backend, issued->id, [](const Invoice& i) { return i.issuedDocuments.size() == 2; });
        QVERIFY(both);
        QCOMPARE(both->issuedDocuments.first(), kept);
        QCOMPARE(both->issuedAt, issued->issuedAt);

        backend->reopen();
        const auto reopened = storedInvoice(
            *backend, issued->id, [](const Invoice& i) { return i.issuedDocuments.size() == 2; });
        QVERIFY(reopened);
        // Reads the bytes themselves after the reopening, not just the entries in the invoice's
        // list.
        QCOMPARE(await(backend->invoices->keptDocument(*reopened, reopened->issuedDocuments.at(0))),
                 first);
        QCOMPARE(await(backend->invoices->keptDocument(*reopened, reopened->issuedDocuments.at(1))),
                 QByteArrayLiteral("<xml/>"));
        // On the service the object is also looked up directly in its bucket, under the path the
        // invoice holds.
        if (auto* service = backend->service())
            QCOMPARE(service->objectBytes(QStringLiteral("invoice-documents"), kept.path), first);
    }

    // Cancelling: a cancellation invoice under its own number, linked to the original, with
    // every amount negated to the cent, kept as it left; the original is marked cancelled and
    // is not cancelled twice.
    void cancellingMakesACancellationInvoice() {
        auto backend = m_factory();
        const auto controller = invoicesController(*backend);
        const auto original =
            issuedInvoice(*backend, QStringLiteral("RE-2027-100"), QByteArrayLiteral("%PDF-o"));
        QVERIFY(original);
        // The draft is made from the stored original and is not saved here; storing, issuing and
        // linking are left to the controller.
        const Invoice draft = cancellationOf(*original, QStringLiteral("RE-2027-101"),
                                             backend->clock->today(), QStringLiteral("de"));
        int drawn = 0;
        // The number goes into the bytes, so the kept document shows later which invoice it was
        // drawn from.
        const auto render = [&drawn](const Invoice& made) {
            ++drawn;
            return QByteArray("%PDF-storno ") + made.number.toUtf8();
        };
        const std::optional<Invoice> made = await(controller->cancel(*original, draft, render));
        QVERIFY2(made, qPrintable(controller->errorText()));
        // Drawing once means that the bytes kept are the bytes that were drawn, with no second
        // version.
        QCOMPARE(drawn, 1);
        const auto storno =
            storedInvoice(*backend, made->id, [](const Invoice& i) { return i.isIssued(); });
        QVERIFY(storno);
        QCOMPARE(storno->number, QStringLiteral("RE-2027-101"));
        QCOMPARE(storno->cancels->id, original->id);
        QCOMPARE(storno->cancels->number, QStringLiteral("RE-2027-100"));
        QCOMPARE(storno->cancels->date, original->date);
        QVERIFY(storno->headerText.contains(QStringLiteral("RE-2027-100")));
        QCOMPARE(storno->status, InvoiceStatus::Sent);
        // The kept bytes carry the number 101, which proves that the cancellation was drawn and
        // not the original.
        QCOMPARE(await(backend->invoices->keptDocument(*storno, storno->issuedDocuments.first())),
                 QByteArrayLiteral("%PDF-storno RE-2027-101"));
        // Compares the totals and not single positions, because rounding must give the same cents
        // with the opposite sign.
        const InvoiceTotals before = invoiceTotals(*original);
        const InvoiceTotals after = invoiceTotals(*storno);
        QCOMPARE(after.gross, -before.gross);
        QCOMPARE(after.net, -before.net);
        QCOMPARE(after.vatTotal, -before.vatTotal);
        // The original's status is a write of its own to a second invoice, so it is waited for
        // separately.
        const auto cancelled = storedInvoice(*backend, original->id, [](const Invoice& i) {
            return i.status == InvoiceStatus::Cancelled;
        });
        QVERIFY(cancelled);
        // The original changes its status and keeps its positions; the negated ones belong to the
        // new invoice.
        QCOMPARE(cancelled->positions, original->positions);

        // Now the cancellation invoice itself is given as the one to cancel. That is refused with
        // an error text.
        QVERIFY(!await(controller->cancel(*storno, draft, render)));
        QVERIFY(!controller->errorText().isEmpty());
    }

    // The service returns at most three rows per request here, so seven invoices need three reads:
    // 3 + 3 + 1. A list cut off at the limit would lead to numbers that are already taken.
    void everyInvoiceIsReadPastTheServicesRowLimit() {
        auto backend = m_factory();
        if (auto* service = backend->service())
            service->setMaxRows(3);
        QStringList numbers;
        for (int i = 1; i <= 7; ++i) {
            // The counter is padded to three digits, giving RE-2026-001 to RE-2026-007.
            Invoice invoice = invoiceNumbered(
                QStringLiteral("RE-2026-%1").arg(i, 3, 10, QChar('0')), backend->customerId);
            invoice.date = QDate(2026, 1, i);
            await(backend->invoices->save(invoice));
        }
        const auto all = waitFor<QList<Invoice>>(
            backend->invoices->watchAll(), [](const QList<Invoice>& l) { return l.size() >= 7; });
        QVERIFY(all);
        // The wait accepts seven or more; the exact count also catches a row that was read in two
        // pages.
        QCOMPARE(all->size(), 7);
        // The proposal follows the highest number, 007, so it is right only when the last page was
        // read too.
        QCOMPARE(proposedInvoiceNumber(*all, QString(), 2026), QStringLiteral("RE-2026-008"));
        // The suggestion after a taken number reads every number too.
        try {
            // Number 001 is taken and so are 002 to 007; the first free one is 008.
            await(backend->invoices->save(invoiceNumbered("RE-2026-001", backend->customerId)));
            QFAIL("a taken number was saved");
        } catch (const InvoiceNumberTaken& refused) {
            QCOMPARE(refused.suggestion(), QStringLiteral("RE-2026-008"));
        }
    }

private:
    // Kept as a function and not as a backend, so that each test can have a new one made.
    DocumentFactory m_factory;
};

// Gives the caller the result of qExec, 0 when the tests passed, so one program can run the
// contract for several backends in turn.
int ostrelo::contract::runInvoiceContract(const DocumentFactory& factory, int argc, char** argv) {
    TestInvoiceContract tests(factory);
    return QTest::qExec(&tests, argc, argv);
}

#include "invoice_contract.moc"
