#pragma once

#include "core/widgets/async_status.h"
#include "core/widgets/value_list_model.h"
#include "features/columns/domain/custom_column.h"
#include "features/sitelog/domain/site_log_filter.h"
#include "features/sitelog/presentation/site_log_row.h"

#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace ostrelo {

// The site log's entries: the rows that pass the filter (for the table and the cards), the
// loading state of the entries (`status`: loading, failed with "Retry", there), whether the
// site has none, the custom columns, and the row the entry details page shows.
class SiteLogRowsModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("part of SiteLogViewModel")
    Q_PROPERTY(ValueListModel* items READ items CONSTANT)
    Q_PROPERTY(AsyncStatus* status READ status CONSTANT)
    Q_PROPERTY(bool noEntries READ noEntries NOTIFY noEntriesChanged)
    // The custom columns: id, label, type.
    Q_PROPERTY(QVariantList columns READ columns NOTIFY columnsChanged)
    // The entry whose details are open (empty for none) and its row (its properties by
    // name; empty once the entry is gone).
    Q_PROPERTY(QString detailsEntryId READ detailsEntryId WRITE setDetailsEntryId NOTIFY
                   detailsEntryIdChanged)
    Q_PROPERTY(QVariantMap detailsRow READ detailsRow NOTIFY detailsRowChanged)
public:
    explicit SiteLogRowsModel(QObject* parent = nullptr);

    ValueListModel* items() { return &m_items; }
    AsyncStatus* status() { return &m_status; }
    bool noEntries() const { return m_noEntries; }
    QVariantList columns() const { return m_columnList; }
    QString detailsEntryId() const { return m_detailsEntryId; }
    void setDetailsEntryId(const QString& entryId);
    QVariantMap detailsRow() const { return m_detailsRow; }

    // The site's entries (none while they are unknown) with their rows, and the columns.
    void setEntries(const QList<WorkEntry>& entries, const QList<SiteLogRow>& rows, bool loaded);
    void setColumns(const QList<CustomColumn>& columns);
    // Shows the rows that pass `filter`; gives how many do.
    int applyFilter(const SiteLogFilter& filter);

    const QList<WorkEntry>& entries() const { return m_entries; }
    // The rows as the model shows them (all of them, whatever the filter).
    const QList<SiteLogRow>& allRows() const { return m_allRows; }
    std::optional<WorkEntry> entry(const QString& entryId) const;

    // The row of an entry (its properties by name), whatever the filter; empty when the
    // site has no such entry.
    Q_INVOKABLE QVariantMap row(const QString& entryId) const;
    // The day an entry is on as an ISO date (the duplicate picker starts there); empty for an
    // unknown entry.
    Q_INVOKABLE QString entryDate(const QString& entryId) const;

signals:
    void noEntriesChanged();
    void columnsChanged();
    void detailsEntryIdChanged();
    void detailsRowChanged();

private:
    void updateDetails();

    QList<WorkEntry> m_entries;
    QList<SiteLogRow> m_allRows; // one per entry, in the entries' order
    ValueList<SiteLogRow> m_items;
    AsyncStatus m_status;
    bool m_noEntries = false;
    QVariantList m_columnList;
    QString m_detailsEntryId;
    QVariantMap m_detailsRow;
};

} // namespace ostrelo
