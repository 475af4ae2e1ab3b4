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
    return Site{row::requiredText(data, QStringLiteral("id"), "sites"),
                row::requiredText(data, QStringLiteral("name"), "sites"),
                row::requiredInt(data, QStringLiteral("year"), "sites"),
                row::requiredInt(data, QStringLiteral("month"), "sites")};
}

RecordCodec<Site> siteRecords() {
    return rowCodec<Site>(
        QStringLiteral("sites"), [](const Site& site) { return siteToRow(site, std::nullopt); },
        siteFromRow);
}

} // namespace ostrelo
