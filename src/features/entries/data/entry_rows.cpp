#include "features/entries/data/entry_rows.h"

#include "core/data/row_reading.h"
#include "core/data/store/local_store.h"
#include "core/reactive/error_info.h"

#include <QVarLengthArray>
#include <algorithm>

namespace ostrelo {

namespace {
const QString kEntryKind = QStringLiteral("entries");
} // namespace

QString entrySelect() {
    return QStringLiteral(
        "id,site_id,work_date,description,custom_values,created_by_name,updated_at,"
        "entry_shifts(id,employee_id,worker_name,start_minutes,end_minutes,break_minutes,note,"
        "position),entry_photos(id,storage_path,captured_at)");
}

QJsonObject entryToRow(const WorkEntry& entry, const std::optional<QString>& createdBy) {
    QJsonObject values;
    for (auto it = entry.customValues.begin(); it != entry.customValues.end(); ++it)
        values.insert(it.key(), it.value());
    return QJsonObject{
        {QStringLiteral("id"), entry.id},
        {QStringLiteral("site_id"), entry.siteId},
        {QStringLiteral("work_date"), entry.date.toString(QStringLiteral("yyyy-MM-dd"))},
        {QStringLiteral("description"), entry.description},
        {QStringLiteral("custom_values"), values},
        {QStringLiteral("created_by"), row::textOrNull(createdBy)},
        {QStringLiteral("created_by_name"), entry.createdByName},
    };
}

QJsonArray shiftRows(const WorkEntry& entry) {
    QJsonArray rows;
    for (qsizetype i = 0; i < entry.shifts.size(); ++i) {
        const WorkerShift& shift = entry.shifts.at(i);
        rows.append(QJsonObject{
            {QStringLiteral("id"), shift.id},
            {QStringLiteral("entry_id"), entry.id},
            {QStringLiteral("employee_id"), row::textOrNull(shift.employeeId)},
            {QStringLiteral("worker_name"), shift.workerName.trimmed()},
            {QStringLiteral("start_minutes"), shift.startMinutes},
            {QStringLiteral("end_minutes"), shift.endMinutes},
            {QStringLiteral("break_minutes"), shift.breakMinutes},
            {QStringLiteral("note"), shift.note},
            {QStringLiteral("position"), int(i)},
        });
    }
    return rows;
}

QStringList photoPaths(const QJsonArray& entryRows) {
    QStringList paths;
    for (const QJsonValue& entry : entryRows)
        for (const QJsonValue& photo : entry[QLatin1String("entry_photos")].toArray())
            if (const auto path =
                    row::optionalText(photo.toObject(), QLatin1StringView("storage_path")))
                paths << *path;
    return paths;
}

WorkEntry entryFromRow(const QJsonObject& data, const QHash<QString, QString>& links,
                       const QDateTime& now) {
    row::TimestampReader times;
    return entryFromRow(data, links, now, times);
}

WorkEntry entryFromRow(const QJsonObject& data, const QHash<QString, QString>& links,
                       const QDateTime& now, row::TimestampReader& times) {
    WorkEntry entry;
    entry.id = row::requiredText(data, QLatin1StringView("id"), "entries");
    entry.siteId = row::requiredText(data, QLatin1StringView("site_id"), "entries");
    const QString day = row::requiredText(data, QLatin1StringView("work_date"), "entries");
    entry.date = QDate::fromString(QStringView(day).left(10), Qt::ISODate);
    if (!entry.date.isValid())
        throw Failure(QStringLiteral("entries.work_date: not a date: %1").arg(day));
    entry.description = row::text(data, QLatin1StringView("description"));
    entry.createdByName = row::text(data, QLatin1StringView("created_by_name"));
    entry.updatedAt = times.column(data, QLatin1StringView("updated_at"));

    const QJsonObject values = data.value(QLatin1StringView("custom_values")).toObject();
    for (auto it = values.begin(); it != values.end(); ++it)
        if (!it.value().isNull() && !it.value().isUndefined())
            entry.customValues.insert(it.key(), row::valueText(it.value()));

    // Shifts in their stored order (the service answers embedded rows in any order).
    const QJsonArray shiftRows = data.value(QLatin1StringView("entry_shifts")).toArray();
    entry.shifts.reserve(shiftRows.size());
    QVarLengthArray<std::pair<int, qsizetype>, 8> order;
    for (const QJsonValue& value : shiftRows) {
        const QJsonObject shift = value.toObject();
        WorkerShift read;
        read.id = row::requiredText(shift, QLatin1StringView("id"), "entry_shifts");
        read.employeeId = row::optionalText(shift, QLatin1StringView("employee_id"));
        read.workerName = row::text(shift, QLatin1StringView("worker_name")).trimmed();
        read.startMinutes = row::integer(shift, QLatin1StringView("start_minutes"));
        read.endMinutes = row::integer(shift, QLatin1StringView("end_minutes"));
        read.breakMinutes = row::integer(shift, QLatin1StringView("break_minutes"));
        read.note = row::text(shift, QLatin1StringView("note"));
        order.append({row::integer(shift, QLatin1StringView("position")), entry.shifts.size()});
        entry.shifts.append(std::move(read));
    }
    if (!std::is_sorted(order.begin(), order.end(),
                        [](const auto& a, const auto& b) { return a.first < b.first; })) {
        std::stable_sort(order.begin(), order.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        QList<WorkerShift> sorted;
        sorted.reserve(entry.shifts.size());
        for (const auto& placed : order)
            sorted.append(std::move(entry.shifts[placed.second]));
        entry.shifts = std::move(sorted);
    }

    const QJsonArray photoRows = data.value(QLatin1StringView("entry_photos")).toArray();
    entry.photos.reserve(photoRows.size());
    for (const QJsonValue& value : photoRows) {
        const QJsonObject photo = value.toObject();
        Attachment attachment;
        attachment.id = row::requiredText(photo, QLatin1StringView("id"), "entry_photos");
        attachment.capturedAt = times.column(photo, QLatin1StringView("captured_at")).value_or(now);
        attachment.storagePath = row::optionalText(photo, QLatin1StringView("storage_path"));
        if (attachment.storagePath) {
            const auto link = links.constFind(*attachment.storagePath);
            if (link != links.constEnd())
                attachment.url = *link;
        }
        entry.photos.append(std::move(attachment));
    }
    return entry;
}

QList<WorkEntry> entriesFromRows(const QJsonArray& rows, const QHash<QString, QString>& links,
                                 const QDateTime& now) {
    row::TimestampReader times;
    QList<WorkEntry> entries;
    entries.reserve(rows.size());
    for (const QJsonValue& row : rows)
        entries.append(entryFromRow(row.toObject(), links, now, times));
    return entries;
}

RecordCodec<WorkEntry> entryRecords() {
    const auto encode = [](const WorkEntry& entry) {
        StoredRecord record{entry.id, entryToRow(entry, std::nullopt), {}};
        record.data.remove(QStringLiteral("created_by"));
        if (entry.updatedAt)
            record.data.insert(QStringLiteral("updated_at"), row::timestampText(*entry.updatedAt));
        record.data.insert(QStringLiteral("entry_shifts"), shiftRows(entry));
        QJsonArray photos;
        for (const Attachment& photo : entry.photos) {
            QJsonObject data{
                {QStringLiteral("id"), photo.id},
                {QStringLiteral("captured_at"), row::timestampText(photo.capturedAt)},
                {QStringLiteral("caption"), photo.caption},
                {QStringLiteral("storage_path"), row::textOrNull(photo.storagePath)},
            };
            photos.append(data);
            if (photo.bytes) {
                record.blobs.insert(photo.id, *photo.bytes);
            } else if (const auto part = LocalStore::partOf(photo.urlText())) {
                // A stored photo whose bytes were left on disk: kept as stored, or copied
                // when it comes from another record.
                if (part->kind == kEntryKind && part->key == entry.id && part->name == photo.id)
                    record.blobs.insert(photo.id, QByteArray());
                else if (const QByteArray bytes = LocalStore::readPart(*part); !bytes.isEmpty())
                    record.blobs.insert(photo.id, bytes);
            }
        }
        record.data.insert(QStringLiteral("entry_photos"), photos);
        return record;
    };
    // The time of a photo whose stored time cannot be read: when the entries were loaded.
    // The photos' bytes stay on disk: a photo links to its part, read when it is shown.
    const auto decode = [loaded = QDateTime::currentDateTime(),
                         times =
                             std::make_shared<row::TimestampReader>()](const StoredRecord& record) {
        WorkEntry entry = entryFromRow(record.data, {}, loaded, *times);
        const QJsonArray photos = record.data.value(QLatin1String("entry_photos")).toArray();
        for (qsizetype i = 0; i < entry.photos.size() && i < photos.size(); ++i) {
            Attachment& photo = entry.photos[i];
            photo.caption = row::text(photos.at(i).toObject(), QLatin1StringView("caption"));
            const auto bytes = record.blobs.constFind(photo.id);
            if (bytes == record.blobs.constEnd())
                continue;
            if (bytes->isNull() && !record.store.isEmpty())
                photo.url = LocalStore::partLink({record.store, kEntryKind, record.key, photo.id});
            else
                photo.bytes = *bytes;
        }
        return entry;
    };
    RecordCodec<WorkEntry> codec{kEntryKind, [](const WorkEntry& entry) { return entry.id; },
                                 encode, decode};
    codec.partBytesOnDemand = true;
    return codec;
}

} // namespace ostrelo
