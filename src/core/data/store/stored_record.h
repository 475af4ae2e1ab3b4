#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QMap>
#include <QString>
#include <functional>

namespace ostrelo {

// One record of a local table as it is kept on disk: its key (the row's id), its columns as
// a JSON object, and its binary parts (photos, logos) by name. The bytes under a name never
// change: a new picture gets a new name.
//
// A record loaded without its parts' bytes (see RecordCodec::partBytesOnDemand) has each part's
// name with null bytes, and `store` names the store to read them from (LocalStore::readPart).
// Written back, a part with null bytes keeps the bytes stored under its name.
//
// A record loaded for a codec that reads bytes (RecordCodec::decodeBytes) has its columns as
// the stored JSON's UTF-8 bytes in `bytes`, and no `data`.
struct StoredRecord {
    QString key;
    QJsonObject data;
    // A map: a record has a part or two, where a hash's smallest table (48 slots, over 2 KiB)
    // would cost thousands of photographed records megabytes while they load.
    QMap<QString, QByteArray> blobs;
    QString store = {};
    QByteArray bytes = {};
};

// How the rows of one kind become stored records and back. `decode` fails (throws Failure)
// on a record it cannot read.
template <typename T> struct RecordCodec {
    QString kind;
    std::function<QString(const T&)> key;
    std::function<StoredRecord(const T&)> encode;
    std::function<T(const StoredRecord&)> decode;
    // Instead of `decode`, where set: reads a record from its stored bytes (StoredRecord::bytes;
    // rawjson::Reader), so that large kinds are never parsed into a QJsonObject on loading. A
    // document that is no JSON fails with rawjson::Malformed.
    std::function<T(const StoredRecord&)> decodeBytes = {};
    // Whether loading leaves the parts' bytes on disk (read when shown), so that a table of
    // many photos does not hold them all in memory.
    bool partBytesOnDemand = false;
};

// The codec of a record kept as its row alone, keyed by its `id`.
template <typename T>
RecordCodec<T> rowCodec(QString kind, std::function<QJsonObject(const T&)> toRow,
                        std::function<T(const QJsonObject&)> fromRow) {
    return RecordCodec<T>{
        std::move(kind),
        [](const T& row) { return row.id; },
        [toRow = std::move(toRow)](const T& row) {
            return StoredRecord{row.id, toRow(row), {}};
        },
        [fromRow = std::move(fromRow)](const StoredRecord& record) { return fromRow(record.data); },
    };
}

} // namespace ostrelo
