#pragma once

// The fake service on the real schema: the project's migrations on a throw-away PostgreSQL 15
// cluster, and the REST requests of the application translated into SQL that runs under the
// caller's claims, one transaction per request, as PostgREST does. Row-level security,
// constraints, triggers and procedures are therefore the migrations' own.
#include "support/fake_service/fake_service.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

namespace ostrelo::fake {

// A PostgreSQL 15 cluster in a temporary folder, reachable over a Unix socket in that folder
// only, with the service's stand-in (tests/service/shim.sql) and every migration applied to
// a template database. Runs as `nobody` when the process is root. Stopped and removed when
// the object goes; a watchdog removes it also when the process dies without that.
class PgCluster {
public:
    // The folder of the server programs (OSTRELO_PG_BIN, else /usr/lib/postgresql/15/bin),
    // or empty when they are not installed.
    static QString binFolder();
    // Starts the cluster; null (and the reason in `why`) when it cannot.
    static std::unique_ptr<PgCluster> start(const QString& shimFile, const QString& migrationsDir,
                                            QString* why);
    // The same with this project's stand-in and migrations.
    static std::unique_ptr<PgCluster> startWithProjectSchema(QString* why);
    ~PgCluster();
    PgCluster(const PgCluster&) = delete;
    PgCluster& operator=(const PgCluster&) = delete;

    QString socketDir() const { return m_root + QStringLiteral("/socket"); }
    // A new database, a copy of the prepared template.
    QString newDatabase();

private:
    PgCluster() = default;
    bool runServerTool(const QString& tool, const QStringList& args, QString* output);
    void stop();

    QString m_bin;
    QString m_root;
    bool m_started = false;
    int m_databases = 0;
};

// One database of the cluster, as the fake service's tables.
class PgBackend {
public:
    struct Claims {
        QString userId; // empty: anonymous
        QString email;
        QString sessionId;
    };
    struct Change {
        QString table;
        QString type; // INSERT, UPDATE, DELETE
        QJsonObject record;
        QJsonObject oldRecord;
    };
    enum class ObjectWrite { Stored, Denied, Exists };

    // Throws std::runtime_error when the database cannot be reached.
    explicit PgBackend(PgCluster& cluster);
    ~PgBackend();

    // ---- the REST interface (tables and procedures) ----
    FakeService::Answer rest(const LoggedRequest& request, const Claims& claims);

    // ---- the service's own side: no row-level security ----
    QJsonArray rows(const QString& table);
    std::optional<QJsonObject> row(const QString& table, const QString& id);
    // Inserts, or merges the given columns into the row of the same primary key.
    void put(const QString& table, const QJsonObject& row);
    void remove(const QString& table, const QString& id);
    QString addCompany(const QString& name, const QString& ownerId);
    // An account of the service's authentication; its trigger makes the profile.
    void addAuthUser(const QString& id, const QString& email, const QJsonObject& userMetadata,
                     const QJsonObject& appMetadata);
    // An older schema: the table without these columns (its catalogue read again).
    void dropColumns(const QString& table, const QStringList& columns);
    // Runs service-side SQL with bound text parameters (tests and seeding).
    void execAsService(const QString& sql, const QStringList& params = {});
    // The company whose rows the account sees (its own, or the one a platform operator views).
    QString companyOf(const QString& userId);
    bool isPublished(const QString& table) const;

    // ---- storage objects: their rows in storage.objects under the caller's claims ----
    ObjectWrite storeObject(const Claims& claims, const QString& bucket, const QString& path,
                            bool upsert);
    QStringList removeObjects(const Claims& claims, const QString& bucket,
                              const QStringList& paths);
    QStringList visibleObjects(const Claims& claims, const QString& bucket,
                               const QStringList& paths);

    // Row changes committed since the last call, in order (from the database's own triggers,
    // so cascades and procedure writes are included).
    QList<Change> takeChanges();

    struct Impl;

private:
    std::unique_ptr<Impl> d;
};

} // namespace ostrelo::fake
