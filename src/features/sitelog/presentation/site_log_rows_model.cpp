/*
 * Holds the entries of a site beside their formatted rows and publishes the subset that passes the
 * filter. setEntries() replaces both full lists but leaves the shown rows alone, so applyFilter()
 * has to follow. The details row is looked up in the full list, which keeps it available even when
 * the filter hides that entry.
 */
#include "features/sitelog/presentation/site_log_rows_model.h"

#include "core/widgets/assign_notify.h"

#include <QMetaProperty>

namespace ostrelo {

SiteLogRowsModel::SiteLogRowsModel(QObject* parent)
    : QObject(parent) {
    m_items.setEquality(std::equal_to<>());
}

void SiteLogRowsModel::setEntries(const QList<WorkEntry>& entries, const QList<SiteLogRow>& rows,
                                  bool loaded) {
    // Both lists must have the same order, because applyFilter() pairs them by index.
    m_entries = entries;
    m_allRows = rows;
    // An empty list counts as "no entries" only once loaded, so the flag stays false during
    // loading.
    assignNotify(this, m_noEntries, loaded && entries.isEmpty(),
                 &SiteLogRowsModel::noEntriesChanged);
    updateDetails();
}

void SiteLogRowsModel::setColumns(const QList<CustomColumn>& columns) {
    QVariantList list;
    for (const CustomColumn& column : columns)
        list.append(QVariantMap{{QStringLiteral("id"), column.id},
                                {QStringLiteral("label"), column.label},
                                {QStringLiteral("type"), column.typeName()}});
    assignNotify(this, m_columnList, list, &SiteLogRowsModel::columnsChanged);
}

int SiteLogRowsModel::applyFilter(const SiteLogFilter& filter) {
    QList<SiteLogRow> shown;
    shown.reserve(m_allRows.size());
    // Matching uses the raw entry, not the formatted row. The double bound stops at the shorter
    // list if the lengths differ.
    for (qsizetype i = 0; i < m_entries.size() && i < m_allRows.size(); ++i)
        if (siteLogMatches(m_entries[i], filter))
            shown.append(m_allRows[i]);
    m_items.setItems(shown);
    return int(shown.size());
}

void SiteLogRowsModel::setDetailsEntryId(const QString& entryId) {
    if (assignNotify(this, m_detailsEntryId, entryId, &SiteLogRowsModel::detailsEntryIdChanged))
        updateDetails();
}

void SiteLogRowsModel::updateDetails() {
    // Becomes an empty map when no id is set or the id is no longer among the rows.
    assignNotify(this, m_detailsRow,
                 m_detailsEntryId.isEmpty() ? QVariantMap() : row(m_detailsEntryId),
                 &SiteLogRowsModel::detailsRowChanged);
}

QVariantMap SiteLogRowsModel::row(const QString& entryId) const {
    for (const SiteLogRow& row : m_allRows) {
        if (row.id != entryId)
            continue;
        QVariantMap map;
        const QMetaObject& meta = SiteLogRow::staticMetaObject;
        // Copies every declared property under its QML name, so the id appears as "entryId" and a
        // new property of the row is included automatically.
        for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i)
            map.insert(QString::fromLatin1(meta.property(i).name()),
                       meta.property(i).readOnGadget(&row));
        return map;
    }
    return {};
}

std::optional<WorkEntry> SiteLogRowsModel::entry(const QString& entryId) const {
    for (const WorkEntry& e : m_entries)
        if (e.id == entryId)
            return e;
    return std::nullopt;
}

QString SiteLogRowsModel::entryDate(const QString& entryId) const {
    const auto found = entry(entryId);
    // Gives a form such as "2024-05-07" that does not depend on the language, or an empty string
    // for an unknown id.
    return found ? found->date.toString(Qt::ISODate) : QString();
}

} // namespace ostrelo
