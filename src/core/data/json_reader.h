#pragma once

#include "core/reactive/error_info.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QLatin1StringView>
#include <QString>

namespace ostrelo::rawjson {

// A document the reader cannot read: not JSON, or not of the form asked for. The message says
// what was wrong and at which byte.
class Malformed : public Failure {
public:
    using Failure::Failure;
};

enum class Type { Absent, Null, Bool, Number, String, Array, Object };

// One value of a document read in place: a view into the document's bytes, valid as long as
// they are. Text is kept as its bytes between the quotes (escapes still in them) until asked
// for; arrays and objects as their whole text (checked, not read).
struct Value {
    Type type = Type::Absent;
    QByteArrayView raw;   // a string's bytes between its quotes, or a container's text
    bool escaped = false; // a string with escapes in it
    bool boolean = false;
    double number = 0;

    bool isString() const { return type == Type::String; }
    bool isNull() const { return type == Type::Null; }
    bool isAbsent() const { return type == Type::Absent; }
    // The text of a string (empty for anything else).
    QString text() const;
    // Whether a string is `other` (compared as bytes when it has no escapes).
    bool equals(QLatin1StringView other) const;
    // A string without escapes whose bytes are all ASCII (a view of them is its text).
    bool isPlainAscii() const;
};

// A pull reader over the UTF-8 bytes of one JSON document, as strict as QJsonDocument: what it
// accepts is read, what it refuses is a Malformed failure (never a crash or an empty result).
// The document is an object or an array (with an optional byte order mark); nesting deeper
// than QJsonDocument reads (1,024 levels) is refused.
//
//     Reader reader(bytes);
//     reader.enterObject();
//     Value key;
//     while (reader.nextKey(key))
//         if (key.equals("id"_L1)) id = reader.read().text(); else reader.skip();
//     reader.finish();
class Reader {
public:
    explicit Reader(QByteArrayView document);

    // The type of the next value (after whitespace), without reading it.
    Type peek();
    // Steps into the next value, which must be an object or an array.
    void enterObject();
    void enterArray();
    // In an object: the next key (true), or false at its end, which is left.
    bool nextKey(Value& key);
    // In an array: true when another value follows, false at its end, which is left.
    bool nextElement();
    // Reads the next value: a scalar as it is, an array or object checked whole and kept as
    // its text.
    Value read();
    void skip() { read(); }
    // The document ends here (only whitespace follows).
    void finish();

    // Where the reader stands (bytes from the start of the document).
    qsizetype position() const { return m_at - m_begin; }

private:
    [[noreturn]] void fail(const char* what) const;
    void skipSpace();
    bool atEnd() const { return m_at >= m_end; }
    void enter(bool object);
    bool inObject() const;
    // Marks the innermost container as holding a value; whether it held one before.
    bool started();
    // Reads a string whose opening quote was consumed.
    Value readString();
    Value readNumber();
    void readLiteral(const char* rest, qsizetype size);
    // Checks the rest of a container whose opening bracket was consumed.
    void skipContainer(bool object);

    const char* m_begin;
    const char* m_at;
    const char* m_end;
    int m_depth = 0;
    // Per open container, by depth: whether a value has been read in it (a separator comes
    // next), and whether it is an object.
    quint64 m_started[16] = {};
    quint64 m_objects[16] = {};
};

// QJsonDocument's own account of why `document` is no JSON object ("no error occurred" for a
// document of another kind), for messages that name the reason as before.
QString documentError(const QByteArray& document);

} // namespace ostrelo::rawjson
