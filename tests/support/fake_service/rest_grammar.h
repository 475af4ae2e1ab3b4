#pragma once

// The request grammar of the service's REST interface, as PostgREST reads it: select strings
// with embeds, filters, orders, limits and offsets by embedding path, the `columns` and
// `on_conflict` parameters, and the Accept and Prefer headers. The in-memory tables and the
// real-schema mode both answer from what these parsers make of a request.
#include "support/fake_service/fake_service.h"

#include <QHash>
#include <QJsonValue>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <optional>

namespace ostrelo::fake {

// PostgREST's error body: {code, message, details, hint}.
FakeService::Answer pgrstError(int status, const QString& code, const QString& message,
                               const QJsonValue& details = QJsonValue(),
                               const QJsonValue& hint = QJsonValue());

// A request the service refuses, with its answer; thrown by the parsers and the handlers.
struct RestError {
    FakeService::Answer answer;
};
[[noreturn]] void failRest(int status, const QString& code, const QString& message,
                           const QJsonValue& details = QJsonValue());

struct SelectNode {
    QString alias; // key in the answer
    QString name;  // column or embedded table
    QString hint;  // the foreign key or column after "!"
    bool inner = false;
    bool embed = false;
    bool star = false;
    QList<SelectNode> children;
};

// What a select item with a cast (`col::text`) or a JSON path (`col->>key`) means: the
// in-memory tables read the plain column, the real schema refuses what it cannot run.
enum class Casts { Ignore, Refuse };

// A quoted identifier's name (spaces around it trimmed).
QString unquoteName(const QString& name);
// An empty select string is `*`.
QList<SelectNode> parseSelect(const QString& text, Casts casts);

struct Filter {
    QString column;
    bool negated = false;
    QString op;
    QString value;
    QStringList list; // the elements of an `in` list
};

// `(a,"b,c",d)`: quoted elements with \-escapes; `()` is the empty list.
QStringList parseList(const QString& text);
Filter parseFilter(const QString& column, const QString& text);

struct OrderTerm {
    QString column;
    bool descending = false;
    std::optional<bool> nullsFirst;
};
QList<OrderTerm> parseOrder(const QString& text);

// The query string of one request; filters, orders, limits and offsets by embedding path
// ("" for the top level, "entry_shifts" for `entry_shifts.order=…`).
struct Query {
    QList<SelectNode> select;
    QHash<QString, QList<Filter>> filters;
    QHash<QString, QList<OrderTerm>> order;
    QHash<QString, qint64> limit;
    QHash<QString, qint64> offset;
    QStringList columns;
    QStringList onConflict;
};
Query parseQuery(const QList<QPair<QString, QString>>& pairs, Casts casts);

// Accept: application/vnd.pgrst.object+json
bool wantsObject(const LoggedRequest& request);
// The Prefer header's items, e.g. "return=representation".
QStringList preferences(const LoggedRequest& request);

} // namespace ostrelo::fake
