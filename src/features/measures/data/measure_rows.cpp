/*
 * Translates sheets to and from JSON in two forms: the rows exchanged with the service and the
 * records of the local store. The row builders produce the flat rows for writing, while the select
 * text and measureSheetFromRow form the nested read path. The record codec reuses both sides: it
 * starts from the service rows, puts back the values they alter, embeds the children under the
 * names the reader expects and adds the photo bytes. A change to a column name therefore has to be
 * made in the builders, the select and the reader together.
 */
#include "features/measures/data/measure_rows.h"

#include "core/data/row_reading.h"
#include "core/reactive/error_info.h"

#include <algorithm>
#include <cmath>

namespace ostrelo {

namespace {

const char* const kSheets = "measure_sheets";

double number(const QJsonObject& row, const char* key, double fallback) {
    const QJsonValue value = row.value(QLatin1String(key));
    if (value.isDouble())
        return value.toDouble();
    if (value.isString()) {
        // A numeric column may come as text (PostgREST can be told to send it so).
        bool ok = false;
        const double parsed = value.toString().trimmed().toDouble(&ok);
        if (ok)
            return parsed;
    }
    return fallback;
}

// Reads like number() but has no fallback: 0 could be a real coordinate, so a made-up one would
// draw a wrong line without anyone noticing.
double coordinate(const QJsonObject& row, const char* key) {
    const QJsonValue value = row.value(QLatin1String(key));
    if (value.isDouble())
        return value.toDouble();
    if (value.isString()) {
        bool ok = false;
        const double parsed = value.toString().trimmed().toDouble(&ok);
        if (ok)
            return parsed;
    }
    throw Failure(QStringLiteral("measure_lines row: %1 is missing").arg(QLatin1String(key)));
}

// Accepts a numeric id as well as text; 42 becomes "42", so ids are compared as strings everywhere
// else.
QString idOf(const QJsonObject& row, const char* table) {
    const QJsonValue value = row.value(QLatin1String("id"));
    if (value.isDouble())
        return QString::number(value.toInteger());
    return row::requiredText(row, QLatin1StringView("id"), table);
}

} // namespace

QJsonObject measureSheetToRow(const MeasureSheet& sheet) {
    return QJsonObject{
        {QStringLiteral("id"), sheet.id},
        {QStringLiteral("year"), sheet.year},
        {QStringLiteral("month"), sheet.month},
        {QStringLiteral("name"), sheet.name.trimmed()},
        {QStringLiteral("description"), sheet.description},
        {QStringLiteral("created_by_name"), sheet.createdByName},
    };
}

// One row per item and in the same order. The encoder of measureSheetRecords relies on this to
// pair row i with item i.
QJsonArray measureItemRows(const MeasureSheet& sheet) {
    QJsonArray rows;
    for (qsizetype i = 0; i < sheet.items.size(); ++i) {
        const MeasureItem& item = sheet.items.at(i);
        rows.append(QJsonObject{
            {QStringLiteral("id"), item.id},
            {QStringLiteral("sheet_id"), sheet.id},
            {QStringLiteral("label"), item.label},
            {QStringLiteral("length_m"), usableSide(item.lengthM)},
            {QStringLiteral("height_m"), usableSide(item.heightM)},
            {QStringLiteral("first_dim"), dimensionName(item.firstDimension)},
            {QStringLiteral("second_dim"), dimensionName(item.secondDimension)},
            {QStringLiteral("position"), int(i)},
        });
    }
    return rows;
}

QJsonArray measureLineRows(const MeasurePhoto& photo) {
    QJsonArray rows;
    for (const MeasureLine& raw : photo.lines) {
        // Clipped again at the point of writing, so lines that did not pass through the editor's
        // updatePhoto are covered too.
        const MeasureLine line = raw.clipped();
        rows.append(QJsonObject{
            {QStringLiteral("id"), line.id},
            {QStringLiteral("photo_id"), photo.id()},
            {QStringLiteral("x1"), line.x1},
            {QStringLiteral("y1"), line.y1},
            {QStringLiteral("x2"), line.x2},
            {QStringLiteral("y2"), line.y2},
            {QStringLiteral("label"), line.label},
        });
    }
    return rows;
}

// The nested names must match the keys measureSheetFromRow looks up. A column left out here often
// fails quietly: without position every item sorts as 0, and without length_m every side reads as
// 0.
QString measureSheetSelect() {
    return QStringLiteral("id,year,month,name,description,created_by_name,"
                          "measure_items(id,label,length_m,height_m,first_dim,second_dim,position),"
                          "measure_photos(id,storage_path,caption,captured_at,"
                          "measure_lines(id,x1,y1,x2,y2,label))");
}

QStringList measurePhotoPaths(const QJsonArray& rows) {
    QStringList paths;
    // A photo without a storage path adds nothing, so the list can be shorter than the number of
    // photos.
    for (const QJsonValue& sheet : rows)
        for (const QJsonValue& photo : sheet[QLatin1String("measure_photos")].toArray())
            if (const auto path =
                    row::optionalText(photo.toObject(), QLatin1StringView("storage_path")))
                paths << *path;
    return paths;
}

// Works on nested service rows and on local records alike, since both embed the children under the
// same keys. A missing child array reads as empty and gives a sheet without items or photos.
MeasureSheet measureSheetFromRow(const QJsonObject& data, const QHash<QString, QString>& links,
                                 const QDateTime& now) {
    MeasureSheet sheet;
    sheet.id = idOf(data, kSheets);
    sheet.year = row::requiredInt(data, QLatin1StringView("year"), kSheets);
    sheet.month = row::requiredInt(data, QLatin1StringView("month"), kSheets);
    sheet.name = row::text(data, QLatin1StringView("name"));
    sheet.description = row::text(data, QLatin1StringView("description"));
    sheet.createdByName = row::text(data, QLatin1StringView("created_by_name"));

    // The position is needed only for sorting, so it travels beside the item and is dropped
    // afterwards.
    QList<std::pair<double, MeasureItem>> items;
    for (const QJsonValue& value : data.value(QLatin1String("measure_items")).toArray()) {
        const QJsonObject r = value.toObject();
        MeasureItem item;
        item.id = idOf(r, "measure_items");
        item.label = row::text(r, QLatin1StringView("label"));
        item.lengthM = number(r, "length_m", 0);
        item.heightM = number(r, "height_m", 0);
        item.firstDimension = dimensionFromName(row::text(r, QLatin1StringView("first_dim")),
                                                MeasureDimension::Length);
        item.secondDimension = dimensionFromName(row::text(r, QLatin1StringView("second_dim")),
                                                 MeasureDimension::Height);
        items.append({number(r, "position", 0), item});
    }
    // Stable, so equal positions keep the row order: A, B, C with positions 2, 0, 0 come out as B,
    // C, A. A missing position counts as 0 and goes to the front with them.
    std::stable_sort(items.begin(), items.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [position, item] : items)
        sheet.items.append(item);

    for (const QJsonValue& value : data.value(QLatin1String("measure_photos")).toArray()) {
        const QJsonObject p = value.toObject();
        MeasurePhoto photo;
        Attachment& attachment = photo.attachment;
        attachment.id = idOf(p, "measure_photos");
        attachment.capturedAt = row::timestamp(p, QLatin1StringView("captured_at")).value_or(now);
        attachment.storagePath = row::optionalText(p, QLatin1StringView("storage_path"));
        attachment.caption = row::text(p, QLatin1StringView("caption"));
        // The url stays unset when the path has no entry in links. The decoder of the local
        // records passes an empty map and sets the url itself.
        if (attachment.storagePath) {
            const auto link = links.constFind(*attachment.storagePath);
            if (link != links.constEnd())
                attachment.url = *link;
        }
        for (const QJsonValue& lineValue : p.value(QLatin1String("measure_lines")).toArray()) {
            const QJsonObject l = lineValue.toObject();
            MeasureLine line;
            line.id = idOf(l, "measure_lines");
            line.x1 = coordinate(l, "x1");
            line.y1 = coordinate(l, "y1");
            line.x2 = coordinate(l, "x2");
            line.y2 = coordinate(l, "y2");
            line.label = row::text(l, QLatin1StringView("label"));
            photo.lines.append(line);
        }
        sheet.photos.append(std::move(photo));
    }
    return sheet;
}

// Encoding and decoding have to stay mirror images: what encode overrides or adds beyond the
// service rows, decode must find in the record again.
RecordCodec<MeasureSheet> measureSheetRecords() {
    const auto encode = [](const MeasureSheet& sheet) {
        StoredRecord record{sheet.id, measureSheetToRow(sheet), {}};
        // Replaces the trimmed name from measureSheetToRow, so spaces at the ends survive locally.
        record.data.insert(QStringLiteral("name"), sheet.name);
        QJsonArray items = measureItemRows(sheet);
        // Row i and item i belong together, as measureItemRows skips nothing.
        for (qsizetype i = 0; i < items.size(); ++i) {
            // The sides as typed, so that a value out of range is kept, not lost.
            QJsonObject item = items.at(i).toObject();
            const MeasureItem& source = sheet.items.at(i);
            // JSON has no NaN or infinity, so such a side is stored as 0; a finite one is kept
            // even when usableSide changed it.
            item.insert(QStringLiteral("length_m"),
                        std::isfinite(source.lengthM) ? source.lengthM : 0.0);
            item.insert(QStringLiteral("height_m"),
                        std::isfinite(source.heightM) ? source.heightM : 0.0);
            // The object taken from the array is a copy and has to be written back.
            items[i] = item;
        }
        record.data.insert(QStringLiteral("measure_items"), items);
        QJsonArray photos;
        for (const MeasurePhoto& photo : sheet.photos) {
            const Attachment& a = photo.attachment;
            photos.append(QJsonObject{
                {QStringLiteral("id"), a.id},
                {QStringLiteral("captured_at"), row::timestampText(a.capturedAt)},
                {QStringLiteral("caption"), a.caption},
                {QStringLiteral("storage_path"), row::textOrNull(a.storagePath)},
                {QStringLiteral("url"), row::textOrNull(a.url)},
                {QStringLiteral("measure_lines"), measureLineRows(photo)},
            });
            // Bytes go beside the JSON under the photo's id, the key decode looks them up by. A
            // photo without bytes simply has no entry.
            if (a.bytes)
                record.blobs.insert(a.id, *a.bytes);
        }
        record.data.insert(QStringLiteral("measure_photos"), photos);
        return record;
    };
    // The time is taken once, when the codec is made, so every photo without a readable time
    // decoded by it gets the same one.
    const auto decode = [loaded = QDateTime::currentDateTime()](const StoredRecord& record) {
        MeasureSheet sheet = measureSheetFromRow(record.data, {}, loaded);
        const QJsonArray photos = record.data.value(QLatin1String("measure_photos")).toArray();
        // The reader appends one photo per array entry, so the index finds the entry that holds
        // the url of each photo.
        for (qsizetype i = 0; i < sheet.photos.size() && i < photos.size(); ++i) {
            Attachment& photo = sheet.photos[i].attachment;
            photo.url = row::optionalText(photos.at(i).toObject(), QLatin1StringView("url"));
            const auto bytes = record.blobs.constFind(photo.id);
            if (bytes != record.blobs.constEnd())
                photo.bytes = *bytes;
        }
        return sheet;
    };
    return RecordCodec<MeasureSheet>{QStringLiteral("measure_sheets"),
                                     [](const MeasureSheet& sheet) { return sheet.id; }, encode,
                                     decode};
}

} // namespace ostrelo
