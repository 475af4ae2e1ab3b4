// Opening a local store: the checks before anything is changed, the layout steps with the
// copy kept before them, and the reading of every record on a worker thread.
#include "core/data/store/local_store.h"
#include "core/data/store/local_store_sql.h"

#include <QDateTime>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>
#include <atomic>
#include <sys/file.h>

namespace ostrelo {

using namespace store_detail;

namespace {

// "OSTL" in the file header marks the file as ours.
constexpr int kApplicationId = 0x4F53544C;

// The tables are created parents first: records refers to kinds, blobs to records. Deleting a
// record deletes its parts through the cascade, which works on connections with foreign_keys on.
// The data column is declared TEXT, but SQLite stores a blob given to it unconverted, so the UTF-8
// JSON stays a blob.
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

// Invoices learn whether and when they left the company, the documents kept as they left
// (parts of the record) and the invoice a cancellation invoice reverses: the invoices stored
// so far have left in no kept form and cancel nothing.
void addIssuedInvoiceFields(QSqlDatabase& db) {
    // json_type gives SQL NULL when the field is absent and the text 'null' when it is present as
    // JSON null, so an invoice that already has issued_at is left alone. The casts are there
    // because the data is a blob while the JSON functions take text, and the result goes back as a
    // blob.
    run(db,
        QStringLiteral(
            "UPDATE records SET data = CAST(json_set(CAST(data AS TEXT),"
            " '$.issued_at', json('null'), '$.issued_documents', json('[]'),"
            " '$.cancels_invoice_id', json('null'), '$.cancels_number', json('null'),"
            " '$.cancels_date', json('null')) AS BLOB)"
            " WHERE kind = 'invoices' AND json_type(CAST(data AS TEXT), '$.issued_at') IS NULL"));
}

std::atomic<int> g_connections{0};

// step is the version the file is at: step 1 reads as an update from 1 to 2. The copy is mentioned
// only when there is a path for one, which is not so for a new file.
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
    // Both settings last only as long as the connection, so open applies them again after the
    // worker's connection has gone. foreign_keys has no effect inside a transaction and must be
    // set before one begins.
    run(db, QStringLiteral("PRAGMA synchronous=FULL"));
    run(db, QStringLiteral("PRAGMA foreign_keys=ON"));
}

// Reads all kinds in one pass for load to hand out later. Parts come by name with null bytes,
// which keeps their content out of memory until it is asked for.
QHash<QString, QList<StoredRecord>> readRecords(const QSqlDatabase& db, const QString& path,
                                                const QString& storeId,
                                                const LocalStore::OpeningObserver& report,
                                                const QStringList& kindsAsBytes) {
    using Stage = LocalStore::OpeningProgress::Stage;
    QHash<QString, QList<StoredRecord>> out;
    QSqlQuery kinds = run(db, QStringLiteral("SELECT kind FROM kinds"));
    // A kind without records still gets an entry, so load answers with an empty list and not with
    // nullopt.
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
    bool asBytes = false;
    while (rows.next()) {
        const QString rowKind = rows.value(0).toString();
        // Rows arrive grouped by kind. The pointers lead into the two hashes and are taken again
        // at each change of kind; nothing is added to the outer hashes in between, so they stay
        // valid.
        if (!records || rowKind != kind) {
            kind = rowKind;
            records = &out[kind];
            places = &index[kind];
            asBytes = kindsAsBytes.contains(kind);
        }
        StoredRecord record =
            asBytes
                ? checkedRecord(path, kind, rows.value(1).toString(), rows.value(2).toByteArray())
                : parsedRecord(path, kind, rows.value(1).toString(), rows.value(2).toByteArray());
        record.store = storeId;
        places->insert(record.key, records->size());
        records->append(std::move(record));
        // With 1200 records the reports are 0, 500, 1000 and, after the parts, 1200.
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
        // A new file has id 0, no tables and version 0 and passes. One with id 0 and three tables
        // belongs to something else and is refused before the journal mode or the layout is
        // touched.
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
        // Skipped at version 0. The check comes before the journal mode is set and before the
        // copy, so a damaged file is refused before these steps touch it.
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
            // A file data.db at version 1 is copied to a name starting data.db.v1-. Files at
            // version 0 or already at the newest get no copy, and backupPath stays empty.
            backupPath =
                QStringLiteral("%1.v%2-%3.bak")
                    .arg(path)
                    .arg(version)
                    .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")));
            reached(Stage::Copying, 0, 1);
            // VACUUM INTO refuses a target that already has content.
            QFile::remove(backupPath);
            // Cannot run inside a transaction, so the copy is made before the steps begin. It also
            // takes in what is still in the journal, which copying the data file alone would miss.
            run(db, QStringLiteral("VACUUM INTO ?"), {backupPath});
        }
    } catch (const SqlError& e) {
        throw failureFor(path, e.error);
    }

    // Starting at the file's version skips what is done: with two steps, version 0 runs steps 0
    // and 1, version 1 runs step 1, version 2 none. Each step has its own transaction, so a
    // failure in a later one keeps those before it.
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
            // A full disk and a read-only file keep their own kind for the caller; other database
            // errors become Other with the version numbers.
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

// A step's index is the version it starts from. New steps go at the end: inserting or removing one
// would shift the numbers, and a changed step is not run again on files already past it.
QList<StoreMigration> LocalStore::migrations() {
    return {createFirstLayout, addIssuedInvoiceFields};
}

std::shared_ptr<LocalStore> LocalStore::open(const QString& requested, QList<StoreMigration> steps,
                                             const OpeningObserver& observer,
                                             const QStringList& kindsAsBytes) {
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
    // ReadWrite leaves the content in place, so the owner's process id is still there to read if
    // the lock is taken.
    if (!lock->open(QIODevice::ReadWrite))
        throw LocalStoreFailure(
            Kind::ReadOnly,
            storeText(QT_TRANSLATE_NOOP("LocalStore",
                                        "Ostrelo cannot write in the folder %1. Make it writable, "
                                        "or choose another place with --data."))
                .arg(shown(folder)));
    // LOCK_NB makes this fail at once instead of waiting. The lock belongs to this opening of the
    // file, so a second open in the same process is refused too.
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
    // Changed only once the lock is held. The flush matters because the file stays open and
    // another process may read the number meanwhile.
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
        // An SQLite file starts with a header of 100 bytes whose first 16 are this text and its
        // zero byte. An empty file passes and is filled like a new one; a file of 40 bytes is
        // refused.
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
    // The store takes the lock with it: when a later step throws, its destructor removes the
    // connection and frees the lock.
    std::shared_ptr<LocalStore> store(new LocalStore(path, connection, std::move(lock)));
    if (observer)
        store->prepareElsewhere(steps, observer, kindsAsBytes);
    QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection).setDatabaseName(path);
    QSqlDatabase db = store->database();
    if (!db.open())
        throw failureFor(path, db.lastError());
    // With an observer the worker has already brought the layout up to date, and this new
    // connection needs just its settings.
    try {
        if (observer)
            configureConnection(db);
        else
            prepareLayout(db, path, steps, store->m_backupPath, {});
    } catch (const SqlError& e) {
        throw failureFor(path, e.error);
    }
    // Entered last, so readPart finds a store only when its layout is ready.
    QMutexLocker locked(&openStoresMutex());
    openStores().insert(connection, path);
    return store;
}

// Runs the layout steps and the reading on a worker and returns when they are done, with this
// thread's event loop running meanwhile. Events handled in that time can call back into the
// application before the store is ready.
void LocalStore::prepareElsewhere(const QList<StoreMigration>& steps,
                                  const OpeningObserver& observer,
                                  const QStringList& kindsAsBytes) {
    struct Prepared {
        QString backupPath;
        QHash<QString, QList<StoredRecord>> records;
        std::optional<LocalStoreFailure> failure;
    };
    // Reports reach the observer on this thread through `receiver`, which outlives the work.
    QObject receiver;
    // Called on the worker thread. The progress is copied into the queued call, while observer is
    // taken by reference, which holds because this function waits for the work to finish.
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
                out.records = readRecords(db, path, id, report, kindsAsBytes);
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
    // Connected before the future is set, so the finished signal cannot be missed.
    QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(work);
    // If the work ends between this test and exec, the signal is still delivered by the loop,
    // which then quits.
    if (!work.isFinished())
        loop.exec();
    // Reports still queued would be discarded when receiver is destroyed.
    QCoreApplication::sendPostedEvents(&receiver); // the last reports
    Prepared prepared = work.takeResult();
    m_backupPath = prepared.backupPath;
    if (prepared.failure)
        throw *prepared.failure;
    // Reached only on success; each kind waits here until load or write takes it out.
    m_prefetched = std::move(prepared.records);
}

} // namespace ostrelo
