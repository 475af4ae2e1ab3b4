/*
 * Converts receipts to and from JSON, for the service's rows and for the local store. receiptToRow
 * and receiptFromRow handle the service's field names; receiptRecords reuses both and adds what a
 * local record needs besides, such as photos with their bytes. For service rows, receiptPhotoPaths
 * gathers the storage paths first, because receiptFromRow expects the links to be ready, keyed by
 * those paths.
 */
#include "features/receipts/data/receipt_rows.h"

#include "core/data/row_reading.h"
#include "core/reactive/error_info.h"

namespace ostrelo {

namespace {

// Text is read with a decimal point whatever the locale: "12.50" gives 12.5, while "12,50" gives
// the fallback. Null, a missing key and other types give the fallback too.
double number(const QJsonObject& row, const char* key, double fallback) {
    const QJsonValue value = row.value(QLatin1String(key));
    if (value.isDouble())
        return value.toDouble();
    // The service's `numeric` may come as text when it is too precise for a JSON number.
    if (value.isString()) {
        bool ok = false;
        const double parsed = value.toString().toDouble(&ok);
        if (ok)
            return parsed;
    }
    return fallback;
}

} // namespace

// Writes the receipt's own columns only. Photos and the creator's name are left out, and
// receiptRecords adds them for the local store.
QJsonObject receiptToRow(const Receipt& receipt) {
    return QJsonObject{
        {QStringLiteral("id"), receipt.id},
        {QStringLiteral("kind"), receiptKindName(receipt.kind)},
        {QStringLiteral("title"), receipt.title.trimmed()},
        {QStringLiteral("supplier"), receipt.supplier.trimmed()},
        {QStringLiteral("receipt_date"), row::dateToWire(receipt.date)},
        {QStringLiteral("gross"), receipt.gross},
        {QStringLiteral("vat_rate"), receipt.vatRate},
        {QStringLiteral("note"), receipt.note},
    };
}

// The photos are requested nested under "receipt_photos", the key that receiptPhotoPaths and
// receiptFromRow read. A renamed column has to change in all three.
QString receiptSelect() {
    return QStringLiteral("id,kind,title,supplier,receipt_date,year,month,gross,vat_rate,note,"
                          "receipt_photos(id,storage_path,captured_at)");
}

// Receipts without photos and photos without a path add nothing. A path that occurs twice is
// listed twice.
QStringList receiptPhotoPaths(const QJsonArray& rows) {
    QStringList paths;
    for (const QJsonValue& receipt : rows)
        for (const QJsonValue& photo : receipt[QLatin1String("receipt_photos")].toArray())
            if (const auto path =
                    row::optionalText(photo.toObject(), QLatin1StringView("storage_path")))
                paths << *path;
    return paths;
}

Receipt receiptFromRow(const QJsonObject& data, const QHash<QString, QString>& links,
                       const QDateTime& now) {
    Receipt receipt;
    receipt.id = row::requiredText(data, QLatin1StringView("id"), "receipts");
    receipt.kind = receiptKindFromName(row::text(data, QLatin1StringView("kind")));
    receipt.title = row::text(data, QLatin1StringView("title"));
    receipt.supplier = row::text(data, QLatin1StringView("supplier"));
    receipt.note = row::text(data, QLatin1StringView("note"));
    const std::optional<QDate> date = row::dateFromWire(data.value(QLatin1String("receipt_date")));
    // A receipt can't be placed in time without its date, so reading stops here instead of
    // inventing one. The id is read earlier so that the message can name the row.
    if (!date)
        throw Failure(QStringLiteral("receipts row %1: receipt_date is missing").arg(receipt.id));
    receipt.date = *date;
    receipt.gross = number(data, "gross", 0.0);
    // A missing rate counts as 20, but a stored 0 stays 0.
    receipt.vatRate = number(data, "vat_rate", 20.0);
    receipt.createdByName = row::text(data, QLatin1StringView("created_by_name"));
    for (const QJsonValue& value : data.value(QLatin1String("receipt_photos")).toArray()) {
        const QJsonObject photo = value.toObject();
        Attachment attachment;
        attachment.id = row::requiredText(photo, QLatin1StringView("id"), "receipt_photos");
        attachment.capturedAt =
            row::timestamp(photo, QLatin1StringView("captured_at")).value_or(now);
        attachment.storagePath = row::optionalText(photo, QLatin1StringView("storage_path"));
        // A path without an entry in `links` leaves the url unset; the photo itself is still kept.
        if (attachment.storagePath) {
            const auto link = links.constFind(*attachment.storagePath);
            if (link != links.constEnd())
                attachment.url = *link;
        }
        receipt.photos.append(std::move(attachment));
    }
    return receipt;
}

RecordCodec<Receipt> receiptRecords() {
    const auto encode = [](const Receipt& receipt) {
        StoredRecord record{receipt.id, receiptToRow(receipt), {}};
        // These inserts replace the trimmed texts from receiptToRow, so the local store returns
        // title and supplier exactly as entered.
        record.data.insert(QStringLiteral("title"), receipt.title);
        record.data.insert(QStringLiteral("supplier"), receipt.supplier);
        record.data.insert(QStringLiteral("created_by_name"), receipt.createdByName);
        QJsonArray photos;
        for (const Attachment& photo : receipt.photos) {
            photos.append(QJsonObject{
                {QStringLiteral("id"), photo.id},
                {QStringLiteral("captured_at"), row::timestampText(photo.capturedAt)},
                {QStringLiteral("storage_path"), row::textOrNull(photo.storagePath)},
                {QStringLiteral("url"), row::textOrNull(photo.url)},
            });
            // The bytes go into the record's blobs under the photo's id, not into the JSON. The
            // ids must therefore differ within a receipt, or one photo's bytes would overwrite
            // another's.
            if (photo.bytes)
                record.blobs.insert(photo.id, *photo.bytes);
        }
        record.data.insert(QStringLiteral("receipt_photos"), photos);
        return record;
    };
    // The time of a photo whose stored time cannot be read: when the receipts were loaded.
    const auto decode = [loaded = QDateTime::currentDateTime()](const StoredRecord& record) {
        // No links are passed, since a local record stores its urls itself; the loop below
        // restores them.
        Receipt receipt = receiptFromRow(record.data, {}, loaded);
        const QJsonArray photos = record.data.value(QLatin1String("receipt_photos")).toArray();
        // receiptFromRow appends one attachment per array element in order, so index i means the
        // same photo in both lists. Skipping an element there would give later photos the wrong
        // url.
        for (qsizetype i = 0; i < receipt.photos.size() && i < photos.size(); ++i) {
            Attachment& photo = receipt.photos[i];
            photo.url = row::optionalText(photos.at(i).toObject(), QLatin1StringView("url"));
            // A photo saved without bytes has no blob and comes back without bytes.
            const auto bytes = record.blobs.constFind(photo.id);
            if (bytes != record.blobs.constEnd())
                photo.bytes = *bytes;
        }
        return receipt;
    };
    return RecordCodec<Receipt>{QStringLiteral("receipts"),
                                [](const Receipt& receipt) { return receipt.id; }, encode, decode};
}

} // namespace ostrelo
