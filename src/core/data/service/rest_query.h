#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <optional>

namespace ostrelo {

// The query string of a request to the service's tables: the select list, filters, order and
// limit. Values are quoted and percent-encoded here, so that no value can change what the
// query means.
class RestQuery {
public:
    RestQuery() = default;

    // Columns and embedded resources ("id,name,entry_shifts(id,worker_name)"); white space
    // outside double quotes is dropped.
    RestQuery& select(const QString& columns);
    RestQuery& eq(const QString& column, const QString& value);
    RestQuery& neq(const QString& column, const QString& value);
    RestQuery& gt(const QString& column, const QString& value);
    RestQuery& gte(const QString& column, const QString& value);
    RestQuery& lt(const QString& column, const QString& value);
    RestQuery& lte(const QString& column, const QString& value);
    // A pattern with `*` as the wildcard; use likeLiteral() for text that is matched as is.
    RestQuery& ilike(const QString& column, const QString& pattern);
    // Every value is quoted; an empty list matches nothing and must be decided by the caller.
    RestQuery& in(const QString& column, const QStringList& values);
    // `null`, `not_null`, `true`, `false` or `unknown`.
    RestQuery& is(const QString& column, const QString& value);
    // Descending with nulls last unless told otherwise.
    RestQuery& order(const QString& column, bool ascending = false,
                     std::optional<bool> nullsFirst = false);
    RestQuery& limit(int rows);
    RestQuery& offset(int rows);
    RestQuery& param(const QString& name, const QString& value);

    // The parameters before encoding, in the order they were added.
    const QList<QPair<QString, QString>>& params() const { return m_params; }
    // "select=id%2Cname&id=eq.42" (every reserved character percent-encoded).
    QByteArray encoded() const;

private:
    RestQuery& filter(const QString& column, const QString& op, const QString& value);
    QList<QPair<QString, QString>> m_params;
    QStringList m_order;
};

// Escapes the characters that a like pattern treats specially (`%`, `_`, `\`), so that the
// text is matched literally; `*` cannot be matched literally and stays a wildcard.
QString likeLiteral(const QString& text);

// A pattern that matches the text itself and, because `*` cannot be matched literally, any
// one character where the text has a `*`: compare the rows found with the text afterwards.
QString likeCandidates(const QString& text);

// A value quoted for an `in.(…)` list: `"a,b"`, with `"` and `\` escaped by a backslash.
QString quoteListValue(const QString& value);

// Drops white space outside double quotes ("id, name" → "id,name").
QString compactSelect(const QString& columns);

// Percent-encodes a query component, `+` and blanks included.
QByteArray encodeQueryComponent(const QString& text);

} // namespace ostrelo
