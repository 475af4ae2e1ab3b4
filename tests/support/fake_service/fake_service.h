#pragma once

#include "support/fake_service/schema.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QSet>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

class QHttpServer;
class QHttpServerRequest;
class QHttpServerResponder;
class QWebSocket;

namespace ostrelo::fake {

class PgBackend;
class PgCluster;

// One request as the fake received it.
struct LoggedRequest {
    QByteArray method;
    QString path;
    QList<QPair<QString, QString>> query;  // decoded, `+` read as a blank
    QHash<QByteArray, QByteArray> headers; // names in lower case
    QByteArray body;

    QString param(const QString& name) const;
    // The log line: headers reduced to the ones that matter, secrets in the body redacted.
    QJsonObject toJson() const;
};

// What a scripted server function or procedure answers. A null body with status 204 is an
// empty answer.
struct Reply {
    int status = 200;
    QJsonValue body = QJsonObject();
    QList<QPair<QByteArray, QByteArray>> headers;
};

// A call of a server function or a procedure, with the caller (empty ids when anonymous).
struct Call {
    QString name;
    QByteArray method;
    QJsonValue body;
    QString userId;
    QString companyId;
};

// Requests matching a method (empty: any) and a path prefix are answered differently, for
// the next `count` matches: with a status and body, after a delay, or never.
struct Fault {
    QByteArray method;
    QString pathPrefix;
    int count = 1;
    int status = 0;  // 0: answer normally (after the delay)
    QJsonValue body; // used with status
    int delayMs = 0;
    bool never = false; // keep the connection open without an answer
};

// The hosted service in one process, for tests and for running the application without it:
// tables with company scoping, sign-in, storage, server functions and realtime channels,
// all on one loopback port.
class FakeService : public QObject {
    Q_OBJECT
public:
    explicit FakeService(QObject* parent = nullptr);
    ~FakeService() override;

    // 127.0.0.1 only; HTTP and the realtime WebSocket share the port. 0 picks a free one.
    bool listen(quint16 port = 0);
    QUrl url() const;
    QString publishableKey() const { return m_key; }
    void setPublishableKey(const QString& key) { m_key = key; }

    // --- the real schema ------------------------------------------------------------------
    // From now on the tables, their row-level security, triggers and procedures are the
    // project's migrations in a new database of the cluster (pg_backend.h); call before
    // seeding. Throws std::runtime_error when the database cannot be made.
    void usePostgres(PgCluster& cluster);
    PgBackend* postgres() const { return m_pg.get(); }

    // --- data ---------------------------------------------------------------------------
    // The demo company with foreman (owner), worker and admin accounts and a few rows; the
    // accounts' password is demoPassword() unless one is given.
    void seedDemo(const QString& password = {});
    static QString demoPassword() { return QStringLiteral("demo-pass-1"); }
    // Ids of the demo rows.
    static QString demoSiteId() { return QStringLiteral("5a3e0c1e-0000-4000-8000-000000000001"); }
    static QString demoCustomerId() {
        return QStringLiteral("c0570e40-0000-4000-8000-000000000001");
    }
    QString addCompany(const QString& name, const QString& ownerId = {});
    // An auth user (confirmed) and his profiles row. The first foreman of a company without
    // owner becomes its owner. Returns the user id.
    QString addUser(const QString& email, const QString& password, const QString& fullName,
                    const QString& role, const QString& companyId,
                    const QString& status = QStringLiteral("active"));
    // At most this many rows answer one read, as the service's configured maximum (1,000
    // unless told otherwise); 0 lifts the cap.
    void setMaxRows(int rows) { m_maxRows = rows; }
    int maxRows() const { return m_maxRows; }
    // Every row of a table, unscoped.
    QJsonArray rows(const QString& table) const;
    std::optional<QJsonObject> row(const QString& table, const QString& id) const;
    // Inserts or merges (by primary key) as the service itself; fires realtime.
    void putRow(const QString& table, QJsonObject row);
    // Deletes by primary key (with cascades) as the service itself; fires realtime.
    void removeRow(const QString& table, const QString& id);
    // An older schema of the service: from now on the table lacks these columns (a read or
    // write naming one fails as the service's would). Call before seeding.
    void dropColumns(const QString& table, const QStringList& columns);
    // {"tables": {"<table>": ["<column>", ...]}}
    static QJsonObject schemaJson();

    // --- scripting ----------------------------------------------------------------------
    using Handler = std::function<Reply(const Call&)>;
    void onFunction(const QString& name, Handler handler);
    void onRpc(const QString& name, Handler handler);
    QList<Call> functionCalls(const QString& name = {}) const;

    // --- auth ---------------------------------------------------------------------------
    void setConfirmationRequired(bool required) { m_confirmationRequired = required; }
    void setSignUpsAllowed(bool allowed) { m_signUpsAllowed = allowed; }
    void setAccessTokenLifetime(int seconds) { m_tokenLifetime = seconds; }
    // The last code mailed to the address (sign-up, code request or `send-code`).
    QString lastCode(const QString& email) const;
    // The authorisation code of the last confirmation link (sign-ups with a code challenge).
    QString lastAuthCode(const QString& email) const;
    QString userIdByEmail(const QString& email) const;
    // Every access token handed out so far is expired from now on.
    void expireTokens();

    // --- storage ------------------------------------------------------------------------
    QStringList objectPaths(const QString& bucket) const;
    QByteArray objectBytes(const QString& bucket, const QString& path) const;

    // --- faults -------------------------------------------------------------------------
    void addFault(Fault fault);
    // A procedure that writes tables in one transaction (save_entry, save_invoice, save_offer,
    // save_measure_sheet) meets the failures scripted for those tables' requests inside it, and
    // then changes nothing.
    void failNext(const QByteArray& method, const QString& pathPrefix, int status,
                  QJsonValue body = QJsonObject(), int count = 1);
    void delayNext(const QByteArray& method, const QString& pathPrefix, int ms, int count = 1);
    void hangNext(const QByteArray& method, const QString& pathPrefix, int count = 1);
    void clearFaults() { m_faults.clear(); }
    // Realtime: drop every socket; push phx_error or phx_close to the channels (all when
    // the topic is empty); an expired-token system error followed by phx_close on every
    // channel.
    void dropRealtime();
    void pushChannelError(const QString& topic = {});
    void pushChannelClose(const QString& topic = {});
    void pushTokenExpired();
    void setAnswerHeartbeats(bool answer) { m_answerHeartbeats = answer; }
    int realtimeConnections() const;
    // Joined channel topics over all sockets.
    QStringList joinedTopics() const;

    // --- log ----------------------------------------------------------------------------
    QList<LoggedRequest> requests() const { return m_requests; }
    void clearRequests() { m_requests.clear(); }
    // Every request also goes to this file as one JSON line.
    bool setLogFile(const QString& path);

signals:
    void requestLogged(const ostrelo::fake::LoggedRequest& request);
    void realtimeConnected();
    void realtimeDisconnected();
    void channelJoined(const QString& topic);

public:
    // ---- internals shared by the parts of the fake (rest, auth, storage, realtime) ----
    // The table as this service has it (see dropColumns); null for an unknown one.
    const TableDef* tableOf(const QString& name) const;
    struct Caller {
        enum class Kind { Anonymous, User, Expired, Invalid };
        Kind kind = Kind::Anonymous;
        QString userId;
        QString sessionId;
        QString token;
        bool isUser() const { return kind == Kind::User; }
    };
    struct Answer {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "application/json";
        QList<QPair<QByteArray, QByteArray>> headers;
        static Answer json(int status, const QJsonValue& value);
        static Answer empty(int status);
    };

private:
    struct AuthUser {
        QString id;
        QString email;
        QString password;
        QJsonObject metadata;
        bool confirmed = false;
        QString createdAt;
        QString confirmationSentAt;
        QString lastSignInAt;
    };
    struct AccessToken {
        QString userId;
        QString sessionId;
        qint64 expiresAt = 0;
    };
    struct RefreshToken {
        QString userId;
        QString sessionId;
        bool used = false;
    };
    struct Code {
        QString code;
        QString kind; // "signup" or "login"
        qint64 expiresAt = 0;
    };
    struct PkceFlow {
        QString userId;
        QString challenge;
        QString method;
    };
    struct StoredObject {
        QByteArray bytes;
        QByteArray contentType;
        QString companyId;
        QString ownerId;
        QString id;
        QString createdAt;
        QString updatedAt;
    };
    struct SignedLink {
        QString bucket;
        QString path;
        qint64 expiresAt = 0;
    };
    struct Binding {
        qint64 id = 0;
        QString event;
        QString table;
        QString filter;
    };
    struct Channel {
        QString joinRef;
        Caller caller;
        QList<Binding> bindings;
    };
    struct Socket {
        QWebSocket* socket = nullptr;
        bool arrays = false; // vsn 2.0.0
        QHash<QString, Channel> channels;
    };
    struct Write {
        QString table;
        QString type;
        QJsonObject record;
        QJsonObject oldRecord;
    };

    // routing (fake_service.cpp)
    // The first fault for this request, counted down (only those with a status: failures).
    std::optional<Fault> takeFault(const QByteArray& method, const QString& path,
                                   bool failuresOnly = false);
    void handle(const QHttpServerRequest& request, QHttpServerResponder&& responder);
    Answer dispatch(const LoggedRequest& request);
    Caller callerOf(const LoggedRequest& request) const;
    void log(const LoggedRequest& request);

    // tables (rest.cpp)
    Answer rest(const LoggedRequest& request, const Caller& caller);
    Answer rpc(const QString& name, const LoggedRequest& request, const Caller& caller);
    QString companyOf(const Caller& caller) const; // the company the caller acts for
    QString ownCompanyOf(const QString& userId) const;
    QJsonValue rowsOwner(const QString& table, const QString& id) const;
    bool isPlatformOperator(const QString& userId) const;
    bool visible(const Caller& caller, const QString& table, const QJsonObject& row) const;
    QList<QJsonObject>& table(const QString& name) { return m_tables[name]; }
    // The service's own writes (no scoping); emit realtime events.
    void insertRaw(const QString& table, QJsonObject row);
    void deleteCascade(const QString& table, const QJsonObject& row, QList<Write>& writes);
    void applyTriggers(const QString& table, QJsonObject& row, bool inserting) const;
    void publish(const QList<Write>& writes);
    // save_entry: the entry's upsert and the replacement of its shifts as one transaction.
    Answer saveEntry(const QJsonObject& args, const LoggedRequest& request, const Caller& caller);
    // A procedure that saves a record with its children as one transaction (save_entry,
    // save_invoice, save_offer, save_measure_sheet): the parent's upsert, then its children
    // replaced.
    struct WholeSave {
        QString parentTable;
        QString childTable;
        QString childColumn; // the children's column naming the parent
        QString parentArg;   // the procedure's arguments
        QString childrenArg;
        QString childName; // for the error texts
    };
    // As the service's triggers keep_issued_invoice and keep_issued_positions: refuses (throws
    // the service's error) a write of `table` from `old` to `next` (either may be null: insert,
    // delete) that changes what an issued invoice keeps, or deletes it.
    void keepIssued(const QString& table, const QJsonObject* old, const QJsonObject* next) const;
    // The stored children of a record saved whole.
    QJsonArray storedChildren(const WholeSave& kind, const QString& id) const;
    Answer saveWhole(const WholeSave& kind, const QJsonObject& args, const LoggedRequest& request,
                     const Caller& caller);

    // auth (auth.cpp)
    Answer auth(const LoggedRequest& request, const Caller& caller);
    QJsonObject userJson(const AuthUser& user) const;
    QJsonObject startSession(AuthUser& user, const QString& sessionId = {});
    void createAccountRows(const AuthUser& user);
    QString newCode(const QString& email, const QString& kind);
    Reply sendCode(const Call& call);

    // storage (storage.cpp)
    Answer storage(const LoggedRequest& request, const Caller& caller);

    // functions
    Answer function(const QString& name, const LoggedRequest& request, const Caller& caller);

    // the real schema (fake_service.cpp)
    void publishPostgresChanges();

    // realtime (realtime.cpp)
    void acceptSocket();
    void receive(Socket& socket, const QString& text);
    void send(Socket& socket, const QString& topic, const QString& event,
              const QJsonObject& payload, const QJsonValue& ref, const QJsonValue& joinRef);
    Caller callerOfToken(const QString& token) const;

    std::unique_ptr<QHttpServer> m_server;
    std::unique_ptr<PgBackend> m_pg;
    quint16 m_port = 0;
    QString m_key;
    QHash<QString, QList<QJsonObject>> m_tables;
    QHash<QString, TableDef> m_changedTables; // tables whose schema differs from tableDefs()
    QHash<QString, Handler> m_functions;
    QHash<QString, Handler> m_rpcs;
    QList<Call> m_calls;
    QHash<QString, QString> m_adminView; // operator id -> company id
    int m_maxRows = 1000;

    QHash<QString, AuthUser> m_users; // by id
    QHash<QString, AccessToken> m_accessTokens;
    QHash<QString, RefreshToken> m_refreshTokens;
    QSet<QString> m_revokedSessions;
    QHash<QString, Code> m_codes;        // by lower-case email
    QHash<QString, QString> m_lastCodes; // by lower-case email
    QHash<QString, PkceFlow> m_pkce;     // by auth code
    QHash<QString, QString> m_lastAuthCodes;
    bool m_confirmationRequired = false;
    bool m_signUpsAllowed = true;
    int m_tokenLifetime = 3600;

    QHash<QString, QMap<QString, StoredObject>> m_objects; // bucket -> path -> object
    QHash<QString, SignedLink> m_links;                    // by token

    QList<Fault> m_faults;
    std::vector<std::unique_ptr<QHttpServerResponder>> m_parked;
    QList<LoggedRequest> m_requests;
    QString m_logFile;

    // While a procedure's transaction runs, its changes are announced only when it commits.
    QList<Write>* m_heldWrites = nullptr;

    std::vector<std::unique_ptr<Socket>> m_sockets;
    qint64 m_nextBindingId = 31339000;
    bool m_answerHeartbeats = true;
};

} // namespace ostrelo::fake
