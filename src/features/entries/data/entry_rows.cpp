/*
 * Turns work entries into JSON rows and back, for the service's answers and for the local store's
 * records. Both reading paths go through readEntry, which collects a row's values in one pass and
 * converts them once the row has been read. A failed row is handed back as a value, so the callers
 * can read on to the end of the document before they throw it. Storage links are a separate step
 * after reading: photoPaths gathers the paths and linkPhotos puts the links for them on the
 * photos.
 */
#include "features/entries/data/entry_rows.h"

#include "core/data/row_reading.h"
#include "core/data/store/local_store.h"
#include "core/reactive/error_info.h"

#include <QVarLengthArray>
#include <algorithm>

namespace ostrelo {

namespace {
// Goes into the codec and into the part links that decode builds. The encoder compares a link's
// kind with it to recognise an entry's own photo, so these uses must agree.
const QString kEntryKind = QStringLiteral("entries");
} // namespace

// The names here are the keys that readEntry, readShift and readPhoto look for. Dropping id,
// site_id or work_date would make rows fail; dropping position would lose the order of the shifts.
QString entrySelect() {
    return QStringLiteral(
        "id,site_id,work_date,description,custom_values,created_by_name,updated_at,"
        "entry_shifts(id,employee_id,worker_name,start_minutes,end_minutes,break_minutes,note,"
        "position),entry_photos(id,storage_path,captured_at)");
}

// Leaves out the shifts, the photos and the change time; entryRecords adds them when it builds a
// stored record.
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

// The position is the index in the list, so the numbers close up after a removal: taking the
// second of three shifts away leaves positions 0 and 1. Reading sorts by this number, which makes
// it the carrier of the order.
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

namespace {

using rawjson::Value;

bool is(const Value& key, QLatin1StringView name) {
    return key.equals(name);
}

// What reading one row gave: the entry, or the first failure of its mapping, which waits
// until the document is read to the end (a malformed document fails first, as a whole).
struct ReadRow {
    // Partly filled when `failure` is set, so callers look at the failure first and drop the
    // entry.
    WorkEntry entry;
    std::optional<Failure> failure;
};

// The shifts and photos of the row being read, kept from row to row so that each entry's
// lists are made once, in their size.
struct Scratch {
    // Up to eight shifts fit without a heap allocation; a longer list moves to the heap.
    QVarLengthArray<WorkerShift, 8> shifts;
    QVarLengthArray<std::pair<int, qsizetype>, 8> order; // position, place in `shifts`
    QVarLengthArray<Attachment, 4> photos;
};

// A shift of `entry_shifts`, with its `position` in `order`.
void readShift(rawjson::Reader& reader, Scratch& scratch, std::optional<Failure>& failure) {
    // After a failure the rest is only checked; a row that is no object has no id.
    if (failure) {
        // Each way out of this function has to consume the whole element, or the caller's
        // nextElement() would go on from the middle of it.
        reader.skip();
        return;
    }
    if (reader.peek() != rawjson::Type::Object) {
        reader.skip();
        failure = Failure(QStringLiteral("entry_shifts.id: text expected"));
        return;
    }
    // Values are gathered first and converted after the loop, because the keys may come in any
    // order and a repeated key overwrites its slot.
    Value id, employeeId, workerName, start, end, pause, note, position;
    reader.enterObject();
    Value key;
    while (reader.nextKey(key)) {
        // By length first: most keys are told apart without comparing bytes.
        const qsizetype size = key.escaped ? -1 : key.raw.size();
        Value* slot = nullptr;
        if ((size == 2 || size < 0) && is(key, QLatin1StringView("id")))
            slot = &id;
        else if ((size == 4 || size < 0) && is(key, QLatin1StringView("note")))
            slot = &note;
        else if ((size == 8 || size < 0) && is(key, QLatin1StringView("position")))
            slot = &position;
        else if (size == 11 || size < 0)
            slot = is(key, QLatin1StringView("employee_id"))   ? &employeeId
                   : is(key, QLatin1StringView("worker_name")) ? &workerName
                   : is(key, QLatin1StringView("end_minutes")) ? &end
                                                               : nullptr;
        // The test for an empty slot matters for escaped keys, which enter both this branch and
        // the one before. Without it, an escaped employee_id found above would be set back to
        // nullptr here and skipped.
        if (!slot && (size == 13 || size < 0))
            slot = is(key, QLatin1StringView("start_minutes"))   ? &start
                   : is(key, QLatin1StringView("break_minutes")) ? &pause
                                                                 : nullptr;
        if (slot)
            *slot = reader.read();
        else
            reader.skip();
    }
    // The id is the one column whose type can fail a shift here; the others go through the row
    // readers below.
    if (!id.isString()) {
        failure = Failure(QStringLiteral("entry_shifts.id: text expected"));
        return;
    }
    WorkerShift shift;
    shift.id = id.text();
    shift.employeeId = row::optionalText(employeeId);
    shift.workerName = row::text(workerName).trimmed();
    shift.startMinutes = row::integer(start);
    shift.endMinutes = row::integer(end);
    shift.breakMinutes = row::integer(pause);
    shift.note = row::text(note);
    // Must come before the append, while size() is still the index the shift is about to get. The
    // third shift read, stored with position 0, gives the pair {0, 2}.
    scratch.order.append({row::integer(position), scratch.shifts.size()});
    scratch.shifts.append(std::move(shift));
}

// A photo of `entry_photos`; its caption too when `captions` (the local store keeps them).
void readPhoto(rawjson::Reader& reader, QVarLengthArray<Attachment, 4>& photos,
               const QDateTime& now, row::TimestampReader& times, bool captions,
               std::optional<Failure>& failure) {
    // After a failure the rest is only checked; a row that is no object has no id.
    if (failure) {
        reader.skip();
        return;
    }
    if (reader.peek() != rawjson::Type::Object) {
        reader.skip();
        failure = Failure(QStringLiteral("entry_photos.id: text expected"));
        return;
    }
    Value id, storagePath, capturedAt, caption;
    reader.enterObject();
    Value key;
    while (reader.nextKey(key)) {
        // Without `captions` a caption key finds no slot and is skipped like an unknown one.
        Value* slot = is(key, QLatin1StringView("id"))                    ? &id
                      : is(key, QLatin1StringView("storage_path"))        ? &storagePath
                      : is(key, QLatin1StringView("captured_at"))         ? &capturedAt
                      : captions && is(key, QLatin1StringView("caption")) ? &caption
                                                                          : nullptr;
        if (slot)
            *slot = reader.read();
        else
            reader.skip();
    }
    if (!id.isString()) {
        failure = Failure(QStringLiteral("entry_photos.id: text expected"));
        return;
    }
    Attachment photo;
    photo.id = id.text();
    photo.capturedAt = times.column(capturedAt).value_or(now);
    // Stays empty for a photo without a path, and photoPaths and linkPhotos then pass over it.
    photo.storagePath = row::optionalText(storagePath);
    if (captions)
        photo.caption = row::text(caption);
    photos.append(std::move(photo));
}

// One row of the embedded select (the reader stands before it). Keys come in any order; the
// last of a repeated key counts, as in a QJsonObject; unknown keys are skipped.
ReadRow readEntry(rawjson::Reader& reader, const QDateTime& now, row::TimestampReader& times,
                  bool captions, Scratch& scratch) {
    ReadRow out;
    WorkEntry& entry = out.entry;
    if (reader.peek() != rawjson::Type::Object) {
        reader.skip();
        out.failure = Failure(QStringLiteral("entries.id: text expected"));
        return out;
    }
    Value id, siteId, workDate, description, createdByName, updatedAt;
    // Kept apart from each other so that a repeated key can reset its own list's failure, and so
    // that the one reported does not depend on key order: the entry's own columns come first, then
    // shifts, then photos.
    std::optional<Failure> shiftFailure;
    std::optional<Failure> photoFailure;
    // Clears what the previous row left behind. Without this, a row that has no entry_shifts key
    // would pick up the moved-from shifts of the row before it.
    scratch.shifts.clear();
    scratch.order.clear();
    scratch.photos.clear();
    reader.enterObject();
    Value key;
    while (reader.nextKey(key)) {
        if (is(key, QLatin1StringView("entry_shifts"))) {
            // A repeated key starts over, so a failure in the earlier list no longer counts. A
            // value that is no array, such as null, leaves the entry without shifts.
            scratch.shifts.clear();
            scratch.order.clear();
            shiftFailure.reset();
            if (reader.peek() != rawjson::Type::Array) {
                reader.skip();
                continue;
            }
            reader.enterArray();
            while (reader.nextElement())
                readShift(reader, scratch, shiftFailure);
        } else if (is(key, QLatin1StringView("entry_photos"))) {
            scratch.photos.clear();
            photoFailure.reset();
            if (reader.peek() != rawjson::Type::Array) {
                reader.skip();
                continue;
            }
            reader.enterArray();
            while (reader.nextElement())
                readPhoto(reader, scratch.photos, now, times, captions, photoFailure);
        } else if (is(key, QLatin1StringView("custom_values"))) {
            entry.customValues.clear();
            if (reader.peek() != rawjson::Type::Object) {
                reader.skip();
                continue;
            }
            reader.enterObject();
            Value column;
            while (reader.nextKey(column)) {
                const Value value = reader.read();
                // A null is no value; the last of a repeated column counts.
                if (value.isNull())
                    entry.customValues.remove(column.text());
                else
                    entry.customValues.insert(column.text(), row::valueText(value));
            }
        } else {
            Value* slot = is(key, QLatin1StringView("id"))                ? &id
                          : is(key, QLatin1StringView("site_id"))         ? &siteId
                          : is(key, QLatin1StringView("work_date"))       ? &workDate
                          : is(key, QLatin1StringView("description"))     ? &description
                          : is(key, QLatin1StringView("created_by_name")) ? &createdByName
                          : is(key, QLatin1StringView("updated_at"))      ? &updatedAt
                                                                          : nullptr;
            if (slot)
                *slot = reader.read();
            else
                reader.skip();
        }
    }

    // Runs after the whole row has been consumed, so a failure here leaves the reader at the row's
    // end and the caller can go on to the next row. The first bad column in the order id, site_id,
    // work_date is the one named.
    try {
        entry.id = row::requiredText(id, QLatin1StringView("id"), "entries");
        entry.siteId = row::requiredText(siteId, QLatin1StringView("site_id"), "entries");
        // Called for the failure it throws, which has the same form as for the other required
        // columns; the result is not needed.
        if (!workDate.isString())
            row::requiredText(workDate, QLatin1StringView("work_date"), "entries");
        // The usual short date is widened on the stack without making a QString; 64 is the size of
        // that buffer, and longer or escaped texts take the other branch. Both keep the first ten
        // characters, so "2024-03-05T08:00:00" is read as 2024-03-05.
        if (workDate.isPlainAscii() && workDate.raw.size() <= 64) {
            QVarLengthArray<char16_t, 64> day(workDate.raw.size());
            for (qsizetype i = 0; i < day.size(); ++i)
                day[i] = char16_t(uchar(workDate.raw[i]));
            entry.date =
                QDate::fromString(QStringView(day.data(), day.size()).left(10), Qt::ISODate);
        } else {
            entry.date = QDate::fromString(QStringView(workDate.text()).left(10), Qt::ISODate);
        }
        // Also catches days the calendar does not have: "2024-02-30" has the right form but gives
        // an invalid QDate.
        if (!entry.date.isValid())
            throw Failure(QStringLiteral("entries.work_date: not a date: %1").arg(workDate.text()));
    } catch (const Failure& failure) {
        out.failure = failure;
        return out;
    }
    entry.description = row::text(description);
    entry.createdByName = row::text(createdByName);
    entry.updatedAt = times.column(updatedAt);
    if (shiftFailure) {
        out.failure = shiftFailure;
        return out;
    }
    if (photoFailure) {
        out.failure = photoFailure;
        return out;
    }

    // Shifts in their stored order (the service answers embedded rows in any order).
    auto& order = scratch.order;
    // Compares positions alone, so the stable sort keeps shifts with equal positions in the order
    // they were read. Shifts read with positions 2, 0, 1 give the pairs {2,0}, {0,1}, {1,2};
    // sorted, they take the shifts from places 1, 2, 0. Sorting these small pairs avoids moving
    // whole shifts about.
    const auto before = [](const auto& a, const auto& b) { return a.first < b.first; };
    if (!std::is_sorted(order.begin(), order.end(), before))
        std::stable_sort(order.begin(), order.end(), before);
    if (!order.isEmpty()) {
        entry.shifts.reserve(order.size());
        // Each place occurs once in `order`, so no shift is moved from twice.
        for (const auto& placed : order)
            entry.shifts.append(std::move(scratch.shifts[placed.second]));
    }
    if (!scratch.photos.isEmpty()) {
        entry.photos.reserve(scratch.photos.size());
        for (Attachment& photo : scratch.photos)
            entry.photos.append(std::move(photo));
    }
    return out;
}

} // namespace

QList<WorkEntry> entriesFromJson(QByteArrayView answer, const QDateTime& now,
                                 row::TimestampReader& times) {
    rawjson::Reader reader(answer);
    QList<WorkEntry> entries;
    std::optional<Failure> failure;
    Scratch scratch;
    reader.enterArray();
    while (reader.nextElement()) {
        // Later rows are still read through after a failure, because a syntax error further on
        // takes precedence over a bad row.
        if (failure) {
            reader.skip();
            continue;
        }
        ReadRow read = readEntry(reader, now, times, false, scratch);
        if (read.failure)
            failure = std::move(read.failure);
        else
            entries.append(std::move(read.entry));
    }
    // Has to stay ahead of the throw, so that a malformed end of the document is reported instead
    // of the row's failure.
    reader.finish();
    if (failure)
        throw *failure;
    return entries;
}

// A path used by several photos is listed once for each of them.
QStringList photoPaths(const QList<WorkEntry>& entries) {
    QStringList paths;
    for (const WorkEntry& entry : entries)
        for (const Attachment& photo : entry.photos)
            if (photo.storagePath)
                paths << *photo.storagePath;
    return paths;
}

// Returning early on an empty hash also avoids detaching the shared lists, which the non-const
// loops would do. Photos without a matching link keep the url they had.
void linkPhotos(QList<WorkEntry>& entries, const QHash<QString, QString>& links) {
    if (links.isEmpty())
        return;
    for (WorkEntry& entry : entries)
        for (Attachment& photo : entry.photos)
            if (photo.storagePath)
                if (const auto link = links.constFind(*photo.storagePath); link != links.constEnd())
                    photo.url = *link;
}

RecordCodec<WorkEntry> entryRecords() {
    const auto encode = [](const WorkEntry& entry) {
        // Without an account entryToRow writes created_by as null; the next line takes the key
        // out, so that the record does not carry it.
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
            // The row never holds the photo's url, since decode builds the link anew. Bytes in
            // memory win over a link. A null QByteArray stands for bytes already in this record's
            // part, so an entry saved under a new id needs them read and copied. When that read
            // gives nothing, the photo's row is stored without a blob.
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
    // Records are read from their stored bytes, never as a QJsonObject.
    const auto decode = [loaded = QDateTime::currentDateTime(),
                         times = std::make_shared<row::TimestampReader>(),
                         scratch = std::make_shared<Scratch>()](const StoredRecord& record) {
        // Copies of this function share one Scratch and one TimestampReader through the shared
        // pointers, so two records must not be decoded at the same time.
        rawjson::Reader reader(record.bytes);
        // A record is an object; anything else is no record at all.
        if (reader.peek() != rawjson::Type::Object)
            reader.enterObject();
        ReadRow read = readEntry(reader, loaded, *times, true, *scratch);
        reader.finish();
        if (read.failure)
            throw *read.failure;
        WorkEntry& entry = read.entry;
        for (Attachment& photo : entry.photos) {
            const auto bytes = record.blobs.constFind(photo.id);
            if (bytes == record.blobs.constEnd())
                continue;
            // A null blob of a record with a store means the bytes were left on disk, and the
            // photo gets a link. Otherwise the blob itself is taken into memory. A photo with no
            // blob at all was passed over above and has neither.
            if (bytes->isNull() && !record.store.isEmpty())
                photo.url = LocalStore::partLink({record.store, kEntryKind, record.key, photo.id});
            else
                photo.bytes = *bytes;
        }
        return entry;
    };
    // The last member stays empty because reading goes through decodeBytes, set below.
    RecordCodec<WorkEntry> codec{
        kEntryKind, [](const WorkEntry& entry) { return entry.id; }, encode, {}};
    codec.decodeBytes = decode;
    // Belongs with decode, which turns a blob without bytes into a link; the two have to change
    // together.
    codec.partBytesOnDemand = true;
    return codec;
}

} // namespace ostrelo
