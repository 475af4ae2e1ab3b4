/*
 * Turns the raw query pairs and headers of a request into plain structs that handlers can run.
 * parseQuery is the way in: it sends each pair, by its key, to the select, order, number or filter
 * parser and gathers the results in one Query. The parsers hold no state between calls and report
 * a malformed request by throwing RestError through failRest, so a caller gets either a complete
 * result or an exception that already carries the HTTP answer. Select strings are parsed
 * recursively, one level for each embed.
 */
#include "support/fake_service/rest_grammar.h"

#include <QJsonObject>
#include <QRegularExpression>

namespace ostrelo::fake {

// Null details or hint still appear in the body as JSON nulls, so the four keys are present in
// every error.
FakeService::Answer pgrstError(int status, const QString& code, const QString& message,
                               const QJsonValue& details, const QJsonValue& hint) {
    return FakeService::Answer::json(
        status,
        QJsonObject{{"code", code}, {"message", message}, {"details", details}, {"hint", hint}});
}

// Leaves by exception, which is why the parsers need no return after calling it. The hint is not
// passed on and stays null.
void failRest(int status, const QString& code, const QString& message, const QJsonValue& details) {
    throw RestError{pgrstError(status, code, message, details)};
}

namespace {

[[noreturn]] void badSelect(const QString& whole) {
    failRest(400, "PGRST100", QStringLiteral("failed to parse select parameter (%1)").arg(whole));
}

// The items of a list at the top level: commas inside parentheses or quotes do not split.
QStringList splitTopLevel(const QString& text, const QString& whole) {
    // Quotes and parentheses stay in the parts, because later steps still need them:
    // "id,entry_shifts(id,note)" gives "id" and "entry_shifts(id,note)". A trailing comma yields
    // an empty last part, which parseSelectPart then refuses.
    QStringList parts;
    int depth = 0;
    bool quotedText = false;
    QString current;
    for (QChar c : text) {
        if (c == QLatin1Char('"'))
            quotedText = !quotedText;
        if (!quotedText && c == QLatin1Char('('))
            ++depth;
        if (!quotedText && c == QLatin1Char(')'))
            --depth;
        if (!quotedText && depth == 0 && c == QLatin1Char(',')) {
            parts << current;
            current.clear();
        } else {
            current += c;
        }
    }
    if (depth != 0 || quotedText)
        badSelect(whole);
    parts << current;
    return parts;
}

// Parses one nesting level and calls itself for the text inside an embed's parentheses. `whole` is
// the complete select string, carried down only so that an error quotes what the client sent.
// Blank text means `*` at any level, so "entries()" gets a single star child.
QList<SelectNode> parseSelectPart(const QString& text, const QString& whole, Casts casts) {
    QList<SelectNode> nodes;
    if (text.trimmed().isEmpty()) {
        SelectNode star;
        star.star = true;
        nodes << star;
        return nodes;
    }
    // an alias ends at a single colon (a double one is a cast)
    static const QRegularExpression aliasColon(QStringLiteral("(?<!:):(?!:)"));
    for (QString item : splitTopLevel(text, whole)) {
        item = item.trimmed();
        if (item.isEmpty())
            badSelect(whole);
        SelectNode node;
        if (item == QLatin1String("*")) {
            node.star = true;
            nodes << node;
            continue;
        }
        // Alias, cast and hints are looked for only before the first parenthesis; otherwise a
        // colon or "!" belonging to a child would be taken for the embed's own.
        const qsizetype paren = item.indexOf(QLatin1Char('('));
        QString head = paren < 0 ? item : item.left(paren);
        const qsizetype colon = head.indexOf(aliasColon);
        // For "n:name::text" the match is at 1, giving alias "n" and head "name::text"; the double
        // colon is left for the cast step.
        if (colon > 0) {
            node.alias = unquoteName(head.left(colon));
            head = head.mid(colon + 1);
        }
        // Searching for "->" also catches "->>". In the other mode the cast is cut off, so
        // "price::text" reads column "price".
        if (casts == Casts::Refuse) {
            if (head.contains(QStringLiteral("::")) || head.contains(QStringLiteral("->")))
                failRest(
                    400, "PGRST100",
                    QStringLiteral("casts and JSON paths are not supported here (%1)").arg(whole));
        } else if (const qsizetype cast = head.indexOf(QStringLiteral("::")); cast >= 0) {
            head = head.left(cast);
        }
        // In "employees!some_fkey!inner" the first piece is the name; "inner" sets the flag,
        // "left" changes nothing since it is the default, and another word becomes the hint, the
        // last one winning.
        QStringList hints = head.split(QLatin1Char('!'));
        node.name = unquoteName(hints.takeFirst());
        for (const QString& h : hints) {
            if (h == QLatin1String("inner"))
                node.inner = true;
            else if (h != QLatin1String("left"))
                node.hint = h;
        }
        if (paren >= 0) {
            if (!item.endsWith(QLatin1Char(')')))
                badSelect(whole);
            // The length drops the opening and the closing parenthesis: "a(b,c)" has size 6 and
            // paren 1, so 3 characters, "b,c", are parsed as children.
            node.embed = true;
            node.children =
                parseSelectPart(item.mid(paren + 1, item.size() - paren - 2), whole, casts);
        }
        // Gives each named node a key for the answer; star nodes have left the loop earlier and
        // keep an empty alias.
        if (node.alias.isEmpty())
            node.alias = node.name;
        nodes << node;
    }
    return nodes;
}

} // namespace

// The size check keeps a lone quote character from counting as both the opening and the closing
// one.
QString unquoteName(const QString& name) {
    const QString trimmed = name.trimmed();
    if (trimmed.size() >= 2 && trimmed.startsWith(QLatin1Char('"')) &&
        trimmed.endsWith(QLatin1Char('"')))
        return trimmed.mid(1, trimmed.size() - 2);
    return trimmed;
}

QList<SelectNode> parseSelect(const QString& text, Casts casts) {
    return parseSelectPart(text, text, casts);
}

QStringList parseList(const QString& text) {
    if (!text.startsWith(QLatin1Char('(')) || !text.endsWith(QLatin1Char(')')))
        failRest(400, "PGRST100", QStringLiteral("failed to parse filter (in.%1)").arg(text));
    QStringList values;
    const QString inner = text.mid(1, text.size() - 2);
    if (inner.isEmpty())
        return values;
    qsizetype i = 0;
    // The bound includes inner.size() so that a trailing comma still produces its empty last
    // element: "(a,)" gives "a" and "".
    while (i <= inner.size()) {
        QString value;
        if (i < inner.size() && inner[i] == QLatin1Char('"')) {
            ++i;
            while (i < inner.size() && inner[i] != QLatin1Char('"')) {
                // A backslash is dropped and the next character taken literally, so an escaped
                // quote does not end the element.
                if (inner[i] == QLatin1Char('\\') && i + 1 < inner.size())
                    ++i;
                value += inner[i++];
            }
            ++i; // the closing quote
        } else {
            while (i < inner.size() && inner[i] != QLatin1Char(','))
                value += inner[i++];
        }
        values << value;
        if (i >= inner.size())
            break;
        ++i; // the comma
    }
    return values;
}

Filter parseFilter(const QString& column, const QString& text) {
    Filter filter;
    filter.column = column;
    QString rest = text;
    if (rest.startsWith(QLatin1String("not."))) {
        filter.negated = true;
        rest = rest.mid(4);
    }
    // Only the first dot separates operator from value: "not.eq.1.5" becomes negated, op "eq",
    // value "1.5".
    const qsizetype dot = rest.indexOf(QLatin1Char('.'));
    if (dot < 0)
        failRest(400, "PGRST100", QStringLiteral("failed to parse filter (%1)").arg(text));
    filter.op = rest.left(dot);
    filter.value = rest.mid(dot + 1);
    static const QStringList ops{"eq",  "neq",  "gt",    "gte", "lt",
                                 "lte", "like", "ilike", "in",  "is"};
    if (!ops.contains(filter.op))
        failRest(400, "PGRST100", QStringLiteral("failed to parse filter (%1)").arg(text));
    // The raw text stays in value as well; list is filled for this operator alone.
    if (filter.op == QLatin1String("in"))
        filter.list = parseList(filter.value);
    return filter;
}

// Terms keep the order of the text, which is their sorting priority. nullsFirst stays unset unless
// the client names a null position, so "not given" can be told from "nullslast".
QList<OrderTerm> parseOrder(const QString& text) {
    QList<OrderTerm> terms;
    for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList bits = part.split(QLatin1Char('.'));
        OrderTerm term;
        term.column = unquoteName(bits.first());
        for (qsizetype i = 1; i < bits.size(); ++i) {
            if (bits[i] == QLatin1String("desc"))
                term.descending = true;
            else if (bits[i] == QLatin1String("asc"))
                term.descending = false;
            else if (bits[i] == QLatin1String("nullsfirst"))
                term.nullsFirst = true;
            else if (bits[i] == QLatin1String("nullslast"))
                term.nullsFirst = false;
            else
                failRest(400, "PGRST100", QStringLiteral("failed to parse order (%1)").arg(text));
        }
        terms << term;
    }
    return terms;
}

// Repeated keys differ in effect: filters, columns and on_conflict accumulate, while a later
// select, order, limit or offset replaces the earlier one for the same path.
Query parseQuery(const QList<QPair<QString, QString>>& pairs, Casts casts) {
    Query q;
    bool selected = false;
    for (const auto& [key, value] : pairs) {
        if (key == QLatin1String("select")) {
            q.select = parseSelect(value, casts);
            selected = true;
            continue;
        }
        if (key == QLatin1String("columns")) {
            for (const QString& c : value.split(QLatin1Char(','), Qt::SkipEmptyParts))
                q.columns << unquoteName(c);
            continue;
        }
        if (key == QLatin1String("on_conflict")) {
            for (const QString& c : value.split(QLatin1Char(','), Qt::SkipEmptyParts))
                q.onConflict << unquoteName(c);
            continue;
        }
        // Without this skip the key would be read as a filter on a column called "apikey".
        if (key == QLatin1String("apikey"))
            continue;
        if (key == QLatin1String("or") || key == QLatin1String("and"))
            failRest(400, "PGRST100", QStringLiteral("logical filters are not supported here"));
        // "entry_shifts.order" and friends address an embedded resource
        const qsizetype dot = key.lastIndexOf(QLatin1Char('.'));
        const QString path = dot < 0 ? QString() : key.left(dot);
        const QString last = dot < 0 ? key : key.mid(dot + 1);
        bool ok = true;
        if (last == QLatin1String("order"))
            q.order[path] = parseOrder(value);
        else if (last == QLatin1String("limit"))
            q.limit[path] = value.toLongLong(&ok);
        else if (last == QLatin1String("offset"))
            q.offset[path] = value.toLongLong(&ok);
        else
            q.filters[path] << parseFilter(last, value);
        if (!ok)
            failRest(400, "PGRST100", QStringLiteral("failed to parse %1 (%2)").arg(key, value));
    }
    // A request that names no columns gets all of them, as with an empty select.
    if (!selected)
        q.select = parseSelect({}, casts);
    return q;
}

bool wantsObject(const LoggedRequest& request) {
    return request.headers.value("accept").contains("application/vnd.pgrst.object+json");
}

// Items are trimmed because a client may put spaces after the commas.
QStringList preferences(const LoggedRequest& request) {
    QStringList prefs;
    for (const QString& p : QString::fromUtf8(request.headers.value("prefer"))
                                .split(QLatin1Char(','), Qt::SkipEmptyParts))
        prefs << p.trimmed();
    return prefs;
}

} // namespace ostrelo::fake
