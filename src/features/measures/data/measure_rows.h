#pragma once

#include "core/data/store/stored_record.h"
#include "features/measures/domain/measure_sheet.h"

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

namespace ostrelo {

// The wire form of the service's `measure_sheets` row (the name trimmed).
QJsonObject measureSheetToRow(const MeasureSheet& sheet);
// The `measure_items` rows of a sheet, `position` 0 … n−1 in list order.
QJsonArray measureItemRows(const MeasureSheet& sheet);
// The `measure_lines` rows of a photo, in drawing order.
QJsonArray measureLineRows(const MeasurePhoto& photo);

// The embedded select of a full read: the sheet with its items, photos and their lines.
QString measureSheetSelect();
// The storage paths of the photos of every row of such a read.
QStringList measurePhotoPaths(const QJsonArray& rows);
// A sheet from a row of that read. Items come by `position`; absent texts are empty, absent
// sides 0, unknown dimensions the defaults. Photos keep the row's order, with the signed
// link of their path (none when it was not signed) and `now` as the time of a photo whose
// stored time cannot be read. Fails (Failure) on a row without id, year or month and on a
// line without one of its coordinates.
MeasureSheet measureSheetFromRow(const QJsonObject& row, const QHash<QString, QString>& links,
                                 const QDateTime& now);

// Sheets as the local store keeps them: one record per sheet with items, photos and lines
// embedded, every text as typed, each photo's bytes a part named by the photo's id.
RecordCodec<MeasureSheet> measureSheetRecords();

} // namespace ostrelo
