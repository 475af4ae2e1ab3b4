#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QVariant>
#include <optional>

namespace ostrelo {

// Where a new photo comes from (stored by index: camera 0, gallery 1).
enum class PhotoSource { Camera = 0, Gallery = 1 };

// A photo of a record. A photo picked on this device carries its prepared JPEG bytes until
// its record is stored remotely; a stored photo has its object path and, for showing, a
// signed link.
// QML reads it as a value with read-only properties (the bytes stay on the C++ side).
struct Attachment {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString caption MEMBER caption CONSTANT)
    Q_PROPERTY(QDateTime capturedAt MEMBER capturedAt CONSTANT)
    Q_PROPERTY(bool hasBytes READ hasBytes CONSTANT)
    Q_PROPERTY(bool isStored READ isStored CONSTANT)
    Q_PROPERTY(QString url READ urlText CONSTANT)

public:
    QString id;
    QDateTime capturedAt; // local time of picking
    std::optional<QByteArray> bytes;
    std::optional<QString> storagePath;
    std::optional<QString> url;
    QString caption;

    // A new photo picked now: a new id, the bytes, no storage path, no link, no caption.
    static Attachment picked(QByteArray bytes, QDateTime capturedAt);

    bool hasBytes() const { return bytes && !bytes->isEmpty(); }
    bool isStored() const { return storagePath.has_value(); }
    QString urlText() const { return url.value_or(QString()); }

    // Only the caption and the storage path ever change.
    Attachment withCaption(QString newCaption) const;
    Attachment withStoragePath(std::optional<QString> path) const;

    friend bool operator==(const Attachment& a, const Attachment& b) = default;
};

} // namespace ostrelo

Q_DECLARE_METATYPE(ostrelo::Attachment)

namespace ostrelo {
// A list of photos as QML takes it (an array of attachment values).
QVariantList toVariantList(const QList<Attachment>& photos);
} // namespace ostrelo
