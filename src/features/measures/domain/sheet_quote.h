#pragma once

#include "features/measures/domain/measure_sheet.h"
#include "features/offers/domain/offer.h"

namespace ostrelo {

// A quote drafted from a measure sheet, on top of `base` (a new quote with its number, date
// and author): the sheet's name as the title when the quote has none, one position per
// surface (its name, else `unnamedTitle` with the surface's number; quantity its area in m²,
// unit "m²", no price) and `photos` (the sheet's photos, drawn with their lines) added.
Offer offerFromSheet(const MeasureSheet& sheet, const Offer& base, const QString& unnamedTitle,
                     const QList<Attachment>& photos);

} // namespace ostrelo
