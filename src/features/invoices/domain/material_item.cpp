/*
 * Compares material names regardless of case and outer spaces, and supplies three fixed sample
 * materials.
 */
#include "features/invoices/domain/material_item.h"

namespace ostrelo {

bool sameMaterialName(const QString& a, const QString& b) {
    // Spaces inside a name still count: " Farbe" equals "farbe", but "Farbe  rot" differs from
    // "Farbe rot".
    return a.trimmed().toLower() == b.trimmed().toLower();
}

QList<MaterialItem> demoMaterials() {
    return {
        MaterialItem{QStringLiteral("mat-1"), QStringLiteral("Dispersionsfarbe weiß"),
                     QStringLiteral("l"), 4.20},
        MaterialItem{QStringLiteral("mat-2"), QStringLiteral("Innenwände streichen, zweifach"),
                     QStringLiteral("m²"), 18.50},
        MaterialItem{QStringLiteral("mat-3"), QStringLiteral("Abdecken und Schutzmaßnahmen"),
                     QStringLiteral("pauschal"), 850.00},
    };
}

} // namespace ostrelo
