/*
 * Runs a local HTTP server that answers like a Supabase-style service, and lets a test arrange its
 * data, its failures and its server functions. A request is turned into a LoggedRequest, recorded,
 * matched against the queued faults and then passed by path to the REST, auth, storage or function
 * handler, whose Answer is written back. Tables live in memory until usePostgres is called; from
 * then on the data methods work on the database, so that call belongs before any data is added.
 * Accounts and tokens stay in memory in both modes.
 */
#include "support/fake_service/fake_service.h"

#include "support/fake_service/pg_backend.h"
#include "support/fake_service/schema.h"
#include "support/fake_service/util.h"

#include <QDateTime>
#include <QFile>
#include <QHostAddress>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QJsonDocument>
#include <QTimer>
#include <QUuid>
#include <QWebSocket>

namespace ostrelo::fake {

// The first pair with this name wins. A missing parameter and an empty one both give an empty
// string.
QString LoggedRequest::param(const QString& name) const {
    for (const auto& [key, value] : query)
        if (key == name)
            return value;
    return {};
}

namespace {

// Passwords, codes and tokens never reach the log file.
QJsonObject redacted(QJsonObject body) {
    // Works on a copy of the body, so the requests kept in memory for tests still hold the real
    // values. Only keys that are present are replaced, which keeps the logged shape true to the
    // request.
    for (const char* secret :
         {"password", "token", "refresh_token", "access_token", "code_verifier", "auth_code"})
        if (body.contains(QLatin1String(secret)))
            body.insert(QLatin1String(secret), QStringLiteral("<redacted>"));
    return body;
}

} // namespace

// Makes the log line for one request. The apikey and authorization headers are noted only as
// present or absent, and of the others just the four listed here are copied.
QJsonObject LoggedRequest::toJson() const {
    // An array of pairs instead of an object, because a query may repeat a name and the order
    // should stay visible.
    QJsonArray pairs;
    for (const auto& [key, value] : query)
        pairs.append(QJsonArray{key, value});
    QJsonObject head{{"apikey", headers.contains("apikey")},
                     {"authorization", headers.contains("authorization")}};
    for (const char* name : {"prefer", "accept", "content-type", "x-upsert"})
        if (headers.contains(name))
            head.insert(QString::fromLatin1(name), QString::fromUtf8(headers.value(name)));
    QJsonObject line{{"method", QString::fromLatin1(method)},
                     {"path", path},
                     {"query", pairs},
                     {"headers", head}};
    // An object is logged with its secrets replaced and an array as it is. Anything that does not
    // parse, such as an uploaded file, is logged as its size, for example "<2048 bytes>". An empty
    // body adds no key.
    const QJsonDocument doc = QJsonDocument::fromJson(body);
    if (!body.isEmpty())
        line.insert("body", doc.isNull() ? QJsonValue(QStringLiteral("<%1 bytes>").arg(body.size()))
                                         : (doc.isArray() ? QJsonValue(doc.array())
                                                          : QJsonValue(redacted(doc.object()))));
    return line;
}

FakeService::Answer FakeService::Answer::json(int status, const QJsonValue& value) {
    Answer answer;
    answer.status = status;
    answer.body = toJson(value);
    answer.contentType = "application/json; charset=utf-8";
    return answer;
}

FakeService::Answer FakeService::Answer::empty(int status) {
    Answer answer;
    answer.status = status;
    return answer;
}

FakeService::FakeService(QObject* parent)
    : QObject(parent)
    , m_server(std::make_unique<QHttpServer>()) {
    // Each instance makes its own API key, the prefix plus 24 hex digits, so a client has to be
    // given the key of the instance it talks to.
    m_key = QStringLiteral("sb_publishable_") + QUuid::createUuid().toString(QUuid::Id128).left(24);
    // No routes are registered for the API paths, so requests fall through to this handler, and
    // handle sees them all in one place.
    m_server->setMissingHandler(
        [this](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
            handle(request, std::move(responder));
        });
    // The server hands an upgrade over only when a route takes the path; the route itself
    // must write nothing, or its answer would end up in the socket's stream.
    m_server->route(QStringLiteral("/realtime/v1/websocket"),
                    [](const QHttpServerRequest&, QHttpServerResponder&&) {});
    connect(m_server.get(), &QHttpServer::newWebSocketConnection, this, &FakeService::acceptSocket);
    // Functions that are known from the start. The three below accept a call and do nothing,
    // though the call is still recorded; onFunction replaces a handler of the same name.
    m_functions.insert(QStringLiteral("send-code"),
                       [this](const Call& call) { return sendCode(call); });
    for (const char* name : {"notify-entry", "send-welcome", "send-invite"})
        m_functions.insert(QString::fromLatin1(name), [](const Call&) { return Reply{}; });
}

FakeService::~FakeService() {
    for (auto& socket : m_sockets)
        if (socket->socket) {
            // Disconnecting comes first because abort can emit signals, which would otherwise call
            // into an object that is being destroyed.
            socket->socket->disconnect(this);
            socket->socket->abort();
        }
}

// Binds to the loopback address only. Port 0 lets the system choose a free one; the port really
// used is kept for url(), and 0 as the result means failure.
bool FakeService::listen(quint16 port) {
    m_port = m_server->listen(QHostAddress::LocalHost, port);
    return m_port != 0;
}

// Meaningful only after listen has succeeded, since the port is taken from there.
QUrl FakeService::url() const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_port));
}

// Opens the file once to empty it and to prove that it can be written. On failure the earlier log
// path stays in force.
bool FakeService::setLogFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    m_logFile = path;
    return true;
}

// Keeps the request in memory whether or not a file is set, then appends one compact JSON line.
// The file is opened and closed for each request, so what has been logged can be read while the
// service runs.
void FakeService::log(const LoggedRequest& request) {
    m_requests.append(request);
    if (!m_logFile.isEmpty()) {
        QFile file(m_logFile);
        if (file.open(QIODevice::WriteOnly | QIODevice::Append))
            file.write(QJsonDocument(request.toJson()).toJson(QJsonDocument::Compact) + '\n');
    }
    emit requestLogged(request);
}

// Takes a request from arrival to answer: copy, log, fault, dispatch, write. The responder can
// only be moved, so each path either writes to it or hands it on exactly once.
void FakeService::handle(const QHttpServerRequest& request, QHttpServerResponder&& responder) {
    LoggedRequest logged;
    switch (request.method()) {
    case QHttpServerRequest::Method::Get:
        logged.method = "GET";
        break;
    case QHttpServerRequest::Method::Post:
        logged.method = "POST";
        break;
    case QHttpServerRequest::Method::Put:
        logged.method = "PUT";
        break;
    case QHttpServerRequest::Method::Delete:
        logged.method = "DELETE";
        break;
    case QHttpServerRequest::Method::Patch:
        logged.method = "PATCH";
        break;
    case QHttpServerRequest::Method::Head:
        logged.method = "HEAD";
        break;
    default:
        logged.method = "OTHER";
        break;
    }
    logged.path = request.url().path();
    // The query is passed on still encoded; decoded too early, a %26 inside a value would look
    // like a separator between parameters.
    logged.query = decodeQuery(request.url().query(QUrl::FullyEncoded).toLatin1());
    // Names are stored in lower case, and the lookups elsewhere, such as "apikey" or
    // "authorization", depend on that.
    for (const auto& [name, value] : request.headers())
        logged.headers.insert(name.toLower(), value);
    logged.body = request.body();
    // Logging comes before the faults, so requests that fail or hang on purpose are recorded too.
    log(logged);

    const std::optional<Fault> fault = takeFault(logged.method, logged.path);
    // A hanging request is not dispatched and changes no data. Its responder is parked unanswered
    // so that it outlives this call.
    if (fault && fault->never) {
        m_parked.push_back(std::make_unique<QHttpServerResponder>(std::move(responder)));
        return;
    }
    // A fault with a status replaces the handler, so the request has no effect. With status 0, as
    // in a mere delay, the request is carried out normally.
    const Answer answer =
        fault && fault->status ? Answer::json(fault->status, fault->body) : dispatch(logged);
    // Changes made in the database while handling the request go out to realtime listeners before
    // the HTTP answer is written.
    if (m_pg)
        publishPostgresChanges();
    // The answer is captured by value because a delayed write runs after this function has
    // returned.
    auto write = [answer](QHttpServerResponder& out) {
        out.writeStatusLine(static_cast<QHttpServerResponder::StatusCode>(answer.status));
        if (!answer.body.isEmpty() || answer.status != 204)
            out.writeHeader("Content-Type", answer.contentType);
        out.writeHeader("Content-Length", QByteArray::number(answer.body.size()));
        for (const auto& [name, value] : answer.headers)
            out.writeHeader(name, value);
        out.writeBody(answer.body);
    };
    // Only the answer is held back; the work was done above, so its effects are visible before the
    // client hears of them. The shared pointer carries the move-only responder into the callback,
    // and with this as context the timer does not fire once the service is gone.
    if (fault && fault->delayMs > 0) {
        auto parked = std::make_shared<QHttpServerResponder>(std::move(responder));
        QTimer::singleShot(fault->delayMs, this, [parked, write] { write(*parked); });
        return;
    }
    write(responder);
}

// Sorts a token into a kind of caller. An empty token or the API key itself stands for nobody
// signed in, an unknown one is Invalid, and a known one is User or Expired.
FakeService::Caller FakeService::callerOfToken(const QString& token) const {
    Caller caller;
    caller.token = token;
    if (token.isEmpty() || token == m_key)
        return caller;
    const auto found = m_accessTokens.constFind(token);
    if (found == m_accessTokens.cend()) {
        caller.kind = Caller::Kind::Invalid;
        return caller;
    }
    // Filled in before expiry is checked, so an expired caller still carries his user id. Handlers
    // must therefore go by kind, not by whether userId is set.
    caller.userId = found->userId;
    caller.sessionId = found->sessionId;
    caller.kind = found->expiresAt <= nowSeconds() ? Caller::Kind::Expired : Caller::Kind::User;
    return caller;
}

FakeService::Caller FakeService::callerOf(const LoggedRequest& request) const {
    const QByteArray authorization = request.headers.value("authorization");
    // The scheme is matched exactly, with its capital B and one space; those seven characters are
    // cut off below. Any other header counts as no token.
    if (!authorization.startsWith("Bearer "))
        return {};
    return callerOfToken(QString::fromUtf8(authorization.mid(7)).trimmed());
}

// Checks the API key, works out the caller and picks the handler by path prefix. A bad bearer
// token is not refused here: the caller is passed on and the handler decides, as auth and function
// do.
FakeService::Answer FakeService::dispatch(const LoggedRequest& request) {
    const QString& path = request.path;
    // Signed links work without any header.
    if (request.method == "GET" && path.startsWith(QLatin1String("/storage/v1/object/sign/")))
        return storage(request, {});
    QString key = QString::fromUtf8(request.headers.value("apikey"));
    // The query parameter is consulted only when the header is missing or empty, so a wrong header
    // is not rescued by a right parameter.
    if (key.isEmpty())
        key = request.param(QStringLiteral("apikey"));
    if (key.isEmpty())
        return Answer::json(401, QJsonObject{{"message", "No API key found in request"},
                                             {"hint", "No `apikey` request header or url param "
                                                      "was found."}});
    if (key != m_key)
        return Answer::json(401, QJsonObject{{"message", "Invalid API key"},
                                             {"hint", "Double check the provided API key."}});
    const Caller caller = callerOf(request);
    if (path.startsWith(QLatin1String("/rest/v1/")))
        return rest(request, caller);
    if (path.startsWith(QLatin1String("/auth/v1/")))
        return auth(request, caller);
    if (path.startsWith(QLatin1String("/storage/v1/")))
        return storage(request, caller);
    // The handler gets the bare name: "/functions/v1/send-code" becomes "send-code".
    if (path.startsWith(QLatin1String("/functions/v1/")))
        return function(path.mid(int(qstrlen("/functions/v1/"))), request, caller);
    return Answer::json(404, QJsonObject{{"message", "no Route matched with those values"}});
}

// ---- server functions --------------------------------------------------------------------

void FakeService::onFunction(const QString& name, Handler handler) {
    m_functions.insert(name, std::move(handler));
}

void FakeService::onRpc(const QString& name, Handler handler) {
    m_rpcs.insert(name, std::move(handler));
}

// Lists the recorded calls in the order they arrived; an empty name selects them all.
QList<Call> FakeService::functionCalls(const QString& name) const {
    QList<Call> calls;
    for (const Call& call : m_calls)
        if (name.isEmpty() || call.name == name)
            calls.append(call);
    return calls;
}

FakeService::Answer FakeService::function(const QString& name, const LoggedRequest& request,
                                          const Caller& caller) {
    // A broken or expired token is refused, but a caller with just the API key may go on. That is
    // what lets "send-code" be used before anyone is signed in.
    if (caller.kind == Caller::Kind::Expired || caller.kind == Caller::Kind::Invalid)
        return Answer::json(401, QJsonObject{{"code", 401}, {"message", "Invalid JWT"}});
    const auto handler = m_functions.constFind(name);
    if (handler == m_functions.cend())
        return Answer::json(404, QJsonObject{{"code", "NOT_FOUND"},
                                             {"message", "Requested function was not found"}});
    // Recorded before the handler runs, so the handler can already find its own call. Calls to
    // unknown functions and those refused above are not recorded.
    Call call{name, request.method, parseJson(request.body), caller.userId, companyOf(caller)};
    m_calls.append(call);
    const Reply reply = (*handler)(call);
    // Only a 204 without a body is sent as empty; a reply with another status and no body still
    // goes out as JSON.
    Answer answer = reply.status == 204 && reply.body.isNull()
                        ? Answer::empty(204)
                        : Answer::json(reply.status, reply.body);
    answer.headers = reply.headers;
    return answer;
}

// ---- faults ------------------------------------------------------------------------------

std::optional<Fault> FakeService::takeFault(const QByteArray& method, const QString& path,
                                            bool failuresOnly) {
    // The first match in order of adding wins, so faults for the same path are used up one after
    // another. An empty method fits any request, and the path needs only to begin with the prefix.
    // With failuresOnly, mere delays and hangs are skipped without being used up.
    for (qsizetype i = 0; i < m_faults.size(); ++i) {
        Fault& f = m_faults[i];
        if ((f.method.isEmpty() || f.method == method) && path.startsWith(f.pathPrefix) &&
            (!failuresOnly || f.status != 0)) {
            // Copied first, because removing the entry would leave f pointing at nothing valid. A
            // count of 2 serves two requests: it drops to 1 and stays, then to 0 and is removed.
            const Fault taken = f;
            if (--f.count <= 0)
                m_faults.removeAt(i);
            return taken;
        }
    }
    return std::nullopt;
}

void FakeService::addFault(Fault fault) {
    m_faults.append(std::move(fault));
}

// The next count matching requests get this status and body without reaching their handler. For
// example, 503 with a count of 2 fails two requests, and the third is served normally.
void FakeService::failNext(const QByteArray& method, const QString& pathPrefix, int status,
                           QJsonValue body, int count) {
    Fault fault;
    fault.method = method;
    fault.pathPrefix = pathPrefix;
    fault.status = status;
    fault.body = std::move(body);
    fault.count = count;
    addFault(fault);
}

// Sets no status, so the requests are still carried out and just answered late.
void FakeService::delayNext(const QByteArray& method, const QString& pathPrefix, int ms,
                            int count) {
    Fault fault;
    fault.method = method;
    fault.pathPrefix = pathPrefix;
    fault.delayMs = ms;
    fault.count = count;
    addFault(fault);
}

void FakeService::hangNext(const QByteArray& method, const QString& pathPrefix, int count) {
    Fault fault;
    fault.method = method;
    fault.pathPrefix = pathPrefix;
    fault.never = true;
    fault.count = count;
    addFault(fault);
}

// ---- data --------------------------------------------------------------------------------

QJsonArray FakeService::rows(const QString& name) const {
    // With the real schema the rows come from the database. In memory, an unknown table gives an
    // empty array and no error.
    if (m_pg)
        return m_pg->rows(name);
    QJsonArray all;
    for (const QJsonObject& row : m_tables.value(name))
        all.append(row);
    return all;
}

// A table altered by dropColumns hides its built-in definition. The result is null for a name that
// the schema does not know.
const TableDef* FakeService::tableOf(const QString& name) const {
    const auto changed = m_changedTables.constFind(name);
    return changed != m_changedTables.cend() ? &changed.value() : tableDef(name);
}

void FakeService::dropColumns(const QString& table, const QStringList& columns) {
    if (m_pg) {
        m_pg->dropColumns(table, columns);
        return;
    }
    const TableDef* def = tableOf(table);
    Q_ASSERT(def);
    // The change is made on a copy, so the shared schema definition stays whole for other
    // instances. As tableOf returns the already altered version, repeated calls add up.
    TableDef changed = *def;
    for (const QString& column : columns)
        changed.columns.removeAll(column);
    m_changedTables.insert(table, changed);
    // The stored rows lose the values too; otherwise rows written earlier would still show the
    // dropped columns.
    for (QJsonObject& row : m_tables[table])
        for (const QString& column : columns)
            row.remove(column);
}

std::optional<QJsonObject> FakeService::row(const QString& name, const QString& id) const {
    if (m_pg)
        return m_pg->row(name, id);
    const TableDef* def = tableDef(name);
    if (!def)
        return std::nullopt;
    // Searches the table for the first primary key column, compared as text so that a numeric key
    // can be found by its string. An unknown table and a missing row both give nullopt, which
    // callers must test before dereferencing.
    for (const QJsonObject& row : m_tables.value(name))
        if (valueText(row.value(def->primaryKey.first())) == id)
            return row;
    return std::nullopt;
}

// Adds a company that counts as set up and active, and returns its id. Without an owner the
// owner_id is left out, and addUser later fills it with the first foreman.
QString FakeService::addCompany(const QString& name, const QString& ownerId) {
    if (m_pg) {
        const QString id = m_pg->addCompany(name, ownerId);
        publishPostgresChanges();
        return id;
    }
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    QJsonObject row{{"id", id},
                    {"name", name},
                    {"is_active", true},
                    {"setup_done", true},
                    {"notifications_enabled", true}};
    if (!ownerId.isEmpty())
        row.insert("owner_id", ownerId);
    insertRaw(QStringLiteral("companies"), row);
    return id;
}

// Adds an account that can sign in at once, since it is already confirmed, together with its
// profile. Unlike sign-up it takes any role and status and makes no company.
QString FakeService::addUser(const QString& email, const QString& password, const QString& fullName,
                             const QString& role, const QString& companyId, const QString& status) {
    AuthUser user;
    user.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    user.email = email.trimmed().toLower();
    user.password = password;
    user.metadata = QJsonObject{{"full_name", fullName}, {"role", role}};
    user.confirmed = true;
    user.createdAt = nowIso();
    // Stored here in both modes, because the sign-in endpoints check passwords against m_users
    // even when the profiles are in the database.
    m_users.insert(user.id, user);
    if (m_pg) {
        // The service's sign-up trigger makes the profile: a member of the company named in
        // the app metadata; the rest is what an operator would set by hand.
        const QString memberRole =
            role == QLatin1String("foreman") ? QStringLiteral("foreman") : QStringLiteral("worker");
        // An admin goes in as a worker first and is raised by the update below. Without a company
        // the membership is not passed at all.
        QJsonObject membership{{"role", memberRole}};
        if (!companyId.isEmpty())
            membership.insert("company_id", companyId);
        m_pg->addAuthUser(user.id, user.email, user.metadata,
                          companyId.isEmpty() ? QJsonObject() : membership);
        if (role == QLatin1String("admin"))
            m_pg->execAsService(QStringLiteral("update public.profiles set role = 'admin', "
                                               "is_platform = true where id = $1::uuid"),
                                {user.id});
        if (status != QLatin1String("active"))
            m_pg->execAsService(
                QStringLiteral("update public.profiles set status = $2 where id = $1::uuid"),
                {user.id, status});
        // The condition on owner_id keeps an existing owner: of two foremen added to one company,
        // the first becomes its owner.
        if (role == QLatin1String("foreman") && !companyId.isEmpty())
            m_pg->execAsService(QStringLiteral("update public.companies set owner_id = $1::uuid "
                                               "where id = $2::uuid and owner_id is null"),
                                {user.id, companyId});
        publishPostgresChanges();
        return user.id;
    }
    insertRaw(QStringLiteral("profiles"),
              QJsonObject{{"id", user.id},
                          {"company_id", companyId.isEmpty() ? QJsonValue() : companyId},
                          {"full_name", fullName},
                          {"email", user.email},
                          {"role", role},
                          {"status", status},
                          {"is_platform", role == QLatin1String("admin")},
                          {"is_active", true}});
    // The same rule for the tables in memory: a foreman becomes the owner only of a company that
    // has none yet.
    if (const auto company = row(QStringLiteral("companies"), companyId);
        company && role == QLatin1String("foreman") && company->value("owner_id").isNull()) {
        QJsonObject owned = *company;
        owned.insert("owner_id", user.id);
        putRow(QStringLiteral("companies"), owned);
    }
    return user.id;
}

// Compares in trimmed lower case, the form in which addUser and auth store addresses. The result
// is empty when nobody matches, which callers use as their test.
QString FakeService::userIdByEmail(const QString& email) const {
    for (const AuthUser& user : m_users)
        if (user.email == email.trimmed().toLower())
            return user.id;
    return {};
}

// ---- the real schema -----------------------------------------------------------------------

void FakeService::usePostgres(PgCluster& cluster) {
    // Switches the data methods over to the database. Rows already in the in-memory tables are not
    // carried across.
    m_pg = std::make_unique<PgBackend>(cluster);
}

// What the database's triggers reported goes out as realtime changes of the tables in the
// service's realtime publication.
void FakeService::publishPostgresChanges() {
    // Takes the collected changes, keeps those of tables that are both in the schema and
    // published, and sends them as one batch. Needs m_pg to be set, so callers check that first.
    QList<Write> writes;
    for (const PgBackend::Change& change : m_pg->takeChanges())
        if (tableDef(change.table) && m_pg->isPublished(change.table))
            writes.append({change.table, change.type, change.record, change.oldRecord});
    if (!writes.isEmpty())
        publish(writes);
}

// Fills a company with one of each role and linked sample rows. It goes through the same methods
// as the tests, so it works in both modes. An empty password selects demoPassword().
void FakeService::seedDemo(const QString& password) {
    const QString secret = password.isEmpty() ? demoPassword() : password;
    const QString company = addCompany(QStringLiteral("Demo Bau GmbH"));
    QJsonObject details = *row(QStringLiteral("companies"), company);
    details.insert("street", "Hauptstrasse 1");
    details.insert("postal_code", "1010");
    details.insert("city", "Wien");
    details.insert("country", "Austria");
    details.insert("notification_email", "office@demo.test");
    putRow(QStringLiteral("companies"), details);
    // Added before the others with the company's id, the foreman also becomes its owner.
    const QString foreman =
        addUser(QStringLiteral("vorarbeiter@ostrelo.example"), secret,
                QStringLiteral("Franz Vorarbeiter"), QStringLiteral("foreman"), company);
    const QString worker =
        addUser(QStringLiteral("worker@ostrelo.example"), secret, QStringLiteral("Wendy Worker"),
                QStringLiteral("worker"), company);
    addUser(QStringLiteral("admin@ostrelo.example"), secret, QStringLiteral("Ada Admin"),
            QStringLiteral("admin"), company);
    const QDate today = QDate::currentDate();
    // Fixed ids let the rows below refer to each other without reading anything back. Rows that
    // others point to are written first: employee, site and entry before the shift.
    const QString demoWorkerEmployee = QStringLiteral("e3b0a1d2-0000-4000-8000-000000000001");
    const QString demoEntry = QStringLiteral("e4712000-0000-4000-8000-000000000001");
    putRow(QStringLiteral("employees"), {{"id", demoWorkerEmployee},
                                         {"company_id", company},
                                         {"full_name", "Wendy Worker"},
                                         {"email", "worker@ostrelo.example"},
                                         {"is_active", true},
                                         {"user_id", worker}});
    // This employee has no user_id, which gives the demo someone who is on the books but has no
    // login.
    putRow(QStringLiteral("employees"), {{"id", "e3b0a1d2-0000-4000-8000-000000000002"},
                                         {"company_id", company},
                                         {"full_name", "Emil Maurer"},
                                         {"is_active", true}});
    // Year and month come from the same date as the entry's work_date, so the entry falls in the
    // site's month whenever the demo is seeded.
    putRow(QStringLiteral("sites"), {{"id", demoSiteId()},
                                     {"company_id", company},
                                     {"name", "Musterstrasse 12"},
                                     {"year", today.year()},
                                     {"month", today.month()},
                                     {"created_by", foreman}});
    putRow(QStringLiteral("entries"), {{"id", demoEntry},
                                       {"company_id", company},
                                       {"site_id", demoSiteId()},
                                       {"work_date", today.toString(Qt::ISODate)},
                                       {"description", "Schalung aufgestellt"},
                                       {"custom_values", QJsonObject()},
                                       {"created_by", foreman},
                                       {"created_by_name", "Franz Vorarbeiter"}});
    // The span from 420 to 960 is 540 minutes; less the break of 30 that leaves 510, or 8.5 hours.
    putRow(QStringLiteral("entry_shifts"), {{"id", "5f1f7000-0000-4000-8000-000000000001"},
                                            {"company_id", company},
                                            {"entry_id", demoEntry},
                                            {"employee_id", demoWorkerEmployee},
                                            {"worker_name", "Wendy Worker"},
                                            {"start_minutes", 420},
                                            {"end_minutes", 960},
                                            {"break_minutes", 30},
                                            {"note", ""},
                                            {"position", 0}});
    putRow(QStringLiteral("custom_columns"), {{"id", "c011a000-0000-4000-8000-000000000001"},
                                              {"company_id", company},
                                              {"label", "Material"},
                                              {"type", "text"},
                                              {"sort_index", 0}});
    putRow(QStringLiteral("customers"), {{"id", demoCustomerId()},
                                         {"company_id", company},
                                         {"kind", "organisation"},
                                         {"company_name", "Beispiel AG"},
                                         {"first_name", "Berta"},
                                         {"last_name", "Beispiel"},
                                         {"email", "berta@example.test"}});
}

} // namespace ostrelo::fake
