// An invoice that has left the company: its cancellation invoice, which reverses it to the
// cent, and the rows that keep the issue and the link between the two.
#include "core/data/store/local_store.h"
#include "core/reactive/wait.h"
#include "core/utils/formatting.h"
#include "features/invoices/data/invoice_rows.h"
#include "features/invoices/data/local_invoices_repository.h"
#include "features/invoices/domain/invoice_document.h"
#include "features/invoices/domain/invoice_issue.h"
#include "features/invoices/domain/invoice_totals.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <algorithm>
#include <qcoro/qcorotask.h>

using namespace ostrelo;

namespace {

// Starts from InvoicePosition::empty() and sets only what the amounts depend on, with 20 % VAT and
// no discount unless a test says otherwise.
InvoicePosition line(double quantity, double unitPrice, double vatRate = 20,
                     double discountPercent = 0) {
    InvoicePosition p = InvoicePosition::empty();
    p.description = QStringLiteral("Arbeit");
    p.quantity = quantity;
    p.unitPrice = unitPrice;
    p.vatRate = vatRate;
    p.discountPercent = discountPercent;
    return p;
}

// An invoice that is already sent and issued, with one kept PDF. Tests that need one still in the
// house must clear both issuedAt and issuedDocuments.
Invoice original(QList<InvoicePosition> positions, double discount = 0, bool small = false) {
    Invoice i;
    i.id = QStringLiteral("original");
    // The spaces are deliberate input: the cancellation has to name the invoice as "RE-2027-0007",
    // without them.
    i.number = QStringLiteral(" RE-2027-0007 ");
    i.customerId = QStringLiteral("customer-1");
    i.customerName = QStringLiteral("Berger");
    i.status = InvoiceStatus::Sent;
    i.date = QDate(2027, 3, 6);
    i.positions = std::move(positions);
    i.discountPercent = discount;
    i.isSmallBusiness = small;
    i.reference = QStringLiteral("B-17");
    i.issuedAt = QDateTime(QDate(2027, 3, 6), QTime(10, 0), Qt::UTC);
    // Reads issuedAt through the optional, so the line above has to set it first.
    i.issuedDocuments = {IssuedDocument{IssuedFormat::Pdf, QStringLiteral("original/pdf-1.pdf"),
                                        *i.issuedAt, QByteArray()}};
    return i;
}

// A QCOMPARE that fails in here returns only from this helper, not from the test that called it. A
// caller with more work to do has to ask QTest::currentTestFailed() itself.
void compareNegated(const InvoiceTotals& cancelled, const InvoiceTotals& totals) {
    QCOMPARE(cancelled.subtotal, -totals.subtotal);
    QCOMPARE(cancelled.discount, -totals.discount);
    QCOMPARE(cancelled.net, -totals.net);
    QCOMPARE(cancelled.vatTotal, -totals.vatTotal);
    QCOMPARE(cancelled.gross, -totals.gross);
    // Checked before the loop so that both lists can be read with one index.
    QCOMPARE(cancelled.vatByRate.size(), totals.vatByRate.size());
    for (qsizetype i = 0; i < totals.vatByRate.size(); ++i) {
        // The rate itself keeps its sign and its place in the list; only the amount belonging to
        // it turns negative.
        QCOMPARE(cancelled.vatByRate[i].first, totals.vatByRate[i].first);
        QCOMPARE(cancelled.vatByRate[i].second, -totals.vatByRate[i].second);
    }
}

} // namespace

// One group of tests covers the reversal and its amounts, the other the issue: how it is stored,
// which documents are kept and what may still change afterwards.
class TestInvoiceIssue : public QObject {
    Q_OBJECT
private slots:
    // Runs once before all tests. The formatted dates expected below, such as 6.3.2027, depend on
    // this data.
    void initTestCase() { loadFormattingData(); }

    // Every amount of a cancellation invoice is the original's negated, to the cent: halves
    // round away from zero either way, per line, per discount and per rate.
    void aCancellationNegatesEveryAmount_data() {
        QTest::addColumn<Invoice>("invoice");
        QTest::newRow("two lines") << original({line(240, 18.5), line(1, 850)});
        // The last line is 0.125, which rounds to 0.13, so its reverse must be -0.13. Rounding
        // halves upward would give -0.12 and leave a cent standing.
        QTest::newRow("half cents in lines and VAT")
            << original({line(0.5, 0.05, 10), line(3, 0.335, 13), line(1, 0.125, 20)});
        // Discounts apply at two levels: 12.5 × 52.40 = 655.00 less 5 % is 622.25 for the first
        // line, and 12.5 % then comes off the whole invoice.
        QTest::newRow("line and invoice discounts")
            << original({line(12.5, 52.4, 20, 5), line(3, 19.99, 10), line(7, 2.35, 13)}, 12.5);
        // The original already holds a negative line, 480 - 80 = 400, so its reversal holds a
        // positive one: -480 + 80 = -400.
        QTest::newRow("a credit line") << original({line(40, 12), line(-1, 80)});
        // 3 × 33.333 is 99.999, so the line has to be rounded even though no VAT is charged.
        QTest::newRow("small business") << original({line(3, 33.333)}, 0, true);
        // A rate of 0 beside one of 20, so the list of VAT by rate is also compared where a rate
        // yields no tax.
        QTest::newRow("zero rated") << original({line(2, 10, 0), line(1, 40)});
    }
    void aCancellationNegatesEveryAmount() {
        QFETCH(Invoice, invoice);
        const Invoice cancellation = cancellationOf(invoice, QStringLiteral("RE-2027-0012"),
                                                    QDate(2027, 3, 20), QStringLiteral("en"));
        compareNegated(invoiceTotals(cancellation), invoiceTotals(invoice));
    }

    // Seeded random invoices: the same, a thousand times.
    void randomCancellationsNegateToTheCent() {
        // A fixed seed, so that the number of a failing invoice leads to the same invoice on the
        // next run of the same build.
        QRandomGenerator random(20270320);
        for (int n = 0; n < 1000; ++n) {
            QList<InvoicePosition> lines;
            const int count = 1 + random.bounded(8);
            // Quantities run from 0.001 to 99.999 and prices from 0.001 to 499.999. Three decimals
            // each give products with up to six, so rounding is at work in most lines.
            for (int i = 0; i < count; ++i)
                lines << line(random.bounded(1, 100000) / 1000.0,
                              random.bounded(1, 500000) / 1000.0,
                              QList<double>{20, 13, 10, 0}[random.bounded(4)],
                              random.bounded(3) == 0 ? random.bounded(1, 30) : 0);
            // About one invoice in three also has a whole discount of 1 to 14 %, on top of the
            // discounts of its lines.
            const Invoice invoice =
                original(lines, random.bounded(3) == 0 ? random.bounded(1, 15) : 0);
            const Invoice cancellation =
                cancellationOf(invoice, QStringLiteral("S"), QDate(2027, 3, 20), "de");
            compareNegated(invoiceTotals(cancellation), invoiceTotals(invoice));
            // Needed because compareNegated cannot end this test by itself: without it the loop
            // would run on and the message would not name the invoice that failed.
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QStringLiteral("random invoice %1").arg(n)));
        }
    }

    // What the cancellation invoice is: a new draft under its own number for the same
    // customer, naming the invoice it reverses (number and date) in its text and its link,
    // printed as a cancellation invoice.
    void aCancellationNamesItsInvoice() {
        const Invoice invoice = original({line(240, 18.5), line(1, 850)}, 5);
        const Invoice cancellation = cancellationOf(invoice, QStringLiteral("RE-2027-0012"),
                                                    QDate(2027, 3, 20), QStringLiteral("de"));
        // The reversal is an invoice in its own right. Sharing the id would make it overwrite the
        // one it cancels wherever invoices are stored by id.
        QVERIFY(cancellation.id != invoice.id);
        QCOMPARE(cancellation.number, QStringLiteral("RE-2027-0012"));
        QCOMPARE(cancellation.status, InvoiceStatus::Draft);
        // The original is issued, but neither its time of issue nor its kept documents may pass to
        // the copy, which has not left yet.
        QVERIFY(!cancellation.isIssued());
        QCOMPARE(cancellation.date, QDate(2027, 3, 20));
        QCOMPARE(cancellation.customerId, invoice.customerId);
        QCOMPARE(cancellation.cancels,
                 (CancelledInvoice{QStringLiteral("original"), QStringLiteral("RE-2027-0007"),
                                   QDate(2027, 3, 6)}));
        QCOMPARE(cancellation.headerText,
                 QStringLiteral("Storno der Rechnung RE-2027-0007 vom 6.3.2027. Ihre Beträge "
                                "werden vollständig aufgehoben."));
        QCOMPARE(cancellation.positions.size(), 2);
        // The minus sign sits on the quantity: -240 × 18.50 is -4440.00. If the unit price were
        // negated as well, the amount would be positive again.
        QCOMPARE(cancellation.positions[0].quantity, -240.0);
        QVERIFY(cancellation.positions[0].id != invoice.positions[0].id);
        // creditNoteContent turns the sign back: the second line has a quantity of -1 in the
        // cancellation and 1 in the content returned here.
        QCOMPARE(creditNoteContent(cancellation).positions[1].quantity, 1.0);

        const BusinessDocument printed =
            invoiceDocument(QStringLiteral("de"), cancellation, std::nullopt);
        QCOMPARE(printed.title, QStringLiteral("Stornorechnung RE-2027-0012"));
        // Any place among the facts will do; only the label and the value, number and date
        // together, are fixed.
        QVERIFY(std::any_of(printed.facts.cbegin(), printed.facts.cend(), [](const auto& fact) {
            return fact.label == QStringLiteral("Storno zu Rechnung") &&
                   fact.value == QStringLiteral("RE-2027-0007 · 6.3.2027");
        }));
    }

    // The issue, the kept documents and the link travel through the rows and come back.
    void theRowsKeepTheIssueAndTheLink() {
        Invoice invoice = original({line(2, 10)});
        invoice.number = invoice.number.trimmed(); // the service's rows hold it trimmed
        Invoice cancellation =
            cancellationOf(invoice, QStringLiteral("S-1"), QDate(2027, 3, 20), "en");
        // The time of issue carries 250 milliseconds, so the comparison after the round trip fails
        // if a row cuts it to whole seconds.
        cancellation = issuedWith(
            cancellation,
            IssuedDocument{IssuedFormat::XRechnung,
                           issuedDocumentPath(cancellation.id, IssuedFormat::XRechnung, "<x/>"),
                           QDateTime(QDate(2027, 3, 20), QTime(8, 30, 1, 250), Qt::UTC),
                           QByteArray()});
        for (const Invoice& value : {invoice, cancellation}) {
            QJsonObject row = invoiceToRow(value);
            // The customer's name and the lines are joined to the row by hand before it is read,
            // nested under the keys given here. The comparison below covers both, so leaving
            // either out would break it.
            row.insert(QStringLiteral("customers"),
                       QJsonObject{{QStringLiteral("display_name"), value.customerName}});
            row.insert(QStringLiteral("invoice_positions"), invoicePositionRows(value));
            QCOMPARE(invoiceFromRow(row), value);
        }
        // The path is made of the invoice's id as a folder, the format as the start of the name
        // and the ending that suits the format.
        QVERIFY(
            cancellation.issuedDocuments.first().path.startsWith(cancellation.id + "/xrechnung-"));
        QVERIFY(cancellation.issuedDocuments.first().path.endsWith(".xml"));
        // Issuing moved it on from Draft; nothing in this test sets the status directly.
        QCOMPARE(cancellation.status, InvoiceStatus::Sent);
    }

    // A data file of the layout before: copied beside it, then its invoices learn that they
    // have not left yet; an issue afterwards keeps its bytes in the file.
    void anOlderDataFileIsUpdated() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("ostrelo.db"));
        Invoice invoice = original({line(2, 10)});
        // The older layout knows nothing of an issue, so the invoice must not have one either
        // before it is written.
        invoice.issuedAt.reset();
        invoice.issuedDocuments.clear();
        {
            // Opening with only the first migration produces a file of the old layout. The block
            // ends before the path is opened again, so the old handle is released first.
            auto old = LocalStore::open(path, {LocalStore::migrations().first()});
            StoredRecord record = invoiceRecords().encode(invoice);
            // The encoder writes today's fields, so these five are taken out to make the record
            // look as the older layout would have stored it.
            for (const char* key : {"issued_at", "issued_documents", "cancels_invoice_id",
                                    "cancels_number", "cancels_date"})
                record.data.remove(QLatin1String(key));
            old->write(QStringLiteral("invoices"), {record});
        }
        const FixedClock clock(QDateTime(QDate(2027, 3, 6), QTime(9, 0), Qt::UTC));
        {
            // Opened without a list of migrations this time, which brings the file up to date and
            // must leave the backup beside it.
            auto store = LocalStore::open(path);
            QVERIFY(QFile::exists(store->backupPath()));
            const auto records = store->load(QStringLiteral("invoices"));
            QVERIFY(records && records->size() == 1);
            // The update has to add the keys themselves: an empty list for the documents, and
            // issued_at present though the invoice has not left.
            QCOMPARE(records->first().data.value("issued_documents").toArray(), QJsonArray());
            QVERIFY(records->first().data.contains("issued_at"));
            LocalInvoicesRepository repository(clock, LocalData{store, false});
            const QList<Invoice> read = waitForFirst(repository.watchAll());
            QCOMPARE(read.size(), 1);
            QVERIFY(!read.first().isIssued());
            // Issues the invoice as read from the updated file, so the test covers old data taking
            // part in the new process, not just being readable.
            waitForTask(
                repository.issue(read.first(), IssuedFormat::Pdf, "%PDF-kept", clock.now()));
            repository.dispose();
        }
        // A new store and a new repository, so what follows is read from the file and not from
        // anything the first repository still held.
        auto store = LocalStore::open(path);
        LocalInvoicesRepository repository(clock, LocalData{store, false});
        const Invoice issued = waitForFirst(repository.watchAll()).first();
        QVERIFY(issued.isIssued());
        QVERIFY(issued.issuedDocuments.first().bytes.isNull()); // read when asked for
        QCOMPARE(waitForTask(repository.keptDocument(issued, issued.issuedDocuments.first())),
                 QByteArray("%PDF-kept"));
        repository.dispose();
    }

    // Issuing keeps each format's first document; an invoice issued once keeps its time.
    void eachFormatKeepsItsFirstDocument() {
        Invoice invoice = original({line(1, 1)});
        invoice.issuedAt.reset();
        invoice.issuedDocuments.clear();
        invoice.status = InvoiceStatus::Draft;
        const QDateTime first(QDate(2027, 3, 6), QTime(9, 0), Qt::UTC);
        const QDateTime later = first.addDays(3);
        // The first issue does two things at once: it sets issuedAt to the document's time and
        // moves the draft to Sent.
        const Invoice once = issuedWith(
            invoice, {IssuedFormat::Pdf, issuedDocumentPath("original", IssuedFormat::Pdf, "a"),
                      first, "a"});
        QCOMPARE(once.issuedAt, first);
        QCOMPARE(once.status, InvoiceStatus::Sent);
        // Another PDF with other bytes, three days later, must change nothing at all, which is why
        // the whole invoice is compared and not only its documents.
        const Invoice twice =
            issuedWith(once, {IssuedFormat::Pdf,
                              issuedDocumentPath("original", IssuedFormat::Pdf, "b"), later, "b"});
        QCOMPARE(twice, once);
        // A format not kept so far is added, but the invoice's own time stays that of the first
        // issue although this document is three days younger.
        const Invoice other = issuedWith(
            once, {IssuedFormat::Zugferd,
                   issuedDocumentPath("original", IssuedFormat::Zugferd, "c"), later, "c"});
        QCOMPARE(other.issuedAt, first);
        QCOMPARE(other.issuedDocuments.size(), 2);
        // The path depends on the content too: "a" and "b" get different names for the same
        // invoice and format.
        QVERIFY(issuedDocumentPath("original", IssuedFormat::Pdf, "a") !=
                issuedDocumentPath("original", IssuedFormat::Pdf, "b"));
        // The order is before, then after. Gaining a document does not count as a change, losing
        // one does, and an invoice that was never issued may still be given any number.
        QVERIFY(!changesIssuedInvoice(once, other));
        QVERIFY(changesIssuedInvoice(other, once));
        QVERIFY(!changesIssuedInvoice(invoice, invoice.withNumber("anything")));
    }

    // A cancellation invoice reverses a debt: nothing is owed on it, so it is never overdue,
    // never paid and its page names no payment term; the invoice it cancels stays cancelled.
    void aCancellationAsksForNoPayment() {
        const Invoice cancelled = original({line(1, 100)}).withStatus(InvoiceStatus::Cancelled);
        // Made from an invoice that is still Sent and then issued itself, so the refusals below
        // come from its being a cancellation and not from being a draft.
        Invoice cancellation = cancellationOf(original({line(1, 100)}), "RE-2027-0012",
                                              QDate(2027, 3, 20), QStringLiteral("de"));
        cancellation =
            issuedWith(cancellation, {IssuedFormat::Pdf, "c/pdf-1.pdf",
                                      QDateTime(QDate(2027, 3, 20), QTime(9, 0), Qt::UTC), "%PDF"});
        // Asked on the day of the cancellation and again 60 days later, so neither a term of zero
        // days nor a longer one can make it overdue.
        const QDateTime firstDay(QDate(2027, 3, 20), QTime(12, 0));
        QCOMPARE(cancellation.status, InvoiceStatus::Sent);
        QVERIFY(!cancellation.isOverdue(firstDay));
        QVERIFY(!cancellation.isOverdue(firstDay.addDays(60)));

        QVERIFY(!statusMayBecome(cancellation, InvoiceStatus::Paid));
        QVERIFY(changesIssuedInvoice(cancellation, cancellation.withStatus(InvoiceStatus::Paid)));
        // The counterpart: an ordinary sent invoice may become Paid, so the refusal above is not a
        // general one.
        QVERIFY(statusMayBecome(original({line(1, 1)}), InvoiceStatus::Paid));
        // Cancelled is final. Each of the other three states is refused, both as a step and as a
        // change to an issued invoice.
        for (InvoiceStatus status :
             {InvoiceStatus::Draft, InvoiceStatus::Sent, InvoiceStatus::Paid}) {
            QVERIFY(!statusMayBecome(cancelled, status));
            QVERIFY(changesIssuedInvoice(cancelled, cancelled.withStatus(status)));
        }
        const Invoice sent = original({line(1, 1)});
        // Cancelling is the one change of status tried here that an issued invoice accepts without
        // counting as altered.
        QVERIFY(!changesIssuedInvoice(sent, sent.withStatus(InvoiceStatus::Cancelled)));

        const BusinessDocument page = invoiceDocument(QStringLiteral("de"), cancellation, {});
        // Joined into one text so that the two searches cover all notes, and printed in full when
        // one of them fails.
        const QString notes = page.notes.join(QLatin1Char('\n'));
        QVERIFY2(!notes.contains(QStringLiteral("0 Tag")), qPrintable(notes));
        QVERIFY2(!notes.contains(QStringLiteral("zahlbar"), Qt::CaseInsensitive),
                 qPrintable(notes));
        const BusinessDocument invoicePage =
            invoiceDocument(QStringLiteral("de"), original({line(1, 1)}), {});
        // The ordinary invoice has exactly one note more, which ties the difference to the payment
        // term and shows that the cancellation lost nothing else.
        QCOMPARE(invoicePage.notes.size(), page.notes.size() + 1);
    }
};

// Needs no GUI: the tests work on values and files, and the application object gives the waiting
// helpers an event loop to run on.
QTEST_GUILESS_MAIN(TestInvoiceIssue)
#include "tst_invoice_issue.moc"
