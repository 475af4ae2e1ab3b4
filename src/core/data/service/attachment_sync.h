#pragma once

#include "core/data/service/service_client.h"
#include "core/data/service/storage_client.h"
#include "core/domain/attachment.h"

#include <functional>

namespace ostrelo {

// The columns an owner adds to its photo rows (a caption, for example).
using ExtraPhotoColumns = std::function<QJsonObject(const Attachment&)>;

// Stores a record's photos: removes the objects and rows of photos no longer there, uploads
// the new ones to "{parent id}/{attachment id}.jpg" and upserts one row per photo, each step
// awaited before the next. Gives the photos with their storage paths, in the given order.
QCoro::Task<QList<Attachment>> syncAttachments(QString bucket,
                                               std::shared_ptr<ServiceClient> client,
                                               QString parentColumn, QString parentId,
                                               QList<Attachment> attachments, QString childTable,
                                               ExtraPhotoColumns extraColumns = {});

// Signed links (one hour) for stored paths in one request, as text by path; an empty map,
// and a line in the developer log, when signing fails: photos then show without links.
QCoro::Task<QHash<QString, QString>>
signedUrls(QString bucket, std::shared_ptr<ServiceClient> client, QStringList paths);

} // namespace ostrelo
