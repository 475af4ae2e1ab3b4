/*
 * Translates sites to and from JSON rows and bundles both directions into the codec for the
 * "sites" records.
 */
#include "features/sites/data/site_rows.h"

#include "core/data/row_reading.h"

namespace ostrelo {

QJsonObject siteToRow(const Site& site, const std::optional<QString>& createdBy) {
    return QJsonObject{
        {QStringLiteral("id"), site.id},
        {QStringLiteral("name"), site.name.trimmed()},
        {QStringLiteral("year"), site.year},
        {QStringLiteral("month"), site.month},
        {QStringLiteral("created_by"), row::textOrNull(createdBy)},
    };
}

Site siteFromRow(const QJsonObject& data) {
    // The values follow the order of Site's fields: id, name, year, month.
    return Site{row::requiredText(data, QLatin1StringView("id"), "sites"),
                row::requiredText(data, QLatin1StringView("name"), "sites"),
                row::requiredInt(data, QLatin1StringView("year"), "sites"),
                row::requiredInt(data, QLatin1StringView("month"), "sites")};
}

RecordCodec<Site> siteRecords() {
    // No creator is known here, so rows are written with nullopt for created_by.
    return rowCodec<Site>(
        QStringLiteral("sites"), [](const Site& site) { return siteToRow(site, std::nullopt); },
        siteFromRow);
}

} // namespace ostrelo
