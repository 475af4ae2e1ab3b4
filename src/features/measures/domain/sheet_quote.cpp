/*
 * Turns each surface of a measure sheet into a quote position and appends these, with the given
 * photos, to what the base quote already holds. The base quote's own title wins over the sheet's
 * name unless it is blank.
 */
#include "features/measures/domain/sheet_quote.h"

namespace ostrelo {

Offer offerFromSheet(const MeasureSheet& sheet, const Offer& base, const QString& unnamedTitle,
                     const QList<Attachment>& photos) {
    QList<OfferPosition> positions;
    int number = 0;
    for (const MeasureItem& item : sheet.items) {
        // Named surfaces use up a number too: if only the second of three has a label, the others
        // are numbered 1 and 3.
        ++number;
        OfferPosition position = OfferPosition::empty();
        const QString label = item.label.trimmed();
        position.title =
            label.isEmpty() ? QStringLiteral("%1 %2").arg(unnamedTitle).arg(number) : label;
        position.quantity = item.areaM2();
        position.unit = QStringLiteral("m²");
        position.unitPrice = 0;
        positions.append(position);
    }
    Offer offer = base;
    if (offer.title.trimmed().isEmpty())
        offer = offer.withTitle(sheet.name.trimmed());
    // The quote's own empty first line gives way to the surfaces.
    QList<OfferPosition> kept;
    // Only the title decides: base positions with a blank one are left out wherever they stand,
    // and the rest keep their order ahead of the surfaces.
    for (const OfferPosition& p : base.positions)
        if (!p.title.trimmed().isEmpty())
            kept.append(p);
    offer = offer.withPositions(kept + positions);
    return offer.withPhotos(base.photos + photos);
}

} // namespace ostrelo
