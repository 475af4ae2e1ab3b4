/*
 * Checks invoice and offer arithmetic, document numbering, due dates, defaults and the conversion
 * to and from service rows, with no window involved. The arithmetic and numbering cases go through
 * one table: small builders make positions and invoices, a closure turns the result into text, and
 * a single test runs the closure and compares that text. Amounts are written out to the cent, so a
 * rounding change shows up as a readable difference. A seeded random run then checks the relations
 * between the totals on input nobody wrote by hand. The remaining tests build their own values, so
 * none depends on another having run.
 */
#include "core/utils/document_number.h"
#include "features/invoices/data/invoice_rows.h"
#include "features/invoices/domain/invoice.h"
#include "features/invoices/domain/invoice_totals.h"
#include "features/offers/data/offer_rows.h"
#include "features/offers/domain/offer.h"

#include <QJsonArray>
#include <QRandomGenerator>
#include <QTest>
#include <cmath>
#include <functional>
#include <limits>

using namespace ostrelo;

namespace {

using Example = std::function<QString()>;

// The default rate of 20 % and no discount let a row state just what it varies. Each position gets
// the same id "p", so a test that needs to tell lines apart must set its own.
InvoicePosition line(double quantity, double unitPrice, double vatRate = 20,
                     double discountPercent = 0) {
    InvoicePosition p;
    p.id = QStringLiteral("p");
    p.quantity = quantity;
    p.unitPrice = unitPrice;
    p.vatRate = vatRate;
    p.discountPercent = discountPercent;
    return p;
}

// The discount here is the one on the whole invoice, separate from the discount a line carries.
// The fixed date keeps results independent of the day the tests run.
Invoice invoiceOf(QList<InvoicePosition> positions, double discountPercent = 0,
                  bool smallBusiness = false) {
    Invoice invoice;
    invoice.id = QStringLiteral("i");
    invoice.date = QDate(2026, 3, 1);
    invoice.positions = std::move(positions);
    invoice.discountPercent = discountPercent;
    invoice.isSmallBusiness = smallBusiness;
    return invoice;
}

// The comparison is exact on purpose: an amount passes only if it is the very double that cents()
// gives back. 0.015 fails, because rounding moves it to a different value.
bool wholeCents(double amount) {
    return std::isfinite(amount) && cents(amount) == amount;
}

// Seventeen significant digits are enough to identify a double, so 0.015 would appear as
// <0.014999999999999999> and make the row fail visibly.
QString money(double amount) {
    // A value that is not a whole number of cents shows itself instead of being rounded away.
    return wholeCents(amount) ? QString::number(amount, 'f', 2)
                              : QStringLiteral("<%1>").arg(amount, 0, 'g', 17);
}

// Every total of an invoice as one text, so that a row shows all of them at a glance.
QString totalsText(const Invoice& invoice) {
    const InvoiceTotals t = invoiceTotals(invoice);
    // The rates are joined in the order vatByRate yields them, so the text checks that order along
    // with the amounts. No rates gives an empty pair of braces.
    QStringList rates;
    for (const auto& [rate, amount] : t.vatByRate)
        rates << QStringLiteral("%1:%2").arg(rate).arg(money(amount));
    return QStringLiteral("subtotal %1 | discount %2 | net %3 | vat %4 {%5} | gross %6")
        .arg(money(t.subtotal), money(t.discount), money(t.net), money(t.vatTotal),
             rates.join(QLatin1Char(' ')), money(t.gross));
}

// The arguments are captured by copy because the closure runs in examples(), long after the data
// function that built it has returned. The calculation therefore happens under the name of its own
// row.
Example totalsOf(QList<InvoicePosition> positions, double discount = 0, bool small = false) {
    return [=] { return totalsText(invoiceOf(positions, discount, small)); };
}

// Shows the three amounts of a single line: before its discount, the discount, and what remains.
// The invoice discount plays no part here.
Example lineNet(InvoicePosition position) {
    return [=] {
        const PositionAmounts a = positionAmounts(position);
        return QStringLiteral("%1 - %2 = %3").arg(money(a.amount), money(a.discount), money(a.net));
    };
}

// The list holds the numbers already given out, and the result is the one that follows them for
// that prefix and year.
Example numberAfter(QStringList numbers, QString prefix, int year) {
    return [=] { return nextDocumentNumber(numbers, prefix, year); };
}

// The price is the offer's stored one. The rows below show it standing in while no line has a
// price and giving way as soon as one does.
Example offerTotal(QList<OfferPosition> positions, double price) {
    return [=] {
        Offer offer;
        offer.positions = positions;
        offer.price = price;
        return money(offer.total());
    };
}

// Starts from OfferPosition::empty(), so the unit and a fresh id come from the real defaults,
// unlike the invoice lines above with their shared id.
OfferPosition offerLine(double quantity, double unitPrice) {
    OfferPosition p = OfferPosition::empty();
    p.title = QStringLiteral("line");
    p.quantity = quantity;
    p.unitPrice = unitPrice;
    return p;
}

const double notANumber = std::numeric_limits<double>::quiet_NaN();
const double infinity = std::numeric_limits<double>::infinity();

} // namespace

// Lets a test table hold a closure in a column. The macro specialises a Qt template, so it has to
// stand outside the unnamed namespace and ahead of the functions that use the column.
Q_DECLARE_METATYPE(Example)

class TestInvoiceModel : public QObject {
    Q_OBJECT
private slots:
    // The worked examples and edge cases of the money rules and numbering, to the cent.
    void examples_data() {
        // Values are streamed into a row in the order of these columns, and Qt Test checks their
        // types at run time, so a new column must be added to every row.
        QTest::addColumn<Example>("example");
        QTest::addColumn<QString>("expected");
        // 240 × 18.50 is 4440.00, and with 850.00 the subtotal is 5290.00. At 20 % that gives
        // 1058.00 VAT and 6348.00 gross.
        const QList<InvoicePosition> worked{line(240, 18.50), line(1, 850.00)};

        QTest::newRow("worked example") << totalsOf(worked)
                                        << "subtotal 5290.00 | discount 0.00 | net 5290.00 | vat "
                                           "1058.00 {20:1058.00} | gross 6348.00";
        // The discount comes off before VAT: 5290.00 less 529.00 is 4761.00, and 20 % of that is
        // 952.20.
        QTest::newRow("worked example, 10 % discount")
            << totalsOf(worked, 10)
            << "subtotal 5290.00 | discount 529.00 | net 4761.00 | vat 952.20 {20:952.20} | gross "
               "5713.20";
        QTest::newRow("no positions")
            << totalsOf({})
            << "subtotal 0.00 | discount 0.00 | net 0.00 | vat 0.00 {} | gross 0.00";
        // The rate keeps its entry with 0.00 even though nothing is left to tax. Compare the next
        // row, where the entry itself is gone.
        QTest::newRow("100 % discount")
            << totalsOf(worked, 100)
            << "subtotal 5290.00 | discount 5290.00 | net 0.00 | vat 0.00 {20:0.00} | gross 0.00";
        // The lines still carry 20 %, but the flag on the invoice overrules them: no rate is
        // listed and the gross equals the net.
        QTest::newRow("small business keeps no VAT")
            << totalsOf(worked, 0, true)
            << "subtotal 5290.00 | discount 0.00 | net 5290.00 | vat 0.00 {} | gross 5290.00";
        // The 20 % lines are collected across the 10 % line between them: 100 + 10 gives 22.00
        // VAT. A container sorted by rate would list 10 first and fail here.
        QTest::newRow("two rates in first-seen order, 20 first")
            << totalsOf({line(1, 100, 20), line(1, 50, 10), line(1, 10, 20)})
            << "subtotal 160.00 | discount 0.00 | net 160.00 | vat 27.00 {20:22.00 10:5.00} | "
               "gross 187.00";
        // The counterpart of the row before, so that sorting in descending order would not pass
        // either.
        QTest::newRow("two rates in first-seen order, 10 first")
            << totalsOf({line(1, 50, 10), line(1, 100, 20)})
            << "subtotal 150.00 | discount 0.00 | net 150.00 | vat 25.00 {10:5.00 20:20.00} | "
               "gross 175.00";
        // The untaxed 100.00 still counts in the subtotal and the net; it merely has no VAT entry.
        QTest::newRow("rate 0 adds no key")
            << totalsOf({line(1, 100, 0), line(1, 100, 20)})
            << "subtotal 200.00 | discount 0.00 | net 200.00 | vat 20.00 {20:20.00} | gross 220.00";
        QTest::newRow("credit line lowers subtotal and VAT")
            << totalsOf({line(1, 1000), line(1, -200)})
            << "subtotal 800.00 | discount 0.00 | net 800.00 | vat 160.00 {20:160.00} | gross "
               "960.00";
        // 10 % of 800.00 is 80.00, which is 100.00 from the first line less 20.00 from the credit.
        // The taxed net is 720.00 and its VAT 144.00.
        QTest::newRow("credit line with discount: negative share")
            << totalsOf({line(1, 1000), line(1, -200)}, 10)
            << "subtotal 800.00 | discount 80.00 | net 720.00 | vat 144.00 {20:144.00} | gross "
               "864.00";
        // The VAT of a rate is rounded once, on the rate's net: 0.15 × 10 % = 0.015 → 0.02
        // (three lines' 0.005 each would make 0.03 when rounded one by one).
        QTest::newRow("VAT rounds once per rate")
            << totalsOf({line(1, 0.05, 10), line(1, 0.05, 10), line(1, 0.05, 10)})
            << "subtotal 0.15 | discount 0.00 | net 0.15 | vat 0.02 {10:0.02} | gross 0.17";
        // Two lines of 10.03 at 20 %: 20.06 net, 4.012 VAT → 4.01, 24.07 gross; the VAT lines
        // and the net always add up to the total.
        QTest::newRow("VAT of a rate on its net")
            << totalsOf({line(1, 10.03, 20), line(1, 10.03, 20)})
            << "subtotal 20.06 | discount 0.00 | net 20.06 | vat 4.01 {20:4.01} | gross 24.07";
        // 0.25 at 10 % is 0.025, so 0.03; 1.50 at 13 % is 0.195, so 0.20. Their sum is 0.23,
        // whereas rounding the unrounded 0.22 would not match the listed rates.
        QTest::newRow("two rates: the VAT total is the sum of the rates")
            << totalsOf({line(1, 0.25, 10), line(1, 1.50, 13)})
            << "subtotal 1.75 | discount 0.00 | net 1.75 | vat 0.23 {10:0.03 13:0.20} | gross 1.98";
        // 33.33 % of 100.00 is 33.33; shared 2:1 between the rates that is 22.22 and 11.11.
        QTest::newRow("invoice discount shared out between the rates in whole cents")
            << totalsOf({line(1, 66.67, 20), line(1, 33.33, 10)}, 33.33)
            << "subtotal 100.00 | discount 33.33 | net 66.67 | vat 11.11 {20:8.89 10:2.22} | "
               "gross 77.78";
        // 3 × 33.33 is 99.99, and 10 % of it is 9.999. The discount becomes 10.00 before it is
        // subtracted, which leaves 89.99.
        QTest::newRow("line discount rounds half away from zero")
            << lineNet(line(3, 33.33, 20, 10)) << "99.99 - 10.00 = 89.99";
        // 1.005 is stored as a binary fraction just below it; it still counts as typed.
        QTest::newRow("a typed half cent rounds up, as on paper")
            << lineNet(line(1, 1.005)) << "1.01 - 0.00 = 1.01";
        // 0.1 × 0.15 is 0.015 in decimal, a true half cent, so it goes up to 0.02 although neither
        // factor has an exact binary form.
        QTest::newRow("a decimal quantity times a price, exactly")
            << lineNet(line(0.1, 0.15)) << "0.02 - 0.00 = 0.02";
        // -0.125 is exact in binary, so this is a real half. Rounding towards positive infinity
        // would give -0.12 instead.
        QTest::newRow("negative half rounds away from zero")
            << lineNet(line(1, -0.125)) << "-0.13 - 0.00 = -0.13";

        // Input that cannot be meant.
        QTest::newRow("NaN quantity counts as 0")
            << totalsOf({line(notANumber, 10), line(1, 10)})
            << "subtotal 10.00 | discount 0.00 | net 10.00 | vat 2.00 {20:2.00} | gross 12.00";
        // Both lines keep their rate entries with 0.00: an unusable price empties the amount but
        // does not remove the line's rate.
        QTest::newRow("infinite price counts as 0")
            << totalsOf({line(1, infinity), line(1, -infinity, 10)})
            << "subtotal 0.00 | discount 0.00 | net 0.00 | vat 0.00 {20:0.00 10:0.00} | gross 0.00";
        // The subtotal stops at 10^12. Its VAT is 2 × 10^11, and the gross is held at the same
        // limit again, so at this size net plus VAT no longer equals the gross.
        QTest::newRow("1e300 is limited, not overflowing")
            << totalsOf({line(1e300, 1e300)})
            << "subtotal 1000000000000.00 | discount 0.00 | net 1000000000000.00 | vat "
               "200000000000.00 {20:200000000000.00} | gross 1000000000000.00";
        // The rate becomes 0, and a rate of 0 has no entry, as in the row for rate 0 above.
        QTest::newRow("NaN VAT rate counts as 0")
            << totalsOf({line(1, 100, notANumber)})
            << "subtotal 100.00 | discount 0.00 | net 100.00 | vat 0.00 {} | gross 100.00";
        QTest::newRow("discount above 100 % is 100 %")
            << totalsOf({line(1, 100)}, 150)
            << "subtotal 100.00 | discount 100.00 | net 0.00 | vat 0.00 {20:0.00} | gross 0.00";
        // A negative discount does not turn into a surcharge; the net stays at 100.00.
        QTest::newRow("discount below 0 is none")
            << totalsOf({line(1, 100)}, -10)
            << "subtotal 100.00 | discount 0.00 | net 100.00 | vat 20.00 {20:20.00} | gross 120.00";
        // 2 × 50 is 100.00, and the 300 % is held at 100 %, so a discount cannot push a line below
        // zero.
        QTest::newRow("line discount above 100 % is 100 %")
            << lineNet(line(2, 50, 20, 300)) << "100.00 - 100.00 = 0.00";

        // Offers.
        QTest::newRow("offer without prices shows its stored price")
            << offerTotal({offerLine(1, 0), offerLine(3, 0)}, 4850) << "4850.00";
        // One line with a price is enough for the stored 4850 to be left out, even if the lines
        // come to a single cent.
        QTest::newRow("offer lines of 0.01 show 0.01")
            << offerTotal({offerLine(1, 0.01)}, 4850) << "0.01";
        QTest::newRow("offer total sums rounded line amounts")
            << offerTotal({offerLine(3, 33.333), offerLine(1, 0.004)}, 0) << "100.00";
        QTest::newRow("offer with a NaN price stored") << offerTotal({}, notANumber) << "0.00";

        // Document numbers.
        QTest::newRow("first invoice number of a year")
            << numberAfter({}, invoiceNumberPrefix(QString()), 2026) << "RE-2026-001";
        // Of the 2026 numbers the counters are 7 and 9, and the one without a prefix counts too.
        // The 120 belongs to 2025. The next is 10, filled up to three digits.
        QTest::newRow("highest counter of the year, any prefix")
            << numberAfter({"RE-2026-007", "2026-0009", "RE-2025-120"}, "RE-", 2026)
            << "RE-2026-010";
        // Three digits are a minimum width, not a limit.
        QTest::newRow("after 999") << numberAfter({"RE-2026-999"}, "RE-", 2026) << "RE-2026-1000";
        // The blanks are ignored and the counters are compared as numbers: 12 beats 5, where
        // comparing them as text would put "5" on top.
        QTest::newRow("offer numbers with blanks around them")
            << numberAfter({"AN-2026-5", "  AN-2026-12  "}, "AN-", 2026) << "AN-2026-013";
        QTest::newRow("2026-A does not count")
            << numberAfter({"2026-A"}, "AN-", 2026) << "AN-2026-001";
        // The unreadable counter neither stops the search nor wins it, so 004 decides and the next
        // is 005.
        QTest::newRow("a counter too long to read counts as 0")
            << numberAfter({"RE-2026-123456789012345678901234", "RE-2026-004"}, "RE-", 2026)
            << "RE-2026-005";
        QTest::newRow("the company's prefix, trimmed")
            << numberAfter({}, invoiceNumberPrefix("  R/ "), 2027) << "R/2027-001";
        // Only the first entry sets the result: 2026 is found inside "12026" and its counter is
        // 50. If "2026-099x" counted, the answer would be 100.
        QTest::newRow("whatever stands before the year; digits must end the number")
            << numberAfter({"X-12026-050", "2026-1 ", "2026-2x", "2026-099x"}, "RE-", 2026)
            << "RE-2026-051";
    }
    // The closure is called here, so the code under test runs once for each row and a failure
    // carries the row's name.
    void examples() {
        QFETCH(Example, example);
        QFETCH(QString, expected);
        QCOMPARE(example(), expected);
    }

    // 10,000 random invoices (seeded): the relations the rules promise always hold.
    void randomInvoicesKeepTheInvariants() {
        // The fixed seed makes the failing round named in a message repeatable.
        QRandomGenerator random(20260315);
        const auto pick = [&random](std::initializer_list<double> values) {
            return values.begin()[random.bounded(int(values.size()))];
        };
        // Serves for quantities and unit prices alike. One draw in ten is extreme, one in ten a
        // credit down to -999.99, and the rest run from 0 to 999.999, with a third decimal so that
        // rounding has work to do.
        const auto amount = [&]() -> double {
            switch (random.bounded(10)) {
            case 0: // anything finite, tiny to huge
                return pick({1e300, -1e300, 1e-300, std::numeric_limits<double>::max(),
                             -std::numeric_limits<double>::max(), 1e15, 0.0, -0.0});
            case 1:
                return -random.bounded(100000) / 100.0; // credits
            default:
                return random.bounded(1000000) / 1000.0;
            }
        };
        // Serves for the invoice discount, the VAT rate and the line discount. One draw in eight
        // comes from a list that includes values below 0 and above 100, to exercise the limits;
        // the others are usual rates or 0.00 to 99.99.
        const auto percent = [&]() -> double {
            switch (random.bounded(8)) {
            case 0:
                return pick({0, 10, 20, 100, 150, -5, 1e300, 33.333});
            default:
                return random.bounded(2) ? pick({0, 10, 13, 20}) : random.bounded(10000) / 100.0;
            }
        };
        for (int round = 0; round < 10000; ++round) {
            Invoice invoice = invoiceOf({}, percent(), random.bounded(5) == 0);
            // Between 0 and 11 lines, so invoices without positions are covered as well.
            const int lines = random.bounded(12);
            for (int i = 0; i < lines; ++i)
                invoice.positions.append(line(amount(), amount(), percent(), percent()));
            const InvoiceTotals t = invoiceTotals(invoice);
            const QByteArray where = QByteArray("round ") + QByteArray::number(round);

            for (double value : {t.subtotal, t.discount, t.net, t.vatTotal, t.gross})
                QVERIFY2(wholeCents(value) && std::abs(value) <= maxAmount, where);
            // Rates drawn as 0 or below must leave no entry, and those above 100 must appear as at
            // most 100.
            for (const auto& [rate, value] : t.vatByRate)
                QVERIFY2(wholeCents(value) && rate > 0 && rate <= 100, where);
            for (const InvoicePosition& position : invoice.positions)
                QVERIFY2(wholeCents(positionAmounts(position).net), where);
            QVERIFY2(t.gross == cents(t.net + t.vatTotal), where);
            QVERIFY2(t.net == cents(t.subtotal - t.discount), where);
            // Added up in Cents rather than as doubles, so that the check brings in no binary
            // fractions of its own.
            Cents ofRates = 0;
            for (const auto& [rate, value] : t.vatByRate)
                ofRates += toCents(value);
            // The total is held at maxAmount while the sum built here is not, so the two are
            // compared only below that limit.
            if (std::abs(fromCents(ofRates)) < maxAmount)
                QVERIFY2(toCents(t.vatTotal) == ofRates, where);
            if (std::abs(t.net + t.vatTotal) < maxAmount)
                QVERIFY2(t.gross == cents(t.net + t.vatTotal), where);
            if (std::abs(t.subtotal - t.discount) < maxAmount)
                QVERIFY2(t.net == cents(t.subtotal - t.discount), where);
            // Must hold whatever rates the lines happened to draw.
            if (invoice.isSmallBusiness)
                QVERIFY2(t.vatTotal == 0 && t.vatByRate.isEmpty() && t.gross == t.net, where);
        }
    }

    void dueDates_data() {
        QTest::addColumn<Invoice>("invoice");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QDate>("due");
        QTest::addColumn<bool>("overdue");
        // Has no due date of its own, so the payment term of 14 days counts: 20 October leads to 3
        // November. Where clocks go back on 25 October, adding 14 × 24 hours would end at 23:00 on
        // 2 November.
        Invoice sent = invoiceOf({line(1, 10)}).withStatus(InvoiceStatus::Sent);
        sent.date = QDate(2026, 10, 20);
        // One minute into the due date. The first row expects the invoice to be overdue by then,
        // so the due day itself already counts.
        const QDateTime morning(QDate(2026, 11, 3), QTime(0, 1));
        QTest::newRow("payment term, across the end of summer time")
            << sent << morning << QDate(2026, 11, 3) << true;
        // The last minute before the due date, which together with the row above pins the change
        // to midnight.
        QTest::newRow("not yet due")
            << sent << QDateTime(QDate(2026, 11, 2), QTime(23, 59)) << QDate(2026, 11, 3) << false;
        // Setting a payment term afterwards does not move a due date that was given explicitly.
        QTest::newRow("explicit due date wins over the term")
            << sent.withDueDate(QDate(2026, 12, 1)).withPaymentDays(3) << morning
            << QDate(2026, 12, 1) << false;
        // Same dates and same moment as the first row, so the status alone makes the difference.
        QTest::newRow("only sent invoices are overdue")
            << sent.withStatus(InvoiceStatus::Paid) << morning << QDate(2026, 11, 3) << false;
        QTest::newRow("a draft is never overdue")
            << sent.withStatus(InvoiceStatus::Draft) << morning << QDate(2026, 11, 3) << false;
    }
    void dueDates() {
        QFETCH(Invoice, invoice);
        QFETCH(QDateTime, now);
        QFETCH(QDate, due);
        QFETCH(bool, overdue);
        QCOMPARE(invoice.effectiveDueDate(), due);
        QCOMPARE(invoice.isOverdue(now), overdue);
    }

    void emptyInvoiceDefaults_data() {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<QDate>("date");
        // The test hands over 15 March 2027 as today, so this row does not depend on the clock.
        QTest::newRow("current month: today") << 2027 << 3 << QDate(2027, 3, 15);
        QTest::newRow("other month: its first day") << 2026 << 12 << QDate(2026, 12, 1);
    }
    void emptyInvoiceDefaults() {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(QDate, date);
        const Invoice a =
            emptyInvoice("Danke!", true, month, "RE-2027-004", year, QDate(2027, 3, 15));
        // Made with the same year and month so that the ids of the two invoices and of their first
        // lines can be compared: each call must hand out new ones.
        const Invoice b = emptyInvoice("", false, month, "", year, QDate(2027, 3, 15));
        QVERIFY(!a.id.isEmpty() && a.id != b.id);
        QCOMPARE(a.date, date);
        // The due date is filled in, not left to the term: 15 March gives 29 March, and 1 December
        // gives 15 December.
        QCOMPARE(a.dueDate, std::optional<QDate>(date.addDays(14)));
        QCOMPARE(a.number, QString("RE-2027-004"));
        QCOMPARE(a.footerText, QString("Danke!"));
        QVERIFY(a.isSmallBusiness && !a.customerId && a.status == InvoiceStatus::Draft);
        QCOMPARE(a.paymentDays, 14);
        QCOMPARE(a.design, DocumentDesign::standard());
        QCOMPARE(a.positions.size(), 1);
        const InvoicePosition& p = a.positions.first();
        QVERIFY(!p.id.isEmpty() && p.id != b.positions.first().id);
        QVERIFY(p.description.isEmpty() && p.quantity == 1 && p.unit == "Stk" && p.unitPrice == 0 &&
                p.vatRate == 20 && p.discountPercent == 0);
        // A new offer line begins with the same quantity, unit and price as a new invoice line,
        // and with an id.
        const OfferPosition o = OfferPosition::empty();
        QVERIFY(o.title.isEmpty() && o.description.isEmpty() && o.quantity == 1 &&
                o.unit == "Stk" && o.unitPrice == 0 && !o.id.isEmpty());
    }

    void copiesChangeOnlyTheirField() {
        Invoice invoice = invoiceOf({line(1, 10)});
        // Set so that a copy which drops a field it should not touch is noticed.
        invoice.note = "internal";
        invoice.createdByName = "Admin";
        const Invoice withCustomer = invoice.withCustomer(QString("c1"), "Berger");
        const Invoice cleared = withCustomer.withoutCustomer();
        QCOMPARE(cleared.customerId, std::optional<QString>());
        QCOMPARE(cleared.customerName, QString());
        QCOMPARE(cleared.note, QString("internal"));
        QCOMPARE(cleared.createdByName, QString("Admin"));
        // Comparing whole invoices shows that taking the customer away undoes both the id and the
        // name and disturbs no other compared field.
        QCOMPARE(cleared, invoice);
        // 30 days from 1 March would be 31 March; the explicit 20 March stands although the term
        // is changed after it.
        const Invoice longer = invoice.withDueDate(QDate(2026, 3, 20)).withPaymentDays(30);
        QCOMPARE(longer.effectiveDueDate(), QDate(2026, 3, 20));
    }

    void statusNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("status");
        QTest::newRow("draft") << "draft" << int(InvoiceStatus::Draft);
        QTest::newRow("sent") << "sent" << int(InvoiceStatus::Sent);
        QTest::newRow("paid") << "paid" << int(InvoiceStatus::Paid);
        QTest::newRow("cancelled") << "cancelled" << int(InvoiceStatus::Cancelled);
        // Names are matched with their case, so "Sent" is as unknown as any other text and falls
        // back to a draft.
        QTest::newRow("unknown") << "Sent" << int(InvoiceStatus::Draft);
        QTest::newRow("missing") << "" << int(InvoiceStatus::Draft);
    }
    void statusNames() {
        QFETCH(QString, name);
        QFETCH(int, status);
        QCOMPARE(int(invoiceStatusFromName(name)), status);
    }

    void invoiceWireRoundTrip() {
        Invoice invoice = invoiceOf({line(240, 18.5), line(1, 850, 10, 5)}, 7.5);
        // The helper gives both lines the id "p"; a different one shows whether the lines come
        // back in their places.
        invoice.positions[1].id = "p2";
        // The blanks here and in the reference check that both are trimmed on the way out.
        invoice.number = " RE-2026-001 ";
        invoice.customerId = QString("customer-1");
        invoice.status = InvoiceStatus::Paid;
        invoice.dueDate = QDate(2026, 3, 15);
        invoice.serviceFrom = QDate(2026, 2, 1);
        invoice.paidAt = QDate(2026, 3, 10);
        invoice.reference = " PO 7 ";
        invoice.design = DocumentDesign::standard().withLayout("band").withLogoSize(60);
        const QJsonObject row = invoiceToRow(invoice);
        QCOMPARE(row.value("number").toString(), QString("RE-2026-001"));
        QCOMPARE(row.value("reference").toString(), QString("PO 7"));
        QCOMPARE(row.value("invoice_date").toString(), QString("2026-03-01"));
        // A date that is not set is sent as an explicit null. The customer's name and the
        // positions stay out of the invoice's own row.
        QVERIFY(row.value("service_to").isNull());
        QVERIFY(!row.contains("customer_name") && !row.contains("positions"));

        // What the service sends back: the row, the embedded customer and the positions
        // in any order, numbers partly as texts.
        QJsonObject read = row;
        read.insert("customers", QJsonObject{{"display_name", "Berger"}});
        // Written with index 1 but placed first in the array below, so reading has to go by the
        // stored index and not by arrival.
        QJsonObject second = invoicePositionToRow(invoice.positions[1], invoice.id, 1);
        second.insert("quantity", "1");
        read.insert("invoice_positions",
                    QJsonArray{second, invoicePositionToRow(invoice.positions[0], invoice.id, 0)});
        const Invoice back = invoiceFromRow(read);
        // Differs from what was written in the two trimmed texts and the name taken from the
        // embedded customer; the rest must survive unchanged.
        Invoice expected = invoice.withNumber("RE-2026-001").withReference("PO 7");
        expected.customerName = "Berger";
        QCOMPARE(back, expected);
    }

    void invoiceRowDefaults() {
        // Mixes missing keys, nulls, a text where a map belongs and a price that is no number.
        // Reading must fall back to defaults instead of failing.
        const Invoice invoice = invoiceFromRow(QJsonObject{
            {"id", "x"},
            {"invoice_date", "2026-05-04"},
            {"payment_days", QJsonValue::Null},
            {"design", "not a map"},
            {"invoice_positions",
             QJsonArray{
                 QJsonObject{{"id", "a"}, {"unit", QJsonValue::Null}, {"unit_price", "abc"}}}},
        });
        QCOMPARE(invoice.date, QDate(2026, 5, 4));
        QCOMPARE(invoice.paymentDays, 14);
        QCOMPARE(invoice.status, InvoiceStatus::Draft);
        QCOMPARE(invoice.design, DocumentDesign::standard());
        QVERIFY(!invoice.dueDate && !invoice.customerId && invoice.customerName.isEmpty());
        const InvoicePosition& p = invoice.positions.value(0);
        QVERIFY(p.quantity == 1 && p.unit == "Stk" && p.unitPrice == 0 && p.vatRate == 20);
    }

    void offerWire() {
        Offer offer;
        offer.id = "o1";
        offer.year = 2026;
        offer.month = 3;
        offer.date = QDate(2026, 3, 4);
        offer.title = " Haus Berger ";
        // Differs from the lines' total of 2 × 10.5 = 21.00, to show which of the two is sent.
        offer.price = 4850;
        offer.positions = {offerLine(2, 10.5)};
        const QJsonObject row = offerToRow(offer);
        QCOMPARE(row.value("price").toDouble(), 21.0); // the total, not the stored price
        QCOMPARE(row.value("title").toString(), QString("Haus Berger"));
        QJsonObject read = row;
        read.insert("offer_positions",
                    QJsonArray{offerPositionToRow(offer.positions[0], offer.id, 0)});
        const Offer back = offerFromRow(read);
        QCOMPARE(back.positions, offer.positions);
        QCOMPARE(back.total(), 21.0);

        // Offers are stricter than invoices here: a price that arrives as text is refused with an
        // exception, while an invoice quantity sent as "1" is read.
        read.insert("price", "4850");
        QVERIFY_THROWS_EXCEPTION(std::exception, offerFromRow(read));
    }
};

// Runs with a core application only, so no display is needed. The moc include has to follow
// because the class with Q_OBJECT is defined in a source file.
QTEST_GUILESS_MAIN(TestInvoiceModel)
#include "tst_invoice_model.moc"
