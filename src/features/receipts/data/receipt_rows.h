#pragma once

#include "core/data/store/stored_record.h"
#include "features/receipts/domain/receipt.h"

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

namespace ostrelo {

// The `receipts` row the application writes (photos travel through the photo
// synchronisation; `year` and `month` are the service's, from the date).
QJsonObject receiptToRow(const Receipt& receipt);
// The select of a full read: the receipt's columns and its photos.
QString receiptSelect();
// The storage paths of the photos of every row of such a read, in order.
QStringList receiptPhotoPaths(const QJsonArray& rows);
// A receipt from a row of that read: "income" or else an expense, absent texts empty,
// `gross` 0 and `vat_rate` 20 when absent; its photos from the embedded `receipt_photos`
// with the signed link of their path and `now` as the time of a photo whose time cannot be
// read. A row without `id` or a readable `receipt_date` fails with a Failure.
Receipt receiptFromRow(const QJsonObject& row, const QHash<QString, QString>& links,
                       const QDateTime& now);

// Receipts as the local store keeps them: one record per receipt with its photos embedded,
// its texts as typed and its author, each photo's bytes a part named by the photo's id.
RecordCodec<Receipt> receiptRecords();

} // namespace ostrelo
