/*
 * Turns materials into rows and back, reading the price leniently and adding the id only for the
 * local store.
 */
#include "features/invoices/data/material_rows.h"

#include "core/data/row_reading.h"

namespace ostrelo {

MaterialItem materialFromRow(const QJsonObject& row) {
    MaterialItem material;
    material.id = row::text(row, QLatin1StringView("id"));
    material.name = row::text(row, QLatin1StringView("name"));
    material.unit = row::text(row, QLatin1StringView("unit"), QStringLiteral("Stk"));
    const QJsonValue price = row.value(QLatin1String("unit_price"));
    bool ok = price.isDouble();
    // Text is read with a decimal point whatever the locale: " 12.50 " gives 12.5, while "12,50",
    // null or a missing price is no number.
    material.unitPrice = ok ? price.toDouble() : price.toString().trimmed().toDouble(&ok);
    // Matters for a text too large for a double, which converts to infinity with ok false.
    if (!ok)
        material.unitPrice = 0;
    return material;
}

QJsonObject materialToRow(const MaterialItem& material) {
    return QJsonObject{{QStringLiteral("name"), material.name},
                       {QStringLiteral("unit"), material.unit},
                       {QStringLiteral("unit_price"), material.unitPrice}};
}

RecordCodec<MaterialItem> materialRecords() {
    return rowCodec<MaterialItem>(
        QStringLiteral("materials"),
        [](const MaterialItem& material) {
            QJsonObject row = materialToRow(material);
            // materialToRow leaves the id out, but a record read back from the store needs it.
            row.insert(QStringLiteral("id"), material.id);
            return row;
        },
        materialFromRow);
}

} // namespace ostrelo
