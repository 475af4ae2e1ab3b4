// The local store under the tables: what is written comes back in order after a reopen,
// nothing half-written survives a killed process, and every file it cannot use is refused
// with a message naming it — and left exactly as it was.
#include "core/data/in_memory_table.h"
#include "core/data/store/local_store.h"
#include "support/test_support.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QSemaphore>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <unistd.h>

using namespace ostrelo;
using Kind = LocalStoreFailure::Kind;

namespace {

// A row with a large part: id and name are stored in the record's JSON, the picture as a blob
// beside it.
struct Thing {
    QString id;
    QString name;
    QByteArray picture;
    friend bool operator==(const Thing&, const Thing&) = default;
};

// Tells a table how to store a Thing. In order: the kind its records are filed under, the key of a
// row, the row as a record, and a record as a row. "things" has to match the kind that the tests
// load, write and update directly.
RecordCodec<Thing> thingRecords() {
    return RecordCodec<Thing>{
        QStringLiteral("things"),
        [](const Thing& thing) { return thing.id; },
        [](const Thing& thing) {
            StoredRecord record{
                thing.id,
                QJsonObject{{QStringLiteral("id"), thing.id}, {QStringLiteral("name"), thing.name}},
                {}};
            // An empty picture is left out and comes back as an empty byte array, which compares
            // equal, so the round trip still holds and no blob is stored for it.
            if (!thing.picture.isEmpty())
                record.blobs.insert(QStringLiteral("picture"), thing.picture);
            return record;
        },
        [](const StoredRecord& record) {
            // Catches a name of the wrong type as well as a missing one. toString() alone would
            // turn both into an empty name and hide the damage.
            if (!record.data.value(QLatin1String("name")).isString())
                throw Failure(QStringLiteral("things.name: missing"));
            return Thing{record.key, record.data.value(QLatin1String("name")).toString(),
                         record.blobs.value(QStringLiteral("picture"))};
        },
    };
}

auto byId(const QString& id) {
    return [id](const Thing& thing) { return thing.id == id; };
}

// Runs SQL on a file with a connection of its own (to prepare files the way other programs
// would leave them).
void onRawConnection(const QString& path, const QStringList& statements) {
    {
        // The handle and the queries live in a block of their own because removeDatabase() may run
        // only once no object uses the connection any more.
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        for (const QString& sql : statements) {
            QSqlQuery query(db);
            QVERIFY2(query.exec(sql), qPrintable(sql));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("raw"));
}

// The contents of every file in a folder, by name (but the store's own lock file).
QHash<QString, QByteArray> folderContents(const QString& folder) {
    // Files are held as hashes under their full path, so a changed file gives a different value
    // and an added or deleted one a different set of keys.
    QHash<QString, QByteArray> contents;
    QDirIterator files(folder, QDir::Files);
    while (files.hasNext()) {
        QFile file(files.next());
        if (file.fileName().endsWith(QLatin1String(".lock")))
            continue;
        if (file.open(QIODevice::ReadOnly))
            contents.insert(file.fileName(),
                            QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256));
    }
    return contents;
}

// Gives the failure of an opening, or nothing if it succeeded, in which case the store is let go
// at once. Exceptions of other types pass through to the test.
std::optional<LocalStoreFailure> openFailure(const QString& path,
                                             QList<StoreMigration> steps = LocalStore::migrations(),
                                             const LocalStore::OpeningObserver& observer = {}) {
    try {
        LocalStore::open(path, std::move(steps), observer);
    } catch (const LocalStoreFailure& failure) {
        return failure;
    }
    return std::nullopt;
}

// A file with `count` things in it, closed again.
void fileWithThings(const QString& path, int count) {
    // Constructing the table over a new file writes the list as its first content. Each picture is
    // 2048 times one letter that follows from the number: thing 0 has 'a', thing 27 has 'b'
    // because 27 % 26 is 1.
    auto store = LocalStore::open(path);
    QList<Thing> things;
    for (int n = 0; n < count; ++n)
        things.append(Thing{QStringLiteral("thing-%1").arg(n), QStringLiteral("Thing %1").arg(n),
                            QByteArray(2048, char('a' + n % 26))});
    InMemoryTable<Thing> table(things, store, thingRecords());
    table.dispose();
}

QString childProgram() {
    return QStringLiteral(OSTRELO_STORE_CHILD);
}

} // namespace

class TestLocalStore : public QObject {
    Q_OBJECT

private slots:
    void rowsComeBackInTheirOrderAfterAReopen() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("data.db"));
        // The length is given because the picture begins with a NUL byte; without it the array
        // would be empty. This way the test also covers binary content.
        const Thing a{QStringLiteral("a"), QStringLiteral("Anna"), QByteArray("\x00\x01pic", 5)};
        const Thing b{QStringLiteral("b"), QStringLiteral("Bernd"), {}};
        const Thing c{QStringLiteral("c"), QStringLiteral("Clara"), QByteArray(100000, 'c')};
        {
            auto store = LocalStore::open(path);
            // A kind that was never written gives no value at all, rather than an empty list.
            QVERIFY(!store->load(QStringLiteral("things")));
            // The file starts with a and b. After the insert, the upsert in place and the removal
            // of b it holds a and c, in that order.
            InMemoryTable<Thing> table({a, b}, store, thingRecords());
            table.insert(c);
            table.upsert(byId(QStringLiteral("a")),
                         Thing{QStringLiteral("a"), QStringLiteral("Anna B."), a.picture});
            table.remove(byId(QStringLiteral("b")));
            table.remove(byId(QStringLiteral("nobody")));
            table.dispose();
        }
        auto store = LocalStore::open(path);
        // The seed of a table that was written before is not used again.
        InMemoryTable<Thing> again({b}, store, thingRecords());
        const QList<Thing> expected{
            Thing{QStringLiteral("a"), QStringLiteral("Anna B."), a.picture}, c};
        // Thing's operator== takes in the picture, so this compares order, names and binary parts
        // at once.
        QCOMPARE(again.rows(), expected);
        // A removed record takes its parts with it.
        QSqlQuery parts(QSqlDatabase::database(store->connectionName()));
        QVERIFY(parts.exec(QStringLiteral("SELECT count(*) FROM blobs")) && parts.next());
        // The pictures of a and c. The upsert of a must have replaced its part, not added a second
        // one.
        QCOMPARE(parts.value(0).toInt(), 2);
        again.dispose();
    }

    void aTableEmptiedOnPurposeStaysEmpty() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("data.db"));
        {
            InMemoryTable<Thing> table({Thing{QStringLiteral("a"), QStringLiteral("A"), {}}},
                                       LocalStore::open(path), thingRecords());
            // Matches every row, so the kind stays known to the file but without records.
            table.remove([](const Thing&) { return true; });
            table.dispose();
        }
        InMemoryTable<Thing> again({Thing{QStringLiteral("a"), QStringLiteral("A"), {}}},
                                   LocalStore::open(path), thingRecords());
        // The same seed is offered again. It must be ignored, because a kind that was written and
        // then emptied is not the same as one never written.
        QVERIFY(again.rows().isEmpty());
        again.dispose();
    }

    void anUnreadableRecordIsReportedNotDropped() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("data.db"));
        {
            auto store = LocalStore::open(path);
            // Written past the codec, straight into the store, because thingRecords() could not
            // produce a record without a name.
            store->write(
                QStringLiteral("things"),
                {StoredRecord{QStringLiteral("x"), QJsonObject{{QStringLiteral("id"), 1}}, {}}});
        }
        auto store = LocalStore::open(path);
        try {
            // The records are decoded while the table is constructed. The Failure thrown by the
            // codec has to arrive as a LocalStoreFailure that names the file and the key.
            InMemoryTable<Thing> table({}, store, thingRecords());
            QFAIL("an unreadable record was accepted");
        } catch (const LocalStoreFailure& failure) {
            QCOMPARE(failure.kind(), Kind::Damaged);
            QVERIFY2(failure.message().contains(QDir::toNativeSeparators(path)) &&
                         failure.message().contains(QLatin1String("'x'")),
                     qPrintable(failure.message()));
        }
    }

    // The first column picks how the file is prepared. The other two are the kind of failure
    // expected and a piece of its message.
    void unusableFilesAreRefusedAndLeftAlone_data() {
        QTest::addColumn<QString>("prepare");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("says");
        QTest::newRow("garbage") << "garbage" << int(Kind::Damaged) << "damaged";
        QTest::newRow("truncated") << "truncated" << int(Kind::Damaged) << "damaged";
        QTest::newRow("from a newer build")
            << "newer" << int(Kind::NewerVersion) << "newer Ostrelo";
        QTest::newRow("another application's")
            << "other" << int(Kind::NotOurs) << "another application";
        QTest::newRow("open elsewhere") << "locked" << int(Kind::Locked) << "already open";
    }
    void unusableFilesAreRefusedAndLeftAlone() {
        QFETCH(QString, prepare);
        QFETCH(int, kind);
        QFETCH(QString, says);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("data.db"));
        // Declared out here so that the store opened for "locked" stays open while the second
        // opening is tried.
        std::shared_ptr<LocalStore> holder;
        if (prepare == QLatin1String("garbage")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // 9000 bytes of text without the header that a SQLite file begins with.
            file.write(QByteArray("Rechnung 2027-001\n").repeated(500));
        } else if (prepare == QLatin1String("truncated")) {
            fileWithThings(path, 300);
            QFile file(path);
            // 300 things carry over 600000 bytes of pictures. The check makes sure that half of
            // the file is a real loss; the header at its start survives, so the damage does not
            // show in the first bytes.
            QVERIFY(file.size() > 100000);
            QVERIFY(file.resize(file.size() / 2));
        } else if (prepare == QLatin1String("newer")) {
            fileWithThings(path, 3);
            // user_version is a number that SQLite keeps in the file header for the application.
            // 99 has to be taken as written by a newer build.
            onRawConnection(path, {QStringLiteral("PRAGMA user_version = 99")});
        } else if (prepare == QLatin1String("other")) {
            // A sound SQLite database, but with a table the store does not know. Being readable
            // must not be enough for it to be taken over.
            onRawConnection(path, {QStringLiteral("CREATE TABLE moz_places (id INTEGER)"),
                                   QStringLiteral("INSERT INTO moz_places VALUES (1)")});
        } else {
            holder = LocalStore::open(path);
        }
        // Taken after the preparation and over the whole folder, so a backup or journal left
        // behind by a refused opening would show up as well.
        const auto before = folderContents(dir.path());
        // Opened here, and opened on a worker thread while this one goes on.
        for (const LocalStore::OpeningObserver& observer :
             {LocalStore::OpeningObserver(), LocalStore::OpeningObserver([](const auto&) {})}) {
            const auto failure = openFailure(path, LocalStore::migrations(), observer);
            QVERIFY(failure);
            // The kind is compared as an int because the data column holds it as one.
            QCOMPARE(int(failure->kind()), kind);
            QVERIFY2(failure->message().contains(QDir::toNativeSeparators(path)) &&
                         failure->message().contains(says),
                     qPrintable(failure->message()));
            QCOMPARE(folderContents(dir.path()), before);
        }
    }

    // A long opening (an update, many records) runs beside this thread, which keeps serving
    // its events and hears how far the opening has come.
    void openingElsewhereKeepsThisThreadServing() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("data.db"));
        fileWithThings(path, 1200);
        // The update waits until this thread has served an event: were this thread blocked
        // in the opening, the update would give up and the opening fail.
        QSemaphore served;
        QTimer serve;
        // With a delay of 0 it fires as soon as this thread's event loop runs again, which here
        // can happen only during the opening.
        serve.setSingleShot(true);
        connect(&serve, &QTimer::timeout, this, [&served] { served.release(); });
        serve.start(0);
        QThread* updatedOn = nullptr;
        QList<StoreMigration> steps = LocalStore::migrations();
        // One step more than the file has been through makes it out of date, so the opening has to
        // copy and update it. The step records the thread it runs on.
        steps.append([&served, &updatedOn](QSqlDatabase&) {
            updatedOn = QThread::currentThread();
            // Waits at most 30 seconds, so a blocked event loop ends in a failed opening instead
            // of a test that hangs.
            if (!served.tryAcquire(1, 30000))
                throw Failure(QStringLiteral("the opening thread was blocked"));
        });
        QList<LocalStore::OpeningProgress> heard;
        // Progress has to be reported on the main thread although the work runs on another; that
        // is why heard can be filled without a lock.
        auto store = LocalStore::open(path, steps, [&heard](const auto& progress) {
            QCOMPARE(QThread::currentThread(), QCoreApplication::instance()->thread());
            heard.append(progress);
        });
        QVERIFY(updatedOn && updatedOn != QCoreApplication::instance()->thread());
        QVERIFY(!store->backupPath().isEmpty());

        using Stage = LocalStore::OpeningProgress::Stage;
        QList<Stage> stages;
        // Runs of the same stage are folded into one entry: Reading, Reading, Reading counts once.
        // A stage that came back later would be listed again and fail the comparison.
        for (const auto& progress : heard)
            if (stages.isEmpty() || stages.last() != progress.stage)
                stages.append(progress.stage);
        QCOMPARE(stages,
                 (QList<Stage>{Stage::Checking, Stage::Copying, Stage::Updating, Stage::Reading}));
        QCOMPARE(heard.last().done, 1200);
        QCOMPARE(heard.last().total, 1200);
        // Within the reading stage the count may repeat from one report to the next but must not
        // go back.
        qint64 read = 0;
        for (const auto& progress : heard)
            if (progress.stage == Stage::Reading) {
                QVERIFY(progress.done >= read);
                read = progress.done;
            }

        // What was read is what the file holds, parts included; a later write is read anew.
        InMemoryTable<Thing> table({}, store, thingRecords());
        QCOMPARE(table.rows().size(), 1200);
        // The row at index 27 shows that order, name and picture belong together; 27 % 26 = 1
        // gives the letter b.
        QCOMPARE(table.rows().at(27), (Thing{QStringLiteral("thing-27"), QStringLiteral("Thing 27"),
                                             QByteArray(2048, 'b')}));
        table.dispose();
        // No records to write and one key to remove, on the store that is still open. The next
        // table must see 1199 rows, not the 1200 that were read during the opening.
        store->write(QStringLiteral("things"), {}, {QStringLiteral("thing-0")});
        InMemoryTable<Thing> again({}, store, thingRecords());
        QCOMPARE(again.rows().size(), 1199);
        again.dispose();
    }

    void aSecondProcessIsRefusedWithItsProcessNamed() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("data.db"));
        QProcess child;
        child.start(childProgram(), {QStringLiteral("hold"), path, QStringLiteral("1")});
        // The child's line is awaited before the file is tried here; without that, this process
        // could get to the file first and open it.
        QVERIFY(child.waitForReadyRead(10000));
        QCOMPARE(child.readLine().trimmed(), QByteArray("mid"));
        // Read while the child is running, since QProcess gives 0 once it has ended.
        const qint64 pid = child.processId();
        const auto failure = openFailure(path);
        // The child is stopped before the checks because a failing QVERIFY leaves the function at
        // once.
        child.kill();
        child.waitForFinished();
        QVERIFY(failure);
        QCOMPARE(failure->kind(), Kind::Locked);
        QVERIFY2(failure->message().contains(QStringLiteral("(process %1)").arg(pid)),
                 qPrintable(failure->message()));
    }

    void aKilledWriteLeavesTheLastCommittedState() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("data.db"));
        QProcess child;
        child.start(childProgram(), {QStringLiteral("hold"), path, QStringLiteral("5")});
        QVERIFY(child.waitForReadyRead(10000));
        QCOMPARE(child.readLine().trimmed(), QByteArray("mid"));
        child.kill(); // SIGKILL: no chance to roll back or close
        QVERIFY(child.waitForFinished());

        // The dead process's lock does not keep the file closed; the five committed items
        // are there with their parts, the two hundred of the open transaction are not.
        auto store = LocalStore::open(path);
        const auto items = store->load(QStringLiteral("items"));
        QVERIFY(items);
        QCOMPARE(items->size(), 5);
        for (int n = 0; n < 5; ++n) {
            // Keys are compared by position, so the order has to survive too. The part of item-2,
            // for example, is 4096 times 'c'.
            QCOMPARE(items->at(n).key, QStringLiteral("item-%1").arg(n));
            QCOMPARE(items->at(n).blobs.value(QStringLiteral("part")),
                     QByteArray(4096, char('a' + n)));
        }
    }

    void aFullDiskRefusesTheWriteAndKeepsTheRows() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("data.db"));
        const Thing kept{QStringLiteral("kept"), QStringLiteral("Kept"), QByteArray(1000, 'k')};
        {
            auto store = LocalStore::open(path);
            InMemoryTable<Thing> table({kept}, store, thingRecords());
            int snapshots = 0;
            auto sub = table.watch().listen([&](const QList<Thing>&) { ++snapshots; });
            // Waits for the first snapshot, so that any further one could only come from the
            // refused write.
            QTRY_COMPARE(snapshots, 1);
            // No room for another page: what a full disk looks like to SQLite.
            QSqlQuery limit(QSqlDatabase::database(store->connectionName()));
            // SQLite does not go below the pages a file already has, so a limit of 1 means that it
            // cannot grow. The limit belongs to this connection and is gone when the file is
            // opened again.
            QVERIFY(limit.exec(QStringLiteral("PRAGMA max_page_count = 1")));
            try {
                // One MiB is more than the pages of this small file can take in.
                table.insert(
                    Thing{QStringLiteral("big"), QStringLiteral("Big"), QByteArray(1 << 20, 'b')});
                QFAIL("a write that did not fit was reported as done");
            } catch (const LocalStoreFailure& failure) {
                QCOMPARE(failure.kind(), Kind::DiskFull);
                QVERIFY2(failure.message().contains(QDir::toNativeSeparators(path)),
                         qPrintable(failure.message()));
            }
            // The refused row must not be in memory either, or the table would show something the
            // file does not hold.
            QCOMPARE(table.rows(), QList<Thing>{kept});
            // Gives the event loop time to deliver a snapshot, should one have been queued by
            // mistake.
            QTest::qWait(20);
            QCOMPARE(snapshots, 1);
            table.dispose();
        }
        InMemoryTable<Thing> again({}, LocalStore::open(path), thingRecords());
        // The file agrees with what memory showed: the rolled-back write left nothing of itself,
        // and the earlier row is whole.
        QCOMPARE(again.rows(), QList<Thing>{kept});
        again.dispose();
    }

    void anOlderFileIsCopiedBeforeItIsMigrated() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("data.db"));
        fileWithThings(path, 3);
        QList<StoreMigration> steps = LocalStore::migrations();
        // A step that changes the content visibly: "Thing 0" becomes "THING 0", so old and new
        // data can be told apart by the name. The JSON is stored as a blob, hence the cast to text
        // for SQLite's JSON functions and back again.
        steps.append([](QSqlDatabase& db) {
            QSqlQuery query(db);
            if (!query.exec(QStringLiteral(
                    "UPDATE records SET data = CAST(json_set(CAST(data AS TEXT), '$.name', "
                    "upper(json_extract(CAST(data AS TEXT), '$.name'))) AS BLOB) "
                    "WHERE kind = 'things'")))
                throw Failure(QStringLiteral("cannot rename"));
        });
        auto store = LocalStore::open(path, steps);
        const QString backup = store->backupPath();
        QVERIFY(!backup.isEmpty());
        QVERIFY(QFile::exists(backup));
        InMemoryTable<Thing> table({}, store, thingRecords());
        QCOMPARE(table.rows().first().name, QStringLiteral("THING 0"));
        table.dispose();
        store.reset();
        // The copy is the file as it was: the old layout and the old names.
        InMemoryTable<Thing> old({}, LocalStore::open(backup), thingRecords());
        // The copy was opened with the standard steps, without the one added above, so neither its
        // layout nor its names may have been touched by that step.
        QCOMPARE(old.rows().first().name, QStringLiteral("Thing 0"));
        old.dispose();
    }

    void aFailedMigrationLeavesTheFileAsItWas() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("data.db"));
        fileWithThings(path, 3);
        QList<StoreMigration> steps = LocalStore::migrations();
        // Deletes everything first and then throws, so the rows can only come back if the step is
        // undone as a whole.
        steps.append([](QSqlDatabase& db) {
            QSqlQuery query(db);
            query.exec(QStringLiteral("DELETE FROM records"));
            throw Failure(QStringLiteral("the new layout does not fit"));
        });
        const auto failure = openFailure(path, steps);
        QVERIFY(failure);
        // The message has to give the step's own reason and also point to the copy made
        // beforehand.
        QVERIFY2(failure->message().contains(QLatin1String("the new layout does not fit")) &&
                     failure->message().contains(QLatin1String(".bak")),
                 qPrintable(failure->message()));
        // Opened with the standard steps again: had the failed step left a raised version number,
        // this would be refused as a newer file.
        InMemoryTable<Thing> table({}, LocalStore::open(path), thingRecords());
        QCOMPARE(table.rows().size(), 3);
        table.dispose();
    }

    void aPlaceWithoutWriteAccessIsRefused_data() {
        QTest::addColumn<bool>("existing");
        QTest::addColumn<bool>("folderWritable");
        // In the first two rows the folder stands in the way. In the last the folder is writable
        // and the file itself is not.
        QTest::newRow("new file, read-only folder") << false << false;
        QTest::newRow("existing file, read-only folder") << true << false;
        QTest::newRow("read-only file") << true << true;
    }
    void aPlaceWithoutWriteAccessIsRefused() {
        QFETCH(bool, existing);
        QFETCH(bool, folderWritable);
        // Root may write anywhere; the refusal is then checked as "nobody".
        QStringList command;
        if (geteuid() == 0)
            command << QStringLiteral("setpriv") << QStringLiteral("--reuid=65534")
                    << QStringLiteral("--regid=65534") << QStringLiteral("--clear-groups");
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("place"));
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/data.db");
        // The file is written while the folder still has its normal permissions; they are narrowed
        // afterwards.
        if (existing)
            fileWithThings(path, 2);
        const auto everyone = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                              QFile::ReadOther | QFile::ExeOther;
        // A temporary folder is open to its owner alone, so another user could not get as far as
        // the place being tested.
        QFile::setPermissions(dir.path(), everyone);
        // Others may list and enter the folder in each case. Write access is what differs, and it
        // is taken from the owner too, for a run that is not by root.
        QFile::setPermissions(folder, folderWritable ? everyone | QFile::WriteOther
                                                     : QFile::ReadOwner | QFile::ExeOwner |
                                                           QFile::ReadOther | QFile::ExeOther);
        if (existing)
            QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadOther);
        const auto before = folderContents(folder);
        command << childProgram() << QStringLiteral("open") << path;
        QProcess child;
        // takeFirst() removes the program from the list. The arguments are passed by reference, so
        // the child gets the shortened list. The program is setpriv when run as root and the child
        // program otherwise.
        child.start(command.takeFirst(), command);
        QVERIFY(child.waitForFinished(10000));
        // Given back before any check can leave the function, so that the temporary folder can be
        // emptied and removed.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString said = QString::fromUtf8(child.readAllStandardOutput()).trimmed();
        // setpriv says 126 or 127 when "nobody" cannot reach the test program at all (a
        // checkout in a private folder); that is no refusal of ours to judge.
        if (child.error() == QProcess::FailedToStart ||
            (said.isEmpty() && (child.exitCode() == 126 || child.exitCode() == 127)))
            QSKIP("cannot run the check as another user here");
        // The child reports a refusal by exit code 3 and a line that begins with "failed", the
        // number of the kind and then the message.
        QCOMPARE(child.exitCode(), 3);
        QVERIFY2(said.startsWith(QStringLiteral("failed %1 ").arg(int(Kind::ReadOnly))),
                 qPrintable(said));
        QVERIFY2(said.contains(QDir::toNativeSeparators(folder)), qPrintable(said));
        // The refused opening must not have created a data file or changed the existing one.
        QCOMPARE(folderContents(folder), before);
    }
};

QTEST_GUILESS_MAIN(TestLocalStore)
#include "tst_local_store.moc"
