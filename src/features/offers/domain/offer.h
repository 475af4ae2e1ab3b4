#pragma once

#include "core/domain/attachment.h"

#include <QDate>
#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QString>
#include <optional>

namespace ostrelo {

// One line of an offer: no VAT and no discount. A line whose trimmed title is empty is
// dropped when the offer is saved.
struct OfferPosition {
    QString id;
    QString title;
    QString description;
    double quantity = 1;
    QString unit = QStringLiteral("Stk");
    double unitPrice = 0;

    // A new line (also the first line of a new offer): empty texts, one "Stk" at 0.
    static OfferPosition empty();

    // cents(quantity × unit price), with the limits of the invoice arithmetic.
    double amount() const;

    friend bool operator==(const OfferPosition&, const OfferPosition&) = default;
};

// A quote. `year` and `month` name the month folder it was created in and do not follow
// later changes of `date`.
struct Offer {
    QString id;
    int year = 0;
    int month = 1;
    QDate date;
    QString number;
    QString title;
    double price = 0; // the stored total
    QList<OfferPosition> positions;
    QList<Attachment> photos;
    QString createdByName;
    std::optional<QString> customerId;
    QString customerName; // the customer's display name; never written back

    // The sum of the line amounts when it is above 0, else the stored price: the net.
    double total() const;

    Offer withCustomer(std::optional<QString> id, QString name) const;
    Offer withoutCustomer() const;
    Offer withDate(QDate value) const;
    Offer withPhotos(QList<Attachment> value) const;
    Offer withPositions(QList<OfferPosition> value) const;
    Offer withTitle(QString value) const;

    friend bool operator==(const Offer&, const Offer&) = default;
};

// What a quote asks for, as the invoice made from it will: the net (`Offer::total`), the VAT
// at the standard rate on it, rounded once (none for a small business), and the gross.
struct OfferTotals {
    double net = 0;
    double vatRate = 0; // 0 for a small business
    double vat = 0;
    double gross = 0;
};
OfferTotals offerTotals(const Offer& offer, bool smallBusiness);

// A new offer filed under `year`/`month`: dated `today` when that is the filing month, else
// the first day of that month; the given number and author; no title, price, customer or
// photos; one empty position.
Offer newOffer(int year, int month, QDate today, QString number, QString authorName);

// Whether any position has a title that is not blank (an offer without one is not saved).
bool hasTitledPosition(const Offer& offer);

// The offer as it is stored: positions with a blank title dropped, the other titles trimmed,
// and the stored price set to the total, as the hosted service stores it.
Offer offerToSave(const Offer& offer);

// The recipe of the next offer number: every offer's number under the prefix "AN-".
QString proposedOfferNumber(const QList<Offer>& offers, int year);

} // namespace ostrelo

Q_DECLARE_METATYPE(ostrelo::OfferPosition)
Q_DECLARE_METATYPE(ostrelo::Offer)
