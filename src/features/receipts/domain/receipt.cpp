/*
 * Holds the receipt's rules: its names in storage, changed copies, VAT arithmetic, reading a typed
 * amount, sums and the lists for a period or month. Amounts travel as doubles but are added and
 * subtracted as whole cents, so that parts and totals agree to the cent. The functions leave the
 * receipts they are given untouched and return new values.
 */
#include "features/receipts/domain/receipt.h"

#include "core/data/ids.h"
#include "features/documents/domain/document_money.h"

#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace ostrelo {

QString receiptKindName(ReceiptKind kind) {
    return kind == ReceiptKind::Income ? QStringLiteral("income") : QStringLiteral("expense");
}

ReceiptKind receiptKindFromName(const QString& name) {
    return name == QLatin1String("income") ? ReceiptKind::Income : ReceiptKind::Expense;
}

// A field that is set but empty still replaces: an empty title clears the title and an empty photo
// list removes all photos. Only an unset field keeps the old value.
Receipt Receipt::copyWith(const ReceiptChanges& changes) const {
    Receipt next = *this;
    if (changes.kind)
        next.kind = *changes.kind;
    if (changes.title)
        next.title = *changes.title;
    if (changes.supplier)
        next.supplier = *changes.supplier;
    if (changes.date)
        next.date = *changes.date;
    if (changes.gross)
        next.gross = *changes.gross;
    if (changes.vatRate)
        next.vatRate = *changes.vatRate;
    if (changes.note)
        next.note = *changes.note;
    if (changes.photos)
        next.photos = *changes.photos;
    return next;
}

Receipt Receipt::withAuthor(QString name) const {
    Receipt next = *this;
    next.createdByName = std::move(name);
    return next;
}

double Receipt::vat() const {
    return vatPart(gross, vatRate);
}

// Subtracting the rounded VAT makes net and VAT add up to the gross exactly: 10.00 at 20 %
// contains 1.67 VAT, which leaves 8.33.
double Receipt::net() const {
    return fromCents(toCents(gross) - toCents(vat()));
}

double Receipt::signedGross() const {
    // An expense of 0 is 0, not −0 (which would print as "−0,00 €").
    const Cents amount = toCents(gross);
    return fromCents(kind == ReceiptKind::Income ? amount : -amount);
}

// The first rate must stay equal to the default of `Receipt::vatRate`, since `newReceipt` takes
// that default and not this list.
const QList<double>& receiptVatRates() {
    static const QList<double> rates{20, 13, 10, 0};
    return rates;
}

double vatPart(double gross, double ratePercent) {
    if (!std::isfinite(gross) || !std::isfinite(ratePercent) || ratePercent <= 0)
        return 0;
    return fromCents(vatContained(toCents(gross), ratePercent));
}

Receipt newReceipt(QDate today) {
    Receipt receipt;
    receipt.id = newId();
    receipt.date = today;
    return receipt;
}

// "12,5" gives 12.5, while "1.234,50" becomes "1.234.50", has two points and gives 0. Signs other
// than a leading plus and exponents fail the pattern too.
double parseGrossAmount(const QString& text) {
    QString plain = text.trimmed();
    plain.replace(QLatin1Char(','), QLatin1Char('.'));
    // Digits with at most one decimal point: "12.5", "12.", ".5"; nothing else.
    static const QRegularExpression number(QStringLiteral("^\\+?(\\d+\\.?\\d*|\\.\\d+)$"));
    if (!number.match(plain).hasMatch())
        return 0;
    bool ok = false;
    const double value = QLocale::c().toDouble(plain, &ok);
    if (!ok || !std::isfinite(value) || value < 0)
        return 0;
    return cents(value);
}

double ReceiptSums::balance() const {
    return fromCents(toCents(income) - toCents(expenses));
}

ReceiptSums receiptSums(const QList<Receipt>& receipts) {
    // Summed in whole cents, so that many receipts add up exactly.
    qint64 expenses = 0, income = 0, expenseVat = 0, incomeVat = 0;
    const auto inCents = [](double amount) { return toCents(amount); };
    for (const Receipt& receipt : receipts) {
        if (receipt.kind == ReceiptKind::Income) {
            income += inCents(receipt.gross);
            // VAT is rounded for each receipt and then added: three receipts of 10.00 at 20 % give
            // 3 × 1.67 = 5.01, not the 5.00 contained in 30.00. The total thus matches the VAT
            // shown on the single receipts.
            incomeVat += inCents(receipt.vat());
        } else {
            expenses += inCents(receipt.gross);
            expenseVat += inCents(receipt.vat());
        }
    }
    return ReceiptSums{double(expenses) / 100.0, double(income) / 100.0, double(expenseVat) / 100.0,
                       double(incomeVat) / 100.0};
}

QList<Receipt> shownReceipts(const QList<Receipt>& receipts, Period period, const QString& search,
                             QDate today) {
    const QString needle = search.trimmed().toLower();
    QList<Receipt> shown;
    for (const Receipt& receipt : receipts) {
        if (!periodContains(period, receipt.date, today))
            continue;
        // The blank between the two texts lets a search run across them: "paper mil" finds the
        // title "Printer paper" of the supplier "Miller".
        if (!needle.isEmpty() &&
            !(receipt.title + QLatin1Char(' ') + receipt.supplier).toLower().contains(needle))
            continue;
        shown.append(receipt);
    }
    // Receipts of the same date keep the order they were given in. The comparison must stay
    // strict, as the sort requires.
    std::stable_sort(shown.begin(), shown.end(),
                     [](const Receipt& a, const Receipt& b) { return a.date > b.date; });
    return shown;
}

QList<Receipt> receiptsOfMonth(const QList<Receipt>& receipts, int year, int month) {
    QList<Receipt> ofMonth;
    // A receipt with an invalid date has year and month 0 and so belongs to no calendar month.
    for (const Receipt& receipt : receipts)
        if (receipt.date.year() == year && receipt.date.month() == month)
            ofMonth.append(receipt);
    std::stable_sort(ofMonth.begin(), ofMonth.end(),
                     [](const Receipt& a, const Receipt& b) { return a.date < b.date; });
    return ofMonth;
}

} // namespace ostrelo
