// The invoice list and the invoice detail: what is shown and summed for a period, and the
// actions on one invoice as the demonstration company's administrator takes them.
#include "core/data/file_saver.h"
#include "core/print/pdf_file_print_service.h"
#include "core/print/print_sources.h"
#include "features/company/data/company_sources.h"
#include "features/company/data/local_company_repository.h"
#include "features/documents/domain/document_pdf.h"
#include "features/invoices/data/invoices_sources.h"
#include "features/invoices/presentation/invoice_list_items.h"
#include "support/app_harness.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace ostrelo;

namespace {

// With a VAT rate of 0 the gross equals the price passed in, so expected sums can be read straight
// off the test data. No customer id or due date is set.
Invoice invoice(const QString& id, InvoiceStatus status, QDate date, double price,
                const QString& customer = {}, const QString& reference = {}) {
    Invoice made;
    made.id = id;
    made.number = QStringLiteral("RE-") + id;
    made.status = status;
    made.date = date;
    made.customerName = customer;
    made.reference = reference;
    InvoicePosition line;
    line.id = id + QStringLiteral("-1");
    line.unitPrice = price;
    line.vatRate = 0;
    made.positions = {line};
    return made;
}

// Signs in before going to the location, so the page is opened as the administrator. Overrides are
// handed to the harness when it is built, which puts the replaced services in place before any
// page asks for them.
std::unique_ptr<test::AppHarness> at(const QString& location, QSize size = {1440, 900},
                                     std::vector<Override> extra = {}) {
    auto app = std::make_unique<test::AppHarness>(
        "/", size, QHash<QString, QVariant>{{"locale", "en"}}, std::move(extra));
    app->signInAs("admin@ostrelo.example");
    app->router().go(location);
    app->settle();
    return app;
}

// The invoice with `id` as the list source has it (kept watched by `invoices`).
std::optional<Invoice> stored(const SourceHandle<AsyncValue<QList<Invoice>>>& invoices,
                              const QString& id) {
    // While the source has no value the list counts as empty and the result is nullopt, which is
    // why callers wait with the QTRY macros before relying on an invoice.
    for (const Invoice& i : invoices.value().valueOrNone().value_or(QList<Invoice>{}))
        if (i.id == id)
            return i;
    return std::nullopt;
}

} // namespace

// The first tests call the filter, sum and row functions directly. The later ones drive a running
// app, clicking items by name and comparing both the screen and the watched invoice list. Saving
// and navigation finish later than the click that starts them, so results are awaited with QTRY
// macros. Each test builds its own harness and so finds invoice-1 in its starting state.
class TestInvoiceScreens : public QObject {
    Q_OBJECT
private slots:
    void theListShowsThePeriodStatusAndSearch_data() {
        QTest::addColumn<int>("period");
        // -1 stands for no status filter, since 0 and above are cast to a status.
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("shown");
        // Sorted by date and not by input order: 10, 6 and 1 March. The cancelled invoice is
        // listed like the others.
        QTest::newRow("this month, newest first") << 0 << -1 << "" << QStringList{"b", "a", "c"};
        QTest::newRow("one status") << 0 << int(InvoiceStatus::Paid) << "" << QStringList{"b"};
        // The blanks around the search text and its case are ignored, so this finds "Lukas Hofer".
        QTest::newRow("search in the customer") << 0 << -1 << " hofer " << QStringList{"a"};
        QTest::newRow("search in the reference") << 0 << -1 << "PO-77" << QStringList{"c"};
        // Matches RE-b, again without regard to case.
        QTest::newRow("search in the number") << 0 << -1 << "re-b" << QStringList{"b"};
        // 27 February lies in the month before the fixed date of 15 March, though only 16 days
        // back: months are those of the calendar.
        QTest::newRow("last month") << 1 << -1 << "" << QStringList{"old"};
        QTest::newRow("all") << int(Period::All) << -1 << "" << QStringList{"b", "a", "c", "old"};
    }
    void theListShowsThePeriodStatusAndSearch() {
        QFETCH(int, period);
        QFETCH(int, status);
        QFETCH(QString, search);
        QFETCH(QStringList, shown);
        // Passed in rather than taken from the clock, so "this month" stays March 2027.
        const QDateTime now(QDate(2027, 3, 15), QTime(9, 0));
        const QList<Invoice> invoices{
            invoice("a", InvoiceStatus::Sent, QDate(2027, 3, 6), 100, "Lukas Hofer"),
            invoice("b", InvoiceStatus::Paid, QDate(2027, 3, 10), 200),
            invoice("c", InvoiceStatus::Cancelled, QDate(2027, 3, 1), 400, {}, "PO-77"),
            invoice("old", InvoiceStatus::Sent, QDate(2027, 2, 27), 800),
        };
        InvoiceFilter filter;
        filter.period = Period(period);
        if (status >= 0)
            filter.status = InvoiceStatus(status);
        filter.search = search;
        // Comparing ids alone checks the selection and its order in one step.
        QStringList ids;
        for (const Invoice& i : shownInvoices(invoices, filter, now))
            ids << i.id;
        QCOMPARE(ids, shown);
    }

    // A cancelled invoice is listed but counted in no sum.
    void aCancelledInvoiceCountsNowhere() {
        const QList<Invoice> invoices{
            invoice("a", InvoiceStatus::Sent, QDate(2027, 3, 6), 100),
            invoice("b", InvoiceStatus::Paid, QDate(2027, 3, 10), 200),
            invoice("c", InvoiceStatus::Cancelled, QDate(2027, 3, 1), 400),
            invoice("d", InvoiceStatus::Draft, QDate(2027, 3, 1), 1000),
        };
        // In order: sent, paid, total. The draft of 1000 is in neither of the first two but does
        // count in the total, 100 + 200 + 1000; the cancelled 400 is nowhere.
        QCOMPARE(invoiceSums(invoices), (InvoiceSums{100, 200, 1300}));
    }

    // An invoice and the cancellation invoice that reverses it net to zero: neither makes the
    // month's open amount negative nor changes its total. Sums are exact to the cent.
    void aCancellationAndItsInvoiceCountNowhere() {
        // Has the status Sent and a negative amount. Counted like any sent invoice it would pull
        // the open sum to -399.70, so its link to the cancelled invoice must keep it out.
        Invoice cancellation = invoice("e", InvoiceStatus::Sent, QDate(2027, 3, 12), -400);
        cancellation.cancels = CancelledInvoice{"c", "RE-c", QDate(2027, 3, 1)};
        const QList<Invoice> invoices{
            invoice("a", InvoiceStatus::Sent, QDate(2027, 3, 6), 0.1),
            invoice("b", InvoiceStatus::Paid, QDate(2027, 3, 10), 0.2),
            invoice("c", InvoiceStatus::Cancelled, QDate(2027, 3, 1), 400),
            cancellation,
            invoice("f", InvoiceStatus::Sent, QDate(2027, 3, 6), 0.2),
        };
        const InvoiceSums sums = invoiceSums(invoices);
        // Added as doubles, 0.1 + 0.2 gives 0.30000000000000004, which is not the 0.3 expected
        // here. The total is 0.1 + 0.2 + 0.2, without the 400 and its reversal.
        QCOMPARE(sums, (InvoiceSums{0.3, 0.2, 0.5}));
    }

    void anOverdueSentInvoiceShowsDanger() {
        Invoice due = invoice("a", InvoiceStatus::Sent, QDate(2027, 2, 1), 100);
        due.dueDate = QDate(2027, 2, 15);
        const QDateTime now(QDate(2027, 3, 15), QTime(9, 0));
        // A month past its due date the sent invoice is overdue; with the status Paid the same
        // dates no longer matter.
        QVERIFY(invoiceRow(due, now).overdue);
        QVERIFY(!invoiceRow(due.withStatus(InvoiceStatus::Paid), now).overdue);
        // The sign-in page merely serves as a place to put a single pill, so no sign-in or invoice
        // is needed.
        test::AppHarness app("/sign-in", {1440, 900}, {{"locale", "en"}});
        QQuickItem* pill =
            test::placeScene(app, "InvoiceStatusPill { status: \"sent\"; overdue: true }");
        QCOMPARE(pill->property("tone").toString(), QStringLiteral("danger"));
        QCOMPARE(pill->property("label").toString(), QStringLiteral("Sent"));
        // Changing the property on the living item checks that the tone follows it and is not
        // fixed at creation.
        pill->setProperty("overdue", false);
        QCOMPARE(pill->property("tone").toString(), QStringLiteral("accent"));
        delete pill;
    }

    // A month without invoices, while other months have some, asks to adjust the filters.
    void anEmptyMonthAsksToAdjustTheFilters() {
        auto app = at("/invoices");
        // Waits for the list to arrive; the sums are read only after that.
        QTRY_VERIFY(app->visibleItem("invoiceRow_invoice-1"));
        QCOMPARE(app->text("sumOpen"), QStringLiteral("€6,348.00"));
        QVERIFY(app->click("period1")); // last month
        QTRY_VERIFY(app->visibleItem("invoicesEmpty"));
        QVERIFY(!app->visibleItem("invoiceRow_invoice-1"));
        QCOMPARE(app->text("sumTotal"), QStringLiteral("€0.00"));
        // Looked up inside the empty state, because the message's name is a general one that other
        // empty states may share.
        QQuickItem* empty = test::within(*app, "invoicesEmpty", "emptyMessage");
        QVERIFY(empty);
        QCOMPARE(empty->property("text").toString(),
                 QStringLiteral("Nothing found. Adjust the filters."));
        // Going back to this month must bring the row back, which shows that the filter hid the
        // invoice and did not lose it.
        QVERIFY(app->click("period0"));
        QTRY_VERIFY(app->visibleItem("invoiceRow_invoice-1"));
        QVERIFY(app->click("invoiceRow_invoice-1"));
        QTRY_COMPARE(app->router().path(), QStringLiteral("/invoices/invoice-1"));
    }

    // Marked as paid it is paid today; "Sent" from the menu takes the payment date away.
    void markingPaidAndBackToSent() {
        auto app = at("/invoices/invoice-1");
        // The handle has to live through the test: it keeps the list source watched, so stored()
        // sees each later change.
        const auto invoices = app->registry().watch(allInvoices);
        QTRY_VERIFY(app->visibleItem("invoiceMarkPaid"));
        QVERIFY(app->click("invoiceMarkPaid"));
        QTRY_COMPARE(stored(invoices, "invoice-1")->status, InvoiceStatus::Paid);
        // The payment date comes from the harness's pinned time, not from the clock of the
        // machine.
        QCOMPARE(stored(invoices, "invoice-1")->paidAt, test::pinnedNow().date());
        QTRY_VERIFY(!app->visibleItem("invoiceMarkPaid"));
        // The button for marking as paid is gone by now, so the way back leads through the status
        // menu.
        QVERIFY(app->click("invoiceStatusMenuButton"));
        QTRY_VERIFY(app->visibleItem("setSent"));
        QVERIFY(app->click("setSent"));
        QTRY_COMPARE(stored(invoices, "invoice-1")->status, InvoiceStatus::Sent);
        // A payment date left behind would contradict the status Sent.
        QVERIFY(!stored(invoices, "invoice-1")->paidAt);
        QTRY_VERIFY(app->visibleItem("invoiceMarkPaid"));
    }

    // On a phone, in each language, a row keeps the customer, the status, the date and the
    // total readable: none overlaps another and the date is shown whole.
    void aRowStaysReadableOnAPhone_data() {
        QTest::addColumn<QString>("locale");
        QTest::newRow("de") << "de";
        QTest::newRow("sq") << "sq";
        QTest::newRow("en") << "en";
    }
    // Builds the harness itself because the shared helper fixes the language to English.
    void aRowStaysReadableOnAPhone() {
        QFETCH(QString, locale);
        test::AppHarness app("/", {390, 844}, {{"locale", locale}});
        app.signInAs("admin@ostrelo.example");
        app.router().go("/invoices");
        app.settle();
        QTRY_VERIFY(app.visibleItem("invoiceRow_invoice-1"));
        QQuickItem* row = app.visibleItem("invoiceRow_invoice-1");
        // Searches within the row, as other rows use the same names, and skips hidden items so
        // that a layout kept for another width is not measured. Gives nullptr if nothing visible
        // is found.
        const auto inside = [&](const char* name) -> QQuickItem* {
            for (QQuickItem* item : test::findItems(row, name))
                if (item->isVisible())
                    return item;
            return nullptr;
        };
        QQuickItem* customer = inside("invoiceCustomer");
        QQuickItem* date = inside("invoiceDate");
        QQuickItem* status = inside("invoiceStatus");
        QQuickItem* gross = inside("invoiceGross");
        QVERIFY(customer && date && status && gross);
        // The parts may have different parents, so their boxes are brought into scene coordinates
        // before they are compared.
        const auto box = [](QQuickItem* item) {
            return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        };
        const QList<QQuickItem*> parts{customer, date, status, gross};
        for (qsizetype i = 0; i < parts.size(); ++i) {
            // Half a pixel of tolerance allows for fractional layout positions at the right edge.
            QVERIFY2(box(parts[i]).right() <= box(row).right() + 0.5,
                     parts[i]->objectName().toUtf8());
            // Starting at i + 1 takes each pair once: four parts make six comparisons. The message
            // names both items.
            for (qsizetype k = i + 1; k < parts.size(); ++k)
                QVERIFY2(!box(parts[i]).intersects(box(parts[k])),
                         (parts[i]->objectName() + " / " + parts[k]->objectName()).toUtf8());
        }
        // The date is shown whole; a long customer name may be cut short, never hidden.
        QVERIFY(!date->property("truncated").toBool());
        // The name may give way to the other parts, but only down to this width.
        QVERIFY(customer->width() > 120);
    }

    // The page on the invoice's screen is zoomed in and out with its buttons, and scrolls
    // sideways once it is wider than its place.
    void thePreviewZooms() {
        auto app = at("/invoices/invoice-1", {390, 844});
        QTRY_VERIFY(app->visibleItem("invoicePaper"));
        QQuickItem* preview = app->visibleItem("invoicePreview");
        QQuickItem* paper = app->visibleItem("invoicePaper");
        // The width at which the page opens is the base for the checks below and what zooming out
        // must return to.
        const double fitted = paper->width();
        // The fitted size is the smallest one, so there is nothing to zoom out to yet.
        QVERIFY(!app->visibleItem("previewZoomOut")->isEnabled());
        QVERIFY(app->click("previewZoomIn"));
        QVERIFY(app->click("previewZoomIn"));
        QTRY_VERIFY(paper->width() > fitted * 1.5);
        // Scrolling sideways needs content wider than the view. The position set next must stay at
        // 100 and not be pulled back.
        QVERIFY(preview->property("contentWidth").toDouble() > preview->width());
        preview->setProperty("contentX", 100);
        QCOMPARE(preview->property("contentX").toDouble(), 100.0);
        QTRY_VERIFY(app->visibleItem("previewZoomOut")->isEnabled());
        QVERIFY(app->click("previewZoomOut"));
        QVERIFY(app->click("previewZoomOut"));
        // Two steps out undo two steps in, without drifting away from the fitted width.
        QTRY_COMPARE(paper->width(), fitted);
    }

    // A duplicate is a new draft under the next number, opened in the editor.
    void aDuplicateGetsTheNextNumber() {
        auto app = at("/invoices/invoice-1");
        const auto invoices = app->registry().watch(allInvoices);
        QTRY_VERIFY(app->visibleItem("invoiceDuplicate"));
        // Read before the click: once the duplicate is stored it uses this number, and the source
        // would move on to the one after.
        const QString next = app->registry().read(nextInvoiceNumber(2027));
        QVERIFY(!next.isEmpty());
        QVERIFY(app->click("invoiceDuplicate"));
        QTRY_VERIFY(app->router().path().endsWith(QLatin1String("/edit")));
        // The path has the form /invoices/<id>/edit. Splitting at the slashes gives an empty first
        // field, so the id is field 2.
        const QString id = app->router().path().section(QLatin1Char('/'), 2, 2);
        QVERIFY(id != QLatin1String("invoice-1"));
        // The editor may open before the list source has the copy, so the copy is awaited before
        // it is read.
        QTRY_VERIFY(stored(invoices, id));
        const auto copy = stored(invoices, id);
        QCOMPARE(copy->number, next);
        QCOMPARE(copy->status, InvoiceStatus::Draft);
        QCOMPARE(copy->positions.size(), stored(invoices, "invoice-1")->positions.size());
        // The editor opens the copy itself, filled in, not an empty invoice.
        QTRY_VERIFY(app->visibleItem("invoiceNumber"));
        QCOMPARE(app->text("invoiceNumber"), next);
        QCOMPARE(app->text("pageTitle"), QStringLiteral("Edit invoice"));
    }

    // The XRechnung needs the invoice's reference (Leitweg-ID): without it the export says
    // so and writes nothing; with it the file is saved under the invoice's number.
    void exportingAnXRechnung() {
        // Declared before the app so that the folder is removed only after the app using it has
        // gone.
        QTemporaryDir dir;
        // The replaced saver writes straight into the temporary folder, so no file dialog appears
        // and the result can be read back.
        auto app =
            at("/invoices/invoice-1", {1440, 900},
               {Override::value(fileSaver, std::shared_ptr<FileSaver>(
                                               std::make_shared<FolderFileSaver>(dir.path())))});
        const auto invoices = app->registry().watch(allInvoices);
        QTRY_VERIFY(app->visibleItem("invoiceStatusMenuButton"));
        QVERIFY(app->click("invoiceStatusMenuButton"));
        QTRY_VERIFY(app->visibleItem("exportXRechnung"));
        QVERIFY(app->click("exportXRechnung"));
        QTRY_VERIFY(app->visibleItem("exportRefusalText"));
        QVERIFY(app->text("exportRefusalText").contains(QStringLiteral("Leitweg-ID")));
        // Checked once the refusal is on screen: the export must stop before anything is written,
        // not leave a partial file.
        QVERIFY(QDir(dir.path()).isEmpty());
        QVERIFY(app->click("exportRefusalOk"));
        QTRY_VERIFY(!app->visibleItem("exportRefusalText"));

        // The reference is saved through the repository and not typed into the editor, as this
        // test is about the export alone.
        Invoice referenced = *stored(invoices, "invoice-1");
        referenced.reference = QStringLiteral("04011000-12345-03");
        test::await(app->registry().read(invoicesRepository)->save(referenced));
        // The page works from the same stored data, so the export is tried again only after the
        // new reference has reached the list.
        QTRY_COMPARE(stored(invoices, "invoice-1")->reference, referenced.reference);
        app->settle();
        QVERIFY(app->click("invoiceStatusMenuButton"));
        QTRY_VERIFY(app->visibleItem("exportXRechnung"));
        QVERIFY(app->click("exportXRechnung"));
        const QString path = QDir(dir.path()).filePath(referenced.number + ".xml");
        // The message names the full path and appears once the file is saved, so waiting for it
        // makes the reading below meaningful.
        QTRY_VERIFY(app->text("snackbarText").contains(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray xml = file.readAll();
        QVERIFY(xml.contains("xrechnung_3.0"));
        QVERIFY(xml.contains("04011000-12345-03"));
    }

    // "Save as PDF" saves the invoice as it would leave the company: with its XML inside once
    // the company sends e-invoices.
    void savingAsPdfFollowsTheEInvoiceSwitch() {
        QTemporaryDir dir;
        auto app =
            at("/invoices/invoice-1", {1440, 900},
               {Override::value(fileSaver, std::shared_ptr<FileSaver>(
                                               std::make_shared<FolderFileSaver>(dir.path())))});
        const auto invoices = app->registry().watch(allInvoices);
        QTRY_VERIFY(stored(invoices, "invoice-1"));
        // The file is named after the invoice's number, so the number is taken from the stored
        // invoice.
        const QString path =
            QDir(dir.path()).filePath(stored(invoices, "invoice-1")->number + ".pdf");
        for (const bool eInvoices : {false, true}) {
            auto repository = app->registry().read(companyRepository);
            Company company = LocalCompanyRepository::demoCompany();
            company.sendsEInvoices = eInvoices;
            test::await(repository->saveProfile(company));
            // Without this the file from the round before would satisfy the wait for its existence
            // at once.
            QFile::remove(path);
            app->settle();
            // The click itself is retried, because the menu button may not be ready right after
            // the profile has been saved.
            QTRY_VERIFY(app->click("invoiceStatusMenuButton"));
            QTRY_VERIFY(app->visibleItem("invoiceSavePdf"));
            QVERIFY(app->click("invoiceSavePdf"));
            QTRY_VERIFY(QFile::exists(path));
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray pdf = file.readAll();
            QVERIFY(pdf.startsWith("%PDF-"));
            // The attached XML carries this name, so finding it in the bytes tells whether the PDF
            // has an invoice inside.
            QCOMPARE(pdf.contains("factur-x.xml"), eInvoices);
            QTRY_VERIFY(app->text("snackbarText").contains(path));
        }
    }

    // Printing a draft prints a proof marked as no invoice and changes nothing; the invoice
    // leaves only when it is issued, after the question, and is then locked and kept.
    void aDraftLeavesOnlyWhenIssued() {
        QTemporaryDir printed;
        // Writes each print as a PDF into the folder. The test keeps its own pointer in order to
        // ask for the path of a print.
        auto printer = std::make_shared<PdfFilePrintService>(printed.path(), a4Format());
        auto app = at("/invoices/invoice-1", {1440, 900},
                      {Override::value(printService, std::shared_ptr<PrintService>(printer))});
        const auto invoices = app->registry().watch(allInvoices);
        QTRY_VERIFY(app->visibleItem("invoicePrint"));
        // A full copy, so that the comparison after printing covers each compared field and not
        // just the status.
        const Invoice before = *stored(invoices, "invoice-1");
        QVERIFY(!before.isIssued());
        QTRY_VERIFY(app->visibleItem("invoicePrint")->isEnabled());
        QVERIFY(app->click("invoicePrint"));
        // A proof is stored under the prefix "entwurf-", while an issued invoice is printed under
        // "rechnung-", as the next test shows.
        const QString proof = printer->filePath(QStringLiteral("entwurf-") + before.number);
        QTRY_VERIFY(QFile::exists(proof));
        // The words on the page are checked only where the pdftotext tool is installed; elsewhere
        // the test goes on without this step.
        if (!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
            QProcess text;
            text.start(QStringLiteral("pdftotext"), {proof, QStringLiteral("-")});
            QVERIFY(text.waitForFinished());
            const QString words = QString::fromUtf8(text.readAllStandardOutput());
            // The marking must be found at least twice in the extracted text, and the text itself
            // is printed if it is not.
            QVERIFY2(words.count(QStringLiteral("DRAFT — not an invoice")) >= 2, qPrintable(words));
        }
        // Lets pending work finish first, so that a save started by printing would show up in the
        // comparison.
        app->settle();
        QCOMPARE(*stored(invoices, "invoice-1"), before);
        QVERIFY(app->visibleItem("invoiceEdit"));

        // Issuing asks for confirmation. The status turns to Sent and one document is kept only
        // after that question is answered.
        QVERIFY(app->click("invoiceIssue"));
        QTRY_VERIFY(app->visibleItem("issueConfirmOk"));
        QVERIFY(app->click("issueConfirmOk"));
        QTRY_VERIFY(stored(invoices, "invoice-1")->isIssued());
        QCOMPARE(stored(invoices, "invoice-1")->status, InvoiceStatus::Sent);
        QCOMPARE(stored(invoices, "invoice-1")->issuedDocuments.size(), 1);
        // Being issued locks the invoice, so both editing and issuing again disappear from its
        // page.
        QTRY_VERIFY(!app->visibleItem("invoiceEdit"));
        QVERIFY(!app->visibleItem("invoiceIssue"));
    }

    // An invoice saved as PDF has left the company: its page offers no "Edit" but "Cancel
    // invoice", every later copy (saved or printed) is the kept one byte for byte even after
    // the company's profile and colours changed, and cancelling makes the cancellation invoice
    // and offers the corrected one. The editor's own route says why it is locked.
    void anIssuedInvoiceIsKeptAndCancelled() {
        QTemporaryDir saved;
        QTemporaryDir printed;
        auto printer = std::make_shared<PdfFilePrintService>(printed.path(), a4Format());
        auto app =
            at("/invoices/invoice-1", {1440, 900},
               {Override::value(fileSaver, std::shared_ptr<FileSaver>(
                                               std::make_shared<FolderFileSaver>(saved.path()))),
                Override::value(printService, std::shared_ptr<PrintService>(printer))});
        const auto invoices = app->registry().watch(allInvoices);
        // Gives empty bytes when the file cannot be opened. The check for the PDF header on the
        // first copy keeps two empty results from passing as equal.
        const auto readAll = [](const QString& path) {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        QTRY_VERIFY(app->visibleItem("invoiceEdit"));
        // A draft can still be edited, so cancelling is not offered until the invoice has been
        // issued.
        QVERIFY(!app->visibleItem("invoiceCancel"));
        const QString number = stored(invoices, "invoice-1")->number;
        const QString path = QDir(saved.path()).filePath(number + ".pdf");
        QVERIFY(app->click("invoiceStatusMenuButton"));
        QTRY_VERIFY(app->visibleItem("invoiceSavePdf"));
        QVERIFY(app->click("invoiceSavePdf"));
        QTRY_VERIFY(QFile::exists(path));
        // The reference for everything that follows: later copies are compared with these bytes.
        const QByteArray first = readAll(path);
        QVERIFY(first.startsWith("%PDF-"));
        // Saving as PDF is enough to issue the invoice; nobody pressed "Issue" here.
        QTRY_VERIFY(stored(invoices, "invoice-1")->isIssued());
        QTRY_VERIFY(!app->visibleItem("invoiceEdit"));
        QVERIFY(app->visibleItem("invoiceCancel"));
        QVERIFY(app->visibleItem("invoiceIssuedNote"));

        // Name, street and colour would each change a newly drawn page, so an equal file can only
        // be the kept one.
        Company company = LocalCompanyRepository::demoCompany();
        company.name = QStringLiteral("Umbenannt Bau GmbH");
        company.street = QStringLiteral("Neue Gasse 9");
        company.accentColor = QStringLiteral("#B3261E");
        test::await(app->registry().read(companyRepository)->saveProfile(company));
        app->settle();
        // Removed so that the wait below is met by the second save and not by the first file.
        QFile::remove(path);
        QVERIFY(app->click("invoiceStatusMenuButton"));
        QTRY_VERIFY(app->visibleItem("invoiceSavePdf"));
        QVERIFY(app->click("invoiceSavePdf"));
        QTRY_VERIFY(QFile::exists(path));
        QCOMPARE(readAll(path), first);
        QTRY_VERIFY(app->visibleItem("invoicePrint")->isEnabled());
        QVERIFY(app->click("invoicePrint"));
        const QString print = printer->filePath(QStringLiteral("rechnung-") + number);
        QTRY_VERIFY(QFile::exists(print));
        // Printing goes through a different service than saving, yet must hand over the same
        // bytes.
        QCOMPARE(readAll(print), first);

        // Read before cancelling, because the cancellation invoice takes this number.
        const QString next = app->registry().read(nextInvoiceNumber(2027));
        QTRY_VERIFY(app->visibleItem("invoiceCancel")->isEnabled());
        QVERIFY(app->click("invoiceCancel"));
        QTRY_VERIFY(app->visibleItem("cancelConfirmOk"));
        QVERIFY(app->click("cancelConfirmOk"));
        QTRY_VERIFY(app->visibleItem("correctionOfferText"));
        QVERIFY(app->text("correctionOfferText").contains(next));
        // Found by its link to invoice-1 and not by its number, so that the number can be checked
        // on its own afterwards.
        std::optional<Invoice> storno;
        for (const Invoice& i : invoices.value().valueOrNone().value_or(QList<Invoice>{}))
            if (i.cancels && i.cancels->id == QLatin1String("invoice-1"))
                storno = i;
        QVERIFY(storno);
        QCOMPARE(storno->number, next);
        // The cancellation invoice skips the draft stage: it is issued as soon as it exists.
        QVERIFY(storno->isIssued());
        QCOMPARE(storno->positions.size(), 2);
        // The quantity is reversed, so what was charged is taken back line by line.
        QCOMPARE(storno->positions[0].quantity,
                 -stored(invoices, "invoice-1")->positions[0].quantity);
        // The original stays in the list with its positions and changes only in status, which is
        // why its quantities can still be read below.
        QTRY_COMPARE(stored(invoices, "invoice-1")->status, InvoiceStatus::Cancelled);
        QVERIFY(!app->visibleItem("invoiceCancel"));

        QVERIFY(app->click("writeCorrection"));
        QTRY_VERIFY(app->router().path().endsWith(QLatin1String("/edit")));
        const QString copyId = app->router().path().section(QLatin1Char('/'), 2, 2);
        // The correction is a third invoice, distinct from both the cancelled one and its
        // reversal.
        QVERIFY(copyId != QLatin1String("invoice-1") && copyId != storno->id);
        QTRY_VERIFY(stored(invoices, copyId));
        QCOMPARE(stored(invoices, copyId)->status, InvoiceStatus::Draft);
        // The quantities are taken from the original with their sign, not from the cancellation
        // invoice.
        QCOMPARE(stored(invoices, copyId)->positions[0].quantity,
                 stored(invoices, "invoice-1")->positions[0].quantity);

        // Opens the editor by its address, since the page no longer has an edit button. The lock
        // has to hold on this way in too, with saving disabled and a way back to the invoice.
        app->router().go(QStringLiteral("/invoices/invoice-1/edit"));
        app->settle();
        QTRY_VERIFY(app->visibleItem("invoiceLockedText"));
        QVERIFY(!app->visibleItem("saveInvoice")->isEnabled());
        QVERIFY(app->click("invoiceLockedOpen"));
        QTRY_COMPARE(app->router().path(), QStringLiteral("/invoices/invoice-1"));
    }

    // An id that matches nothing must lead to a message and not to an empty invoice with working
    // actions.
    void anUnknownInvoiceSaysSo() {
        auto app = at("/invoices/nobody");
        QTRY_VERIFY(app->visibleItem("invoiceUnknown"));
        QCOMPARE(app->text("invoiceUnknown"), QStringLiteral("No invoice this month yet."));
        QVERIFY(!app->visibleItem("invoiceMarkPaid"));
    }

    // Sending to a customer without e-mail says so and opens nothing.
    void aCustomerWithoutEmailGetsNothing() {
        // Starts on another page because the invoice has to be stored before its own page is
        // opened.
        auto app = at("/customers");
        // This invoice has no customer at all, neither id nor name, and is expected to get the
        // same message as a customer without an address.
        Invoice lone = invoice("lone", InvoiceStatus::Draft, test::pinnedNow().date(), 10);
        QVERIFY(test::await(app->registry().read(invoicesRepository)->save(lone)).id == "lone");
        app->router().go(QStringLiteral("/invoices/lone"));
        app->settle();
        QTRY_VERIFY(app->visibleItem("invoiceSend"));
        // The button appears before it can be used, so both states are awaited before the click.
        QTRY_VERIFY(app->visibleItem("invoiceSend")->isEnabled());
        QVERIFY(app->click("invoiceSend"));
        QTRY_COMPARE(app->text("snackbarText"),
                     QStringLiteral("This customer has no email address."));
        // The message replaces the sheet; it does not appear on top of it.
        QVERIFY(!app->visibleItem("invoiceSendSheet"));
    }

    // The customer's page shows the customer's invoices and quotes (added by those features).
    void theCustomerPageShowsItsDocuments() {
        auto app = at("/customers/customer-1");
        // The name is searched inside the customer's invoice section, so a row elsewhere on the
        // page would not count.
        QTRY_VERIFY(test::within(*app, "customerInvoices", "invoiceRow_invoice-1"));
        // This customer has invoices but no quotes, so one section is filled while the other shows
        // its empty state.
        QTRY_VERIFY(app->visibleItem("customerQuotesEmpty"));
        QVERIFY(!app->visibleItem("customerInvoicesEmpty"));
        QVERIFY(app->click("invoiceRow_invoice-1"));
        QTRY_COMPARE(app->router().path(), QStringLiteral("/invoices/invoice-1"));
        // Moves on within the same app, so the section must follow the new customer and not keep
        // the rows of the one before.
        app->router().go(QStringLiteral("/customers/customer-2"));
        app->settle();
        QTRY_VERIFY(app->visibleItem("customerInvoicesEmpty"));
    }
};

// Needs the full GUI application, since these tests lay out and click real Qt Quick items.
QTEST_MAIN(TestInvoiceScreens)
#include "tst_invoice_screens.moc"
