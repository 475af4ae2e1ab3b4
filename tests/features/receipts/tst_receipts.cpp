// The receipt book's arithmetic and lists: VAT parts, sums of a month with mixed rates and
// kinds, typed amounts, the period and search filter, and the CSV export read back by an
// independent reader.
#include "core/utils/csv.h"
#include "core/utils/formatting.h"
#include "features/receipts/domain/receipt.h"
#include "features/receipts/domain/receipts_csv.h"
#include "support/csv_reader.h"

#include <QTest>
#include <cmath>

using namespace ostrelo;

namespace {

// Builds receipts through one helper and compares what the receipt functions return with amounts,
// lists and CSV cells written out by hand. A slot whose name ends in _data fills a table, and the
// slot of the same name without the ending runs once for each row, reading it with QFETCH. The
// formatting data is loaded once before the first test. The tests share no receipts, so they do
// not depend on their order. The export is checked twice, as raw bytes and as the cells another
// CSV reader finds in them.
Receipt receipt(QDate date, ReceiptKind kind, double gross, double rate, const QString& title = {},
                const QString& supplier = {}) {
    Receipt r;
    // The id is made from date and gross alone, so two receipts that agree in both share an id.
    r.id = QStringLiteral("r-%1-%2").arg(date.toString(Qt::ISODate)).arg(gross);
    r.date = date;
    r.kind = kind;
    r.gross = gross;
    r.vatRate = rate;
    r.title = title;
    r.supplier = supplier;
    return r;
}

const auto E = ReceiptKind::Expense;
const auto I = ReceiptKind::Income;

} // namespace

class TestReceipts : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this slot once, before the first test.
    void initTestCase() { loadFormattingData(); }

    // The VAT is contained in the gross: gross × rate ÷ (100 + rate), rounded to the cent. For
    // 120.00 at 20 % that is 120 × 20 ÷ 120 = 20.00.
    void vatPart_data() {
        QTest::addColumn<double>("gross");
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("vat");
        QTest::newRow("20 %") << 120.0 << 20.0 << 20.0;
        // 184.90 × 20 ÷ 120 is 30.8166…, which rounds to 30.82.
        QTest::newRow("20 % of the demo receipt") << 184.9 << 20.0 << 30.82;
        QTest::newRow("13 %") << 113.0 << 13.0 << 13.0;
        QTest::newRow("10 %, a half cent rounds up") << 0.55 << 10.0 << 0.05;
        // 0.87 × 20 ÷ 120 is 0.145 exactly; in binary doubles it falls just below the half.
        QTest::newRow("20 %, an exact half cent rounds up") << 0.87 << 20.0 << 0.15;
        QTest::newRow("10 %, 1.65 holds 0.15") << 1.65 << 10.0 << 0.15;
        QTest::newRow("0 %") << 99.99 << 0.0 << 0.0;
        QTest::newRow("no amount") << 0.0 << 20.0 << 0.0;
        QTest::newRow("a stored odd rate") << 107.5 << 7.5 << 7.5;
        // The plain formula would give 100 × −5 ÷ 95, about −5.26; the result has to be 0 instead.
        QTest::newRow("a rate below 0 counts as none") << 100.0 << -5.0 << 0.0;
        QTest::newRow("not a number") << qQNaN() << 20.0 << 0.0;
    }
    void vatPart() {
        QFETCH(double, gross);
        QFETCH(double, rate);
        QFETCH(double, vat);
        // The namespace is needed: inside this class the bare name finds the slot, which takes no
        // arguments.
        QCOMPARE(ostrelo::vatPart(gross, rate), vat);
    }

    // An expense of nothing shows as 0,00 €, not −0,00 €.
    void anExpenseOfNothingIsNoNegativeAmount() {
        const Receipt nothing = receipt(QDate(2027, 3, 1), ReceiptKind::Expense, 0.0, 20);
        // A comparison with 0.0 cannot tell the two zeros apart, since −0.0 == 0.0 is true; the
        // sign bit can.
        QVERIFY(!std::signbit(nothing.signedGross()));
        QCOMPARE(receipt(QDate(2027, 3, 1), ReceiptKind::Expense, 2.5, 20).signedGross(), -2.5);
    }

    // A month of mixed rates and kinds: each sum is exact to the cent, and so is the VAT.
    void theSumsOfAMonthWithMixedRates() {
        const QList<Receipt> month{
            receipt(QDate(2027, 3, 1), E, 184.90, 20),  // VAT 30.82
            receipt(QDate(2027, 3, 2), E, 56.50, 13),   // VAT 6.50
            receipt(QDate(2027, 3, 3), E, 11.00, 10),   // VAT 1.00
            receipt(QDate(2027, 3, 4), E, 7.30, 0),     // VAT 0
            receipt(QDate(2027, 3, 5), I, 1200.00, 20), // VAT 200.00
            receipt(QDate(2027, 3, 6), I, 0.10, 20),    // VAT 0.02
            receipt(QDate(2027, 3, 7), I, 0.20, 20),    // VAT 0.03
        };
        // Expenses are 184.90 + 56.50 + 11.00 + 7.30 = 259.70 and income is 1200.00 + 0.10 + 0.20
        // = 1200.30, which leaves 940.60.
        const ReceiptSums sums = receiptSums(month);
        QCOMPARE(sums.expenses, 259.70);
        QCOMPARE(sums.income, 1200.30);
        QCOMPARE(sums.balance(), 940.60);
        // The VAT sums add the rounded parts noted beside the receipts: 30.82 + 6.50 + 1.00 + 0 =
        // 38.32, and 200.00 + 0.02 + 0.03 = 200.05.
        QCOMPARE(sums.expenseVat, 38.32);
        QCOMPARE(sums.incomeVat, 200.05);
        // Net and VAT of each receipt add up to its gross.
        for (const Receipt& r : month)
            QCOMPARE(std::llround((r.net() + r.vat()) * 100), std::llround(r.gross * 100));
    }

    // Expenses are summed as a positive amount and the balance subtracts them: 5 − 20 = −15.
    void twoExpensesAndAnIncomeGiveANegativeBalance() {
        const ReceiptSums sums = receiptSums({receipt(QDate(2027, 3, 1), E, 10, 20),
                                              receipt(QDate(2027, 3, 2), E, 10, 20),
                                              receipt(QDate(2027, 3, 3), I, 5, 20)});
        QCOMPARE(sums.expenses, 20.0);
        QCOMPARE(sums.income, 5.0);
        QCOMPARE(sums.balance(), -15.0);
        // No receipts at all give the same sums as a default-made value.
        QCOMPARE(receiptSums({}), ReceiptSums{});
    }

    // Many small amounts add up without drifting away from the cents.
    void manyReceiptsAddUpExactly() {
        QList<Receipt> many;
        // The remainder keeps the day between 1 and 28. The thousand receipts therefore share 28
        // ids, and the sum has to count repeated ids too.
        for (int i = 0; i < 1000; ++i)
            many << receipt(QDate(2027, 3, 1 + i % 28), E, 0.1, 20);
        QCOMPARE(receiptSums(many).expenses, 100.0);
    }

    // Text that cannot be taken as an amount gives 0 rather than an error, so 0 stands for "no
    // amount typed" as well.
    void grossAmountsAsTyped_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("gross");
        QTest::newRow("decimal comma") << "12,5" << 12.5;
        QTest::newRow("decimal point") << " 12.50 " << 12.5;
        QTest::newRow("whole") << "7" << 7.0;
        QTest::newRow("letters") << "abc" << 0.0;
        // With both separators present the text is refused whole; it is read neither as 1234.50
        // nor as 1.23.
        QTest::newRow("thousands separator") << "1.234,50" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("negative") << "-5" << 0.0;
        // This is beyond the range of a double; it must come back as 0, not as infinity.
        QTest::newRow("exponent") << "1e400" << 0.0;
        // 0.125 has an exact binary form, so this is a true half cent, and it goes up to 0.13.
        QTest::newRow("more than cents") << "0,125" << 0.13;
    }
    void grossAmountsAsTyped() {
        QFETCH(QString, typed);
        QFETCH(double, gross);
        QCOMPARE(parseGrossAmount(typed), gross);
    }

    void thePeriodAndTheSearchChooseTheReceipts() {
        // A fixed day makes "this month" March and "last month" February 2027, whatever the date
        // of the run.
        const QDate today(2027, 3, 15);
        const QList<Receipt> all{
            receipt(QDate(2027, 3, 3), E, 1, 20, QStringLiteral("Farbe und"),
                    QStringLiteral("Rollen Hofer")),
            receipt(QDate(2027, 3, 9), I, 2, 20, QStringLiteral("Abschlag")),
            receipt(QDate(2027, 2, 28), E, 3, 20, QStringLiteral("Farbe")),
        };
        // An empty search leaves out nothing, so the period alone drops the February receipt.
        const QList<Receipt> march = shownReceipts(all, Period::ThisMonth, QString(), today);
        QCOMPARE(march.size(), 2);
        QCOMPARE(march.first().date, QDate(2027, 3, 9)); // newest first
        // The search spans the end of the title and the start of the supplier, any case.
        const QList<Receipt> found =
            shownReceipts(all, Period::All, QStringLiteral("  UND ROLLEN "), today);
        // The search text is trimmed and compared without case: "und rollen" is found in "Farbe
        // und" and "Rollen Hofer" joined by a space.
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.first().title, QStringLiteral("Farbe und"));
        // Period and search apply together: "farbe" is in two titles, but just one of them is
        // dated in February.
        QCOMPARE(shownReceipts(all, Period::LastMonth, QStringLiteral("farbe"), today).size(), 1);
        // Here 3 March comes before 9 March, the reverse of the order shownReceipts gives.
        QCOMPARE(receiptsOfMonth(all, 2027, 3).first().date, QDate(2027, 3, 3));
    }

    // The export for the bookkeeper, read back by Python's csv module, in each dialect.
    void theCsvReadsBack_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("gross");
        QTest::addColumn<QString>("vat");
        // The VAT is that of the first receipt below: 1234.56 × 13 ÷ 113 = 142.029, so 142.03.
        // Dialects with a decimal comma separate their cells by semicolon.
        QTest::newRow("de") << "de"
                            << ";"
                            << "1234,56"
                            << "142,03";
        QTest::newRow("sq") << "sq"
                            << ";"
                            << "1234,56"
                            << "142,03";
        QTest::newRow("en") << "en"
                            << ","
                            << "1234.56"
                            << "142.03";
    }
    void theCsvReadsBack() {
        QFETCH(QString, language);
        QFETCH(QString, separator);
        QFETCH(QString, gross);
        QFETCH(QString, vat);
        // The title holds a semicolon, a comma and quotes, so it needs quoting in either dialect,
        // and the supplier begins like a formula.
        Receipt tricky =
            receipt(QDate(2027, 3, 6), I, 1234.56, 13, QStringLiteral("Wand; \"Decke\", Boden"),
                    QStringLiteral("=HYPERLINK(\"http://x\")"));
        tricky.note = QStringLiteral("erste Zeile\nzweite Zeile");
        // Title, supplier and note begin with the other characters a spreadsheet may take as the
        // start of a formula.
        Receipt formulas = receipt(QDate(2027, 3, 7), E, 10, 20, QStringLiteral("+1+2"),
                                   QStringLiteral("@SUM(A1)"));
        formulas.note = QStringLiteral("-3");
        const QByteArray bytes = receiptsCsv({tricky, formulas}, language);

        // The UTF-8 byte order mark lets a spreadsheet such as Excel recognise the encoding, so
        // umlauts are shown correctly.
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        QVERIFY(bytes.endsWith("\r\n"));
        const auto rows = test::readCsvWithPython(bytes, separator.at(0));
        // QVERIFY leaves the slot when it fails, so the lines below can use the rows without a
        // further check.
        QVERIFY(rows);
        // One header row and two receipts; a line break inside the note must not count as a row of
        // its own.
        QCOMPARE(rows->size(), 3);
        QCOMPARE(rows->at(0).size(), 9);
        QCOMPARE(rows->at(0).at(0), language == "de" ? QStringLiteral("Datum") : rows->at(0).at(0));
        const QStringList first = rows->at(1);
        QCOMPARE(first.at(0), QStringLiteral("2027-03-06"));
        QCOMPARE(first.at(2), QStringLiteral("Wand; \"Decke\", Boden"));
        // The reader removes the CSV quoting, but the apostrophe is part of the cell's text. It
        // makes a spreadsheet treat the cell as text.
        QCOMPARE(first.at(3), QStringLiteral("'=HYPERLINK(\"http://x\")"));
        QCOMPARE(first.at(4), gross);
        QCOMPARE(first.at(5), QStringLiteral("13"));
        QCOMPARE(first.at(6), vat);
        QCOMPARE(first.at(8), QStringLiteral("erste Zeile\nzweite Zeile"));
        const QStringList second = rows->at(2);
        QCOMPARE(second.at(2), QStringLiteral("'+1+2"));
        QCOMPARE(second.at(3), QStringLiteral("'@SUM(A1)"));
        // A note is text even when it looks like a number, so its leading minus is neutralised.
        QCOMPARE(second.at(8), QStringLiteral("'-3"));
        // Every row has the header's number of cells.
        for (const QStringList& row : *rows)
            QCOMPARE(row.size(), 9);
        // The cell with the separator and quotes is quoted with its quotes doubled.
        const QByteArray quoted =
            separator == ";" ? "\"Wand; \"\"Decke\"\", Boden\"" : "\"Wand; \"\"Decke\"\", Boden\"";
        QVERIFY(bytes.contains(quoted));
        // The line break stays inside its quoted cell.
        QVERIFY(bytes.contains("\"erste Zeile\nzweite Zeile\""));
    }

    void theHeaderIsInTheLanguage() {
        const QByteArray en = receiptsCsv({}, QStringLiteral("en"));
        // With no receipts the header is the whole export. The mark is a literal of its own
        // because a hex escape takes every hex digit that follows, and the "Da" of "Date" would be
        // read into it.
        QCOMPARE(en, QByteArray("\xEF\xBB\xBF"
                                "Date,Type,Description,Supplier,Gross amount,VAT rate %,VAT,"
                                "Net amount,Note\r\n"));
        const QByteArray de = receiptsCsv({}, QStringLiteral("de"));
        QVERIFY(de.startsWith("\xEF\xBB\xBF"
                              "Datum;"));
    }

    // The flag tells text from numbers the program wrote itself; the first character decides
    // whether text gets an apostrophe.
    void cellsAreNeutralised_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("number");
        QTest::addColumn<QString>("written");
        QTest::newRow("formula") << "=1+1" << false << "'=1+1";
        QTest::newRow("plus") << "+49 170" << false << "'+49 170";
        QTest::newRow("minus") << "-x" << false << "'-x";
        QTest::newRow("at") << "@x" << false << "'@x";
        QTest::newRow("tab") << "\tx" << false << "'\tx";
        // An equals sign after the first character starts no formula, so the text stays as it is.
        QTest::newRow("plain") << "x=1" << false << "x=1";
        QTest::newRow("empty") << "" << false << "";
        // An apostrophe would turn this amount into text that a spreadsheet no longer adds up, so
        // the flag leaves it alone.
        QTest::newRow("a number of ours") << "-1,50" << true << "-1,50";
    }
    void cellsAreNeutralised() {
        QFETCH(QString, text);
        QFETCH(bool, number);
        QFETCH(QString, written);
        QCOMPARE(neutralisedCell(CsvCell{text, number}), written);
    }
};

// The application object has to exist before the tests run. The exit code is what qExec returns, 0
// when they all passed.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    TestReceipts test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_receipts.moc"
