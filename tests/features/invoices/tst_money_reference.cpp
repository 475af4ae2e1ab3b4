// Invoices and receipts against a decimal reference: the rules worked out with Python's
// decimal numbers (money_reference.py) must give the same cents as the screen's figures, the
// printed PDF, the e-invoice XML and the bookkeeper's CSV.
#include "core/utils/formatting.h"
#include "features/documents/document_fixtures.h"
#include "features/invoices/domain/e_invoice.h"
#include "features/invoices/domain/invoice_totals.h"
#include "features/invoices/presentation/invoice_list_items.h"
#include "features/invoices/presentation/invoice_pdf.h"
#include "features/receipts/domain/receipt.h"
#include "features/receipts/domain/receipts_csv.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace ostrelo;

namespace {

// The path is joined at compile time from the source directory, so the script is found whatever
// directory the test runs in. OSTRELO_SOURCE_DIR has to be a string literal for the joining to
// work.
const QString kScript =
    QStringLiteral(OSTRELO_SOURCE_DIR "/tests/features/invoices/money_reference.py");

// Gives the fewest digits that read back as the same double, so 1.005 goes out as "1.005" and not
// as the slightly different binary value behind it. The reference then calculates with the decimal
// number that was typed.
QString decimalText(double value) {
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

// Prints two decimals and so rounds what it is given: a figure that is off by far less than half a
// cent still compares equal, one that lands on the wrong cent does not.
QString money(double value) {
    return QString::number(value, 'f', 2);
}

// The rate and the discount are percentages, 20 and not 0.2. The id is the same for each position,
// so these tests can't tell positions apart by it.
InvoicePosition line(double quantity, double price, double rate, double discount = 0) {
    InvoicePosition p;
    p.id = QStringLiteral("p");
    p.description = QStringLiteral("Arbeiten");
    p.quantity = quantity;
    p.unitPrice = price;
    p.vatRate = rate;
    p.discountPercent = discount;
    return p;
}

// Id, number and date are the same for each invoice; a failure is therefore traced by its index in
// the table, not by its number.
Invoice invoiceOf(QList<InvoicePosition> positions, double discount = 0, bool small = false) {
    Invoice invoice;
    invoice.id = QStringLiteral("invoice");
    invoice.number = QStringLiteral("RE-2026-0042");
    invoice.status = InvoiceStatus::Sent;
    invoice.date = QDate(2026, 12, 6);
    invoice.positions = std::move(positions);
    invoice.discountPercent = discount;
    invoice.isSmallBusiness = small;
    return invoice;
}

// Only the gross amount and the rate are set. VAT and net are what Receipt works out from them,
// and that is what the test compares.
Receipt receiptOf(double gross, double rate) {
    Receipt receipt;
    receipt.id = QStringLiteral("r");
    receipt.date = QDate(2026, 12, 6);
    receipt.title = QStringLiteral("Material");
    receipt.gross = gross;
    receipt.vatRate = rate;
    return receipt;
}

// The fixed edge cases, then seeded random invoices as a trade company writes them: hours and
// pieces, metres to the millimetre, prices to the cent or the tenth of a cent, credits, line
// and invoice discounts, several rates, small businesses.
QList<Invoice> invoiceTable(int count) {
    // The first case shows why VAT is rounded once per rate: 10.03 + 10.03 = 20.06, 20 % of it is
    // 4.012, so 4.01 and 24.07 gross. Rounding each line would give 2.01 twice and 24.08. The
    // third case does the same at 10 %: 0.015 on the sum against three times 0.005. These nine
    // rows stay in the table even if a smaller count is asked for.
    QList<Invoice> table{
        invoiceOf({line(1, 10.03, 20), line(1, 10.03, 20)}), // 24.07, not 24.08
        invoiceOf({line(1, 0.25, 10), line(1, 1.50, 13)}),   // one rounding per rate
        invoiceOf({line(1, 0.05, 10), line(1, 0.05, 10), line(1, 0.05, 10)}),
        invoiceOf({line(1, 1.005, 20)}),  // a typed half cent
        invoiceOf({line(1, -0.125, 20)}), // halves away from zero
        invoiceOf({line(3, 33.33, 20, 10)}, 2.5),
        invoiceOf({line(1, 100, 20), line(1, 50, 10), line(1, -10, 20)}, 3),
        invoiceOf({line(1, 99.99, 20), line(2, 0.01, 13)}, 33.33),
        invoiceOf({line(1.235, 10.01, 19), line(0.5, 0.03, 7)}, 0, true),
    };
    // The seed is fixed, so a failing index leads to the same invoice on the next run. An added or
    // removed draw shifts the invoices that follow it.
    QRandomGenerator random(20261218);
    // Picks evenly among the entries, so a value listed several times comes up more often: 20
    // fills three of the nine places in the rates below. The list must not be empty.
    const auto pick = [&random](std::initializer_list<double> values) {
        return values.begin()[random.bounded(int(values.size()))];
    };
    while (table.size() < count) {
        QList<InvoicePosition> positions;
        const int lines = 1 + random.bounded(8);
        for (int i = 0; i < lines; ++i) {
            double quantity = 0;
            // Whole pieces from 1 to 40, or thousandths from 0 to 99.999, or quarters from 0 to
            // 499.75. The divisors are doubles because integer division would drop the fraction.
            // The last two kinds can give a quantity of 0.
            switch (random.bounded(3)) {
            case 0:
                quantity = 1 + random.bounded(40);
                break;
            case 1:
                quantity = random.bounded(100000) / 1000.0;
                break;
            default:
                quantity = random.bounded(2000) / 4.0;
                break;
            }
            // Either whole cents up to 1999.99 or tenths of a cent up to 199.999. The second kind
            // gives line amounts that don't end on a cent.
            double price = random.bounded(2) ? random.bounded(200000) / 100.0
                                             : random.bounded(200000) / 1000.0;
            if (random.bounded(12) == 0)
                price = -price; // a credit
            // One line in four, on average, gets a discount: bounded(4) is non-zero three times
            // out of four and then gives 0.0.
            positions.append(line(quantity, price, pick({20, 20, 20, 10, 13, 19, 7, 0, 5.5}),
                                  random.bounded(4) ? 0.0 : pick({5, 10, 12.5, 3, 33.33})));
        }
        // About a third of the invoices have a discount of their own on top of the line discounts,
        // and a tenth belong to a small business.
        table.append(invoiceOf(positions, random.bounded(3) ? 0.0 : pick({2, 3, 5, 10, 2.5, 33.33}),
                               random.bounded(10) == 0));
    }
    return table;
}

// The fixed receipts come first and then seeded random ones. 0.87 has to stay in front, since the
// receipts test checks the first row against a literal 0.15. At 20 %, 0.87 and 0.03 hold exactly
// 0.145 and 0.005 VAT, halves that a small binary error would push down.
QList<Receipt> receiptTable(int count) {
    QList<Receipt> table{receiptOf(0.87, 20),  receiptOf(0.03, 20), receiptOf(1.15, 10),
                         receiptOf(184.9, 20), receiptOf(0.05, 13), receiptOf(0, 20)};
    QRandomGenerator random(20261219);
    while (table.size() < count) {
        // Four receipts in five stay below 1,000 and the fifth goes up to 99,999.99, where a
        // double has fewer digits left behind the cents.
        const double gross =
            random.bounded(5) ? random.bounded(100000) / 100.0 : random.bounded(10000000) / 100.0;
        // The index runs from 0 to 3, so receiptVatRates() must hold at least four rates.
        table.append(receiptOf(gross, receiptVatRates().at(random.bounded(4))));
    }
    return table;
}

// The reference's answers, one for each question, in order.
QList<QJsonObject> reference(const QList<QJsonObject>& questions) {
    // One question per line: compact JSON contains no raw line break, so the newline can separate
    // them.
    QByteArray input;
    for (const QJsonObject& question : questions)
        input += QJsonDocument(question).toJson(QJsonDocument::Compact) + '\n';
    QProcess python;
    // One process answers the whole table, which spares a Python start for each row. If it can't
    // start, the empty list makes the caller's size check fail.
    python.start(QStringLiteral("python3"), {kScript});
    if (!python.waitForStarted())
        return {};
    python.write(input);
    // Closing the channel tells the script that its input has ended; without it a script reading
    // to the end would wait, and so would the next line, which has no time limit.
    python.closeWriteChannel();
    python.waitForFinished(-1);
    QList<QJsonObject> answers;
    for (const QByteArray& line : python.readAllStandardOutput().split('\n'))
        if (!line.isEmpty())
            answers.append(QJsonDocument::fromJson(line).object());
    // A short answer usually means the script stopped with an error, so its own message is shown
    // before the caller's size check fails.
    if (answers.size() != questions.size())
        qWarning().noquote() << python.readAllStandardError();
    return answers;
}

// Numbers travel as strings, so no JSON parser turns them into binary fractions on the way. A line
// is an array in the order quantity, price, rate, discount, which the script has to read in the
// same order.
QJsonObject question(const Invoice& invoice) {
    QJsonArray lines;
    for (const InvoicePosition& p : invoice.positions)
        lines.append(QJsonArray{decimalText(p.quantity), decimalText(p.unitPrice),
                                decimalText(p.vatRate), decimalText(p.discountPercent)});
    return QJsonObject{{"invoice", QJsonObject{{"discount", decimalText(invoice.discountPercent)},
                                               {"small", invoice.isSmallBusiness},
                                               {"lines", lines}}}};
}

QJsonObject question(const Receipt& receipt) {
    return QJsonObject{{"receipt", QJsonObject{{"gross", decimalText(receipt.gross)},
                                               {"rate", decimalText(receipt.vatRate)}}}};
}

// Returns the text of the first element whose name begins with the given one, with or without
// attributes such as a currency. If there is none the result is empty, and the comparison fails.
QString xmlValue(const QByteArray& xml, const char* element) {
    const QRegularExpression pattern(QStringLiteral("<ram:%1[^>]*>([^<]*)<").arg(element));
    return pattern.match(QString::fromUtf8(xml)).captured(1);
}

// Every kind of blank as a plain space: the page's text holds the spaces the printing
// made, the formatter's texts no-break ones.
QString plainSpaces(QString text) {
    // Line breaks stay, because the patterns for the total and the VAT lines are anchored to the
    // start and end of a line.
    for (QChar& c : text)
        if (c.isSpace() && c != QLatin1Char('\n'))
            c = QLatin1Char(' ');
    return text;
}

// Writes the PDF to a temporary folder and reads pdftotext's standard output. The file is closed
// first so that its whole content is on disk. The -layout option keeps a label and its amount on
// one line, as the patterns expect.
QString pdfText(const QByteArray& pdf) {
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("invoice.pdf")));
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(pdf);
    file.close();
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file.fileName(), "-"});
    text.waitForFinished(-1);
    return plainSpaces(QString::fromUtf8(text.readAllStandardOutput()));
}

} // namespace

// Both tests go the same way: build a table, put its questions to the reference in one batch, then
// compare row by row by index.
class TestMoneyReference : public QObject {
    Q_OBJECT
private slots:
    // A skip here skips the tests of the whole class, as neither can run without the reference.
    void initTestCase() {
        if (QStandardPaths::findExecutable(QStringLiteral("python3")).isEmpty())
            QSKIP("python3 is not installed");
    }

    // 10,000 invoices: the figures the screen and the list show, the e-invoice's XML and
    // (every 500th) the printed PDF all carry the reference's cents.
    void invoicesMatchTheDecimalReference() {
        const QList<Invoice> table = invoiceTable(10000);
        QList<QJsonObject> questions;
        for (const Invoice& invoice : table)
            questions.append(question(invoice));
        const QList<QJsonObject> answers = reference(questions);
        // Checked before the loop, which reads the answers by the table's index.
        QCOMPARE(answers.size(), table.size());
        // Without pdftotext only the PDF checks drop out; figures, list row and XML are still
        // compared.
        const bool withPdf = !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();

        for (qsizetype i = 0; i < table.size(); ++i) {
            const Invoice& invoice = table.at(i);
            const QJsonObject& expected = answers.at(i);
            // The question is part of the message, so a failing row can be given to the script by
            // hand.
            const QByteArray where = "invoice " + QByteArray::number(i) + ": " +
                                     QJsonDocument(questions.at(i)).toJson(QJsonDocument::Compact);
            const InvoiceTotals t = invoiceTotals(invoice);
            QJsonArray vat;
            for (const auto& [rate, amount] : t.vatByRate)
                vat.append(QJsonArray{decimalText(rate), money(amount)});
            // The whole objects are compared, so the keys must agree too, and the VAT rows must
            // come in the same order as the reference's.
            const QJsonObject actual{
                {"subtotal", money(t.subtotal)}, {"discount", money(t.discount)},
                {"net", money(t.net)},           {"vat", vat},
                {"vatTotal", money(t.vatTotal)}, {"gross", money(t.gross)}};
            QVERIFY2(actual == expected,
                     where + "\n  app " + QJsonDocument(actual).toJson(QJsonDocument::Compact) +
                         "\n  ref " + QJsonDocument(expected).toJson(QJsonDocument::Compact));
            // The texts expected below are formatted from the reference's gross, not from the
            // app's own total.
            const double gross = expected["gross"].toString().toDouble();
            QCOMPARE(invoiceRow(invoice, QDateTime()).grossText, formatPrice(gross));

            const QByteArray xml =
                ciiInvoiceXml(invoice, demoCustomers().first(), fixtures::printCompany(),
                              EInvoiceProfile::En16931, QStringLiteral("de"));
            QVERIFY2(xmlValue(xml, "GrandTotalAmount") == expected["gross"].toString(), where);
            QVERIFY2(xmlValue(xml, "DuePayableAmount") == expected["gross"].toString(), where);
            QVERIFY2(xmlValue(xml, "TaxBasisTotalAmount") == expected["net"].toString(), where);
            QVERIFY2(xmlValue(xml, "TaxTotalAmount") == expected["vatTotal"].toString(), where);

            // With 10,000 invoices this prints 20 of them, beginning with the 24.07 case; each
            // needs a process of its own.
            if (withPdf && i % 500 == 0) {
                const DocumentPdf pdf =
                    invoicePdf(QStringLiteral("de"), invoice, demoCustomers().first(),
                               fixtures::printCompany());
                const QString text = pdfText(pdf.build(a4Format()));
                // Multiline mode lets ^ and $ match at each line of the page. The lazy group
                // leaves trailing blanks out of the amount.
                const QRegularExpression total(QStringLiteral("^\\s*Gesamt\\s+(.+?)\\s*$"),
                                               QRegularExpression::MultilineOption);
                QVERIFY2(total.match(text).captured(1) ==
                             plainSpaces(formatPriceFor(QStringLiteral("de"), gross)),
                         where + "\n" + text.toUtf8());
                // Each rate's line: "MwSt. 20 %   4,01 €".
                for (const QJsonValue& rate : expected["vat"].toArray()) {
                    // An entry is a pair of rate and amount; only the amount is looked for, next
                    // to any rate.
                    const QString amount = plainSpaces(
                        formatPriceFor(QStringLiteral("de"), rate[1].toString().toDouble()));
                    // The amount is escaped because a point in it would otherwise match any
                    // character.
                    const QRegularExpression vatLine(
                        QStringLiteral("^\\s*MwSt\\. [0-9.,]+ %\\s+%1\\s*$")
                            .arg(QRegularExpression::escape(amount)),
                        QRegularExpression::MultilineOption);
                    QVERIFY2(text.contains(vatLine), where + "\n" + text.toUtf8());
                }
            }
        }
    }

    // 10,000 receipts: VAT and net on the screen and in the bookkeeper's CSV are the
    // reference's (0.87 € at 20 % holds 0.15 € VAT).
    void receiptsMatchTheDecimalReference() {
        const QList<Receipt> table = receiptTable(10000);
        QList<QJsonObject> questions;
        for (const Receipt& receipt : table)
            questions.append(question(receipt));
        const QList<QJsonObject> answers = reference(questions);
        QCOMPARE(answers.size(), table.size());
        // 0.87 × 20 / 120 is exactly 0.145 and rounds up to 0.15, which leaves 0.72 net.
        QCOMPARE(money(table.first().vat()), QStringLiteral("0.15"));

        const QStringList csv = QString::fromUtf8(receiptsCsv(table, QStringLiteral("en")))
                                    .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        // One line more than there are receipts: the header, which is why receipt i is read from
        // line i + 1.
        QCOMPARE(csv.size(), table.size() + 1);
        for (qsizetype i = 0; i < table.size(); ++i) {
            const QByteArray where = "receipt " + QByteArray::number(i) + ": " +
                                     QJsonDocument(questions.at(i)).toJson(QJsonDocument::Compact);
            const QJsonObject& expected = answers.at(i);
            QVERIFY2(money(table.at(i).vat()) == expected["vat"].toString(), where);
            QVERIFY2(money(table.at(i).net()) == expected["net"].toString(), where);
            // A plain split at commas is enough, since the title "Material" has none and the
            // amounts are expected with a decimal point. value() gives an empty text for a row
            // that is too short, so the check fails without reading past the end.
            const QStringList cells = csv.at(i + 1).split(QLatin1Char(','));
            QVERIFY2(cells.value(6) == expected["vat"].toString(), where + csv.at(i + 1).toUtf8());
            QVERIFY2(cells.value(7) == expected["net"].toString(), where + csv.at(i + 1).toUtf8());
        }
    }
};

// The test class is declared in a .cpp, so the moc output is included right after it.
QTEST_MAIN(TestMoneyReference)
#include "tst_money_reference.moc"
