#pragma once

#include "core/utils/period.h"
#include "features/offers/domain/offer.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace ostrelo {

// One quote card of the list: the day badge, the heading with the line beneath it, the
// total, the position titles and descriptions, and the photos.
struct OfferCard {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString offerId MEMBER id CONSTANT) // QML cannot name a property "id"
    Q_PROPERTY(QString day MEMBER day CONSTANT)
    Q_PROPERTY(QString heading MEMBER heading CONSTANT)
    Q_PROPERTY(QString details MEMBER details CONSTANT)
    Q_PROPERTY(QString totalText MEMBER totalText CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QStringList positionTitles MEMBER positionTitles CONSTANT)
    Q_PROPERTY(QStringList descriptions MEMBER descriptions CONSTANT)
    Q_PROPERTY(QVariantList photos MEMBER photos CONSTANT)
public:
    QString id;
    QString day;       // the day of the month of the date
    QString heading;   // the title, else the customer, else the weekday of the date
    QString details;   // number · date · customer (when the heading is the title)
    QString totalText; // formatPrice of the total
    QString title;     // as stored (the delete dialog names it)
    QStringList positionTitles;
    QStringList descriptions; // "title: description" of the positions with a description
    QVariantList photos;
    friend bool operator==(const OfferCard&, const OfferCard&) = default;
};

// The quotes whose date lies in the period (as seen on `today`) and, with a search text,
// whose title and customer name (joined by a blank) contain it ignoring case; newest first.
QList<Offer> shownOffers(const QList<Offer>& offers, Period period, const QString& search,
                         QDate today);

OfferCard offerCard(const Offer& offer);

} // namespace ostrelo

Q_DECLARE_METATYPE(ostrelo::OfferCard)
