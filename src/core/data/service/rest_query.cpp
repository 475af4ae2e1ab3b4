/*
 * Gathers the parameters of a table request as an ordered list of name and value pairs and turns
 * them into a query string. Filters are written as operator, dot and value, and pass with the
 * other parameters through one append step. Values stay unencoded in the list; percent-encoding
 * happens once, when the string is built. A repeated name becomes a second parameter, except for
 * sorting, whose terms share one.
 */
#include "core/data/service/rest_query.h"

#include <QUrl>

namespace ostrelo {

RestQuery& RestQuery::select(const QString& columns) {
    return param(QStringLiteral("select"), compactSelect(columns));
}

RestQuery& RestQuery::eq(const QString& column, const QString& value) {
    return filter(column, QStringLiteral("eq"), value);
}

RestQuery& RestQuery::neq(const QString& column, const QString& value) {
    return filter(column, QStringLiteral("neq"), value);
}

RestQuery& RestQuery::gt(const QString& column, const QString& value) {
    return filter(column, QStringLiteral("gt"), value);
}

RestQuery& RestQuery::gte(const QString& column, const QString& value) {
    return filter(column, QStringLiteral("gte"), value);
}

RestQuery& RestQuery::lt(const QString& column, const QString& value) {
    return filter(column, QStringLiteral("lt"), value);
}

RestQuery& RestQuery::lte(const QString& column, const QString& value) {
    return filter(column, QStringLiteral("lte"), value);
}

RestQuery& RestQuery::ilike(const QString& column, const QString& pattern) {
    return filter(column, QStringLiteral("ilike"), pattern);
}

// Quoting each value keeps commas and brackets inside it from splitting the list: `a` and `b,c`
// give `in.("a","b,c")`.
RestQuery& RestQuery::in(const QString& column, const QStringList& values) {
    QStringList quoted;
    quoted.reserve(values.size());
    for (const QString& value : values)
        quoted << quoteListValue(value);
    return filter(column, QStringLiteral("in"),
                  QLatin1Char('(') + quoted.join(QLatin1Char(',')) + QLatin1Char(')'));
}

RestQuery& RestQuery::is(const QString& column, const QString& value) {
    return filter(column, QStringLiteral("is"), value);
}

// Sort terms add up in call order: `date` descending, then `id` ascending, both with the default
// for nulls, give `date.desc.nullslast,id.asc.nullslast`. Passing std::nullopt leaves the nulls
// suffix off.
RestQuery& RestQuery::order(const QString& column, bool ascending, std::optional<bool> nullsFirst) {
    QString term = column + (ascending ? QStringLiteral(".asc") : QStringLiteral(".desc"));
    if (nullsFirst)
        term += *nullsFirst ? QStringLiteral(".nullsfirst") : QStringLiteral(".nullslast");
    m_order << term;
    // A later term rewrites the existing parameter in place, so `order` is sent once and keeps its
    // position.
    for (auto& [name, value] : m_params)
        if (name == QLatin1String("order")) {
            value = m_order.join(QLatin1Char(','));
            return *this;
        }
    return param(QStringLiteral("order"), term);
}

RestQuery& RestQuery::limit(int rows) {
    return param(QStringLiteral("limit"), QString::number(rows));
}

RestQuery& RestQuery::offset(int rows) {
    return param(QStringLiteral("offset"), QString::number(rows));
}

RestQuery& RestQuery::param(const QString& name, const QString& value) {
    m_params.append({name, value});
    return *this;
}

RestQuery& RestQuery::filter(const QString& column, const QString& op, const QString& value) {
    return param(column, op + QLatin1Char('.') + value);
}

QByteArray RestQuery::encoded() const {
    QByteArray out;
    for (const auto& [name, value] : m_params) {
        if (!out.isEmpty())
            out += '&';
        // The raw `=` and `&` are added after encoding, so those inside a name or value arrive as
        // `%3D` and `%26` and cannot split it.
        out += encodeQueryComponent(name) + '=' + encodeQueryComponent(value);
    }
    return out;
}

// For example, `50%_a` becomes `50\%\_a`.
QString likeLiteral(const QString& text) {
    QString out;
    out.reserve(text.size() + 4);
    for (const QChar c : text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            out += QLatin1Char('\\');
        out += c;
    }
    return out;
}

QString likeCandidates(const QString& text) {
    QString out = likeLiteral(text);
    // Replacing must follow the escaping: done earlier, the new `_` would be escaped too and match
    // only an underscore. `a_*` gives `a\__`.
    out.replace(QLatin1Char('*'), QLatin1Char('_'));
    return out;
}

QString quoteListValue(const QString& value) {
    QString out = QStringLiteral("\"");
    for (const QChar c : value) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
            out += QLatin1Char('\\');
        out += c;
    }
    return out + QLatin1Char('"');
}

QString compactSelect(const QString& columns) {
    QString out;
    bool quoted = false;
    for (const QChar c : columns) {
        // A doubled quote inside a quoted name flips the flag twice, so the name's blanks survive.
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        if (!quoted && c.isSpace())
            continue;
        out += c;
    }
    return out;
}

QByteArray encodeQueryComponent(const QString& text) {
    // Only the unreserved characters and `*` (the like wildcard) stay as they are.
    return QUrl::toPercentEncoding(text, QByteArrayLiteral("*"));
}

} // namespace ostrelo
