// The fake service's tables on PostgreSQL: the cluster, the schema's catalogue, and the REST
// subset of the application as SQL. Values always travel as bound parameters; table, column
// and function names only ever come from the database's own catalogue.
#include "support/fake_service/pg_backend.h"

#include "support/fake_service/rest_grammar.h"
#include "support/fake_service/util.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUuid>
#include <grp.h>
#include <libpq-fe.h>
#include <pwd.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace ostrelo::fake {

namespace {

using Answer = FakeService::Answer;

// The channel on which the tables' triggers report row changes and from which Connection gathers
// them. The name is written out again in the trigger function and in the listen statements, so all
// of these must change together; with a mismatch, changes would be dropped without an error.
const char* const changesChannel = "ostrelo_fake_changes";

// ---- the server's user --------------------------------------------------------------------

struct ServerUser {
    uid_t uid = 0;
    gid_t gid = 0;
    bool switchUser = false;
};

// PostgreSQL's server programs refuse to run as root. Under root this picks the account nobody for
// them; otherwise, or if that account does not exist, switchUser stays false and the tools run as
// the current user.
ServerUser serverUser() {
    ServerUser user;
    if (geteuid() != 0)
        return user;
    if (const passwd* pw = getpwnam("nobody")) {
        user.uid = pw->pw_uid;
        user.gid = pw->pw_gid;
        user.switchUser = true;
    }
    return user;
}

// ---- libpq ---------------------------------------------------------------------------------

struct PgError {
    QString sqlstate;
    QString message;
    QString detail;
    QString hint;
};

// libpq gives a null pointer for a field that the error does not carry, which becomes an empty
// string here. The text is copied, so it outlives the result.
QString field(const PGresult* result, int code) {
    const char* text = PQresultErrorField(result, code);
    return text ? QString::fromUtf8(text) : QString();
}

// Owns one PGresult and clears it at the end. Copying is disabled because two owners would clear
// the same result twice. The accessors copy what they return, so their values may outlive the
// object.
class Result {
public:
    explicit Result(PGresult* result)
        : m_result(result) {}
    ~Result() { PQclear(m_result); }
    Result(const Result&) = delete;
    Result& operator=(const Result&) = delete;
    int rows() const { return PQntuples(m_result); }
    bool isNull(int row, int column) const { return PQgetisnull(m_result, row, column); }
    // An SQL null reads as an empty string here, because PQgetvalue returns one for it. Callers
    // that must tell the two apart have to ask isNull first.
    QString text(int row, int column) const {
        return QString::fromUtf8(PQgetvalue(m_result, row, column));
    }
    // The column must hold JSON text, which is why the statements read this way wrap their values
    // in to_json or json_agg. An SQL null becomes a JSON null without being parsed.
    QJsonValue json(int row, int column) const {
        if (isNull(row, column))
            return QJsonValue();
        return parseJson(QByteArray(PQgetvalue(m_result, row, column)));
    }

private:
    PGresult* m_result;
};

using Params = std::vector<std::optional<QByteArray>>;

// One libpq session. It reports failed statements as exceptions and gathers the change
// notifications that arrive along with the answers. It must not be copied, as the destructor
// closes the session.
class Connection {
public:
    explicit Connection(const QString& conninfo) {
        m_conn = PQconnectdb(conninfo.toUtf8().constData());
        if (PQstatus(m_conn) != CONNECTION_OK) {
            // The message belongs to the connection object, so it is copied before PQfinish frees
            // it. libpq returns an object even for a failed connection, and since a constructor
            // that throws gets no destructor call, it has to be finished here.
            const QString why = QString::fromUtf8(PQerrorMessage(m_conn));
            PQfinish(m_conn);
            m_conn = nullptr;
            throw std::runtime_error(("cannot connect to the test database: " + why).toStdString());
        }
    }
    ~Connection() {
        if (m_conn)
            PQfinish(m_conn);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Runs one statement (or, without parameters, several); throws PgError.
    std::unique_ptr<Result> exec(const QString& sql, const Params& params = {}) {
        const QByteArray text = sql.toUtf8();
        PGresult* raw = nullptr;
        // PQexec accepts several statements in one string, which the shim, the migrations and the
        // trigger script need. PQexecParams takes a single statement. A caller with parameters
        // must therefore send one statement at a time.
        if (params.empty()) {
            raw = PQexec(m_conn, text.constData());
        } else {
            // These pointers borrow the bytes of params, which stay alive for the length of the
            // call. A null pointer is sent as SQL NULL. No types are given, so the server infers
            // them from where $1, $2 and so on stand or from a cast.
            std::vector<const char*> values;
            for (const auto& p : params)
                values.push_back(p ? p->constData() : nullptr);
            raw = PQexecParams(m_conn, text.constData(), int(values.size()), nullptr, values.data(),
                               nullptr, nullptr, 0);
        }
        // Wrapped before the status is looked at, so that the result is freed on the path that
        // throws as well.
        auto result = std::make_unique<Result>(raw);
        const ExecStatusType status = PQresultStatus(raw);
        collectNotifications();
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
            PgError error{field(raw, PG_DIAG_SQLSTATE), field(raw, PG_DIAG_MESSAGE_PRIMARY),
                          field(raw, PG_DIAG_MESSAGE_DETAIL), field(raw, PG_DIAG_MESSAGE_HINT)};
            // Errors raised by libpq itself, such as a lost connection, may have no primary
            // message field; the connection's own message then stands in.
            if (error.message.isEmpty())
                error.message = QString::fromUtf8(PQerrorMessage(m_conn)).trimmed();
            throw error;
        }
        return result;
    }

    // The first column of the first row, read as JSON. No row and an SQL null both come back as a
    // JSON null, so a caller that must tell them apart needs exec instead.
    QJsonValue scalar(const QString& sql, const Params& params = {}) {
        const auto result = exec(sql, params);
        return result->rows() > 0 ? result->json(0, 0) : QJsonValue();
    }

    // Reads what has arrived on the socket once more and hands the gathered payloads over, leaving
    // the list empty for the next call.
    QList<QByteArray> takeNotifications() {
        collectNotifications();
        return std::exchange(m_notifications, {});
    }

private:
    void collectNotifications() {
        // PQconsumeInput moves waiting bytes from the socket into libpq, and PQnotifies then
        // yields one parsed notification per call until none is left. Each is allocated by libpq
        // and has to be freed with PQfreemem, whether it was kept or not.
        PQconsumeInput(m_conn);
        while (PGnotify* n = PQnotifies(m_conn)) {
            if (qstrcmp(n->relname, changesChannel) == 0)
                m_notifications.append(QByteArray(n->extra));
            PQfreemem(n);
        }
    }

    PGconn* m_conn = nullptr;
    QList<QByteArray> m_notifications;
};

// A host that begins with a slash is taken by libpq as the folder of a Unix socket, the one way
// in, since the server is started with no TCP address. Raising client_min_messages to warning
// keeps notices, which libpq would print to stderr, out of the output.
QString connInfo(const PgCluster& cluster, const QString& database, const QString& user) {
    return QStringLiteral("host='%1' dbname='%2' user='%3' connect_timeout=10 "
                          "options='-c client_min_messages=warning'")
        .arg(cluster.socketDir(), database, user);
}

// Quotes an identifier, doubling quote marks inside it: a"b becomes "a""b". Quoting also keeps
// upper case and reserved words intact. It does not check that the name exists, which is what
// checkColumn and tableOf are for.
QString quoted(const QString& identifier) {
    return QLatin1Char('"') +
           QString(identifier).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

QByteArray jsonText(const QJsonValue& value) {
    return toJson(value);
}

// A JSON value as the text PostgreSQL reads for a parameter: texts as they are, everything
// else as JSON.
std::optional<QByteArray> paramOf(const QJsonValue& value) {
    // JSON null and a missing value both become SQL NULL. A text goes without its JSON quotes, so
    // "abc" is bound as abc, while true, 5 or an object are bound as their JSON text and converted
    // by the cast or the column type.
    if (value.isNull() || value.isUndefined())
        return std::nullopt;
    if (value.isString())
        return value.toString().toUtf8();
    return jsonText(value);
}

// ---- request errors -----------------------------------------------------------------------

// PostgREST's status for an error of the database.
int statusOf(const QString& code, bool anonymous) {
    if (code == QLatin1String("42501"))
        return anonymous ? 401 : 403;
    if (code == QLatin1String("23503") || code == QLatin1String("23505"))
        return 409;
    if (code == QLatin1String("25006"))
        return 405;
    if (code == QLatin1String("42883") || code == QLatin1String("42P01"))
        return 404;
    if (code == QLatin1String("42P17") || code == QLatin1String("P0002"))
        return 500;
    if (code == QLatin1String("P0001"))
        return 400;
    static const QStringList server{"09", "25", "2D", "38", "39", "3B", "40", "54",
                                    "55", "57", "58", "F0", "HV", "P0", "XX"};
    if (code.startsWith(QLatin1String("08")) || code.startsWith(QLatin1String("53")))
        return 503;
    if (code.startsWith(QLatin1String("0L")) || code.startsWith(QLatin1String("0P")) ||
        code.startsWith(QLatin1String("28")))
        return 403;
    for (const QString& prefix : server)
        if (code.startsWith(prefix))
            return 500;
    return 400;
}

// SQL code can choose the HTTP status itself by raising a code of the form PTnnn: PT402 is
// answered with 402, in place of the 400 that statusOf would give. The code, message, detail and
// hint are passed on, with empty detail and hint as JSON null.
Answer answerOf(const PgError& error, bool anonymous) {
    static const QRegularExpression custom(QStringLiteral("^PT([1-5][0-9][0-9])$"));
    int status = statusOf(error.sqlstate, anonymous);
    if (const auto m = custom.match(error.sqlstate); m.hasMatch())
        status = m.captured(1).toInt();
    return pgrstError(status, error.sqlstate, error.message,
                      error.detail.isEmpty() ? QJsonValue() : QJsonValue(error.detail),
                      error.hint.isEmpty() ? QJsonValue() : QJsonValue(error.hint));
}

// An array literal of PostgreSQL, every element quoted.
QByteArray arrayLiteral(const QStringList& values) {
    QStringList items;
    for (QString v : values) {
        // Backslashes are doubled first. In the other order, the backslash put before a quote mark
        // would be doubled as well and the quote would end the element early.
        v.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
            .replace(QLatin1Char('"'), QStringLiteral("\\\""));
        items << QLatin1Char('"') + v + QLatin1Char('"');
    }
    return (QLatin1Char('{') + items.join(QLatin1Char(',')) + QLatin1Char('}')).toUtf8();
}

// A trigger on every base table of public sends one notification per changed row. PostgreSQL
// refuses payloads of 8000 bytes or more, so above 7900 the rows shrink to id and company_id, and
// a reader must expect such partial rows. Notifications go out at commit, so a write that is
// rolled back reports nothing. Security definer runs the function with its owner's rights whatever
// role made the change. The loop covers the tables that exist when the script runs, so it must
// come after the migrations.
const char* const changeTriggerSql = R"sql(
create schema ostrelo_fake;
create function ostrelo_fake.notify_change() returns trigger
language plpgsql security definer set search_path = '' as $$
declare
  payload jsonb := jsonb_build_object(
    'table', tg_table_name, 'type', tg_op,
    'record', case when tg_op <> 'DELETE' then to_jsonb(new) end,
    'old', case when tg_op <> 'INSERT' then to_jsonb(old) end);
begin
  if octet_length(payload::text) > 7900 then
    payload := jsonb_build_object(
      'table', tg_table_name, 'type', tg_op,
      'record', case when tg_op <> 'DELETE' then jsonb_strip_nulls(jsonb_build_object(
        'id', to_jsonb(new) -> 'id', 'company_id', to_jsonb(new) -> 'company_id')) end,
      'old', case when tg_op <> 'INSERT' then jsonb_strip_nulls(jsonb_build_object(
        'id', to_jsonb(old) -> 'id', 'company_id', to_jsonb(old) -> 'company_id')) end);
  end if;
  perform pg_notify('ostrelo_fake_changes', payload::text);
  return null;
end;
$$;
do $$
declare
  t record;
begin
  for t in select tablename from pg_tables where schemaname = 'public' loop
    execute format('create trigger ostrelo_fake_changes after insert or update or delete '
                   'on public.%I for each row execute function ostrelo_fake.notify_change()',
                   t.tablename);
  end loop;
end;
$$;
)sql";

} // namespace

// ---- the cluster ---------------------------------------------------------------------------

QString PgCluster::binFolder() {
    QStringList candidates{qEnvironmentVariable("OSTRELO_PG_BIN"),
                           QStringLiteral("/usr/lib/postgresql/15/bin")};
    for (const QString& folder : candidates)
        if (!folder.isEmpty() && QFileInfo::exists(folder + QStringLiteral("/initdb")) &&
            QFileInfo::exists(folder + QStringLiteral("/pg_ctl")))
            return folder;
    return {};
}

// Runs one server program to its end and returns true just for a normal exit with code 0 within 60
// seconds. m_bin and m_root must be set before. The optional output receives stdout and stderr
// merged, for the error message.
bool PgCluster::runServerTool(const QString& tool, const QStringList& args, QString* output) {
    QProcess process;
    process.setProgram(m_bin + QLatin1Char('/') + tool);
    process.setArguments(args);
    process.setWorkingDirectory(m_root);
    process.setProcessChannelMode(QProcess::MergedChannels);
    // The child gets these two variables and nothing else, so PG settings in the caller's
    // environment cannot redirect the tools, and LC_ALL=C keeps their messages in one language.
    QProcessEnvironment env;
    env.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    process.setProcessEnvironment(env);
    const ServerUser user = serverUser();
    if (user.switchUser)
        process.setChildProcessModifier([user] {
            if (setgroups(0, nullptr) != 0 || setgid(user.gid) != 0 || setuid(user.uid) != 0)
                _exit(126);
        });
    // pg_ctl leaves the server running with our output channel; read the log file instead.
    process.start();
    const bool finished = process.waitForFinished(60000);
    if (output)
        *output = QString::fromLocal8Bit(process.readAll());
    return finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// Builds a cluster with a template database that holds the full schema, from which newDatabase
// makes its copies. The order is folder, watchdog, initdb, server start, roles, shim, migrations,
// change triggers. A failure returns null with the reason in why, if given, and the half-built
// cluster's destructor removes what exists so far.
std::unique_ptr<PgCluster> PgCluster::start(const QString& shimFile, const QString& migrationsDir,
                                            QString* why) {
    auto refuse = [why](const QString& reason) -> std::unique_ptr<PgCluster> {
        if (why)
            *why = reason;
        return nullptr;
    };
    const QString bin = binFolder();
    if (bin.isEmpty())
        return refuse(QStringLiteral("PostgreSQL 15 server not found (install postgresql-15, or "
                                     "set OSTRELO_PG_BIN)"));
    std::unique_ptr<PgCluster> cluster(new PgCluster);
    cluster->m_bin = bin;
    const ServerUser user = serverUser();
    // Under root the server's user must reach the folder: /tmp, whatever TMPDIR says.
    QByteArray pattern =
        (user.switchUser ? QStringLiteral("/tmp") : QDir::tempPath()).toLocal8Bit() +
        "/ostrelo-pg-XXXXXX";
    // mkdtemp writes the final name into the pattern in place, so pattern holds the real path from
    // here on. Setting m_root makes the destructor responsible for the folder.
    if (!mkdtemp(pattern.data()))
        return refuse(QStringLiteral("cannot make a temporary folder for the cluster"));
    cluster->m_root = QString::fromLocal8Bit(pattern);
    ::chmod(pattern.constData(), 0755);
    // Made before the ownership change below, because under root both the folder and its socket
    // subfolder must belong to the server's user, who creates the data folder and the socket in
    // them.
    QDir(cluster->m_root).mkdir(QStringLiteral("socket"));
    if (user.switchUser) {
        if (::chown(pattern.constData(), user.uid, user.gid) != 0 ||
            ::chown(cluster->socketDir().toLocal8Bit().constData(), user.uid, user.gid) != 0)
            return refuse(QStringLiteral("cannot hand the cluster's folder to nobody"));
    }
    // Whatever ends this process, the server goes with it and the folder is removed.
    QProcess watchdog;
    // A detached shell asks once a second whether this process still exists. When it is gone, the
    // shell reads the server's process id from the first line of postmaster.pid, sends it QUIT and
    // deletes the folder. After an orderly stop() that file no longer exists, so the kill is
    // skipped and the deletion finds nothing. It is started before initdb, so a crash during the
    // setup is covered too.
    watchdog.setProgram(QStringLiteral("/bin/sh"));
    watchdog.setStandardInputFile(QProcess::nullDevice());
    watchdog.setStandardOutputFile(QProcess::nullDevice());
    watchdog.setStandardErrorFile(QProcess::nullDevice());
    watchdog.setArguments(
        QStringList{QStringLiteral("-c"),
                    QStringLiteral("while kill -0 %1 2>/dev/null; do sleep 1; done; "
                                   "pid=$(head -n 1 '%2/data/postmaster.pid' 2>/dev/null) && "
                                   "kill -QUIT \"$pid\" 2>/dev/null; sleep 1; rm -rf '%2'")
                        .arg(QCoreApplication::applicationPid())
                        .arg(cluster->m_root)});
    watchdog.startDetached();

    QString output;
    const QString data = cluster->m_root + QStringLiteral("/data");
    // The cluster's superuser is named supabase_admin, so a role called postgres does not exist
    // yet and is created below with fewer rights. Trust authentication lets connInfo do without
    // passwords.
    if (!cluster->runServerTool(
            QStringLiteral("initdb"),
            {QStringLiteral("-D"), data, QStringLiteral("-U"), QStringLiteral("supabase_admin"),
             QStringLiteral("-A"), QStringLiteral("trust"), QStringLiteral("-E"),
             QStringLiteral("UTF8"), QStringLiteral("--locale=C"), QStringLiteral("--no-sync")},
            &output))
        return refuse(QStringLiteral("initdb failed:\n") + output);
    // The data is thrown away, so durability is traded for speed by switching off fsync,
    // synchronous commit and full page writes. max_wal_senders must be 0 here, as the server
    // refuses to start with wal_level=minimal otherwise.
    const QString options =
        QStringLiteral("-c listen_addresses='' -c unix_socket_directories=%1 -c fsync=off "
                       "-c synchronous_commit=off -c full_page_writes=off -c shared_buffers=16MB "
                       "-c max_connections=40 -c max_wal_senders=0 -c wal_level=minimal")
            .arg(cluster->socketDir());
    // With -w pg_ctl waits until the server accepts connections, so the connects below need no
    // retry. Its limit of 30 seconds lies under the 60 of runServerTool, so pg_ctl gets to report
    // a slow start itself.
    if (!cluster->runServerTool(QStringLiteral("pg_ctl"),
                                {QStringLiteral("-D"), data, QStringLiteral("-l"),
                                 cluster->m_root + QStringLiteral("/server.log"),
                                 QStringLiteral("-o"), options, QStringLiteral("-w"),
                                 QStringLiteral("-t"), QStringLiteral("30"),
                                 QStringLiteral("start")},
                                &output))
        return refuse(QStringLiteral("pg_ctl start failed:\n") + output);
    // From here on stop() has to shut down a server; before, it just removes the folder.
    cluster->m_started = true;

    try {
        {
            Connection admin(
                connInfo(*cluster, QStringLiteral("postgres"), QStringLiteral("supabase_admin")));
            // Two separate calls, because CREATE DATABASE may not run in a transaction block and
            // several statements in one PQexec string form an implicit one. The role must come
            // first, since it is named as the owner.
            admin.exec(QStringLiteral("create role postgres login createrole createdb"));
            admin.exec(QStringLiteral("create database ostrelo_template owner postgres"));
        }
        Connection admin(connInfo(*cluster, QStringLiteral("ostrelo_template"),
                                  QStringLiteral("supabase_admin")));
        QFile shim(shimFile);
        if (!shim.open(QIODevice::ReadOnly))
            return refuse(QStringLiteral("cannot read %1").arg(shimFile));
        // The shim runs as the superuser and before the migrations, which then run as the plain
        // role postgres. A migration that needs superuser rights therefore fails here.
        admin.exec(QString::fromUtf8(shim.readAll()));
        Connection owner(
            connInfo(*cluster, QStringLiteral("ostrelo_template"), QStringLiteral("postgres")));
        // Sorted by name, so the file names decide the order in which migrations are applied.
        QStringList files =
            QDir(migrationsDir).entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
        if (files.isEmpty())
            return refuse(QStringLiteral("no migrations in %1").arg(migrationsDir));
        for (const QString& name : files) {
            QFile file(migrationsDir + QLatin1Char('/') + name);
            if (!file.open(QIODevice::ReadOnly))
                return refuse(QStringLiteral("cannot read migration %1").arg(name));
            try {
                // Each migration runs in its own transaction. The line break before commit
                // matters: if a file ends in a line comment without a newline, the commit would
                // otherwise become part of that comment.
                owner.exec(QStringLiteral("begin;\n") + QString::fromUtf8(file.readAll()) +
                           QStringLiteral("\ncommit;"));
            } catch (const PgError& e) {
                // PostgreSQL drops the rest of the string after the first error, so the commit was
                // not reached and the session sits in a failed transaction until this rollback.
                owner.exec(QStringLiteral("rollback"));
                return refuse(
                    QStringLiteral("migration %1 failed: %2 %3").arg(name, e.sqlstate, e.message));
            }
        }
        admin.exec(QString::fromUtf8(changeTriggerSql));
    } catch (const PgError& e) {
        return refuse(
            QStringLiteral("preparing the test database failed: %1 %2").arg(e.sqlstate, e.message));
    } catch (const std::runtime_error& e) {
        return refuse(QString::fromUtf8(e.what()));
    }
    return cluster;
}

std::unique_ptr<PgCluster> PgCluster::startWithProjectSchema(QString* why) {
    return start(QStringLiteral(OSTRELO_SERVICE_SHIM), QStringLiteral(OSTRELO_MIGRATIONS_DIR), why);
}

// Names count up from ostrelo_1, so every backend gets a database of its own with the schema
// ready. The connection goes to the database postgres because PostgreSQL refuses to copy a
// template that another session is using. For the same reason start() closes its connections to
// the template before it returns.
QString PgCluster::newDatabase() {
    const QString name = QStringLiteral("ostrelo_%1").arg(++m_databases);
    Connection admin(connInfo(*this, QStringLiteral("postgres"), QStringLiteral("supabase_admin")));
    admin.exec(QStringLiteral("create database %1 template ostrelo_template owner postgres")
                   .arg(quoted(name)));
    return name;
}

// Can be called more than once: the flag and the path are reset after the first run, so the
// destructor's call then does nothing. Immediate mode does not wait for open sessions and skips
// the final checkpoint, which is no loss for data that is deleted next.
void PgCluster::stop() {
    if (m_started) {
        runServerTool(QStringLiteral("pg_ctl"),
                      {QStringLiteral("-D"), m_root + QStringLiteral("/data"), QStringLiteral("-m"),
                       QStringLiteral("immediate"), QStringLiteral("-w"), QStringLiteral("-t"),
                       QStringLiteral("30"), QStringLiteral("stop")},
                      nullptr);
        m_started = false;
    }
    // The test guards against more than a second call: QDir with an empty path means the current
    // folder, and removing that would delete the wrong files.
    if (!m_root.isEmpty()) {
        QDir(m_root).removeRecursively();
        m_root.clear();
    }
}

PgCluster::~PgCluster() {
    stop();
}

// ---- the catalogue -------------------------------------------------------------------------

struct TableInfo {
    QString name;
    QStringList columns; // in table order
    QStringList primaryKey;
};

// childColumns[i] refers to parentColumns[i], so the two lists have the same length and must keep
// their order. The child is the table that holds the key.
struct ForeignKey {
    QString name;
    QString child;
    QStringList childColumns;
    QString parent;
    QStringList parentColumns;
};

struct FunctionArg {
    QString name;
    QString type;
};

// One overload of a function. args holds the arguments a caller can pass, without pure output
// arguments. The last defaults of them may be left out, as PostgreSQL allows default values at the
// end of the list alone.
struct FunctionInfo {
    QString name;
    bool returnsSet = false;
    bool returnsVoid = false;
    QList<FunctionArg> args;
    int defaults = 0;
};

// The state behind PgBackend. Callers' requests go through api, whose role is switched for each
// transaction, so the schema's grants and policies apply. The service's own reads and writes go
// through the superuser, whom row-level security does not restrict. Keeping the two sessions apart
// means that a request's role cannot leak into the service's own statements.
struct PgBackend::Impl {
    std::unique_ptr<Connection> api;     // as the API's login role: authenticator
    std::unique_ptr<Connection> service; // as the cluster's superuser
    QHash<QString, TableInfo> tables;
    QList<ForeignKey> keys;
    QHash<QString, QList<FunctionInfo>> functions;
    QSet<QString> published;

    void loadCatalogue();
    const TableInfo& tableOf(const QString& name) const;
    void checkColumn(const TableInfo& table, const QString& column) const;

    // SQL building
    QString placeholder(Params& params, std::optional<QByteArray> value) const {
        params.push_back(std::move(value));
        return QStringLiteral("$%1").arg(params.size());
    }
    QString condition(const TableInfo& table, const QString& alias, const Filter& f,
                      Params& params) const;
    QString whereOf(const TableInfo& table, const QString& alias, const QList<Filter>& filters,
                    Params& params) const;
    QString orderOf(const TableInfo& table, const QString& alias,
                    const QList<OrderTerm>& terms) const;
    QString limitOf(const Query& q, const QString& path) const;
    std::pair<const ForeignKey*, bool> relation(const QString& table, const SelectNode& node) const;
    QString projection(const TableInfo& table, const QString& alias, const QList<SelectNode>& nodes,
                       const QString& path, const Query& q, Params& params, int& depth,
                       QStringList& conditions) const;
    // SELECT json_agg of the shaped rows of `from` (a FROM item aliased t0).
    QString shapedSelect(const TableInfo& table, const QString& from, const Query& q,
                         Params& params, bool filtered) const;

    void begin(const Claims& claims);
    QList<Change> changes;
    void drain(Connection& connection);
};

// Reads tables, keys, functions and published tables anew. The containers are cleared first, so it
// can run again after the schema changed. References and pointers handed out by tableOf and
// relation do not survive such a run.
void PgBackend::Impl::loadCatalogue() {
    tables.clear();
    keys.clear();
    functions.clear();
    published.clear();
    const QJsonArray columns = service
                                   ->scalar(QStringLiteral(R"sql(
select coalesce(json_agg(json_build_object('table', c.relname, 'column', a.attname)
                         order by c.relname, a.attnum), '[]')
from pg_attribute a join pg_class c on c.oid = a.attrelid
where c.relnamespace = 'public'::regnamespace and c.relkind in ('r', 'v', 'p')
  and a.attnum > 0 and not a.attisdropped)sql"))
                                   .toArray();
    // The rows arrive sorted by table and column number, so appending keeps the table order.
    // System columns have numbers below 1 and are filtered out by the query, as are dropped
    // columns, which stay in the catalogue.
    for (const QJsonValue& v : columns) {
        TableInfo& info = tables[v["table"].toString()];
        info.name = v["table"].toString();
        info.columns << v["column"].toString();
    }
    // The ordinality keeps multi-column keys in the constraint's order, so child and parent
    // columns pair up by position. Foreign keys that point outside public, for example into the
    // auth schema, are left out, so such tables cannot be embedded.
    const QJsonArray constraints = service
                                       ->scalar(QStringLiteral(R"sql(
select coalesce(json_agg(json_build_object(
  'name', con.conname, 'type', con.contype, 'child', c.relname, 'parent', p.relname,
  'columns', (select json_agg(a.attname order by k.o) from unnest(con.conkey)
              with ordinality k(n, o) join pg_attribute a
              on a.attrelid = con.conrelid and a.attnum = k.n),
  'parent_columns', (select json_agg(a.attname order by k.o) from unnest(con.confkey)
              with ordinality k(n, o) join pg_attribute a
              on a.attrelid = con.confrelid and a.attnum = k.n))), '[]')
from pg_constraint con
join pg_class c on c.oid = con.conrelid
left join pg_class p on p.oid = con.confrelid
where con.contype in ('p', 'f') and c.relnamespace = 'public'::regnamespace
  and (con.contype = 'p' or p.relnamespace = 'public'::regnamespace))sql"))
                                       .toArray();
    auto strings = [](const QJsonValue& v) {
        QStringList out;
        for (const QJsonValue& s : v.toArray())
            out << s.toString();
        return out;
    };
    for (const QJsonValue& v : constraints) {
        if (v["type"].toString() == QLatin1String("p")) {
            tables[v["child"].toString()].primaryKey = strings(v["columns"]);
        } else {
            keys.append({v["name"].toString(), v["child"].toString(), strings(v["columns"]),
                         v["parent"].toString(), strings(v["parent_columns"])});
        }
    }
    // PostgreSQL leaves proallargtypes, proargmodes and proargnames null in the simple cases, so
    // the query falls back to the input types, to mode i for every argument and to empty names.
    // The modes i, b and v are the ones a caller passes in: input, in-out and variadic.
    const QJsonArray procs = service
                                 ->scalar(QStringLiteral(R"sql(
select coalesce(json_agg(json_build_object(
  'name', p.proname, 'retset', p.proretset, 'void', p.prorettype = 'void'::regtype,
  'defaults', p.pronargdefaults,
  'args', (select coalesce(json_agg(json_build_object('name', x.n, 'type', format_type(x.t, null))
                                    order by x.o), '[]')
           from unnest(coalesce(p.proallargtypes, p.proargtypes::oid[]),
                       coalesce(p.proargnames, array_fill(''::text, array[p.pronargs])),
                       coalesce(p.proargmodes, array_fill('i'::"char", array[p.pronargs])))
                with ordinality as x(t, n, m, o)
           where x.m in ('i', 'b', 'v')))), '[]')
from pg_proc p where p.pronamespace = 'public'::regnamespace and p.prokind = 'f')sql"))
                                 .toArray();
    for (const QJsonValue& v : procs) {
        FunctionInfo f;
        f.name = v["name"].toString();
        f.returnsSet = v["retset"].toBool();
        f.returnsVoid = v["void"].toBool();
        f.defaults = v["defaults"].toInt();
        for (const QJsonValue& a : v["args"].toArray())
            f.args.append({a["name"].toString(), a["type"].toString()});
        // Functions may share a name, so a list is kept per name and rest() picks the one that
        // fits the arguments sent.
        functions[f.name].append(f);
    }
    const QJsonArray pub =
        service
            ->scalar(QStringLiteral("select coalesce(json_agg(tablename), '[]') from "
                                    "pg_publication_tables where pubname = 'supabase_realtime' "
                                    "and schemaname = 'public'"))
            .toArray();
    for (const QJsonValue& v : pub)
        published.insert(v.toString());
}

// The gate for table names from a request: what passes is a name the catalogue knows. The last
// line relies on failRest leaving by an exception, since the iterator may be at the end. The
// reference is valid until the catalogue is loaded again.
const TableInfo& PgBackend::Impl::tableOf(const QString& name) const {
    const auto found = tables.constFind(name);
    if (found == tables.cend())
        failRest(
            404, "PGRST205",
            QStringLiteral("Could not find the table 'public.%1' in the schema cache").arg(name));
    return *found;
}

void PgBackend::Impl::checkColumn(const TableInfo& table, const QString& column) const {
    if (!table.columns.contains(column))
        failRest(400, "42703",
                 QStringLiteral("column %1.%2 does not exist").arg(table.name, column));
}

// Turns one filter into SQL, with its value bound and its column checked against the catalogue.
// For example age=gte.18 on t0 becomes t0."age" >= $1. The value is bound as text without a type,
// so the server reads it as the column's type and reports malformed input itself.
QString PgBackend::Impl::condition(const TableInfo& table, const QString& alias, const Filter& f,
                                   Params& params) const {
    checkColumn(table, f.column);
    const QString column = alias + QLatin1Char('.') + quoted(f.column);
    QString sql;
    if (f.op == QLatin1String("is")) {
        // The word after IS is part of the grammar and cannot be a parameter, so it is taken from
        // this fixed list and the text of the request does not reach the statement.
        static const QHash<QString, QString> words{{"null", "null"},
                                                   {"not_null", "not null"},
                                                   {"true", "true"},
                                                   {"false", "false"},
                                                   {"unknown", "unknown"}};
        const auto word = words.constFind(f.value.toLower());
        if (word == words.cend())
            failRest(400, "PGRST100",
                     QStringLiteral("failed to parse filter (is.%1)").arg(f.value));
        sql = column + QStringLiteral(" is ") + *word;
    } else if (f.op == QLatin1String("in")) {
        // An empty list matches no row, so it is written as false without a parameter. Otherwise
        // the values travel as one array, so the statement needs a single placeholder however long
        // the list is.
        sql = f.list.isEmpty() ? QStringLiteral("false")
                               : column + QStringLiteral(" = any(") +
                                     placeholder(params, arrayLiteral(f.list)) + QLatin1Char(')');
    } else if (f.op == QLatin1String("like") || f.op == QLatin1String("ilike")) {
        QString pattern = f.value;
        // PostgREST lets * stand for % in patterns, as % has to be escaped in a URL: Mar* becomes
        // Mar%.
        pattern.replace(QLatin1Char('*'), QLatin1Char('%'));
        sql = column + QLatin1Char(' ') + f.op + QLatin1Char(' ') +
              placeholder(params, pattern.toUtf8());
    } else {
        static const QHash<QString, QString> ops{{"eq", "="},   {"neq", "<>"}, {"gt", ">"},
                                                 {"gte", ">="}, {"lt", "<"},   {"lte", "<="}};
        sql = column + QLatin1Char(' ') + ops.value(f.op) + QLatin1Char(' ') +
              placeholder(params, f.value.toUtf8());
    }
    // The parentheses make NOT cover the entire comparison. SQL's rules for null still hold: where
    // the column is null, a comparison such as = gives null, its negation too, and the row is left
    // out both ways.
    return f.negated ? QStringLiteral("not (") + sql + QLatin1Char(')') : sql;
}

// Filters on the same level are joined with AND. An empty result means no condition, and callers
// must then leave out the word where.
QString PgBackend::Impl::whereOf(const TableInfo& table, const QString& alias,
                                 const QList<Filter>& filters, Params& params) const {
    QStringList parts;
    for (const Filter& f : filters)
        parts << condition(table, alias, f, params);
    return parts.join(QStringLiteral(" and "));
}

QString PgBackend::Impl::orderOf(const TableInfo& table, const QString& alias,
                                 const QList<OrderTerm>& terms) const {
    QStringList parts;
    for (const OrderTerm& t : terms) {
        checkColumn(table, t.column);
        QString part = alias + QLatin1Char('.') + quoted(t.column) +
                       (t.descending ? QStringLiteral(" desc") : QStringLiteral(" asc"));
        // nullsFirst is optional. When the request does not say, nothing is added and PostgreSQL's
        // default applies: nulls last for ascending order, first for descending.
        if (t.nullsFirst)
            part += *t.nullsFirst ? QStringLiteral(" nulls first") : QStringLiteral(" nulls last");
        parts << part;
    }
    return parts.isEmpty() ? QString() : QStringLiteral(" order by ") + parts.join(", ");
}

// Limits and offsets are kept by path: the empty path is the requested table itself, and a path
// such as site.company means an embedding within an embedding. The numbers are integers, so they
// can stand in the SQL text, and negative ones are raised to 0, because PostgreSQL refuses a
// negative limit.
QString PgBackend::Impl::limitOf(const Query& q, const QString& path) const {
    QString sql;
    if (q.limit.contains(path))
        sql += QStringLiteral(" limit %1").arg(qMax<qint64>(0, q.limit.value(path)));
    if (q.offset.contains(path))
        sql += QStringLiteral(" offset %1").arg(qMax<qint64>(0, q.offset.value(path)));
    return sql;
}

// The foreign key of an embedding: to-one (the row holds the key) or to-many.
std::pair<const ForeignKey*, bool> PgBackend::Impl::relation(const QString& table,
                                                             const SelectNode& node) const {
    QList<std::pair<const ForeignKey*, bool>> found;
    for (const ForeignKey& key : keys) {
        const bool hintOk =
            node.hint.isEmpty() || node.hint == key.name || key.childColumns.contains(node.hint);
        if (!hintOk)
            continue;
        if (key.child == table && key.parent == node.name)
            found.append({&key, true});
        else if (key.parent == table && key.child == node.name)
            found.append({&key, false});
    }
    if (found.isEmpty())
        failRest(400, "PGRST200",
                 QStringLiteral("Could not find a relationship between '%1' and '%2' in the schema "
                                "cache")
                     .arg(table, node.name));
    if (found.size() > 1)
        failRest(300, "PGRST201",
                 QStringLiteral("Could not embed because more than one relationship was found for "
                                "'%1' and '%2'")
                     .arg(table, node.name));
    return found.first();
}

// Builds the column list of one level and calls itself for embedded tables, each of which becomes
// a subselect that refers to the outer alias. Conditions that the caller has to add to its own
// WHERE clause are collected in conditions. The path finds an embedding's filters, order and limit
// in the query.
QString PgBackend::Impl::projection(const TableInfo& table, const QString& alias,
                                    const QList<SelectNode>& nodes, const QString& path,
                                    const Query& q, Params& params, int& depth,
                                    QStringList& conditions) const {
    QStringList items;
    for (const SelectNode& node : nodes) {
        if (node.star) {
            for (const QString& c : table.columns)
                items << alias + QLatin1Char('.') + quoted(c) + QStringLiteral(" as ") + quoted(c);
            continue;
        }
        if (!node.embed) {
            checkColumn(table, node.name);
            items << alias + QLatin1Char('.') + quoted(node.name) + QStringLiteral(" as ") +
                         quoted(node.alias);
            continue;
        }
        const auto [key, toOne] = relation(table.name, node);
        const TableInfo& other = tableOf(toOne ? key->parent : key->child);
        const QString childPath =
            path.isEmpty() ? node.alias : path + QLatin1Char('.') + node.alias;
        // The counter is shared through the whole recursion, so every embedding gets its own
        // alias: the outer table is t0, and site with company inside it become t1 and t2. An alias
        // used twice would hide the outer table that a join condition refers to.
        const QString inner = QStringLiteral("t%1").arg(++depth);
        QStringList join;
        for (qsizetype i = 0; i < key->childColumns.size(); ++i) {
            // The same key is read from either end. To-one, a task with site_id gives t1."id" =
            // t0."site_id"; to-many, from the site's side, it gives t1."site_id" = t0."id".
            const QString mine = toOne ? key->childColumns[i] : key->parentColumns[i];
            const QString theirs = toOne ? key->parentColumns[i] : key->childColumns[i];
            join << inner + QLatin1Char('.') + quoted(theirs) + QStringLiteral(" = ") + alias +
                        QLatin1Char('.') + quoted(mine);
        }
        const QString filters = whereOf(other, inner, q.filters.value(childPath), params);
        if (!filters.isEmpty())
            join << filters;
        const QString from = QStringLiteral(" from public.") + quoted(other.name) +
                             QLatin1Char(' ') + inner + QStringLiteral(" where ") +
                             join.join(QStringLiteral(" and "));
        QStringList innerConditions;
        // The inner level gets a fresh condition list, because its conditions belong into this
        // subselect and not into the outer query.
        const QString columns =
            projection(other, inner, node.children, childPath, q, params, depth, innerConditions);
        QString where = from;
        if (!innerConditions.isEmpty())
            where += QStringLiteral(" and ") + innerConditions.join(QStringLiteral(" and "));
        const QString rows = QStringLiteral("select ") + columns + where +
                             orderOf(other, inner, q.order.value(childPath)) +
                             limitOf(q, childPath);
        const QString shaped = QStringLiteral("r") + inner;
        // A missing parent gives JSON null, since the subselect has no row. On the to-many side
        // json_agg over no rows would give null as well, so coalesce turns that into an empty
        // array. Order and limit sit in the inner query, so they take effect before the rows are
        // gathered.
        if (toOne)
            items << QStringLiteral("(select row_to_json(%1) from (%2) %1) as %3")
                         .arg(shaped, rows, quoted(node.alias));
        else
            items << QStringLiteral("(select coalesce(json_agg(%1), '[]') from (%2) %1) as %3")
                         .arg(shaped, rows, quoted(node.alias));
        // An inner embedding also removes outer rows without a match. The EXISTS test reuses the
        // same FROM and WHERE text with its $n numbers, which PostgreSQL allows to appear more
        // than once, so no value is bound twice. Conditions from deeper levels are included, so
        // nested inner embeddings work outwards.
        if (node.inner)
            conditions << QStringLiteral("exists (select 1") + where + QLatin1Char(')');
    }
    return items.join(QStringLiteral(", "));
}

// The complete read statement, giving one JSON array even when no row matches. With filtered
// false, the filters, order and limit of the outer level are left out, which shapedWritten needs
// because it names its rows itself, while those of the embeddings still apply. Parameters already
// in params keep their numbers.
QString PgBackend::Impl::shapedSelect(const TableInfo& table, const QString& from, const Query& q,
                                      Params& params, bool filtered) const {
    int depth = 0;
    QStringList conditions;
    const QString columns =
        projection(table, QStringLiteral("t0"), q.select, {}, q, params, depth, conditions);
    if (filtered) {
        const QString filters = whereOf(table, QStringLiteral("t0"), q.filters.value({}), params);
        if (!filters.isEmpty())
            conditions.prepend(filters);
    }
    QString sql = QStringLiteral("select ") + columns + QStringLiteral(" from ") + from +
                  QStringLiteral(" t0");
    if (!conditions.isEmpty())
        sql += QStringLiteral(" where ") + conditions.join(QStringLiteral(" and "));
    if (filtered)
        sql += orderOf(table, QStringLiteral("t0"), q.order.value({})) + limitOf(q, {});
    return QStringLiteral("select coalesce(json_agg(r), '[]') from (%1) r").arg(sql);
}

// Opens a transaction on api and puts the caller's role and claims into it, the way PostgREST
// does. The third argument true makes both settings local to the transaction, so commit or
// rollback takes them away and the next request starts as authenticator again. Statements run
// without this call would have neither the role nor the claims. An empty user id means a
// signed-out caller and gives the role anon.
void PgBackend::Impl::begin(const Claims& claims) {
    api->exec(QStringLiteral("begin"));
    const bool user = !claims.userId.isEmpty();
    QJsonObject jwt{{"role", user ? "authenticated" : "anon"}};
    if (user) {
        jwt.insert("sub", claims.userId);
        jwt.insert("aud", "authenticated");
        jwt.insert("email", claims.email);
        jwt.insert("session_id", claims.sessionId);
    }
    api->exec(QStringLiteral("select set_config('role', $1, true), "
                             "set_config('request.jwt.claims', $2, true)"),
              {QByteArray(user ? "authenticated" : "anon"), jsonText(jwt)});
}

// The side that a change does not have, old for an insert and record for a delete, arrives as JSON
// null and becomes an empty object.
void PgBackend::Impl::drain(Connection& connection) {
    for (const QByteArray& payload : connection.takeNotifications()) {
        const QJsonObject change = parseJson(payload).toObject();
        changes.append({change.value("table").toString(), change.value("type").toString(),
                        change.value("record").toObject(), change.value("old").toObject()});
    }
}

// ---- the backend ---------------------------------------------------------------------------

PgBackend::PgBackend(PgCluster& cluster)
    : d(std::make_unique<Impl>()) {
    // Both sessions work on a database of this backend's own, so several backends can share a
    // cluster without seeing each other's rows. The cluster must outlive the backend.
    const QString database = cluster.newDatabase();
    d->service =
        std::make_unique<Connection>(connInfo(cluster, database, QStringLiteral("supabase_admin")));
    d->api =
        std::make_unique<Connection>(connInfo(cluster, database, QStringLiteral("authenticator")));
    d->service->exec(QStringLiteral("listen ostrelo_fake_changes"));
    d->api->exec(QStringLiteral("listen ostrelo_fake_changes"));
    d->loadCatalogue();
}

PgBackend::~PgBackend() = default;

bool PgBackend::isPublished(const QString& table) const {
    return d->published.contains(table);
}

QList<PgBackend::Change> PgBackend::takeChanges() {
    d->drain(*d->api);
    d->drain(*d->service);
    return std::exchange(d->changes, {});
}

// Answers one request of the REST interface, either a function call or an operation on a table.
// SQL is built from the request with names checked against the catalogue, then run between begin
// and commit under the caller's role. Refused requests and database errors arrive as exceptions
// and are turned into answers at the end.
FakeService::Answer PgBackend::rest(const LoggedRequest& request, const Claims& claims) {
    const bool anonymous = claims.userId.isEmpty();
    const QString name = request.path.mid(int(qstrlen("/rest/v1/")));
    // True while a transaction is open on api. It tells the handlers below whether a rollback is
    // due; without one, the session would stay in the failed transaction and refuse the next
    // request.
    bool open = false;
    try {
        if (name.startsWith(QLatin1String("rpc/"))) {
            const QString function = name.mid(4);
            const QJsonValue body = parseJson(request.body);
            // An empty body counts as a call without arguments. A body that holds the word null is
            // refused, although it too parses to a null value, because its text is not empty.
            if (!(body.isObject() || (body.isNull() && request.body.trimmed().isEmpty())))
                return pgrstError(400, "PGRST102", "Empty or invalid json");
            const QJsonObject args = body.toObject();
            // The match points into this list, which lives until the answer is made.
            const QList<FunctionInfo> candidates = d->functions.value(function);
            const FunctionInfo* match = nullptr;
            for (const FunctionInfo& f : candidates) {
                // With three arguments and one default, the first two are required. An overload
                // fits when every name sent is one of its arguments and all the required ones are
                // present. The first that fits is taken.
                const qsizetype required = f.args.size() - f.defaults;
                bool fits = true;
                for (const QString& key : args.keys())
                    fits = fits && std::any_of(f.args.cbegin(), f.args.cend(),
                                               [&](const FunctionArg& a) { return a.name == key; });
                for (qsizetype i = 0; i < required; ++i)
                    fits = fits && args.contains(f.args[i].name);
                if (fits) {
                    match = &f;
                    break;
                }
            }
            if (!match)
                return pgrstError(
                    404, "PGRST202",
                    QStringLiteral("Could not find the function public.%1(%2) in the schema cache")
                        .arg(function, args.keys().join(", ")));
            Params params;
            QStringList named;
            // Arguments are passed by name in the form "name" := $1::type, so those that were not
            // sent fall back to their defaults. The cast uses the type from the catalogue, which
            // also leads PostgreSQL to the chosen overload.
            for (const FunctionArg& a : match->args)
                if (args.contains(a.name))
                    named << quoted(a.name) + QStringLiteral(" := ") +
                                 d->placeholder(params, paramOf(args.value(a.name))) +
                                 QStringLiteral("::") + a.type;
            const QString call = QStringLiteral("public.") + quoted(match->name) +
                                 QLatin1Char('(') + named.join(", ") + QLatin1Char(')');
            d->begin(claims);
            open = true;
            QJsonValue result;
            // A void function has no value to convert, so it is just run and answered with 204. A
            // function that returns a set is read as a table and gathered into an array, empty if
            // there are no rows; for others the single value becomes the body.
            if (match->returnsVoid)
                d->api->exec(QStringLiteral("select ") + call, params);
            else if (match->returnsSet)
                result = d->api->scalar(
                    QStringLiteral("select coalesce(json_agg(r), '[]') from %1 r").arg(call),
                    params);
            else
                result = d->api->scalar(QStringLiteral("select to_json(%1)").arg(call), params);
            d->api->exec(QStringLiteral("commit"));
            open = false;
            return match->returnsVoid ? Answer::empty(204) : Answer::json(200, result);
        }

        const TableInfo& table = d->tableOf(name);
        const Query query = parseQuery(request.query, Casts::Refuse);
        const QStringList prefs = preferences(request);
        const bool representation = prefs.contains(QStringLiteral("return=representation"));
        const QString target = QStringLiteral("public.") + quoted(table.name);

        // A caller that asked for one object gets it when exactly one row is there; none or
        // several are answered with 406. The refusal is an exception, so when it is raised inside
        // an open transaction, the write is undone.
        auto single = [&](int status, const QJsonArray& rows) -> Answer {
            if (wantsObject(request)) {
                if (rows.size() != 1)
                    failRest(406, "PGRST116", "Cannot coerce the result to a single JSON object",
                             QStringLiteral("The result contains %1 rows").arg(rows.size()));
                return Answer::json(status, rows.first());
            }
            return Answer::json(status, rows);
        };
        // The written rows as the request's select string shapes them (in the written order).
        auto shapedWritten = [&](const QList<QJsonObject>& written) -> QJsonArray {
            if (written.isEmpty())
                return {};
            if (table.primaryKey.size() != 1) {
                QJsonArray all;
                for (const QJsonObject& r : written)
                    all.append(r);
                return all;
            }
            const QString key = table.primaryKey.first();
            QStringList ids;
            for (const QJsonObject& r : written)
                ids << valueText(r.value(key));
            Params params;
            Query byKey = query;
            // The request's own filters must not apply again: a PATCH with status=eq.open that
            // sets status to done would not find its rows any more. Filters on embedded tables
            // stay in place.
            byKey.filters.remove({});
            const QString from =
                QStringLiteral("(select * from %1 where %2::text = any(%3::text[]))")
                    .arg(target, quoted(key), d->placeholder(params, arrayLiteral(ids)));
            // The key column is needed to put the rows in the written order.
            SelectNode keyNode;
            keyNode.name = key;
            // A name of its own keeps the key apart from the selected columns, which may contain
            // the same column under its usual name. It is taken out again below, so the client
            // does not see it.
            keyNode.alias = QStringLiteral("pgrst_key");
            byKey.select.append(keyNode);
            const QJsonArray shaped =
                d->api->scalar(d->shapedSelect(table, from, byKey, params, false), params)
                    .toArray();
            QHash<QString, QJsonObject> byId;
            for (const QJsonValue& v : shaped) {
                QJsonObject o = v.toObject();
                const QString id = valueText(o.take(QStringLiteral("pgrst_key")));
                byId.insert(id, o);
            }
            QJsonArray ordered;
            // A written row that the second read did not return, for instance because an inner
            // embedding found no match, is left out here.
            for (const QString& id : ids)
                if (byId.contains(id))
                    ordered.append(byId.value(id));
            return ordered;
        };
        // The end of POST and PATCH. The answer is built before the commit, so a request for a
        // single object that hit none or several rows throws first and leaves the table as it was.
        // Without a representation, 200 becomes 204, while 201 stays as it is with an empty body.
        auto finish = [&](int status, const QList<QJsonObject>& written) -> Answer {
            Answer answer = representation ? single(status, shapedWritten(written))
                                           : Answer::empty(status == 200 ? 204 : status);
            if (!representation && wantsObject(request) && written.size() != 1)
                failRest(406, "PGRST116", "Cannot coerce the result to a single JSON object",
                         QStringLiteral("The result contains %1 rows").arg(written.size()));
            d->api->exec(QStringLiteral("commit"));
            open = false;
            return answer;
        };

        if (request.method == "GET" || request.method == "HEAD") {
            Params params;
            // Built before the transaction begins, so a request with an unknown column or
            // relationship is refused without touching the database.
            const QString sql = d->shapedSelect(table, target, query, params, true);
            d->begin(claims);
            open = true;
            const QJsonArray rows = d->api->scalar(sql, params).toArray();
            d->api->exec(QStringLiteral("commit"));
            open = false;
            return single(200, rows);
        }

        if (request.method == "POST") {
            const QJsonValue body = parseJson(request.body);
            QJsonArray input;
            if (body.isObject())
                input.append(body);
            else if (body.isArray())
                input = body.toArray();
            else
                return pgrstError(400, "PGRST102", "Empty or invalid json");
            for (const QString& c : query.columns)
                if (!table.columns.contains(c))
                    failRest(400, "PGRST204",
                             QStringLiteral("Could not find the '%1' column of '%2' in the schema "
                                            "cache")
                                 .arg(c, table.name));
            const bool merge = prefs.contains(QStringLiteral("resolution=merge-duplicates"));
            const bool ignore = prefs.contains(QStringLiteral("resolution=ignore-duplicates"));
            const bool missingDefault = prefs.contains(QStringLiteral("missing=default"));
            // Without a columns parameter each row names its own columns, so rows with different
            // keys are refused as a batch. QJsonObject keeps its keys sorted, so a different order
            // in the request does not matter.
            if (query.columns.isEmpty() && input.size() > 1) {
                const QStringList first = input.first().toObject().keys();
                for (const QJsonValue& v : input)
                    if (v.toObject().keys() != first)
                        return pgrstError(400, "PGRST102", "All object keys must match");
            }
            // The columns that decide what a duplicate is: those the request names or else the
            // primary key. They are used just when a resolution preference was sent.
            const QStringList conflict =
                query.onConflict.isEmpty() ? table.primaryKey : query.onConflict;
            for (const QString& c : conflict)
                d->checkColumn(table, c);
            d->begin(claims);
            open = true;
            QList<QJsonObject> written;
            bool inserted = false;
            // Rows are inserted one by one but in one transaction, so an error in a later row
            // undoes the earlier ones too.
            for (const QJsonValue& v : input) {
                if (!v.isObject())
                    failRest(400, "PGRST102", "Empty or invalid json");
                const QJsonObject row = v.toObject();
                QStringList columns;
                if (query.columns.isEmpty()) {
                    columns = row.keys();
                } else {
                    // With a columns parameter, a column missing from a row is written as null,
                    // because json_populate_record yields null for it. Under missing=default it is
                    // left out of the insert instead, so the table's default applies.
                    for (const QString& c : query.columns)
                        if (!missingDefault || row.contains(c))
                            columns << c;
                }
                for (const QString& c : columns)
                    if (!table.columns.contains(c))
                        failRest(400, "PGRST204",
                                 QStringLiteral("Could not find the '%1' column of '%2' in the "
                                                "schema cache")
                                     .arg(c, table.name));
                QStringList names;
                QStringList updates;
                for (const QString& c : columns) {
                    names << quoted(c);
                    updates << quoted(c) + QStringLiteral(" = excluded.") + quoted(c);
                }
                QStringList conflictNames;
                for (const QString& c : conflict)
                    conflictNames << quoted(c);
                Params params;
                QString sql;
                // An insert with an empty column list is not valid SQL, so an empty object needs
                // its own form.
                if (columns.isEmpty())
                    sql = QStringLiteral("insert into %1 default values").arg(target);
                else
                    sql = QStringLiteral("insert into %1 (%2) select %2 from "
                                         "json_populate_record(null::%1, %3::json)")
                              .arg(target, names.join(", "), d->placeholder(params, jsonText(row)));
                // A refused duplicate returns no row, so it does not appear among the written
                // ones. The merge form is skipped without columns, since DO UPDATE SET needs at
                // least one assignment.
                if (ignore)
                    sql += QStringLiteral(" on conflict (%1) do nothing")
                               .arg(conflictNames.join(", "));
                else if (merge && !updates.isEmpty())
                    sql += QStringLiteral(" on conflict (%1) do update set %2")
                               .arg(conflictNames.join(", "), updates.join(", "));
                // xmax is 0 in a newly inserted row and set in one that the conflict clause
                // updated, so the second column tells the two apart.
                sql += QStringLiteral(" returning to_json(%1.*), xmax = 0").arg(target);
                const auto result = d->api->exec(sql, params);
                for (int i = 0; i < result->rows(); ++i) {
                    written << result->json(i, 0).toObject();
                    inserted = inserted || result->text(i, 1) == QLatin1String("t");
                }
            }
            // One new row is enough for 201, and so is an empty list, for instance when all were
            // ignored as duplicates. If the rows were all merged into existing ones, the status is
            // 200.
            return finish(inserted || written.isEmpty() ? 201 : 200, written);
        }

        if (request.method == "PATCH") {
            const QJsonValue body = parseJson(request.body);
            if (!body.isObject())
                return pgrstError(400, "PGRST102", "Empty or invalid json");
            const QJsonObject changes = body.toObject();
            QStringList sets;
            for (const QString& c : changes.keys()) {
                if (!table.columns.contains(c))
                    failRest(400, "PGRST204",
                             QStringLiteral("Could not find the '%1' column of '%2' in the schema "
                                            "cache")
                                 .arg(c, table.name));
                sets << quoted(c) + QStringLiteral(" = pgrst_body.") + quoted(c);
            }
            Params params;
            // The body is bound first and is therefore $1; the filters follow from $2 on.
            // json_populate_record converts it to the column types as a row named pgrst_body, from
            // which the assignments read.
            const QString body_ = d->placeholder(params, jsonText(changes));
            const QString where =
                d->whereOf(table, QStringLiteral("t0"), query.filters.value({}), params);
            d->begin(claims);
            open = true;
            QList<QJsonObject> written;
            // An empty object changes nothing, and UPDATE without assignments is not valid SQL, so
            // the statement is skipped and the request ends with no written rows. Without filters
            // there is no WHERE clause, and the update reaches every row that the role may change.
            if (!sets.isEmpty()) {
                const QString sql =
                    QStringLiteral("update %1 t0 set %2 from json_populate_record(null::%1, "
                                   "%3::json) pgrst_body%4 returning to_json(t0.*)")
                        .arg(target, sets.join(", "), body_,
                             where.isEmpty() ? QString() : QStringLiteral(" where ") + where);
                const auto result = d->api->exec(sql, params);
                for (int i = 0; i < result->rows(); ++i)
                    written << result->json(i, 0).toObject();
            }
            return finish(200, written);
        }

        if (request.method == "DELETE") {
            Params params;
            const QString where =
                d->whereOf(table, QStringLiteral("t0"), query.filters.value({}), params);
            d->begin(claims);
            open = true;
            // Representation of deleted rows: shaped from the rows as they were.
            // (its own parameters: the select binds the filters once more)
            QJsonArray before;
            if (representation) {
                Params selectParams;
                // Read before the delete and in the same transaction, because afterwards neither
                // the rows nor children removed with them could be embedded. The numbering starts
                // again at $1 in this statement, hence the separate list.
                before = d->api
                             ->scalar(d->shapedSelect(table, target, query, selectParams, true),
                                      selectParams)
                             .toArray();
            }
            const auto result = d->api->exec(
                QStringLiteral("delete from %1 t0%2 returning to_json(t0.*)")
                    .arg(target, where.isEmpty() ? QString() : QStringLiteral(" where ") + where),
                params);
            // Built before the commit: if one object was asked for and the count is wrong, the
            // exception leads to a rollback and the rows stay.
            Answer answer = representation ? single(200, before) : Answer::empty(204);
            d->api->exec(QStringLiteral("commit"));
            open = false;
            Q_UNUSED(result)
            return answer;
        }
        return pgrstError(405, "PGRST117", QStringLiteral("Unsupported HTTP method"));
    } catch (const RestError& failure) {
        // Refusals raised before begin, such as an unknown table, have no transaction to undo.
        // After the rollback the role and claims of the request are gone as well.
        if (open)
            d->api->exec(QStringLiteral("rollback"));
        return failure.answer;
    } catch (const PgError& error) {
        if (open)
            d->api->exec(QStringLiteral("rollback"));
        return answerOf(error, anonymous);
    }
}

// ---- the service's own side ----------------------------------------------------------------

QJsonArray PgBackend::rows(const QString& table) {
    const auto found = d->tables.constFind(table);
    if (found == d->tables.cend())
        return {};
    return d->service
        ->scalar(QStringLiteral("select coalesce(json_agg(t), '[]') from public.%1 t")
                     .arg(quoted(found->name)))
        .toArray();
}

// The key is compared as text, so a uuid and a number work alike and a malformed id finds nothing
// instead of raising a conversion error. Nothing is returned either for an unknown table or one
// whose key is not exactly one column.
std::optional<QJsonObject> PgBackend::row(const QString& table, const QString& id) {
    const auto found = d->tables.constFind(table);
    if (found == d->tables.cend() || found->primaryKey.size() != 1)
        return std::nullopt;
    const QJsonValue value =
        d->service->scalar(QStringLiteral("select to_json(t) from public.%1 t where %2::text = $1")
                               .arg(quoted(found->name), quoted(found->primaryKey.first())),
                           {id.toUtf8()});
    if (!value.isObject())
        return std::nullopt;
    return value.toObject();
}

// Inserts a row or, if its primary key is taken, updates it. Columns that the object does not name
// keep their values on an update and get their defaults on an insert. The table needs a primary
// key and the object at least one column. Problems are thrown as std::runtime_error, since the
// caller is the service's own code and not a client.
void PgBackend::put(const QString& table, const QJsonObject& row) {
    const TableInfo& info = d->tables.value(table);
    if (info.name.isEmpty())
        throw std::runtime_error(("no table " + table).toStdString());
    QStringList names;
    QStringList updates;
    for (const QString& c : row.keys()) {
        if (!info.columns.contains(c))
            throw std::runtime_error(("no column " + table + "." + c).toStdString());
        names << quoted(c);
        updates << quoted(c) + QStringLiteral(" = excluded.") + quoted(c);
    }
    QStringList keys;
    for (const QString& c : info.primaryKey)
        keys << quoted(c);
    const QString target = QStringLiteral("public.") + quoted(table);
    try {
        d->service->exec(QStringLiteral("insert into %1 (%2) select %2 from "
                                        "json_populate_record(null::%1, $1::json) on conflict "
                                        "(%3) do update set %4")
                             .arg(target, names.join(", "), keys.join(", "), updates.join(", ")),
                         {jsonText(row)});
    } catch (const PgError& e) {
        throw std::runtime_error(QStringLiteral("putting a row into %1 failed: %2 %3 %4")
                                     .arg(table, e.sqlstate, e.message, e.detail)
                                     .toStdString());
    }
}

// Deleting an id that does not exist is not an error, and an unknown table or one without a
// single-column key is passed over in silence.
void PgBackend::remove(const QString& table, const QString& id) {
    const TableInfo& info = d->tables.value(table);
    if (info.name.isEmpty() || info.primaryKey.size() != 1)
        return;
    d->service->exec(QStringLiteral("delete from public.%1 where %2::text = $1")
                         .arg(quoted(table), quoted(info.primaryKey.first())),
                     {id.toUtf8()});
}

// Returns the id the database generated. It is wrapped in to_json because scalar parses its value
// as JSON, and a bare uuid is not valid JSON. An empty owner is stored as null, as an empty text
// could not be cast to uuid.
QString PgBackend::addCompany(const QString& name, const QString& ownerId) {
    return d->service
        ->scalar(QStringLiteral("insert into public.companies (name, owner_id, setup_done) "
                                "values ($1, $2::uuid, true) returning to_json(id)"),
                 {name.toUtf8(),
                  ownerId.isEmpty() ? std::nullopt : std::optional<QByteArray>(ownerId.toUtf8())})
        .toString();
}

// Writes the account straight into auth.users with its address already confirmed. The id must be a
// valid uuid; a duplicate or malformed one ends in a std::runtime_error.
void PgBackend::addAuthUser(const QString& id, const QString& email,
                            const QJsonObject& userMetadata, const QJsonObject& appMetadata) {
    try {
        d->service->exec(
            QStringLiteral("insert into auth.users (id, aud, role, email, email_confirmed_at, "
                           "raw_user_meta_data, raw_app_meta_data) values ($1::uuid, "
                           "'authenticated', 'authenticated', $2, now(), $3::jsonb, $4::jsonb)"),
            {id.toUtf8(), email.toUtf8(), jsonText(userMetadata), jsonText(appMetadata)});
    } catch (const PgError& e) {
        throw std::runtime_error(QStringLiteral("adding the account failed: %1 %2")
                                     .arg(e.sqlstate, e.message)
                                     .toStdString());
    }
}

// Names are checked first, so one unknown column stops the call before anything is dropped.
// Cascade takes along what depends on a column, such as views, constraints and policies.
void PgBackend::dropColumns(const QString& table, const QStringList& columns) {
    const TableInfo& info = d->tableOf(table);
    QStringList drops;
    for (const QString& column : columns) {
        d->checkColumn(info, column);
        drops << QStringLiteral("drop column %1 cascade").arg(quoted(column));
    }
    execAsService(QStringLiteral("alter table public.%1 %2")
                      .arg(quoted(table), drops.join(QStringLiteral(", "))));
    // Without loading the catalogue again, * would still expand to the dropped columns and the
    // checks would let them through to the database.
    d->loadCatalogue();
}

// With an empty parameter list the string may hold several statements, otherwise one. Parameters
// are texts and cannot be null.
void PgBackend::execAsService(const QString& sql, const QStringList& params) {
    Params bound;
    for (const QString& p : params)
        bound.push_back(p.toUtf8());
    try {
        d->service->exec(sql, bound);
    } catch (const PgError& e) {
        throw std::runtime_error(
            QStringLiteral("%1 %2 %3").arg(e.sqlstate, e.message, e.detail).toStdString());
    }
}

// Asks the schema's own function under the user's claims, so the answer is the one the policies
// would work with. Signed out, no company and a database error all give an empty string.
QString PgBackend::companyOf(const QString& userId) {
    if (userId.isEmpty())
        return {};
    try {
        d->begin(Claims{userId, {}, {}});
        const QJsonValue company =
            d->api->scalar(QStringLiteral("select to_json(private.my_company_id())"));
        d->api->exec(QStringLiteral("commit"));
        return company.toString();
    } catch (const PgError&) {
        d->api->exec(QStringLiteral("rollback"));
        return {};
    }
}

// ---- storage -------------------------------------------------------------------------------

PgBackend::ObjectWrite PgBackend::storeObject(const Claims& claims, const QString& bucket,
                                              const QString& path, bool upsert) {
    if (claims.userId.isEmpty())
        return ObjectWrite::Denied;
    try {
        d->begin(claims);
        // Looked up as the superuser, because the caller's policies might hide an object that
        // exists, and the insert would then run into it. The lookup decides between insert, update
        // and the answer Exists.
        const QJsonValue existing = d->service->scalar(
            QStringLiteral("select to_json(id) from storage.objects where bucket_id = $1 and "
                           "name = $2"),
            {bucket.toUtf8(), path.toUtf8()});
        ObjectWrite outcome = ObjectWrite::Stored;
        if (!existing.isNull() && !upsert) {
            outcome = ObjectWrite::Exists;
        } else if (existing.isNull()) {
            d->api->exec(
                QStringLiteral("insert into storage.objects (bucket_id, name, owner, "
                               "owner_id) values ($1, $2, $3::uuid, $4)"),
                {bucket.toUtf8(), path.toUtf8(), claims.userId.toUtf8(), claims.userId.toUtf8()});
        } else {
            const auto result = d->api->exec(
                QStringLiteral("update storage.objects set updated_at = now(), owner = $3::uuid, "
                               "owner_id = $4 where bucket_id = $1 and name = $2 returning id"),
                {bucket.toUtf8(), path.toUtf8(), claims.userId.toUtf8(), claims.userId.toUtf8()});
            // Row-level security treats the two statements differently: a forbidden insert raises
            // an error, which the handler below turns into Denied, while an update on a hidden row
            // just matches nothing. The row count is the sign of a refusal here.
            if (result->rows() == 0)
                outcome = ObjectWrite::Denied;
        }
        d->api->exec(QStringLiteral("commit"));
        return outcome;
    } catch (const PgError&) {
        d->api->exec(QStringLiteral("rollback"));
        return ObjectWrite::Denied;
    }
}

namespace {
// The names a statement over the bucket's objects answers, run under the caller's claims;
// nothing when he is signed out or the statement is refused.
QStringList objectNames(PgBackend::Impl& d, const PgBackend::Claims& claims, const QString& sql,
                        const QString& bucket, const QStringList& paths) {
    // An empty list is answered without a round trip, as it could not match a name.
    if (claims.userId.isEmpty() || paths.isEmpty())
        return {};
    try {
        d.begin(claims);
        // The statement must take the bucket as $1 and the paths as one text array in $2, and
        // return the name in its first column.
        const auto result = d.api->exec(sql, {bucket.toUtf8(), arrayLiteral(paths)});
        QStringList names;
        for (int i = 0; i < result->rows(); ++i)
            names << result->text(i, 0);
        d.api->exec(QStringLiteral("commit"));
        return names;
    } catch (const PgError&) {
        d.api->exec(QStringLiteral("rollback"));
        return {};
    }
}
} // namespace

// Returns the names that were in fact deleted. Paths that do not exist and objects the policies
// protect are missing from the list without an error, so a caller has to compare it with what it
// asked for.
QStringList PgBackend::removeObjects(const Claims& claims, const QString& bucket,
                                     const QStringList& paths) {
    return objectNames(*d, claims,
                       QStringLiteral("delete from storage.objects where bucket_id = $1 and name "
                                      "= any($2::text[]) returning name"),
                       bucket, paths);
}

// The same selection without the delete: what comes back is the part of the paths that exists and
// that the caller's policies let him see, in the database's order and not that of the request.
QStringList PgBackend::visibleObjects(const Claims& claims, const QString& bucket,
                                      const QStringList& paths) {
    return objectNames(*d, claims,
                       QStringLiteral("select name from storage.objects where bucket_id = $1 and "
                                      "name = any($2::text[])"),
                       bucket, paths);
}

} // namespace ostrelo::fake
