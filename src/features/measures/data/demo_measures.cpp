/*
 * Builds one fixed sheet whose year and month come from the given date, while its ids, texts and
 * sides are constants.
 */
#include "features/measures/data/demo_measures.h"

namespace ostrelo {

QList<MeasureSheet> demoMeasureSheets(QDate today) {
    MeasureSheet sheet;
    sheet.id = QStringLiteral("sheet-1");
    sheet.year = today.year();
    sheet.month = today.month();
    sheet.name = QStringLiteral("Lindenweg 3, Graz");
    sheet.description = QStringLiteral("Aussenfassade Nord und Ost");
    sheet.createdByName = QStringLiteral("Admin");
    MeasureItem north;
    north.id = QStringLiteral("item-1");
    north.label = QStringLiteral("Nordwand");
    // 12.5 × 8.0 gives 100 m² here, and 9.0 × 8.0 gives 72 m² for the east wall.
    north.lengthM = 12.5;
    north.heightM = 8.0;
    MeasureItem east;
    east.id = QStringLiteral("item-2");
    east.label = QStringLiteral("Ostwand");
    east.lengthM = 9.0;
    east.heightM = 8.0;
    sheet.items = {north, east};
    return {sheet};
}

} // namespace ostrelo
