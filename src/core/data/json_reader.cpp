/*
 * Walks one JSON document from front to back with a single cursor, `m_at`, and hands out keys and
 * values as views into the bytes instead of building a tree. The caller enters a container, loops
 * on nextKey or nextElement, reads or skips the one value each of them announces, and ends with
 * finish. Two bit sets indexed by depth remember, for each open container, whether a separator is
 * due and which kind of bracket closes it. Strings and numbers are validated while they are
 * scanned; the decoding of escapes waits until text() is called.
 */
#include "core/data/json_reader.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <cmath>
#include <cstring>

namespace ostrelo::rawjson {

namespace {

// As deep as QJsonDocument reads.
constexpr int kNestingLimit = 1024;

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isHex(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Expects a character isHex accepts; another one would give a meaningless number.
int hexValue(char c) {
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return c - 'A' + 10;
}

constexpr quint64 kLowBits = 0x0101010101010101ull;
constexpr quint64 kHighBits = 0x8080808080808080ull;

// Whether a byte of `word` is zero.
quint64 hasZeroByte(quint64 word) {
    // A zero byte borrows when 1 is subtracted, which sets its high bit, while `~word` drops bytes
    // whose high bit was set already. The borrow can also flag a 0x01 byte just above a zero one,
    // so the result tells whether there is a zero byte, not where.
    return (word - kLowBits) & ~word & kHighBits;
}

bool isContinuation(uchar c) {
    return (c & 0xC0) == 0x80;
}

// The length of the well-formed UTF-8 sequence at `p` that starts with a byte above ASCII (no
// overlong forms, no surrogates, nothing beyond U+10FFFF), or 0 when there is none.
qsizetype utf8Length(const uchar* p, const uchar* end) {
    const uchar b = *p;
    // Continuation bytes cannot start a sequence, and 0xC0 and 0xC1 could only spell ASCII in two
    // bytes.
    if (b < 0xC2)
        return 0;
    if (b < 0xE0)
        return end - p >= 2 && isContinuation(p[1]) ? 2 : 0;
    if (b < 0xF0) {
        if (end - p < 3 || !isContinuation(p[1]) || !isContinuation(p[2]))
            return 0;
        // The lead byte alone does not rule out overlong forms or surrogates, so the value is
        // rebuilt: E0 80 80 gives 0, below 0x800, and is refused; ED A0 80 gives 0xD800, a
        // surrogate, and is refused too.
        const uint code = ((b & 0x0Fu) << 12) | ((p[1] & 0x3Fu) << 6) | (p[2] & 0x3Fu);
        return code < 0x800 || (code >= 0xD800 && code <= 0xDFFF) ? 0 : 3;
    }
    if (b < 0xF5) {
        if (end - p < 4 || !isContinuation(p[1]) || !isContinuation(p[2]) || !isContinuation(p[3]))
            return 0;
        const uint code =
            ((b & 0x07u) << 18) | ((p[1] & 0x3Fu) << 12) | ((p[2] & 0x3Fu) << 6) | (p[3] & 0x3Fu);
        // F4 90 80 80 has a legal lead byte but gives 0x110000, one past the last code point.
        return code < 0x10000 || code > 0x10FFFF ? 0 : 4;
    }
    return 0;
}

} // namespace

QString Value::text() const {
    if (type != Type::String)
        return QString();
    if (!escaped)
        return QString::fromUtf8(raw);
    QString out;
    out.reserve(raw.size());
    const char* p = raw.data();
    const char* end = p + raw.size();
    while (p < end) {
        // Stretches between escapes are converted whole. A backslash is ASCII and so cannot occur
        // inside a multi-byte character, which means a run never cuts one in half.
        const char* run = p;
        while (p < end && *p != '\\')
            ++p;
        if (p > run)
            out.append(QString::fromUtf8(run, p - run));
        if (p == end)
            break;
        const char escape = p[1];
        p += 2;
        switch (escape) {
        case 'b':
            out.append(QChar(0x8));
            break;
        case 'f':
            out.append(QChar(0xC));
            break;
        case 'n':
            out.append(QChar(0xA));
            break;
        case 'r':
            out.append(QChar(0xD));
            break;
        case 't':
            out.append(QChar(0x9));
            break;
        case 'u': {
            // One UTF-16 unit each: a pair of them makes a character beyond the first plane.
            char16_t unit = 0;
            // Each digit shifts the earlier ones up by four bits: "00e9" goes 0, 0, 0xE, 0xE9.
            for (int i = 0; i < 4; ++i)
                unit = char16_t((unit << 4) | hexValue(p[i]));
            out.append(QChar(unit));
            p += 4;
            break;
        }
        default:
            // Any other escaped byte stands for itself (as QJsonDocument reads it).
            out.append(QChar(char16_t(uchar(escape))));
            break;
        }
    }
    return out;
}

bool Value::equals(QLatin1StringView other) const {
    if (type != Type::String)
        return false;
    if (!escaped)
        return raw == QByteArrayView(other.data(), other.size());
    return text() == other;
}

bool Value::isPlainAscii() const {
    if (type != Type::String || escaped)
        return false;
    for (const char c : raw)
        if (uchar(c) >= 0x80)
            return false;
    return true;
}

// `m_begin` stays in front of a skipped byte order mark, so positions and error messages count its
// three bytes.
Reader::Reader(QByteArrayView document)
    : m_begin(document.data())
    , m_at(document.data())
    , m_end(document.data() + document.size()) {
    // A byte order mark, as QJsonDocument skips it.
    if (m_end - m_at > 3 && uchar(m_at[0]) == 0xEF && uchar(m_at[1]) == 0xBB &&
        uchar(m_at[2]) == 0xBF)
        m_at += 3;
}

// Reports wherever `m_at` stands, so scanners that run ahead with a local pointer move `m_at`
// first when the message should name the exact byte.
void Reader::fail(const char* what) const {
    throw Malformed(QStringLiteral("not readable JSON: %1 at byte %2")
                        .arg(QLatin1String(what))
                        .arg(m_at - m_begin));
}

void Reader::skipSpace() {
    while (m_at < m_end && isSpace(*m_at))
        ++m_at;
}

// Judges by the first byte alone. Anything unrecognised counts as Number, and it is read() that
// refuses it.
Type Reader::peek() {
    skipSpace();
    if (atEnd())
        return Type::Absent;
    switch (*m_at) {
    case '{':
        return Type::Object;
    case '[':
        return Type::Array;
    case '"':
        return Type::String;
    case 'n':
        return Type::Null;
    case 't':
    case 'f':
        return Type::Bool;
    default:
        return Type::Number;
    }
}

void Reader::enter(bool object) {
    // The check comes before the indexing: 16 words of 64 bits hold exactly the 1,024 levels
    // allowed. Depth 65, for example, uses bit 0 of word 1.
    if (++m_depth > kNestingLimit)
        fail("too deeply nested");
    const unsigned at = unsigned(m_depth - 1);
    const quint64 bit = quint64(1) << (at % 64);
    // An earlier container at the same depth may have left its bit set; without clearing it, the
    // first value here would be expected to follow a comma.
    m_started[at / 64] &= ~bit;
    if (object)
        m_objects[at / 64] |= bit;
    else
        m_objects[at / 64] &= ~bit;
}

// Needs at least one open container, since depth 0 has no bit.
bool Reader::inObject() const {
    const unsigned at = unsigned(m_depth - 1);
    return m_objects[at / 64] & (quint64(1) << (at % 64));
}

bool Reader::started() {
    const unsigned at = unsigned(m_depth - 1);
    const quint64 bit = quint64(1) << (at % 64);
    const bool was = m_started[at / 64] & bit;
    m_started[at / 64] |= bit;
    return was;
}

void Reader::enterObject() {
    skipSpace();
    if (atEnd() || *m_at != '{')
        fail("an object expected");
    ++m_at;
    enter(true);
}

void Reader::enterArray() {
    skipSpace();
    if (atEnd() || *m_at != '[')
        fail("an array expected");
    ++m_at;
    enter(false);
}

bool Reader::nextKey(Value& key) {
    skipSpace();
    if (atEnd())
        fail("unterminated object");
    // The first call in a container takes a key or the closing brace; later calls need a comma or
    // the brace. After a comma only a key will do, which is what refuses {"a":1,}.
    if (started()) {
        if (*m_at == '}') {
            ++m_at;
            --m_depth;
            return false;
        }
        if (*m_at != ',')
            fail("unterminated object");
        ++m_at;
        skipSpace();
        if (atEnd() || *m_at != '"')
            fail("a key expected after a comma");
    } else if (*m_at == '}') {
        ++m_at;
        --m_depth;
        return false;
    } else if (*m_at != '"') {
        fail("unterminated object");
    }
    ++m_at;
    key = readString();
    skipSpace();
    if (atEnd() || *m_at != ':')
        fail("missing name separator");
    ++m_at;
    // Leaves the cursor on the first byte of the value, which skipContainer looks at without
    // checking for the end.
    skipSpace();
    if (atEnd())
        fail("unterminated object");
    return true;
}

bool Reader::nextElement() {
    skipSpace();
    if (atEnd())
        fail("unterminated array");
    if (started()) {
        if (*m_at == ']') {
            ++m_at;
            --m_depth;
            return false;
        }
        if (*m_at != ',')
            fail("missing value separator");
        ++m_at;
        skipSpace();
        if (atEnd())
            fail("unterminated array");
        // A closing bracket after the comma is not noticed here: in [1,] this returns true, and
        // read() then fails on the bracket.
        return true;
    }
    if (*m_at == ']') {
        ++m_at;
        --m_depth;
        return false;
    }
    return true;
}

Value Reader::readString() {
    // `m_at` stays on the first byte of the string during the scan, because the view is cut from
    // there at the end.
    const auto* p = reinterpret_cast<const uchar*>(m_at);
    const auto* end = reinterpret_cast<const uchar*>(m_end);
    bool escaped = false;
    while (p < end) {
        // Eight plain ASCII bytes at a time: none a quote, a backslash or above ASCII.
        while (end - p >= 8) {
            quint64 word;
            std::memcpy(&word, p, 8);
            // XOR with a word full of quotes turns each quote into a zero byte, and likewise for
            // backslashes. When one of the eight bytes is special, the code below handles a single
            // byte and the outer loop then tries a whole word again.
            if ((word & kHighBits) | hasZeroByte(word ^ (kLowBits * '"')) |
                hasZeroByte(word ^ (kLowBits * '\\')))
                break;
            p += 8;
        }
        if (p >= end)
            break;
        const uchar c = *p;
        if (c == '"')
            break;
        if (c < 0x80 && c != '\\') {
            ++p;
            continue;
        }
        if (c == '\\') {
            escaped = true;
            ++p;
            if (p >= end)
                fail("invalid escape sequence");
            // The escaped byte is consumed together with its backslash, so an escaped quote does
            // not end the string.
            const uchar escape = *p++;
            if (escape == 'u') {
                if (end - p < 4 || !isHex(char(p[0])) || !isHex(char(p[1])) || !isHex(char(p[2])) ||
                    !isHex(char(p[3])))
                    fail("invalid escape sequence");
                p += 4;
            }
            continue;
        }
        const qsizetype length = utf8Length(p, end);
        if (length == 0) {
            m_at = reinterpret_cast<const char*>(p);
            fail("invalid UTF-8 in a string");
        }
        p += length;
    }
    // A closing quote as the document's last byte is refused too, as QJsonDocument does.
    if (end - p < 2) {
        m_at = reinterpret_cast<const char*>(p);
        fail("unterminated string");
    }
    Value value;
    value.type = Type::String;
    value.raw = QByteArrayView(m_at, reinterpret_cast<const char*>(p) - m_at);
    value.escaped = escaped;
    m_at = reinterpret_cast<const char*>(p) + 1;
    return value;
}

Value Reader::readNumber() {
    // The span QJsonDocument takes for a number, converted as it converts it.
    const char* start = m_at;
    const char* p = m_at;
    bool negative = false;
    if (p < m_end && *p == '-') {
        negative = true;
        ++p;
    }
    const char* digits = p;
    // A leading zero ends the whole part, so 01 is read as 0 and the 1 left over is refused where
    // a separator is due.
    if (p < m_end && *p == '0') {
        ++p;
    } else {
        while (p < m_end && isDigit(*p))
            ++p;
    }
    const qsizetype whole = p - digits;
    bool plain = true;
    if (p < m_end && *p == '.') {
        plain = false;
        ++p;
        while (p < m_end && isDigit(*p))
            ++p;
    }
    if (p < m_end && (*p == 'e' || *p == 'E')) {
        plain = false;
        ++p;
        if (p < m_end && (*p == '-' || *p == '+'))
            ++p;
        while (p < m_end && isDigit(*p))
            ++p;
    }
    m_at = p;
    // Numbers sit inside an object or array, so some byte has to follow.
    if (p >= m_end)
        fail("a number at the end");
    Value value;
    value.type = Type::Number;
    value.raw = QByteArrayView(start, p - start);
    if (plain && whole > 0 && whole <= 18) {
        qint64 n = 0;
        for (const char* d = digits; d < p; ++d)
            n = n * 10 + (*d - '0');
        value.number = double(negative ? -n : n);
        return value;
    }
    bool ok = false;
    const double number = QByteArray::fromRawData(start, p - start).toDouble(&ok);
    if (!ok) {
        m_at = start;
        fail("illegal number");
    }
    // A whole number is kept as one (no negative zero), as QJsonDocument keeps it.
    if (std::trunc(number) == number && number >= -9223372036854775808.0 &&
        number < 9223372036854775808.0)
        value.number = double(qint64(number));
    else
        value.number = number;
    return value;
}

// Called with the first letter consumed. What follows the word is not judged here: in [truex] the
// x fails later, as a missing separator.
void Reader::readLiteral(const char* rest, qsizetype size) {
    // QJsonDocument wants a byte after the literal too; a document always has one there.
    if (m_end - m_at < size + 1 || QByteArrayView(m_at, size) != QByteArrayView(rest, size))
        fail("illegal value");
    m_at += size;
}

Value Reader::read() {
    skipSpace();
    if (atEnd())
        fail("a value expected");
    Value value;
    const char* start = m_at;
    switch (*m_at) {
    case '"':
        ++m_at;
        return readString();
    case '{':
    case '[': {
        const bool object = *m_at == '{';
        ++m_at;
        skipContainer(object);
        value.type = object ? Type::Object : Type::Array;
        value.raw = QByteArrayView(start, m_at - start);
        return value;
    }
    case 'n':
        ++m_at;
        readLiteral("ull", 3);
        value.type = Type::Null;
        return value;
    case 't':
        ++m_at;
        readLiteral("rue", 3);
        value.type = Type::Bool;
        value.boolean = true;
        return value;
    case 'f':
        ++m_at;
        readLiteral("alse", 4);
        value.type = Type::Bool;
        return value;
    case ',':
    case ':':
    case ']':
    case '}':
        fail("a value expected");
    default:
        return readNumber();
    }
}

// Loops instead of recursing, so deep nesting costs no call stack; read() is left with scalars and
// bad bytes. For [{"a":1}] the depth goes 1, 2, back to 1 at the brace and to 0 at the bracket,
// where the loop ends.
void Reader::skipContainer(bool object) {
    const int outer = m_depth;
    enter(object);
    while (m_depth > outer) {
        if (inObject()) {
            Value key;
            if (!nextKey(key))
                continue;
        } else if (!nextElement()) {
            continue;
        }
        if (*m_at == '{' || *m_at == '[') {
            const bool inner = *m_at == '{';
            ++m_at;
            enter(inner);
        } else {
            read();
        }
    }
}

void Reader::finish() {
    if (m_depth != 0)
        fail("the document is not finished");
    skipSpace();
    if (!atEnd())
        fail("garbage at the end of the document");
}

// Parses the whole document again just for the wording of the error.
QString documentError(const QByteArray& document) {
    QJsonParseError error;
    QJsonDocument::fromJson(document, &error);
    return error.errorString();
}

} // namespace ostrelo::rawjson
