#pragma once

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QString>

namespace ostrelo {

// The photo bytes that one QML engine's images may ask for, by key. Each holder retains the
// key while it shows the photo; the bytes go when the last holder releases them. The image
// provider reads from its decoding threads, so every access is locked.
class PhotoBytesStore {
public:
    // Keeps `bytes` under `key` (the first holder's bytes stay; a key's photo never changes).
    void retain(const QString& key, const QByteArray& bytes);
    // Adds a holder to bytes that are already there; false when the key is unknown.
    bool retainExisting(const QString& key);
    void release(const QString& key);
    QByteArray bytes(const QString& key) const;
    bool contains(const QString& key) const;

private:
    struct Entry {
        QByteArray bytes;
        int holders = 0;
    };
    mutable QMutex m_mutex;
    QHash<QString, Entry> m_entries;
};

} // namespace ostrelo
