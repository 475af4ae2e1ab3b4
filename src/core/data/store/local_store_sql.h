#pragma once

// What the local store's files share: running statements, turning SQLite's errors into
// LocalStoreFailure, reading a record's JSON, and the registry of open stores.

#include "core/data/store/local_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QJsonDocument>
#include <QMutex>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace ostrelo::store_detail {

// A failed statement, turned into a LocalStoreFailure (which needs the path) by the caller.
struct SqlError {
    QSqlError error;
};

// The catalogue's text in the current language (texts are marked for lupdate where used).
inline QString storeText(const char* text) {
    return QCoreApplication::translate("LocalStore", text);
}

inline QString shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// SQLite's primary result code of a failed statement (the driver may hand out extended ones).
inline int resultCode(const QSqlError& error) {
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    return ok ? (code & 0xff) : -1;
}

inline LocalStoreFailure failureFor(const QString& path, const QSqlError& error) {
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

inline QSqlQuery run(const QSqlDatabase& db, const QString& sql, const QVariantList& args = {}) {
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

inline QVariant scalar(const QSqlDatabase& db, const QString& sql, const QVariantList& args = {}) {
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

inline LocalStoreFailure unreadableRecord(const QString& path, const QString& kind,
                                          const QString& key, const QString& reason) {
    return LocalStoreFailure(
        LocalStoreFailure::Kind::Damaged,
        storeText(QT_TRANSLATE_NOOP("LocalStore",
                                    "The stored %1 '%2' in %3 cannot be read (%4). Ostrelo did not "
                                    "change the file. Restore a copy of it."))
            .arg(kind, key, shown(path), reason));
}

inline StoredRecord parsedRecord(const QString& path, const QString& kind, QString key,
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

// A record kept as its bytes, checked to be a JSON object as parsedRecord would read it.
inline StoredRecord checkedRecord(const QString& path, const QString& kind, QString key,
                                  const QByteArray& json) {
    try {
        rawjson::Reader reader(json);
        if (reader.peek() != rawjson::Type::Object)
            reader.enterObject(); // fails
        reader.skip();
        reader.finish();
    } catch (const rawjson::Malformed&) {
        throw unreadableRecord(path, kind, key, rawjson::documentError(json));
    }
    StoredRecord record;
    record.key = std::move(key);
    record.bytes = json;
    return record;
}

// Every record of the file with its parts' names (not their bytes), by kind; a kind that was
// written but holds nothing is there with an empty list.

// The files of the open stores by id, for reading parts from other threads.
inline QMutex& openStoresMutex() {
    static QMutex mutex;
    return mutex;
}
inline QHash<QString, QString>& openStores() {
    static QHash<QString, QString> stores;
    return stores;
}

} // namespace ostrelo::store_detail
