#include "core/data/store/local_store.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QJsonDocument>
#include <QMutex>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QVariant>
#include <QtConcurrent/QtConcurrentRun>
#include <atomic>
#include <sys/file.h>

namespace ostrelo {

namespace {

// "OSTL" in the file header marks the file as ours.
constexpr int kApplicationId = 0x4F53544C;

// A failed statement, turned into a LocalStoreFailure (which needs the path) by the caller.
struct SqlError {
    QSqlError error;
};

// The catalogue's text in the current language (texts are marked for lupdate where used).
QString storeText(const char* text) {
    return QCoreApplication::translate("LocalStore", text);
}

QString shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// SQLite's primary result code of a failed statement (the driver may hand out extended ones).
int resultCode(const QSqlError& error) {
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    return ok ? (code & 0xff) : -1;
}

LocalStoreFailure failureFor(const QString& path, const QSqlError& error) {
    using Kind = LocalStoreFailure::Kind;
    const QString reason = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    switch (resultCode(error)) {
    case 13: // SQLITE_FULL
        return LocalStoreFailure(
            Kind::DiskFull,
            storeText(
                QT_TRANSLATE_NOOP("LocalStore",
                                  "The disk holding %1 is full, so the last change was not saved. "
                                  "Free some space and try again."))
                .arg(shown(path)));
    case 8:  // SQLITE_READONLY
    case 14: // SQLITE_CANTOPEN
        return LocalStoreFailure(
            Kind::ReadOnly,
            storeText(QT_TRANSLATE_NOOP("LocalStore",
                                        "Ostrelo cannot write to %1 (%2). Make the file and its "
                                        "folder writable, or choose another place with --data."))
                .arg(shown(path), reason));
    case 11: // SQLITE_CORRUPT
    case 26: // SQLITE_NOTADB
        return LocalStoreFailure(
            Kind::Damaged,
            storeText(
                QT_TRANSLATE_NOOP("LocalStore",
                                  "%1 is damaged or not an Ostrelo database (%2). Ostrelo did "
                                  "not change it. Restore a copy of it, or move it away to "
                                  "start with a new file."))
                .arg(shown(path), reason));
    case 5: // SQLITE_BUSY
    case 6: // SQLITE_LOCKED
        return LocalStoreFailure(
            Kind::Locked,
            storeText(QT_TRANSLATE_NOOP("LocalStore",
                                        "%1 is in use by another program (%2). Close it and start "
                                        "Ostrelo again."))
                .arg(shown(path), reason));
    default:
        return LocalStoreFailure(
            Kind::Other, storeText(QT_TRANSLATE_NOOP("LocalStore", "Ostrelo could not use %1: %2"))
                             .arg(shown(path), reason));
    }
}

QSqlQuery run(const QSqlDatabase& db, const QString& sql, const QVariantList& args = {}) {
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        throw SqlError{query.lastError()};
    for (const QVariant& arg : args)
        query.addBindValue(arg);
    if (!query.exec())
        throw SqlError{query.lastError()};
    return query;
}

// A statement prepared once and run with new values each time.
class Statement {
public:
    Statement(const QSqlDatabase& db, const QString& sql)
        : m_query(db) {
        m_query.setForwardOnly(true);
        if (!m_query.prepare(sql))
            throw SqlError{m_query.lastError()};
    }
    QSqlQuery& run(const QVariantList& values) {
        for (qsizetype i = 0; i < values.size(); ++i)
            m_query.bindValue(int(i), values.at(i));
        if (!m_query.exec())
            throw SqlError{m_query.lastError()};
        return m_query;
    }

private:
    QSqlQuery m_query;
};

QVariant scalar(const QSqlDatabase& db, const QString& sql, const QVariantList& args = {}) {
    QSqlQuery query = run(db, sql, args);
    if (!query.next()) {
        if (query.lastError().isValid())
            throw SqlError{query.lastError()};
        return {};
    }
    return query.value(0);
}

// Runs `body` in one immediate transaction, rolled back when it throws.
template <typename F> void inTransaction(const QSqlDatabase& db, F&& body) {
    run(db, QStringLiteral("BEGIN IMMEDIATE"));
    try {
        body();
        run(db, QStringLiteral("COMMIT"));
    } catch (...) {
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        throw;
    }
}

void createFirstLayout(QSqlDatabase& db) {
    const char* statements[] = {
        "CREATE TABLE kinds (kind TEXT PRIMARY KEY) WITHOUT ROWID",
        "CREATE TABLE records ("
        " kind TEXT NOT NULL REFERENCES kinds (kind),"
        " key TEXT NOT NULL,"
        " seq INTEGER NOT NULL,"
        " data TEXT NOT NULL,"
        " PRIMARY KEY (kind, key))",
        "CREATE INDEX records_in_order ON records (kind, seq)",
        "CREATE TABLE blobs ("
        " kind TEXT NOT NULL,"
        " key TEXT NOT NULL,"
        " name TEXT NOT NULL,"
        " bytes BLOB NOT NULL,"
        " PRIMARY KEY (kind, key, name),"
        " FOREIGN KEY (kind, key) REFERENCES records (kind, key) ON DELETE CASCADE)",
    };
    for (const char* sql : statements)
        run(db, QString::fromLatin1(sql));
}

std::atomic<int> g_connections{0};
std::atomic<int> g_partReaders{0};

// The files of the open stores by id, for reading parts from other threads.
QMutex g_openMutex;
QHash<QString, QString>& openStores() {
    static QHash<QString, QString> stores;
    return stores;
}

const QLatin1StringView kPartScheme("ostrelo-store:");

LocalStoreFailure migrationFailed(const QString& path, const QString& backupPath, int step,
                                  const QString& reason) {
    QString message =
        storeText(
            QT_TRANSLATE_NOOP("LocalStore",
                              "Ostrelo could not update %1 from data version %2 to %3 (%4). The "
                              "file was not changed."))
            .arg(shown(path))
            .arg(step)
            .arg(step + 1)
            .arg(reason);
    if (!backupPath.isEmpty())
        message +=
            QLatin1Char(' ') + storeText(QT_TRANSLATE_NOOP("LocalStore", "A copy of it is at %1."))
                                   .arg(shown(backupPath));
    return LocalStoreFailure(LocalStoreFailure::Kind::Other, message);
}

// What every connection to the file needs (the journal mode is kept in the file itself).
void configureConnection(const QSqlDatabase& db) {
    run(db, QStringLiteral("PRAGMA synchronous=FULL"));
    run(db, QStringLiteral("PRAGMA foreign_keys=ON"));
}

LocalStoreFailure unreadableRecord(const QString& path, const QString& kind, const QString& key,
                                   const QString& reason) {
    return LocalStoreFailure(
        LocalStoreFailure::Kind::Damaged,
        storeText(QT_TRANSLATE_NOOP("LocalStore",
                                    "The stored %1 '%2' in %3 cannot be read (%4). Ostrelo did not "
                                    "change the file. Restore a copy of it."))
            .arg(kind, key, shown(path), reason));
}

StoredRecord parsedRecord(const QString& path, const QString& kind, QString key,
                          const QByteArray& json) {
    StoredRecord record;
    record.key = std::move(key);
    QJsonParseError error;
    const QJsonDocument data = QJsonDocument::fromJson(json, &error);
    if (!data.isObject())
        throw unreadableRecord(path, kind, record.key, error.errorString());
    record.data = data.object();
    return record;
}

// Every record of the file with its parts' names (not their bytes), by kind; a kind that was
// written but holds nothing is there with an empty list.
QHash<QString, QList<StoredRecord>> readRecords(const QSqlDatabase& db, const QString& path,
                                                const QString& storeId,
                                                const LocalStore::OpeningObserver& report) {
    using Stage = LocalStore::OpeningProgress::Stage;
    QHash<QString, QList<StoredRecord>> out;
    QSqlQuery kinds = run(db, QStringLiteral("SELECT kind FROM kinds"));
    while (kinds.next())
        out.insert(kinds.value(0).toString(), {});
    const qint64 total = scalar(db, QStringLiteral("SELECT count(*) FROM records")).toLongLong();
    const auto reached = [&](qint64 done) {
        if (report)
            report({Stage::Reading, done, total});
    };
    reached(0);
    QHash<QString, QHash<QString, qsizetype>> index;
    QSqlQuery rows =
        run(db, QStringLiteral("SELECT kind, key, data FROM records ORDER BY kind, seq"));
    qint64 done = 0;
    QString kind;
    QList<StoredRecord>* records = nullptr;
    QHash<QString, qsizetype>* places = nullptr;
    while (rows.next()) {
        const QString rowKind = rows.value(0).toString();
        if (!records || rowKind != kind) {
            kind = rowKind;
            records = &out[kind];
            places = &index[kind];
        }
        StoredRecord record =
            parsedRecord(path, kind, rows.value(1).toString(), rows.value(2).toByteArray());
        record.store = storeId;
        places->insert(record.key, records->size());
        records->append(std::move(record));
        if (++done % 500 == 0)
            reached(done);
    }
    if (rows.lastError().isValid())
        throw SqlError{rows.lastError()};
    QSqlQuery parts = run(db, QStringLiteral("SELECT kind, key, name FROM blobs"));
    while (parts.next()) {
        const QString partKind = parts.value(0).toString();
        const qsizetype at = index.value(partKind).value(parts.value(1).toString(), -1);
        if (at >= 0)
            out[partKind][at].blobs.insert(parts.value(2).toString(), QByteArray());
    }
    if (parts.lastError().isValid())
        throw SqlError{parts.lastError()};
    reached(total);
    return out;
}

// Brings the file open on `db` to the newest layout after checking it is ours, whole and not
// newer; `backupPath` receives the copy kept before a migration.
void prepareLayout(QSqlDatabase& db, const QString& path, const QList<StoreMigration>& steps,
                   QString& backupPath, const LocalStore::OpeningObserver& report) {
    using Kind = LocalStoreFailure::Kind;
    using Stage = LocalStore::OpeningProgress::Stage;
    const auto reached = [&report](Stage stage, qint64 done, qint64 total) {
        if (report)
            report({stage, done, total});
    };
    const int target = int(steps.size());
    int version = 0;
    try {
        version = scalar(db, QStringLiteral("PRAGMA user_version")).toInt();
        const int application = scalar(db, QStringLiteral("PRAGMA application_id")).toInt();
        const int tables = scalar(db, QStringLiteral("SELECT count(*) FROM sqlite_schema")).toInt();
        if (application != kApplicationId && (tables > 0 || version > 0))
            throw LocalStoreFailure(
                Kind::NotOurs,
                storeText(
                    QT_TRANSLATE_NOOP("LocalStore",
                                      "%1 is a database of another application. Ostrelo did not "
                                      "change it; choose another file with --data."))
                    .arg(shown(path)));
        if (version > target)
            throw LocalStoreFailure(
                Kind::NewerVersion,
                storeText(
                    QT_TRANSLATE_NOOP("LocalStore",
                                      "%1 was written by a newer Ostrelo (data version %2; this "
                                      "one reads up to %3). Update Ostrelo to open it. The file "
                                      "was not changed."))
                    .arg(shown(path))
                    .arg(version)
                    .arg(target));
        if (version > 0) {
            reached(Stage::Checking, 0, 1);
            const QString check = scalar(db, QStringLiteral("PRAGMA quick_check(1)")).toString();
            if (check != QLatin1String("ok"))
                throw LocalStoreFailure(
                    Kind::Damaged,
                    storeText(
                        QT_TRANSLATE_NOOP("LocalStore",
                                          "%1 is damaged (%2). Ostrelo did not change it. "
                                          "Restore a copy of it, or move it away to start with "
                                          "a new file."))
                        .arg(shown(path), check));
        }
        const QString journal = scalar(db, QStringLiteral("PRAGMA journal_mode=WAL")).toString();
        if (journal.compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0)
            throw LocalStoreFailure(
                Kind::ReadOnly,
                storeText(
                    QT_TRANSLATE_NOOP("LocalStore",
                                      "Ostrelo cannot keep a journal beside %1. Make its folder "
                                      "writable, or choose another place with --data."))
                    .arg(shown(path)));
        configureConnection(db);
        if (version > 0 && version < target) {
            backupPath =
                QStringLiteral("%1.v%2-%3.bak")
                    .arg(path)
                    .arg(version)
                    .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")));
            reached(Stage::Copying, 0, 1);
            QFile::remove(backupPath);
            run(db, QStringLiteral("VACUUM INTO ?"), {backupPath});
        }
    } catch (const SqlError& e) {
        throw failureFor(path, e.error);
    }

    for (int step = version; step < target; ++step) {
        reached(Stage::Updating, step - version, target - version);
        try {
            inTransaction(db, [&] {
                steps.at(step)(db);
                if (step == 0)
                    run(db, QStringLiteral("PRAGMA application_id=%1").arg(kApplicationId));
                run(db, QStringLiteral("PRAGMA user_version=%1").arg(step + 1));
            });
        } catch (const SqlError& e) {
            const LocalStoreFailure cause = failureFor(path, e.error);
            if (cause.kind() == Kind::DiskFull || cause.kind() == Kind::ReadOnly)
                throw cause;
            throw migrationFailed(path, backupPath, step, e.error.text());
        } catch (const std::exception& e) {
            throw migrationFailed(path, backupPath, step, QString::fromUtf8(e.what()));
        }
    }
}

} // namespace

QList<StoreMigration> LocalStore::migrations() {
    return {createFirstLayout};
}

LocalStore::LocalStore(QString path, QString connection, std::unique_ptr<QFile> lock)
    : m_path(std::move(path))
    , m_connection(std::move(connection))
    , m_lock(std::move(lock)) {}

LocalStore::~LocalStore() {
    {
        QMutexLocker locked(&g_openMutex);
        openStores().remove(m_connection);
    }
    {
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
}

QSqlDatabase LocalStore::database() const {
    return QSqlDatabase::database(m_connection, false);
}

std::shared_ptr<LocalStore> LocalStore::open(const QString& requested, QList<StoreMigration> steps,
                                             const OpeningObserver& observer) {
    using Kind = LocalStoreFailure::Kind;
    const QFileInfo info(requested);
    const QString path = info.absoluteFilePath();
    const QString folder = info.absolutePath();
    if (!QDir().mkpath(folder))
        throw LocalStoreFailure(
            Kind::ReadOnly,
            storeText(QT_TRANSLATE_NOOP("LocalStore",
                                        "Ostrelo cannot create the folder %1 for its data. Choose "
                                        "another place with --data."))
                .arg(shown(folder)));
    if (info.isDir())
        throw LocalStoreFailure(
            Kind::Other,
            storeText(QT_TRANSLATE_NOOP("LocalStore", "%1 is a folder. Name a file with --data."))
                .arg(shown(path)));

    // The lock: a file beside the data file, held with an advisory lock that the system
    // drops when the process ends, however it ends; it holds the owner's process id.
    auto lock = std::make_unique<QFile>(path + QStringLiteral(".lock"));
    if (!lock->open(QIODevice::ReadWrite))
        throw LocalStoreFailure(
            Kind::ReadOnly,
            storeText(QT_TRANSLATE_NOOP("LocalStore",
                                        "Ostrelo cannot write in the folder %1. Make it writable, "
                                        "or choose another place with --data."))
                .arg(shown(folder)));
    if (::flock(lock->handle(), LOCK_EX | LOCK_NB) != 0) {
        const QByteArray owner = lock->readAll().trimmed();
        throw LocalStoreFailure(
            Kind::Locked,
            storeText(QT_TRANSLATE_NOOP("LocalStore",
                                        "%1 is already open in another Ostrelo (process "
                                        "%2). Close that one first, or choose another "
                                        "file with --data."))
                .arg(shown(path), QString::fromLatin1(owner)));
    }
    lock->resize(0);
    lock->write(QByteArray::number(QCoreApplication::applicationPid()));
    lock->flush();

    if (info.exists()) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw LocalStoreFailure(
                Kind::ReadOnly,
                storeText(QT_TRANSLATE_NOOP("LocalStore",
                                            "Ostrelo cannot read %1 (%2). Check its permissions."))
                    .arg(shown(path), file.errorString()));
        if (!info.isWritable())
            throw LocalStoreFailure(
                Kind::ReadOnly,
                storeText(
                    QT_TRANSLATE_NOOP("LocalStore",
                                      "Ostrelo cannot write to %1 (%2). Make the file and its "
                                      "folder writable, or choose another place with --data."))
                    .arg(shown(path),
                         storeText(QT_TRANSLATE_NOOP("LocalStore", "the file is read-only"))));
        const QByteArray head = file.read(100);
        if (!head.isEmpty() &&
            (head.size() < 100 || !head.startsWith(QByteArrayLiteral("SQLite format 3\0"))))
            throw LocalStoreFailure(
                Kind::Damaged,
                storeText(
                    QT_TRANSLATE_NOOP("LocalStore",
                                      "%1 is damaged or not an Ostrelo database (it does not "
                                      "start like one). Ostrelo did not change it. Restore a "
                                      "copy of it, or move it away to start with a new file."))
                    .arg(shown(path)));
    }

    const QString connection =
        QStringLiteral("ostrelo-store-%1").arg(g_connections.fetch_add(1) + 1);
    std::shared_ptr<LocalStore> store(new LocalStore(path, connection, std::move(lock)));
    if (observer)
        store->prepareElsewhere(steps, observer);
    QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection).setDatabaseName(path);
    QSqlDatabase db = store->database();
    if (!db.open())
        throw failureFor(path, db.lastError());
    try {
        if (observer)
            configureConnection(db);
        else
            prepareLayout(db, path, steps, store->m_backupPath, {});
    } catch (const SqlError& e) {
        throw failureFor(path, e.error);
    }
    QMutexLocker locked(&g_openMutex);
    openStores().insert(connection, path);
    return store;
}

void LocalStore::prepareElsewhere(const QList<StoreMigration>& steps,
                                  const OpeningObserver& observer) {
    struct Prepared {
        QString backupPath;
        QHash<QString, QList<StoredRecord>> records;
        std::optional<LocalStoreFailure> failure;
    };
    // Reports reach the observer on this thread through `receiver`, which outlives the work.
    QObject receiver;
    const auto report = [&receiver, &observer](const OpeningProgress& progress) {
        QMetaObject::invokeMethod(
            &receiver, [&observer, progress] { observer(progress); }, Qt::QueuedConnection);
    };
    QFuture<Prepared> work = QtConcurrent::run([&, path = m_path, id = m_connection]() {
        Prepared out;
        // A connection serves only the thread that made it: the work has its own.
        const QString name = id + QStringLiteral("-opening");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(path);
            try {
                if (!db.open())
                    throw SqlError{db.lastError()};
                prepareLayout(db, path, steps, out.backupPath, report);
                out.records = readRecords(db, path, id, report);
            } catch (const LocalStoreFailure& failure) {
                out.failure = failure;
            } catch (const SqlError& e) {
                out.failure = failureFor(path, e.error);
            } catch (const std::exception& e) {
                out.failure =
                    LocalStoreFailure(LocalStoreFailure::Kind::Other, QString::fromUtf8(e.what()));
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
        return out;
    });
    QFutureWatcher<Prepared> watcher;
    QEventLoop loop;
    QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(work);
    if (!work.isFinished())
        loop.exec();
    QCoreApplication::sendPostedEvents(&receiver); // the last reports
    Prepared prepared = work.takeResult();
    m_backupPath = prepared.backupPath;
    if (prepared.failure)
        throw *prepared.failure;
    m_prefetched = std::move(prepared.records);
}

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

QByteArray LocalStore::readPart(const PartRef& part) {
    QString path;
    {
        QMutexLocker locked(&g_openMutex);
        path = openStores().value(part.store);
    }
    if (path.isEmpty())
        return {};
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

std::optional<QList<StoredRecord>> LocalStore::load(const QString& kind, bool partBytes) const {
    const QSqlDatabase db = database();
    try {
        // Records read while the file was opened are handed out once, then read again.
        if (const auto read = m_prefetched.find(kind); read != m_prefetched.end()) {
            QList<StoredRecord> records = std::move(*read);
            m_prefetched.erase(read);
            if (partBytes)
                readPartBytes(db, kind, records);
            return records;
        }
        if (!holds(kind))
            return std::nullopt;
        QList<StoredRecord> records;
        QHash<QString, qsizetype> index;
        QSqlQuery rows =
            run(db, QStringLiteral("SELECT key, data FROM records WHERE kind = ? ORDER BY seq"),
                {kind});
        while (rows.next()) {
            StoredRecord record =
                parsedRecord(m_path, kind, rows.value(0).toString(), rows.value(1).toByteArray());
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
    m_prefetched.remove(kind);
    const QSqlDatabase db = database();
    try {
        inTransaction(db, [&] {
            run(db, QStringLiteral("INSERT OR IGNORE INTO kinds (kind) VALUES (?)"), {kind});
            if (!removedKeys.isEmpty()) {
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
                upsert.run({kind, record.key, kind,
                            QJsonDocument(record.data).toJson(QJsonDocument::Compact)});
                // The bytes under a name never change: only new names are written.
                QStringList stored;
                QSqlQuery& names = partNames.run({kind, record.key});
                while (names.next())
                    stored << names.value(0).toString();
                names.finish();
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
