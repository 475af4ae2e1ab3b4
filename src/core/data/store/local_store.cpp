/*
 * Reads and writes the records of an open SQLite store, kind by kind; load and write turn database
 * errors into LocalStoreFailure. load serves a kind first from what opening read ahead, then from
 * the file, while write drops the read-ahead copy and changes the file in one transaction. Records
 * loaded without part bytes carry the store's connection name, by which readPart later finds the
 * file in the shared table of open stores.
 */
#include "core/data/store/local_store.h"

#include "core/data/store/local_store_sql.h"

#include <QFile>
#include <QUrl>
#include <atomic>

namespace ostrelo {

using namespace store_detail;

namespace {

std::atomic<int> g_partReaders{0};

const QLatin1StringView kPartScheme("ostrelo-store:");

} // namespace

LocalStore::LocalStore(QString path, QString connection, std::unique_ptr<QFile> lock)
    : m_path(std::move(path))
    , m_connection(std::move(connection))
    , m_lock(std::move(lock)) {}

// The store leaves the table of open stores first, so readPart no longer finds its path. The lock
// file is a member and is released after this body, once the connection is closed. A store whose
// opening failed also ends here.
LocalStore::~LocalStore() {
    {
        QMutexLocker locked(&openStoresMutex());
        openStores().remove(m_connection);
    }
    {
        // The handle must go out of scope before removeDatabase, which expects no QSqlDatabase
        // copy to be left in use.
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
}

QSqlDatabase LocalStore::database() const {
    return QSqlDatabase::database(m_connection, false);
}

// Fills in the bytes for records that were read ahead with part names alone. Clearing store gives
// them the same form as records loaded with their bytes.
void LocalStore::readPartBytes(const QSqlDatabase& db, const QString& kind,
                               QList<StoredRecord>& records) const {
    QHash<QString, qsizetype> index;
    for (qsizetype i = 0; i < records.size(); ++i) {
        records[i].store.clear();
        index.insert(records[i].key, i);
    }
    QSqlQuery parts =
        run(db, QStringLiteral("SELECT key, name, bytes FROM blobs WHERE kind = ?"), {kind});
    while (parts.next()) {
        const qsizetype at = index.value(parts.value(0).toString(), -1);
        if (at >= 0)
            records[at].blobs.insert(parts.value(1).toString(), parts.value(2).toByteArray());
    }
    if (parts.lastError().isValid())
        throw SqlError{parts.lastError()};
}

bool LocalStore::holds(const QString& kind) const {
    try {
        return scalar(database(), QStringLiteral("SELECT count(*) FROM kinds WHERE kind = ?"),
                      {kind})
                   .toInt() > 0;
    } catch (const SqlError& e) {
        throw failureFor(m_path, e.error);
    }
}

QString LocalStore::partLink(const PartRef& part) {
    const auto encoded = [](const QString& text) {
        return QString::fromLatin1(QUrl::toPercentEncoding(text));
    };
    // A slash inside a piece becomes %2F, so the three separators stay unambiguous: key "a/b" is
    // written a%2Fb and partOf still counts four pieces.
    return kPartScheme + encoded(part.store) + QLatin1Char('/') + encoded(part.kind) +
           QLatin1Char('/') + encoded(part.key) + QLatin1Char('/') + encoded(part.name);
}

std::optional<LocalStore::PartRef> LocalStore::partOf(const QString& link) {
    if (!link.startsWith(kPartScheme))
        return std::nullopt;
    const QStringList pieces =
        QStringView(link).sliced(kPartScheme.size()).toString().split(QLatin1Char('/'));
    if (pieces.size() != 4)
        return std::nullopt;
    const auto decoded = [](const QString& text) {
        return QUrl::fromPercentEncoding(text.toLatin1());
    };
    return PartRef{decoded(pieces[0]), decoded(pieces[1]), decoded(pieces[2]), decoded(pieces[3])};
}

// Opens a short-lived connection per call, since a Qt SQL connection may be used only in the
// thread that made it. A failure along the way ends in an empty result, so a caller cannot tell a
// missing part from an empty one.
QByteArray LocalStore::readPart(const PartRef& part) {
    QString path;
    {
        QMutexLocker locked(&openStoresMutex());
        path = openStores().value(part.store);
    }
    if (path.isEmpty())
        return {};
    // The counter keeps simultaneous reads of one store apart: the first gets a name ending in
    // -part-1, the next -part-2.
    const QString connection =
        QStringLiteral("%1-part-%2").arg(part.store).arg(g_partReaders.fetch_add(1) + 1);
    QByteArray bytes;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            query.setForwardOnly(true);
            if (query.prepare(QStringLiteral(
                    "SELECT bytes FROM blobs WHERE kind = ? AND key = ? AND name = ?"))) {
                query.addBindValue(part.kind);
                query.addBindValue(part.key);
                query.addBindValue(part.name);
                if (query.exec() && query.next())
                    bytes = query.value(0).toByteArray();
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return bytes;
}

std::optional<QList<StoredRecord>> LocalStore::load(const QString& kind, bool partBytes,
                                                    bool asBytes) const {
    const QSqlDatabase db = database();
    try {
        // Records read while the file was opened are handed out once, then read again.
        if (const auto read = m_prefetched.find(kind); read != m_prefetched.end()) {
            QList<StoredRecord> records = std::move(*read);
            m_prefetched.erase(read);
            // Kept as parsed while bytes are asked for: read anew below.
            const bool parsed = !records.isEmpty() && records.first().bytes.isNull();
            // With asBytes and records that were parsed ahead, the stored bytes are no longer at
            // hand, so this block is left and the file is read. An empty list counts as not parsed
            // and is returned as it is.
            if (!asBytes || !parsed) {
                if (!asBytes)
                    for (StoredRecord& record : records)
                        if (!record.bytes.isNull()) {
                            // Read ahead as bytes but now wanted as data: parse here and null the
                            // bytes, so the caller sees the same form as from the file.
                            record.data = parsedRecord(m_path, kind, record.key, record.bytes).data;
                            record.bytes = QByteArray();
                        }
                if (partBytes)
                    readPartBytes(db, kind, records);
                return records;
            }
        }
        // Separates a kind never written, which gives nullopt, from one written and now empty,
        // which gives an empty list.
        if (!holds(kind))
            return std::nullopt;
        QList<StoredRecord> records;
        QHash<QString, qsizetype> index;
        QSqlQuery rows =
            run(db, QStringLiteral("SELECT key, data FROM records WHERE kind = ? ORDER BY seq"),
                {kind});
        while (rows.next()) {
            StoredRecord record;
            if (asBytes) {
                // Checked by the codec as it reads them.
                record.key = rows.value(0).toString();
                record.bytes = rows.value(1).toByteArray();
            } else {
                record = parsedRecord(m_path, kind, rows.value(0).toString(),
                                      rows.value(1).toByteArray());
            }
            if (!partBytes)
                record.store = m_connection;
            index.insert(record.key, records.size());
            records.append(std::move(record));
        }
        if (rows.lastError().isValid())
            throw SqlError{rows.lastError()};
        QSqlQuery blobs =
            run(db,
                partBytes ? QStringLiteral("SELECT key, name, bytes FROM blobs WHERE kind = ?")
                          : QStringLiteral("SELECT key, name FROM blobs WHERE kind = ?"),
                {kind});
        while (blobs.next()) {
            const auto at = index.constFind(blobs.value(0).toString());
            if (at != index.constEnd())
                records[*at].blobs.insert(blobs.value(1).toString(),
                                          partBytes ? blobs.value(2).toByteArray() : QByteArray());
        }
        if (blobs.lastError().isValid())
            throw SqlError{blobs.lastError()};
        return records;
    } catch (const SqlError& e) {
        throw failureFor(m_path, e.error);
    }
}

LocalStoreFailure LocalStore::unreadable(const QString& kind, const QString& key,
                                         const QString& reason) const {
    return unreadableRecord(m_path, kind, key, reason);
}

void LocalStore::write(const QString& kind, const QList<StoredRecord>& put,
                       const QStringList& removedKeys) {
    // Dropped before the transaction starts, so the next load reads the file whether or not the
    // write succeeds.
    m_prefetched.remove(kind);
    const QSqlDatabase db = database();
    try {
        inTransaction(db, [&] {
            // Comes first because records.kind refers to kinds. It is also what makes a kind with
            // no records count as written.
            run(db, QStringLiteral("INSERT OR IGNORE INTO kinds (kind) VALUES (?)"), {kind});
            if (!removedKeys.isEmpty()) {
                // Foreign keys are on, so the parts go with each record. A key in both lists is
                // deleted here and then inserted as new, which moves it to the end.
                Statement remove(db,
                                 QStringLiteral("DELETE FROM records WHERE kind = ? AND key = ?"));
                for (const QString& key : removedKeys)
                    remove.run({kind, key});
            }
            if (put.isEmpty())
                return;
            // The data is kept as UTF-8 JSON in a blob, read back without conversion.
            Statement upsert(
                db,
                QStringLiteral("INSERT INTO records (kind, key, seq, data) VALUES (?, ?, "
                               "(SELECT coalesce(max(seq), 0) + 1 FROM records WHERE kind = ?), "
                               "?) ON CONFLICT (kind, key) DO UPDATE SET data = excluded.data"));
            Statement partNames(
                db, QStringLiteral("SELECT name FROM blobs WHERE kind = ? AND key = ?"));
            Statement removePart(
                db, QStringLiteral("DELETE FROM blobs WHERE kind = ? AND key = ? AND name = ?"));
            Statement addPart(
                db,
                QStringLiteral("INSERT INTO blobs (kind, key, name, bytes) VALUES (?, ?, ?, ?)"));
            for (const StoredRecord& record : put) {
                // The kind is bound twice, for the row and for the subquery that finds the next
                // seq. With seq 1 to 3 stored, a new key gets 4, while a known key at 2 meets the
                // conflict clause and changes its data alone.
                upsert.run({kind, record.key, kind,
                            QJsonDocument(record.data).toJson(QJsonDocument::Compact)});
                // The bytes under a name never change: only new names are written.
                QStringList stored;
                QSqlQuery& names = partNames.run({kind, record.key});
                while (names.next())
                    stored << names.value(0).toString();
                names.finish();
                // With a and b stored and b and c in the record, a is deleted, b is left alone and
                // c is inserted.
                for (const QString& name : stored)
                    if (!record.blobs.contains(name))
                        removePart.run({kind, record.key, name});
                // Null bytes keep what is stored under the name (bytes not loaded).
                for (auto it = record.blobs.cbegin(); it != record.blobs.cend(); ++it)
                    if (!stored.contains(it.key()) && !it.value().isNull())
                        addPart.run({kind, record.key, it.key(), it.value()});
            }
        });
    } catch (const SqlError& e) {
        throw failureFor(m_path, e.error);
    }
}

} // namespace ostrelo
