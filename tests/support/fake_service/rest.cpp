// Tables: select strings with embedding, filters, order, writes with the company scope,
// cascades and the service's triggers. The procedures are in procedures.cpp.
#include "support/fake_service/fake_service.h"
#include "support/fake_service/pg_backend.h"
#include "support/fake_service/rest_grammar.h"
#include "support/fake_service/schema.h"
#include "support/fake_service/util.h"

#include <QJsonDocument>
#include <QRegularExpression>
#include <QUuid>
#include <algorithm>

namespace ostrelo::fake {

namespace {

using Answer = FakeService::Answer;

// Serves table requests from m_tables, imitating PostgREST on PostgreSQL, or hands them to m_pg
// when a database is attached. rest is the entry: it parses the query, narrows the rows to what
// visible and the filters allow, and for a write runs scope, trigger, unique and foreign-key
// checks before it stores anything. Failures deep inside leave through failRest as a RestError,
// which rest turns into the answer; POST and PATCH put the table back first. Shaper builds the
// returned JSON with its embedded rows. Finished writes go to publish, which informs the realtime
// channels.
int compareValues(const QJsonValue& a, const QString& b) {
    bool aNumber = a.isDouble();
    bool bOk = false;
    const double bNumber = b.toDouble(&bOk);
    // Numbers are compared as numbers only if the stored value is a JSON number and the filter
    // text parses as one: 10 against "9" is greater. The stored text "10" against "9" is compared
    // as text and is smaller.
    if (aNumber && bOk)
        return a.toDouble() < bNumber ? -1 : (a.toDouble() > bNumber ? 1 : 0);
    return QString::compare(valueText(a), b);
}

// Translates a LIKE pattern into a regular expression that must cover the whole value, also across
// line breaks. The pattern 50\%* becomes the literal text 50% followed by anything, so "50% off"
// matches and "500" does not. A backslash at the very end stands for itself.
bool likeMatch(const QString& value, const QString& pattern, bool caseless) {
    QString regex;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == QLatin1Char('\\') && i + 1 < pattern.size()) {
            // every * is a % before the pattern is read, also after a backslash
            const QChar next = pattern[++i];
            regex += QRegularExpression::escape(
                QString(next == QLatin1Char('*') ? QLatin1Char('%') : next));
        } else if (c == QLatin1Char('*') || c == QLatin1Char('%'))
            regex += QStringLiteral(".*");
        else if (c == QLatin1Char('_'))
            regex += QLatin1Char('.');
        else
            regex += QRegularExpression::escape(QString(c));
    }
    QRegularExpression re(QRegularExpression::anchoredPattern(regex),
                          (caseless ? QRegularExpression::CaseInsensitiveOption
                                    : QRegularExpression::NoPatternOption) |
                              QRegularExpression::DotMatchesEverythingOption);
    return re.match(value).hasMatch();
}

bool matches(const Filter& f, const QJsonObject& row) {
    const QJsonValue v = row.value(f.column);
    bool result = false;
    // Handled before the null test below, as "is" is the operator that can give an answer for
    // null. A null is neither true nor false here, so a negated is.true accepts it.
    if (f.op == QLatin1String("is")) {
        const QString what = f.value.toLower();
        if (what == QLatin1String("null"))
            result = v.isNull() || v.isUndefined();
        else if (what == QLatin1String("not_null"))
            result = !(v.isNull() || v.isUndefined());
        else if (what == QLatin1String("true"))
            result = v.isBool() && v.toBool();
        else if (what == QLatin1String("false"))
            result = v.isBool() && !v.toBool();
        else if (what == QLatin1String("unknown"))
            result = v.isNull() || v.isUndefined();
        else
            failRest(400, "PGRST100",
                     QStringLiteral("failed to parse filter (is.%1)").arg(f.value));
        return f.negated ? !result : result;
    }
    if (v.isNull() || v.isUndefined())
        return false; // SQL: a comparison with null is never true, also negated
    // The comparisons go through compareValues, so "eq.5" finds a stored 5 as well as a stored
    // "5.0" only if that is text equal to the filter; the pattern operators always work on the
    // value's text.
    if (f.op == QLatin1String("eq"))
        result = compareValues(v, f.value) == 0;
    else if (f.op == QLatin1String("neq"))
        result = compareValues(v, f.value) != 0;
    else if (f.op == QLatin1String("gt"))
        result = compareValues(v, f.value) > 0;
    else if (f.op == QLatin1String("gte"))
        result = compareValues(v, f.value) >= 0;
    else if (f.op == QLatin1String("lt"))
        result = compareValues(v, f.value) < 0;
    else if (f.op == QLatin1String("lte"))
        result = compareValues(v, f.value) <= 0;
    else if (f.op == QLatin1String("like"))
        result = likeMatch(valueText(v), f.value, false);
    else if (f.op == QLatin1String("ilike"))
        result = likeMatch(valueText(v), f.value, true);
    else if (f.op == QLatin1String("in"))
        result = std::any_of(f.list.cbegin(), f.list.cend(),
                             [&](const QString& item) { return compareValues(v, item) == 0; });
    return f.negated ? !result : result;
}

// Two numbers or two booleans compare by value, with false before true. Mixed types fall back to
// their text.
int compareJson(const QJsonValue& a, const QJsonValue& b) {
    if (a.isDouble() && b.isDouble())
        return a.toDouble() < b.toDouble() ? -1 : (a.toDouble() > b.toDouble() ? 1 : 0);
    if (a.isBool() && b.isBool())
        return int(a.toBool()) - int(b.toBool());
    return QString::compare(valueText(a), valueText(b));
}

// Each term decides only if the terms before it left a tie, and rows equal in all terms keep their
// stored order.
void sortRows(QList<QJsonObject>& rows, const QList<OrderTerm>& terms) {
    std::stable_sort(rows.begin(), rows.end(), [&](const QJsonObject& x, const QJsonObject& y) {
        for (const OrderTerm& t : terms) {
            const QJsonValue a = x.value(t.column);
            const QJsonValue b = y.value(t.column);
            const bool aNull = a.isNull() || a.isUndefined();
            const bool bNull = b.isNull() || b.isUndefined();
            // Without an explicit wish nulls count as larger than any value, as in PostgreSQL:
            // ascending gives 1, 2, null and descending gives null, 2, 1.
            const bool nullsFirst = t.nullsFirst.value_or(t.descending);
            if (aNull || bNull) {
                if (aNull && bNull)
                    continue;
                return aNull ? nullsFirst : !nullsFirst;
            }
            const int c = compareJson(a, b);
            if (c != 0)
                return t.descending ? c > 0 : c < 0;
        }
        return false;
    });
}

// Columns without a default of their own start as null, so a row inserted through these paths
// holds every column of its table.
QJsonValue defaultOf(const TableDef& def, const QString& column) {
    Q_UNUSED(def)
    if (column == QLatin1String("is_active") || column == QLatin1String("notifications_enabled"))
        return true;
    if (column == QLatin1String("issued_documents"))
        return QJsonArray();
    return QJsonValue();
}

} // namespace

// ---- scope ---------------------------------------------------------------------------------

QString FakeService::ownCompanyOf(const QString& userId) const {
    // The company written in the profile, whatever an operator is viewing; empty when the user has
    // no profile.
    for (const QJsonObject& p : m_tables.value(QStringLiteral("profiles")))
        if (p.value("id").toString() == userId)
            return p.value("company_id").toString();
    return {};
}

// The role admin counts as operator too, also where is_platform is not set. An unknown user is
// none.
bool FakeService::isPlatformOperator(const QString& userId) const {
    for (const QJsonObject& p : m_tables.value(QStringLiteral("profiles")))
        if (p.value("id").toString() == userId)
            return p.value("is_platform").toBool() || p.value("role").toString() == "admin";
    return false;
}

// The company that reads and writes are bound to. It is empty for a caller who is not a user, and
// callers of this method must treat empty as seeing no company.
QString FakeService::companyOf(const Caller& caller) const {
    if (!caller.isUser())
        return {};
    if (m_pg)
        return m_pg->companyOf(caller.userId);
    // A stored view counts only while the account is still an operator; otherwise its own company
    // applies again.
    if (isPlatformOperator(caller.userId) && m_adminView.contains(caller.userId))
        return m_adminView.value(caller.userId);
    return ownCompanyOf(caller.userId);
}

// The in-memory counterpart of the read policies, used for reads, for choosing the targets of a
// write, and for deciding who hears of a change.
bool FakeService::visible(const Caller& caller, const QString& table,
                          const QJsonObject& row) const {
    if (!caller.isUser())
        return false;
    const QString company = companyOf(caller);
    // A company row is matched by its own id, as it has no company above it. The test for an empty
    // company, here and below, keeps a user without one from matching rows whose company is empty
    // as well.
    if (table == QLatin1String("companies"))
        return !company.isEmpty() && row.value("id").toString() == company;
    // Users see their own profile even before they belong to a company.
    if (table == QLatin1String("profiles") && row.value("id").toString() == caller.userId)
        return true;
    return !company.isEmpty() && row.value("company_id").toString() == company;
}

// ---- the service's own writes ------------------------------------------------------------

void FakeService::applyTriggers(const QString& table, QJsonObject& row, bool inserting) const {
    const QString now = nowIso();
    // A creation time given with the row is kept, while updated_at is overwritten on every write,
    // whatever the caller sent.
    if (inserting && (row.value("created_at").isNull() || row.value("created_at").isUndefined()))
        row.insert("created_at", now);
    row.insert("updated_at", now);
    if (table == QLatin1String("customers")) {
        const QString company = row.value("company_name").toString().trimmed();
        // The outer trimmed removes the blank left when one name is missing: an empty first name
        // and the last name "B" give "B".
        const QString person = (row.value("first_name").toString().trimmed() + QLatin1Char(' ') +
                                row.value("last_name").toString().trimmed())
                                   .trimmed();
        // The company name wins unless the kind is "person" or the name is blank. As it is
        // computed on each write, a display_name sent by the caller has no effect.
        row.insert("display_name",
                   row.value("kind").toString() != QLatin1String("person") && !company.isEmpty()
                       ? company
                       : person);
    }
    const QString dateColumn = table == QLatin1String("invoices")   ? QStringLiteral("invoice_date")
                               : table == QLatin1String("receipts") ? QStringLiteral("receipt_date")
                                                                    : QString();
    if (!dateColumn.isEmpty()) {
        // Only the first ten characters are read, so a timestamp works like a plain date. If they
        // are no valid date, year and month both become null.
        const QDate date =
            QDate::fromString(row.value(dateColumn).toString().left(10), Qt::ISODate);
        row.insert("year", date.isValid() ? QJsonValue(date.year()) : QJsonValue());
        row.insert("month", date.isValid() ? QJsonValue(date.month()) : QJsonValue());
    }
}

// Stores a row from the service's side: no scope, unique or foreign-key check applies. In memory
// it always appends, so a caller that may meet an existing key has to use putRow.
void FakeService::insertRaw(const QString& name, QJsonObject row) {
    if (m_pg) {
        m_pg->put(name, row);
        publishPostgresChanges();
        return;
    }
    const TableDef* def = tableOf(name);
    Q_ASSERT(def);
    for (const QString& column : def->columns)
        if (!row.contains(column))
            row.insert(column, defaultOf(*def, column));
    // Only a missing, null or empty id is replaced; a given one is kept.
    if (def->generatedId && row.value("id").toString().isEmpty())
        row.insert("id", QUuid::createUuid().toString(QUuid::WithoutBraces));
    applyTriggers(name, row, true);
    table(name).append(row);
    publish({{name, QStringLiteral("INSERT"), row, {}}});
}

// Updates the row with the same primary key, or inserts a new one. On an update the columns that
// are not given keep their values. With a database the insert path serves both cases, since
// PgBackend::put merges by itself.
void FakeService::putRow(const QString& name, QJsonObject row) {
    if (m_pg)
        return insertRaw(name, row);
    const TableDef* def = tableDef(name);
    Q_ASSERT(def);
    QList<QJsonObject>& rows = table(name);
    for (QJsonObject& existing : rows) {
        bool same = true;
        for (const QString& key : def->primaryKey)
            same = same && valueText(existing.value(key)) == valueText(row.value(key));
        // A null in the first key column never counts as a match, so such a row goes on to the
        // insert.
        if (same && !row.value(def->primaryKey.first()).isNull()) {
            const QJsonObject old = existing;
            for (auto it = row.constBegin(); it != row.constEnd(); ++it)
                existing.insert(it.key(), it.value());
            applyTriggers(name, existing, false);
            publish({{name, QStringLiteral("UPDATE"), existing, old}});
            return;
        }
    }
    insertRaw(name, row);
}

// In memory an unknown id is passed over without an error or an event.
void FakeService::removeRow(const QString& name, const QString& id) {
    if (m_pg) {
        m_pg->remove(name, id);
        publishPostgresChanges();
        return;
    }
    if (const auto found = row(name, id)) {
        QList<Write> writes;
        deleteCascade(name, *found, writes);
        publish(writes);
    }
}

// Removes the row and everything that depends on it, and appends each change to writes, parent
// before children. It publishes nothing itself, so that its caller can announce the whole deletion
// at once.
void FakeService::deleteCascade(const QString& name, const QJsonObject& row, QList<Write>& writes) {
    const TableDef* def = tableDef(name);
    QList<QJsonObject>& rows = table(name);
    const QString key = def->primaryKey.first();
    const QString id = valueText(row.value(key));
    const qsizetype index =
        std::find_if(rows.cbegin(), rows.cend(),
                     [&](const QJsonObject& r) { return valueText(r.value(key)) == id; }) -
        rows.cbegin();
    // The row may be gone already, when an earlier branch of the same cascade reached it.
    if (index >= rows.size())
        return;
    // Taken out before the children are visited, so relations that lead back to this row end at
    // the test above and do not recurse for ever.
    const QJsonObject removed = rows.takeAt(index);
    writes.append({name, QStringLiteral("DELETE"), {}, removed});
    for (const Relation& rel : relations()) {
        if (rel.parent != name)
            continue;
        const QString parentValue = valueText(removed.value(rel.parentColumn));
        // The children are copied, because the recursion removes rows from the very table that is
        // being searched.
        QList<QJsonObject> children;
        for (const QJsonObject& child : table(rel.child))
            if (valueText(child.value(rel.column)) == parentValue && !parentValue.isEmpty())
                children << child;
        for (const QJsonObject& child : children) {
            if (rel.onDelete == Relation::OnDelete::Cascade) {
                deleteCascade(rel.child, child, writes);
            } else {
                const TableDef* childDef = tableDef(rel.child);
                // The other way of handling a child: it stays, its reference becomes null, and it
                // is reported as an UPDATE. The stored row is found by primary key, since child is
                // only a copy.
                for (QJsonObject& r : table(rel.child))
                    if (valueText(r.value(childDef->primaryKey.first())) ==
                        valueText(child.value(childDef->primaryKey.first()))) {
                        r.insert(rel.column, QJsonValue());
                        writes.append({rel.child, QStringLiteral("UPDATE"), r, child});
                    }
            }
        }
    }
}

// ---- the REST interface --------------------------------------------------------------------

namespace {

// Turns rows into the JSON that the select string asks for. It holds references to the request's
// query and caller, so it must not outlive the request.
struct Shaper {
    const FakeService& service;
    const FakeService::Caller& caller;
    const Query& query;
    // Supplies all rows of a table, without regard to the caller; shape narrows them with canSee.
    std::function<QList<QJsonObject>(const QString&)> rowsOf;
    std::function<bool(const QString&, const QJsonObject&)> canSee;
    // The rows of a table by the text of one column, made once per request: embedding
    // thousands of rows stays linear.
    mutable QHash<QString, QHash<QString, QList<QJsonObject>>> indexes;

    // Builds the index of a table and column on first use. The returned reference points into
    // indexes, and a further index may move it, so shape copies its matches before it goes into
    // nested embeddings.
    const QList<QJsonObject>& rowsWith(const QString& table, const QString& column,
                                       const QString& key) const {
        const QString name = table + QLatin1Char('.') + column;
        auto index = indexes.find(name);
        if (index == indexes.end()) {
            index = indexes.insert(name, {});
            // Runs at the first embedding only. In a write request this is after the change,
            // because respond shapes the rows last, so embedded rows show the new state.
            for (const QJsonObject& r : rowsOf(table))
                (*index)[valueText(r.value(column))].append(r);
        }
        static const QList<QJsonObject> none;
        const auto found = index->constFind(key);
        return found == index->constEnd() ? none : *found;
    }

    // The order matters: sort, then skip, then cut. With ten rows, offset 4 and limit 3 give the
    // rows with index 4 to 6 of the sorted list. The empty path means the requested table, other
    // paths mean an embedding.
    QList<QJsonObject> limitAndOrder(QList<QJsonObject> rows, const QString& path) const {
        if (query.order.contains(path))
            sortRows(rows, query.order.value(path));
        const int offset = query.offset.value(path, 0);
        rows = rows.mid(offset);
        if (query.limit.contains(path))
            rows = rows.mid(0, query.limit.value(path));
        return rows;
    }

    // All filters of the path must hold. Filters on an embedding stand under that embedding's path
    // and do not remove the outer row by themselves.
    bool passes(const QJsonObject& row, const QString& path) const {
        for (const Filter& f : query.filters.value(path))
            if (!matches(f, row))
                return false;
        return true;
    }

    // Finds the relation of an embedding: to-one (this row holds the key) or to-many.
    std::pair<const Relation*, bool> relationFor(const QString& table,
                                                 const SelectNode& node) const {
        QList<std::pair<const Relation*, bool>> found;
        for (const Relation& rel : relations()) {
            // A hint picks among several relations, by the name of the key column or of the
            // constraint.
            const bool hintOk =
                node.hint.isEmpty() || node.hint == rel.column || node.hint == rel.constraint();
            if (!hintOk)
                continue;
            if (rel.child == table && rel.parent == node.name)
                found.append({&rel, true});
            else if (rel.parent == table && rel.child == node.name)
                found.append({&rel, false});
        }
        if (found.isEmpty())
            failRest(400, "PGRST200",
                     QStringLiteral("Could not find a relationship between '%1' and '%2' in the "
                                    "schema cache")
                         .arg(table, node.name));
        // Two keys to the same table without a hint are ambiguous. They are reported with status
        // 300, and none is picked at random.
        if (found.size() > 1)
            failRest(300, "PGRST201",
                     QStringLiteral("Could not embed because more than one relationship was found "
                                    "for '%1' and '%2'")
                         .arg(table, node.name));
        return found.first();
    }

    // Shapes one row; nothing when an `!inner` embedding has no match.
    std::optional<QJsonObject> shape(const QString& table, const QJsonObject& row,
                                     const QList<SelectNode>& nodes, const QString& path) const {
        const TableDef* def = service.tableOf(table);
        QJsonObject out;
        for (const SelectNode& node : nodes) {
            // The star copies the columns as stored; embeddings named beside it are added by their
            // own nodes.
            if (node.star) {
                for (auto it = row.constBegin(); it != row.constEnd(); ++it)
                    out.insert(it.key(), it.value());
                continue;
            }
            if (!node.embed) {
                const QString column = node.name.split(QStringLiteral("->")).first();
                if (!def->columns.contains(column))
                    failRest(400, "42703",
                             QStringLiteral("column %1.%2 does not exist").arg(table, column));
                out.insert(node.alias,
                           row.value(column).isUndefined() ? QJsonValue() : row.value(column));
                continue;
            }
            const auto [rel, toOne] = relationFor(table, node);
            // The path joins the aliases, not the table names: an embedding "b" within "a" has the
            // path "a.b". Filters, order, limit and offset of an embedding are looked up under it.
            const QString childPath = path.isEmpty() ? node.alias : path + '.' + node.alias;
            const QString other = toOne ? rel->parent : rel->child;
            // For a relation from entry_shifts.entry_id to entries.id, a shift is to-one: its
            // entry_id is looked up among the ids of entries. An entry is to-many: its id is
            // looked up among the entry_id values of entry_shifts.
            const QString key = valueText(row.value(toOne ? rel->column : rel->parentColumn));
            QList<QJsonObject> matched;
            // An empty key matches nothing, so a row with a null reference is not joined to other
            // rows whose column is null.
            if (!key.isEmpty())
                for (const QJsonObject& r :
                     rowsWith(other, toOne ? rel->parentColumn : rel->column, key))
                    if (canSee(other, r) && passes(r, childPath))
                        matched << r;
            matched = limitAndOrder(matched, childPath);
            QJsonArray shaped;
            // A matched row can itself drop out here, when an inner embedding further down finds
            // nothing; the test below then counts it as missing.
            for (const QJsonObject& r : matched)
                if (auto s = shape(other, r, node.children, childPath))
                    shaped.append(*s);
            if (node.inner && shaped.isEmpty())
                return std::nullopt;
            // To-one gives an object or null, to-many gives a list that may be empty.
            if (toOne)
                out.insert(node.alias, shaped.isEmpty() ? QJsonValue() : shaped.first());
            else
                out.insert(node.alias, shaped);
        }
        return out;
    }

    QJsonArray shapeAll(const QString& table, const QList<QJsonObject>& rows) const {
        QJsonArray result;
        for (const QJsonObject& r : rows)
            if (auto s = shape(table, r, query.select, {}))
                result.append(*s);
        return result;
    }
};

} // namespace

FakeService::Answer FakeService::rest(const LoggedRequest& request, const Caller& caller) {
    if (caller.kind == Caller::Kind::Expired)
        return pgrstError(401, "PGRST303", "JWT expired");
    if (caller.kind == Caller::Kind::Invalid)
        return pgrstError(401, "PGRST301", "No suitable key or wrong key type");
    const QString name = request.path.mid(int(qstrlen("/rest/v1/")));
    // With a database attached all requests go to it, except procedures scripted by a test, which
    // rpc answers. The table code and the built-in procedures below therefore work on m_tables
    // alone.
    if (m_pg && !(name.startsWith(QLatin1String("rpc/")) && m_rpcs.contains(name.mid(4))))
        return m_pg->rest(request,
                          PgBackend::Claims{caller.isUser() ? caller.userId : QString(),
                                            m_users.value(caller.userId).email, caller.sessionId});
    // Everything inside may leave through failRest; the handler at the end returns the answer that
    // the error carries.
    try {
        if (name.startsWith(QLatin1String("rpc/")))
            return rpc(name.mid(4), request, caller);
        const TableDef* def = tableOf(name);
        if (!def)
            return pgrstError(404, "PGRST205",
                              QStringLiteral("Could not find the table 'public.%1' in the schema "
                                             "cache")
                                  .arg(name));
        const Query query = parseQuery(request.query, Casts::Ignore);
        Shaper shaper{*this, caller, query, [this](const QString& t) { return m_tables.value(t); },
                      [this, &caller](const QString& t, const QJsonObject& r) {
                          return visible(caller, t, r);
                      }};
        const QStringList prefs = preferences(request);
        const bool representation = prefs.contains(QStringLiteral("return=representation"));

        // The status of a write depends on whether the rows are returned: without that wish a 200
        // becomes an empty 204, while a 201 stays 201 without a body. Reads pass alwaysBody.
        auto respond = [&](int status, const QList<QJsonObject>& rows, bool alwaysBody) -> Answer {
            if (!alwaysBody && !representation)
                return Answer::empty(status == 200 ? 204 : status);
            const QJsonArray shaped = shaper.shapeAll(name, rows);
            // A caller asking for a single object must get exactly one row; none or several give
            // 406 with the number found.
            if (wantsObject(request)) {
                if (shaped.size() != 1)
                    return pgrstError(
                        406, "PGRST116", "Cannot coerce the result to a single JSON object",
                        QStringLiteral("The result contains %1 rows").arg(shaped.size()));
                return Answer::json(status, shaped.first());
            }
            return Answer::json(status, shaped);
        };
        auto selected = [&]() {
            // Rows the caller cannot see are left out as if they did not exist, so a write aimed
            // at one changes nothing and reports no error.
            QList<QJsonObject> rows;
            for (const QJsonObject& r : m_tables.value(name))
                if (visible(caller, name, r) && shaper.passes(r, {}))
                    rows << r;
            return rows;
        };
        auto checkColumns = [&](const QJsonObject& row) {
            for (const QString& key : row.keys())
                if (!def->columns.contains(key))
                    failRest(400, "PGRST204",
                             QStringLiteral("Could not find the '%1' column of '%2' in the schema "
                                            "cache")
                                 .arg(key, name));
        };
        const QString company = companyOf(caller);
        // Checks the row as it would be stored, so it also stops an update that moves a row to
        // another company. It may change the row: a missing or null company_id is filled with the
        // caller's company. A caller of company c1 can leave it out or send c1, but c2 gives 403.
        auto checkScope = [&](QJsonObject& row) {
            if (!caller.isUser())
                failRest(401, "42501", QStringLiteral("permission denied for table %1").arg(name));
            if (def->companyBound) {
                if (row.value("company_id").isNull() || row.value("company_id").isUndefined())
                    row.insert("company_id", company.isEmpty() ? QJsonValue() : company);
                if (company.isEmpty() || row.value("company_id").toString() != company)
                    failRest(403, "42501",
                             QStringLiteral("new row violates row-level security policy for table "
                                            "\"%1\"")
                                 .arg(name));
            } else if (name == QLatin1String("companies")) {
                // A company has no company_id, so its own id is compared. Sending owner_id is
                // accepted only with its present value.
                if (row.value("id").toString() != company)
                    failRest(403, "42501",
                             QStringLiteral("new row violates row-level security policy for table "
                                            "\"%1\"")
                                 .arg(name));
                if (row.contains("owner_id") &&
                    row.value("owner_id") != rowsOwner(name, row.value("id").toString()))
                    failRest(403, "42501", "only the service changes a company's owner");
            }
        };
        // The primary key is tested first, then the other unique keys. self is the row as it was
        // before an update; it is still in the table and would otherwise collide with its own new
        // version.
        auto checkUnique = [&](const QJsonObject& row, const QJsonObject* self) {
            QList<QStringList> keys = def->unique;
            keys.prepend(def->primaryKey);
            for (const QStringList& key : keys)
                for (const QJsonObject& other : m_tables.value(name)) {
                    if (self && other == *self)
                        continue;
                    bool same = true;
                    for (const QString& part : key) {
                        // "lower(column)": an index over the lower-case value; "btrim(column)":
                        // over the trimmed value, leaving out rows where it is empty
                        const bool lower = part.startsWith(QLatin1String("lower("));
                        const bool trimmed = part.startsWith(QLatin1String("btrim("));
                        // Both prefixes have six characters: "lower(email)" gives "email)" and,
                        // without the last character, "email".
                        const QString c = lower || trimmed ? part.mid(6).chopped(1) : part;
                        QString mine = valueText(row.value(c));
                        QString theirs = valueText(other.value(c));
                        if (lower) {
                            mine = mine.toLower();
                            theirs = theirs.toLower();
                        } else if (trimmed) {
                            mine = mine.trimmed();
                            theirs = theirs.trimmed();
                        }
                        // A null in any part means no conflict, as in a PostgreSQL unique index,
                        // where nulls are distinct from each other.
                        same = same && !row.value(c).isNull() && !row.value(c).isUndefined() &&
                               !(trimmed && mine.isEmpty()) && mine == theirs;
                    }
                    // The constraint name follows PostgreSQL's pattern, with the function wrappers
                    // removed: on a table customers the key company_id, lower(email) is reported
                    // as customers_company_id_email_key.
                    if (same)
                        failRest(409, "23505",
                                 QStringLiteral("duplicate key value violates unique constraint "
                                                "\"%1\"")
                                     .arg(key == def->primaryKey
                                              ? name + QStringLiteral("_pkey")
                                              : name + QLatin1Char('_') +
                                                    QStringList(key)
                                                        .replaceInStrings(
                                                            QRegularExpression(
                                                                QStringLiteral("^\\w+\\(|\\)$")),
                                                            QString())
                                                        .join(QLatin1Char('_')) +
                                                    QStringLiteral("_key")),
                                 QStringLiteral("Key (%1)=(%2) already exists.")
                                     .arg(key.join(", "), valueText(row.value(key.first()))));
                }
        };
        // A null reference passes. The parent is looked for among all stored rows and not only the
        // visible ones, as foreign keys in PostgreSQL are checked without row-level security.
        auto checkForeignKeys = [&](const QJsonObject& row) {
            for (const Relation& rel : relations()) {
                if (rel.child != name || row.value(rel.column).isNull() ||
                    row.value(rel.column).isUndefined())
                    continue;
                const QString value = valueText(row.value(rel.column));
                const auto& parents = m_tables.value(rel.parent);
                if (std::none_of(parents.cbegin(), parents.cend(), [&](const QJsonObject& p) {
                        return valueText(p.value(rel.parentColumn)) == value;
                    }))
                    failRest(409, "23503",
                             QStringLiteral("insert or update on table \"%1\" violates foreign key "
                                            "constraint \"%2\"")
                                 .arg(name, rel.constraint()),
                             QStringLiteral("Key (%1)=(%2) is not present in table \"%3\".")
                                 .arg(rel.column, value, rel.parent));
            }
        };

        if (request.method == "GET" || request.method == "HEAD") {
            // A column the table lacks fails the read, also when no row matches.
            for (const SelectNode& node : query.select)
                if (!node.star && !node.embed &&
                    !def->columns.contains(node.name.split(QStringLiteral("->")).first()))
                    failRest(400, "42703",
                             QStringLiteral("column %1.%2 does not exist")
                                 .arg(name, node.name.split(QStringLiteral("->")).first()));
            // Kept apart from the cut list below, because an exact count refers to all matching
            // rows and not to the page returned.
            const QList<QJsonObject> matching = selected();
            QList<QJsonObject> rows = shaper.limitAndOrder(matching, {});
            // The service's cap: at most so many rows per request, whatever the limit said.
            if (m_maxRows > 0 && rows.size() > m_maxRows)
                rows = rows.mid(0, m_maxRows);
            Answer answer = respond(200, rows, true);
            const int first = query.offset.value(QString(), 0);
            const QByteArray total = prefs.contains(QStringLiteral("count=exact"))
                                         ? QByteArray::number(matching.size())
                                         : QByteArray("*");
            answer.headers.append(
                {"Content-Range", rows.isEmpty() ? "*/" + total
                                                 : QByteArray::number(first) + '-' +
                                                       QByteArray::number(first + rows.size() - 1) +
                                                       '/' + total});
            return answer;
        }

        // Accounts and companies come from sign-up and the service's functions; people
        // change only their own name through the tables.
        const bool accountTable =
            name == QLatin1String("profiles") || name == QLatin1String("companies");
        const auto rlsDenied = [&] {
            return pgrstError(403, "42501",
                              QStringLiteral("new row violates row-level security policy for table "
                                             "\"%1\"")
                                  .arg(name));
        };

        if (request.method == "POST") {
            // Refused before the body is read. An anonymous caller passes this line and is stopped
            // for each row by checkScope with 401.
            if (accountTable && caller.isUser())
                return rlsDenied();
            const QJsonValue body = parseJson(request.body);
            QJsonArray input;
            // A single object is treated as a list of one, so both forms share the code below.
            if (body.isObject())
                input.append(body);
            else if (body.isArray())
                input = body.toArray();
            else
                return pgrstError(400, "PGRST102", "Empty or invalid json");
            const bool merge = prefs.contains(QStringLiteral("resolution=merge-duplicates"));
            const bool ignore = prefs.contains(QStringLiteral("resolution=ignore-duplicates"));
            const bool missingDefault = prefs.contains(QStringLiteral("missing=default"));
            QStringList columns = query.columns;
            for (const QString& c : columns)
                if (!def->columns.contains(c))
                    failRest(400, "PGRST204",
                             QStringLiteral("Could not find the '%1' column of '%2' in the schema "
                                            "cache")
                                 .arg(c, name));
            if (columns.isEmpty() && input.size() > 1) {
                // keys() returns the names sorted, so rows that list the same columns in another
                // order still agree. With an explicit columns parameter the rows may differ, as
                // the list says what to read.
                const QStringList first = input.first().toObject().keys();
                for (const QJsonValue& v : input)
                    if (v.toObject().keys() != first)
                        return pgrstError(400, "PGRST102", "All object keys must match");
            }
            const QStringList conflict =
                query.onConflict.isEmpty() ? def->primaryKey : query.onConflict;
            // Rows can be matched only over the primary key or a declared unique key, the same
            // demand PostgreSQL makes of ON CONFLICT.
            if (conflict != def->primaryKey && !def->unique.contains(conflict))
                return pgrstError(400, "42P10",
                                  "there is no unique or exclusion constraint matching the ON "
                                  "CONFLICT columns");
            // Work on a copy so that a failing row leaves the table as it was.
            const QList<QJsonObject> before = m_tables.value(name);
            QList<QJsonObject> written;
            QList<Write> writes;
            bool inserted = false;
            try {
                // The rows are stored one by one, so each is checked against the earlier ones of
                // the same request as well: two new rows with the same id in a plain insert give
                // 409 at the second, and neither stays.
                for (const QJsonValue& v : input) {
                    if (!v.isObject())
                        return pgrstError(400, "PGRST102", "Empty or invalid json");
                    QJsonObject row = v.toObject();
                    checkColumns(row);
                    if (!columns.isEmpty()) {
                        // Only the listed columns count. With the list id, is_active and a row
                        // that has only an id, is_active becomes null; under missing=default it
                        // stays out here and gets its default, true, further down.
                        QJsonObject picked;
                        for (const QString& c : columns)
                            if (row.contains(c))
                                picked.insert(c, row.value(c));
                            else if (!missingDefault)
                                picked.insert(c, QJsonValue());
                        row = picked;
                    }
                    // Runs after the selection of columns, so that a company_id it fills in is not
                    // dropped again.
                    checkScope(row);
                    // an upsert meets an existing row of the same key
                    QList<QJsonObject>& rows = table(name);
                    qsizetype existing = -1;
                    if (merge || ignore)
                        for (qsizetype i = 0; i < rows.size(); ++i) {
                            // A conflict column that is missing or null never matches, so such a
                            // row takes the insert path.
                            bool same = true;
                            for (const QString& c : conflict)
                                same = same && row.contains(c) && !row.value(c).isNull() &&
                                       valueText(rows[i].value(c)) == valueText(row.value(c));
                            if (same) {
                                existing = i;
                                break;
                            }
                        }
                    // An ignored row is neither changed nor announced, and it does not appear
                    // among the returned rows.
                    if (existing >= 0) {
                        if (ignore)
                            continue;
                        // The key may belong to a row the caller cannot see. That row must not be
                        // overwritten, so the request fails in place of merging.
                        if (!visible(caller, name, rows[existing]))
                            failRest(403, "42501",
                                     QStringLiteral("new row violates row-level security policy "
                                                    "(USING expression) for table \"%1\"")
                                         .arg(name));
                        const QJsonObject old = rows[existing];
                        // Starts from the stored row, so columns that were not sent keep their
                        // values.
                        QJsonObject merged = old;
                        for (auto it = row.constBegin(); it != row.constEnd(); ++it)
                            merged.insert(it.key(), it.value());
                        // keepIssued gets the row before and after the change; an insert passes
                        // null for the first and a delete null for the second. It is called before
                        // the change is stored.
                        keepIssued(name, &old, &merged);
                        // The triggers run before the checks, so that the checks judge the row
                        // exactly as it will be stored.
                        applyTriggers(name, merged, false);
                        checkUnique(merged, &old);
                        checkForeignKeys(merged);
                        rows[existing] = merged;
                        written << merged;
                        writes.append({name, QStringLiteral("UPDATE"), merged, old});
                        continue;
                    }
                    for (const QString& c : def->columns)
                        if (!row.contains(c))
                            row.insert(c, defaultOf(*def, c));
                    // An id is made unless the caller listed id as a column, left it out of the
                    // row and did not ask for defaults. In that case it counts as null and the
                    // next check refuses it.
                    if (def->generatedId && row.value("id").toString().isEmpty() &&
                        !(columns.contains(QStringLiteral("id")) && !missingDefault &&
                          !v.toObject().contains("id")))
                        row.insert("id", QUuid::createUuid().toString(QUuid::WithoutBraces));
                    for (const QString& c : def->primaryKey)
                        if (row.value(c).isNull())
                            failRest(
                                400, "23502",
                                QStringLiteral("null value in column \"%1\" of relation \"%2\" "
                                               "violates not-null constraint")
                                    .arg(c, name));
                    keepIssued(name, nullptr, &row);
                    applyTriggers(name, row, true);
                    checkUnique(row, nullptr);
                    checkForeignKeys(row);
                    rows.append(row);
                    written << row;
                    inserted = true;
                    writes.append({name, QStringLiteral("INSERT"), row, {}});
                }
            } catch (const RestError&) {
                // Restoring this one table is enough, because an insert or upsert touches no
                // other. The error goes on to the outer handler, and nothing has been published
                // yet.
                table(name) = before;
                throw;
            }
            // The number of rows is tested before publishing, so that a 406 leaves no change
            // behind and causes no event.
            if (wantsObject(request) && representation && written.size() != 1) {
                table(name) = before;
                return pgrstError(
                    406, "PGRST116", "Cannot coerce the result to a single JSON object",
                    QStringLiteral("The result contains %1 rows").arg(written.size()));
            }
            publish(writes);
            // 201 when at least one row is new, and also when nothing was written, as with
            // duplicates that were all ignored. Only an upsert that did nothing but update gives
            // 200, which respond turns into 204 when no rows are wanted.
            return respond(inserted || written.isEmpty() ? 201 : 200, written, false);
        }

        if (request.method == "PATCH") {
            const QJsonValue body = parseJson(request.body);
            if (!body.isObject())
                return pgrstError(400, "PGRST102", "Empty or invalid json");
            const QJsonObject changes = body.toObject();
            if (name == QLatin1String("profiles") && caller.isUser()) {
                // These columns are refused by their mere presence, even with an unchanged value.
                for (const char* fixed : {"id", "role", "is_platform", "company_id"})
                    if (changes.contains(QLatin1String(fixed)))
                        return rlsDenied(); // roles change through set_company_member_role
                const auto me = row(QStringLiteral("profiles"), caller.userId);
                // An account without a profile is treated like a worker, the role with the fewest
                // rights here.
                const bool worker = !me || me->value("role").toString() == QLatin1String("worker");
                if ((changes.contains("status") || changes.contains("is_active")) && worker &&
                    !isPlatformOperator(caller.userId))
                    return rlsDenied();
            }
            checkColumns(changes);
            if (!caller.isUser())
                return respond(200, {}, false); // nothing visible, nothing changed
            const QList<QJsonObject> before = m_tables.value(name);
            QList<QJsonObject> written;
            QList<Write> writes;
            try {
                // The targets are copies chosen before the first change, so a row that no longer
                // fits the filter after its update does not disturb the loop.
                for (const QJsonObject& target : selected()) {
                    QList<QJsonObject>& rows = table(name);
                    // Found by comparing the whole row. This works because an update changes only
                    // its own target, so the others still equal their copies.
                    const qsizetype i = rows.indexOf(target);
                    QJsonObject updated = target;
                    for (auto it = changes.constBegin(); it != changes.constEnd(); ++it)
                        updated.insert(it.key(), it.value());
                    // Applied to the merged row and not to the changes alone, since the company to
                    // compare may be the stored one.
                    checkScope(updated);
                    keepIssued(name, &target, &updated);
                    applyTriggers(name, updated, false);
                    checkUnique(updated, &target);
                    checkForeignKeys(updated);
                    rows[i] = updated;
                    written << updated;
                    writes.append({name, QStringLiteral("UPDATE"), updated, target});
                }
            } catch (const RestError&) {
                // One failing row undoes the rows updated before it, as a single SQL statement
                // would.
                table(name) = before;
                throw;
            }
            publish(writes);
            return respond(200, written, false);
        }

        if (request.method == "DELETE") {
            if (accountTable)
                return respond(200, {}, false); // no row may be deleted through the table
            QList<QJsonObject> removed;
            QList<Write> writes;
            const QList<QJsonObject> targets = selected();
            // All targets are examined before the first one is removed. This branch restores
            // nothing, so a refusal after a removal would leave the deletion half done.
            for (const QJsonObject& target : targets)
                keepIssued(name, &target, nullptr);
            for (const QJsonObject& target : targets) {
                // The copy is taken before the removal, so that the answer can show the deleted
                // rows.
                removed << target;
                // A target that went with the cascade of an earlier one is passed over inside, and
                // all changes end in one list.
                deleteCascade(name, target, writes);
            }
            publish(writes);
            return respond(200, removed, false);
        }
        return pgrstError(405, "PGRST117", QStringLiteral("Unsupported HTTP method"));
    } catch (const RestError& error) {
        return error.answer;
    }
}

// A missing row gives null, whose text is empty, so an unknown company is never taken to be owned
// by a signed-in user.
QJsonValue FakeService::rowsOwner(const QString& table, const QString& id) const {
    const auto found = row(table, id);
    return found ? found->value("owner_id") : QJsonValue();
}

QJsonObject FakeService::schemaJson() {
    // Maps each table name to the list of its column names, taken from the same definitions that
    // the checks above use.
    QJsonObject tables;
    for (const TableDef& def : tableDefs())
        tables.insert(def.name, QJsonArray::fromStringList(def.columns));
    return QJsonObject{{"tables", tables}};
}

} // namespace ostrelo::fake
