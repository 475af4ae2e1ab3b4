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
// The entries of an answer of the embedded select, read from its bytes (a JSON array of
// rows), in order; their photos have no link yet (see linkPhotos), and `now` as their time
// when the stored one is unreadable. Shifts come in their stored order. A malformed document
// fails as such, before any row that cannot be read fails naming its column
// ("entries.site_id: text expected").
QList<WorkEntry> entriesFromJson(QByteArrayView answer, const QDateTime& now,
                                 row::TimestampReader& times);
// The storage paths of the entries' photos, in order.
QStringList photoPaths(const QList<WorkEntry>& entries);
// Gives every photo the signed link of its storage path (by path, as text), where there is one.
void linkPhotos(QList<WorkEntry>& entries, const QHash<QString, QString>& links);

// Entries as the local store keeps them: the entry's row with its shifts and photos embedded
// as the service's select gives them, the change time, the photos' captions, and each
// photo's bytes as a part named by the photo's id. Loaded photos keep their bytes on disk and
// link to them (LocalStore::partLink), so that thousands of photos do not fill the memory;
// the photo elements read them when shown.
RecordCodec<WorkEntry> entryRecords();

} // namespace ostrelo
