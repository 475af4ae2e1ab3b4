/*
 * Builds photo values: a fresh one with its own id, and copies that differ from their source in
 * one field while the source stays untouched.
 */
#include "core/domain/attachment.h"

#include "core/data/ids.h"

namespace ostrelo {

Attachment Attachment::picked(QByteArray bytes, QDateTime capturedAt) {
    Attachment a;
    a.id = newId();
    a.capturedAt = std::move(capturedAt);
    a.bytes = std::move(bytes);
    return a;
}

Attachment Attachment::withCaption(QString newCaption) const {
    Attachment copy = *this;
    copy.caption = std::move(newCaption);
    return copy;
}

// An empty optional clears the path, so isStored() turns false; bytes and link are carried over
// unchanged.
Attachment Attachment::withStoragePath(std::optional<QString> path) const {
    Attachment copy = *this;
    copy.storagePath = std::move(path);
    return copy;
}

QVariantList toVariantList(const QList<Attachment>& photos) {
    QVariantList list;
    list.reserve(photos.size());
    for (const Attachment& photo : photos)
        list << QVariant::fromValue(photo);
    return list;
}

} // namespace ostrelo
