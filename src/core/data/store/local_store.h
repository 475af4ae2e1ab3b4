#pragma once

#include "core/data/json_reader.h"
#include "core/data/store/stored_record.h"
#include "core/reactive/error_info.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QFile;
class QSqlDatabase;

namespace ostrelo {

// Why the local store refused to open or to write. The message names the file and says
// what the user can do; the file itself is left as it was.
class LocalStoreFailure : public Failure {
public:
    enum class Kind { Locked, NewerVersion, NotOurs, Damaged, ReadOnly, DiskFull, Other };
    LocalStoreFailure(Kind kind, const QString& message)
        : Failure(message)
        , m_kind(kind) {}
    Kind kind() const { return m_kind; }

private:
    Kind m_kind;
};

// One step of the file's layout: run inside the transaction that moves the file from
// version n to n + 1 (n is the step's place in the list). A step throws when it fails; the
// transaction is then rolled back. Records are rows of `records (kind, key, seq, data)`
// with `data` the record's JSON in UTF-8 as a blob (CAST it to TEXT for SQLite's JSON
// functions), and their parts rows of `blobs (kind, key, name, bytes)`.
using StoreMigration = std::function<void(QSqlDatabase&)>;

// The local backend's data in one SQLite file: records of every kind, in the order they
// were first written, with their binary parts. WAL journal, full sync, one transaction per
// write. The file is locked against a second process (and a second store in this one) for
// as long as the store is open.
class LocalStore {
public:
    // The layout this build writes: the steps from an empty file up to the newest data
    // version (the number of steps).
    static QList<StoreMigration> migrations();

    // How far opening has come: checking the file, copying it before an update, updating it
    // step by step, reading its records.
    struct OpeningProgress {
        enum class Stage { Checking, Copying, Updating, Reading };
        Stage stage;
        qint64 done;
        qint64 total;
    };
    using OpeningObserver = std::function<void(const OpeningProgress&)>;

    // Opens `path` (made when missing, folders included), refusing a file of a newer build,
    // of another application, a damaged one, and one in use. Before a file of an older
    // layout is changed, a copy of it is kept beside it (see `backupPath`).
    // With an `observer`, the check, the update and the reading of every record run on a
    // worker thread while this thread's events go on (a window keeps painting); the observer
    // hears the progress on this thread, and the records read are handed out by `load`; those
    // of `kindsAsBytes` are kept as their checked bytes (for codecs that read bytes), the
    // others parsed.
    static std::shared_ptr<LocalStore> open(const QString& path,
                                            QList<StoreMigration> steps = migrations(),
                                            const OpeningObserver& observer = {},
                                            const QStringList& kindsAsBytes = {});
    ~LocalStore();
    LocalStore(const LocalStore&) = delete;
    LocalStore& operator=(const LocalStore&) = delete;

    QString path() const { return m_path; }
    // The copy kept before the last migration, empty when none was needed.
    QString backupPath() const { return m_backupPath; }
    // The name of the store's connection (QSqlDatabase::database), for tools and tests.
    QString connectionName() const { return m_connection; }

    // The records of `kind` in the order they were first written; nothing when the kind
    // was never written (a new file, or a kind added since), so the caller can seed it.
    // Without `partBytes`, each part comes with its name only (null bytes; see readPart).
    // With `asBytes`, each record comes with its stored bytes instead of parsed data.
    std::optional<QList<StoredRecord>> load(const QString& kind, bool partBytes = true,
                                            bool asBytes = false) const;

    // Names this open store for readPart (unique in this process).
    QString id() const { return m_connection; }
    // Where one part of a record lies: the text that an attachment carries as its link
    // ("ostrelo-store:<store>/<kind>/<key>/<name>", each percent-encoded), and back.
    struct PartRef {
        QString store;
        QString kind;
        QString key;
        QString name;
    };
    static QString partLink(const PartRef& part);
    static std::optional<PartRef> partOf(const QString& link);
    // The bytes of one part, read on the calling thread (any thread) through a connection of
    // its own; empty when the store is closed, or the part is gone or unreadable.
    static QByteArray readPart(const PartRef& part);
    // Whether `kind` was ever written.
    bool holds(const QString& kind) const;
    // One transaction: removes the records of `removedKeys` with their parts, then stores
    // `put` — a record of a known key keeps its place, a new one comes last. A part with null
    // bytes keeps what is stored under its name. Afterwards the
    // kind counts as written even when both lists are empty. Throws LocalStoreFailure and
    // leaves the file as it was when anything fails.
    void write(const QString& kind, const QList<StoredRecord>& put,
               const QStringList& removedKeys = {});

    // The failure for a record that is stored but cannot be read back.
    LocalStoreFailure unreadable(const QString& kind, const QString& key,
                                 const QString& reason) const;

private:
    LocalStore(QString path, QString connection, std::unique_ptr<QFile> lock);
    void prepareElsewhere(const QList<StoreMigration>& steps, const OpeningObserver& observer,
                          const QStringList& kindsAsBytes);
    void readPartBytes(const QSqlDatabase& db, const QString& kind,
                       QList<StoredRecord>& records) const;
    QSqlDatabase database() const;

    QString m_path;
    QString m_connection;
    QString m_backupPath;
    std::unique_ptr<QFile> m_lock;
    // What opening read, by kind, until `load` hands it out or `write` changes the kind.
    mutable QHash<QString, QList<StoredRecord>> m_prefetched;
};

// The rows of `codec.kind` decoded; a kind never written before is given `seed`, which is
// stored at once. A record that cannot be decoded fails the load (it is never dropped).
template <typename T>
QList<T> loadOrSeed(LocalStore& store, const RecordCodec<T>& codec, QList<T> seed) {
    const bool asBytes = bool(codec.decodeBytes);
    const auto records = store.load(codec.kind, !codec.partBytesOnDemand, asBytes);
    if (!records) {
        QList<StoredRecord> encoded;
        encoded.reserve(seed.size());
        for (const T& row : seed)
            encoded.append(codec.encode(row));
        store.write(codec.kind, encoded);
        return seed;
    }
    QList<T> rows;
    rows.reserve(records->size());
    for (const StoredRecord& record : *records) {
        try {
            rows.append(asBytes ? codec.decodeBytes(record) : codec.decode(record));
        } catch (const rawjson::Malformed&) {
            // Named as QJsonDocument names it, as for the records read as objects.
            throw store.unreadable(codec.kind, record.key, rawjson::documentError(record.bytes));
        } catch (const Failure& unreadable) {
            throw store.unreadable(codec.kind, record.key, unreadable.message());
        }
    }
    return rows;
}

} // namespace ostrelo
