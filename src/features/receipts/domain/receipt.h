#pragma once

#include "core/domain/attachment.h"
#include "core/utils/period.h"

#include <QDate>
#include <QList>
#include <QMetaType>
#include <QString>
#include <optional>

namespace ostrelo {

// Whether a receipt is money spent or money received; stored by its name.
enum class ReceiptKind { Expense, Income };

QString receiptKindName(ReceiptKind kind);
// "income" is an income receipt; anything else (also nothing) an expense.
ReceiptKind receiptKindFromName(const QString& name);

// What `Receipt::copyWith` replaces; fields left empty stay. The id and the author never
// change.
struct ReceiptChanges {
    std::optional<ReceiptKind> kind;
    std::optional<QString> title;
    std::optional<QString> supplier;
    std::optional<QDate> date;
    std::optional<double> gross;
    std::optional<double> vatRate;
    std::optional<QString> note;
    std::optional<QList<Attachment>> photos;
};

// One paper receipt of the company's book: an expense or an income with its gross amount
// (VAT included; the sign comes from the kind), the VAT rate in percent and photos of it.
struct Receipt {
    QString id;
    ReceiptKind kind = ReceiptKind::Expense;
    QString title;
    QString supplier;
    QDate date;
    double gross = 0;
    double vatRate = 20;
    QString note;
    QList<Attachment> photos; // in the order added
    QString createdByName;

    Receipt copyWith(const ReceiptChanges& changes) const;
    Receipt withAuthor(QString name) const;

    // The VAT contained in the gross amount, in cents (see `vatPart`).
    double vat() const;
    // The gross amount without its VAT, in cents.
    double net() const;
    // +gross for an income, −gross for an expense.
    double signedGross() const;

    friend bool operator==(const Receipt&, const Receipt&) = default;
};

// The rates the editor offers, highest first; a new receipt takes the first.
const QList<double>& receiptVatRates();

// The VAT part of a gross amount at `ratePercent`: gross × rate ÷ (100 + rate), rounded to
// cents (half away from zero); 0 for a rate that is not above 0.
double vatPart(double gross, double ratePercent);

// A new expense of `today`: a new id, empty texts, gross 0, VAT 20 %, no photos, no author.
Receipt newReceipt(QDate today);

// A gross amount as typed: trimmed, a decimal comma read as a point, rounded to cents; 0
// when it is no plain decimal number (letters, thousands separators, empty), negative or
// not finite.
double parseGrossAmount(const QString& text);

// The sums of a list of receipts, each in cents.
struct ReceiptSums {
    double expenses = 0;   // gross of the expenses
    double income = 0;     // gross of the income receipts
    double expenseVat = 0; // VAT contained in the expenses
    double incomeVat = 0;  // VAT contained in the income
    double balance() const;

    friend bool operator==(const ReceiptSums&, const ReceiptSums&) = default;
};
ReceiptSums receiptSums(const QList<Receipt>& receipts);

// The receipts whose date lies in the period (as seen on `today`) and, with a search text,
// whose title and supplier (joined by a blank) contain it ignoring case; newest first.
QList<Receipt> shownReceipts(const QList<Receipt>& receipts, Period period, const QString& search,
                             QDate today);

// The receipts dated in a calendar month, oldest first (equal dates in the given order).
QList<Receipt> receiptsOfMonth(const QList<Receipt>& receipts, int year, int month);

} // namespace ostrelo

Q_DECLARE_METATYPE(ostrelo::Receipt)
