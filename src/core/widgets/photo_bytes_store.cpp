/*
 * Counts holders per key under one mutex: each successful retain needs one release, and the last
 * release erases the entry.
 */
#include "core/widgets/photo_bytes_store.h"

#include <QMutexLocker>

namespace ostrelo {

void PhotoBytesStore::retain(const QString& key, const QByteArray& bytes) {
    QMutexLocker lock(&m_mutex);
    Entry& entry = m_entries[key];
    // Only a new entry has no holders, so later callers just add to the count.
    if (entry.holders == 0)
        entry.bytes = bytes;
    ++entry.holders;
}

bool PhotoBytesStore::retainExisting(const QString& key) {
    QMutexLocker lock(&m_mutex);
    auto it = m_entries.find(key);
    if (it == m_entries.end())
        return false;
    ++it->holders;
    return true;
}

void PhotoBytesStore::release(const QString& key) {
    QMutexLocker lock(&m_mutex);
    auto it = m_entries.find(key);
    if (it != m_entries.end() && --it->holders <= 0)
        m_entries.erase(it);
}

QByteArray PhotoBytesStore::bytes(const QString& key) const {
    QMutexLocker lock(&m_mutex);
    // An unknown key gives empty bytes; otherwise the returned QByteArray shares the data and
    // outlives a release.
    return m_entries.value(key).bytes;
}

bool PhotoBytesStore::contains(const QString& key) const {
    QMutexLocker lock(&m_mutex);
    return m_entries.contains(key);
}

} // namespace ostrelo
