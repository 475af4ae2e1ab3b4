#pragma once

#include "core/data/row_reading.h"
#include "core/data/store/stored_record.h"
#include "features/entries/domain/work_entry.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QUrl>
#include <optional>

namespace ostrelo {

// An entry with its shifts and photos as one embedded select of `entries`.
QString entrySelect();

// The `entries` row of an entry; `createdBy` is the signed-in account (null without one).
QJsonObject entryToRow(const WorkEntry& entry, const std::optional<QString>& createdBy);
// The `entry_shifts` rows of an entry, numbered by their place in the entry from 0.
QJsonArray shiftRows(const WorkEntry& entry);
// The storage paths of the photos of every row of an embedded select, in order.
QStringList photoPaths(const QJsonArray& entryRows);
// An entry from a row of the embedded select; photos get the signed link of their path (by
// path, as text), and
// `now` as their time when the stored one is unreadable. Shifts come in their stored order.
WorkEntry entryFromRow(const QJsonObject& row, const QHash<QString, QString>& links,
                       const QDateTime& now);
// The same, reading the times with `times` (one reader for the rows of one answer).
WorkEntry entryFromRow(const QJsonObject& row, const QHash<QString, QString>& links,
                       const QDateTime& now, row::TimestampReader& times);
// Every row of an answer of the embedded select, in order.
QList<WorkEntry> entriesFromRows(const QJsonArray& rows, const QHash<QString, QString>& links,
                                 const QDateTime& now);

// Entries as the local store keeps them: the entry's row with its shifts and photos embedded
// as the service's select gives them, the change time, the photos' captions, and each
// photo's bytes as a part named by the photo's id. Loaded photos keep their bytes on disk and
// link to them (LocalStore::partLink), so that thousands of photos do not fill the memory;
// the photo elements read them when shown.
RecordCodec<WorkEntry> entryRecords();

} // namespace ostrelo
