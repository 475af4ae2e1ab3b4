// The pull reader over JSON bytes: it reads what QJsonDocument reads, to the same values, and
// refuses what QJsonDocument refuses, with a failure (never a crash or an empty result).
#include "core/data/json_reader.h"
#include "core/data/service/service_client.h"
#include "core/data/service/service_error.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>
#include <cmath>

using namespace ostrelo;

namespace {

// A value read with the reader alone, as a QJsonValue (the last of a repeated key counts).
QJsonValue readValue(rawjson::Reader& reader) {
    // peek() does not consume the value, so the branch chosen here still finds its opening bracket
    // or scalar ahead. Nested values come back through this same function.
    switch (reader.peek()) {
    case rawjson::Type::Object: {
        QJsonObject object;
        reader.enterObject();
        rawjson::Value key;
        while (reader.nextKey(key)) {
            const QString name = key.text();
            // The value has to be consumed before nextKey() is called again; the recursive call
            // does that for values of any depth.
            object.insert(name, readValue(reader));
        }
        return object;
    }
    case rawjson::Type::Array: {
        QJsonArray array;
        reader.enterArray();
        while (reader.nextElement())
            array.append(readValue(reader));
        return array;
    }
    // Whatever is neither an object nor an array is read in one step. The inner default stands for
    // null.
    default: {
        const rawjson::Value value = reader.read();
        switch (value.type) {
        case rawjson::Type::String:
            return value.text();
        case rawjson::Type::Number:
            return value.number;
        case rawjson::Type::Bool:
            return value.boolean;
        default:
            return QJsonValue(QJsonValue::Null);
        }
    }
    }
}

// Both readings of a document, compared value by value (numbers as doubles, with their sign).
bool same(const QJsonValue& a, const QJsonValue& b) {
    // Types are compared first, so that null, false and 0 count as different values.
    if (a.type() != b.type())
        return false;
    switch (a.type()) {
    case QJsonValue::Double:
        // -0.0 == 0.0 holds for doubles, so the sign bit is compared on its own; otherwise a
        // reader that turned -0 into 0 would pass.
        return a.toDouble() == b.toDouble() &&
               std::signbit(a.toDouble()) == std::signbit(b.toDouble());
    case QJsonValue::Array: {
        const QJsonArray x = a.toArray();
        const QJsonArray y = b.toArray();
        if (x.size() != y.size())
            return false;
        for (qsizetype i = 0; i < x.size(); ++i)
            if (!same(x.at(i), y.at(i)))
                return false;
        return true;
    }
    case QJsonValue::Object: {
        const QJsonObject x = a.toObject();
        const QJsonObject y = b.toObject();
        // keys() lists the names in sorted order, so equal lists mean the same set of names, and
        // each lookup in y below finds an entry.
        if (x.keys() != y.keys())
            return false;
        for (auto it = x.begin(); it != x.end(); ++it)
            if (!same(it.value(), y.value(it.key())))
                return false;
        return true;
    }
    default:
        return a == b;
    }
}

// The outcome of one reading. value can be filled while accepted is false: for "[1]x" the array is
// read completely before finish() refuses the rest. It counts only together with accepted.
struct Reading {
    bool accepted = false;
    QJsonValue value;
    QString failure;
};

Reading readWithReader(const QByteArray& bytes) {
    Reading out;
    try {
        rawjson::Reader reader(bytes);
        const rawjson::Type type = reader.peek();
        // A document must have an object or an array at the top. A scalar such as 1 would be read
        // without complaint by readValue(), so it is sent to enterObject(), which throws on it.
        if (type != rawjson::Type::Object && type != rawjson::Type::Array)
            reader.enterObject(); // refuses
        out.value = readValue(reader);
        // Refuses anything but whitespace after the value, as in "{}{}". accepted is set only
        // after this call, so a document with a readable beginning does not pass.
        reader.finish();
        out.accepted = true;
    } catch (const rawjson::Malformed& malformed) {
        out.failure = malformed.message();
    }
    return out;
}

// The reader's walk and its check of a whole value (skip) agree with QJsonDocument.
void compareWithQt(const QByteArray& bytes) {
    // A failing QVERIFY returns from this helper alone, not from the test that called it. A caller
    // that goes on afterwards has to ask QTest::currentTestFailed().
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    const bool qtAccepts = error.error == QJsonParseError::NoError;
    const Reading read = readWithReader(bytes);
    // The document is cut to 60 bytes and percent-encoded for the message, leaving JSON
    // punctuation as it is, so control bytes and broken UTF-8 can be read in the output.
    QVERIFY2(read.accepted == qtAccepts,
             qPrintable(QStringLiteral("%1: QJsonDocument %2 (%3), the reader %4 (%5)")
                            .arg(QString::fromLatin1(bytes.left(60).toPercentEncoding(" {}[]:,\"")),
                                 qtAccepts ? "accepts" : "refuses", error.errorString(),
                                 read.accepted ? "accepts" : "refuses", read.failure)));
    if (!qtAccepts) {
        // A refusal has to carry a text, since that is what a caller can show.
        QVERIFY(!read.failure.isEmpty());
    } else {
        const QJsonValue expected =
            document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
        QVERIFY2(same(read.value, expected), bytes.left(200).constData());
    }
    // The second pass takes the top-level value with a single read() instead of walking into it,
    // so the reader has to check everything inside by itself. A scalar at the top or a Malformed
    // leaves skipped false, which must match a refusal by QJsonDocument.
    bool skipped = false;
    try {
        rawjson::Reader reader(bytes);
        const rawjson::Type type = reader.peek();
        if (type == rawjson::Type::Object || type == rawjson::Type::Array) {
            const rawjson::Value whole = reader.read();
            reader.finish();
            skipped = whole.type == type;
        }
    } catch (const rawjson::Malformed&) {
    }
    QCOMPARE(skipped, qtAccepts);
}

// nested(3) gives "[[[]]]": depth arrays, each inside the one before, the innermost empty.
QByteArray nested(int depth) {
    return QByteArray(depth, '[') + QByteArray(depth, ']');
}

// The document that gets cut and damaged below, so it packs many forms together: escapes, a
// surrogate pair, raw multi-byte UTF-8, a negative zero, empty containers and a repeated key.
// 12345678901234567890 lies above the signed 64-bit maximum, while -9223372036854775808 is exactly
// the minimum.
const QByteArray kSample = QByteArrayLiteral(
    "{\"id\":\"e-1\",\"n\":[1,-2,3.5,-0,1e3,0.000,12345678901234567890,-9223372036854775808],"
    "\"s\":\"W\\u00e4nde \\\"x\\\" \\/ \\ud83d\\udc4d\\n\",\"u\":\"Gerüst 👍\","
    "\"b\":[true,false,null],\"o\":{\"k\":{},\"l\":[]},\"k\":1,\"k\":2}");

} // namespace

class TestJsonReader : public QObject {
    Q_OBJECT

private slots:
    // Every row: a document, and whether QJsonDocument reads it (1), refuses it (0), or
    // does what it does with a form it is lenient about (-1); the reader agrees either way.
    void readsWhatQJsonDocumentReads_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("verdict");
        const auto row = [](const char* name, const QByteArray& bytes, int verdict) {
            QTest::newRow(name) << bytes << verdict;
        };
        row("empty object", "{}", 1);
        row("empty array", " [ ] ", 1);
        row("the sample", kSample, 1);
        row("whitespace everywhere", " \t\r\n{ \"a\" : [ 1 , { } ] , \"b\" : null }\n", 1);
        row("byte order mark", "\xEF\xBB\xBF[1]", 1);
        row("escapes", "[\"\\\"\\\\\\/\\b\\f\\n\\r\\t\\u0041\\u00e9\\u20AC\"]", 1);
        row("surrogate pair", "[\"\\ud83d\\ude00\"]", 1);
        row("lone surrogate escape", "[\"\\ud800\"]", -1);
        row("unknown escape", "[\"\\q\"]", -1);
        // The z ends the hex escape; a hex digit in its place would be taken into the escape and
        // change the byte.
        row("control byte in a string", "[\"a\x01z\"]", -1);
        row("two, three and four byte UTF-8", "[\"\xC3\xA4\xE2\x82\xAC\xF0\x9F\x91\x8D\"]", 1);
        // Values at the edge of a double: 9007199254740993 is 2^53 + 1, which no double holds
        // exactly, and 4.9e-324 is the smallest one above zero. Both readings have to round alike.
        row("numbers", "[0,-0,1.5,-1.5e-3,2E+2,1e308,4.9e-324,9007199254740993]", 1);
        row("integers beyond 64 bits", "[123456789012345678901234567890,-0.0,1.000]", 1);
        row("number too large", "[1e400]", -1);
        row("fraction without digits", "[1.]", -1);
        row("fraction without a whole part", "[.5]", -1);
        row("minus alone", "[-]", 0);
        row("plus sign", "[+1]", 0);
        row("leading zero", "[01]", 0);
        row("exponent without digits", "[1e]", -1);
        row("hex number", "[0x10]", 0);
        row("repeated key", "{\"a\":1,\"a\":[2]}", 1);
        row("escaped key", "{\"i\\u0064\":1}", 1);

        row("empty document", "", 0);
        row("only whitespace", "  \n", 0);
        row("scalar at the top", "1", 0);
        row("string at the top", "\"a\"", 0);
        row("null at the top", "null", 0);
        row("truncated object", "{\"a\":1", 0);
        row("truncated array", "[1,2", 0);
        row("truncated key", "{\"a", 0);
        row("truncated after colon", "{\"a\":", 0);
        row("truncated literal", "[tru", 0);
        row("truncated escape", "[\"\\u00", 0);
        row("backslash at the end", "[\"\\", 0);
        row("unterminated string", "[\"abc]", 0);
        row("trailing comma in array", "[1,]", 0);
        row("trailing comma in object", "{\"a\":1,}", 0);
        row("leading comma", "[,1]", 0);
        row("missing comma", "[1 2]", 0);
        row("missing colon", "{\"a\" 1}", 0);
        row("missing value", "{\"a\":}", 0);
        row("unquoted key", "{a:1}", 0);
        row("single quotes", "['a']", 0);
        row("trailing garbage", "[1]x", 0);
        row("second document", "{}{}", 0);
        row("closing too much", "[1]]", 0);
        row("wrong closing bracket", "[1}", 0);
        row("bad escape digits", "[\"\\u12G4\"]", 0);
        row("capital literal", "[True]", 0);
        row("literal with more letters", "[nulls]", 0);
        row("NaN", "[NaN]", 0);
        // The length is given because a conversion from a char pointer would stop at the NUL and
        // test "[1]" instead.
        row("trailing NUL", QByteArray("[1]\0", 4), 0);
        row("invalid UTF-8 byte", "[\"\xFF\"]", 0);
        row("lone continuation byte", "[\"\x80\"]", 0);
        row("truncated UTF-8", "[\"\xE2\x82\"]", 0);
        // C0 AF spells "/" (2F) in two bytes where one is enough, which UTF-8 forbids.
        row("overlong UTF-8", "[\"\xC0\xAF\"]", 0);
        // ED A0 80 would decode to U+D800, half of a surrogate pair and no character of its own.
        row("UTF-8 surrogate", "[\"\xED\xA0\x80\"]", 0);
        // F4 90 80 80 would decode to U+110000, one past the last code point.
        row("beyond U+10FFFF", "[\"\xF4\x90\x80\x80\"]", 0);
        row("invalid UTF-8 in a key", "{\"\xC3\":1}", 0);
        row("escaped byte above ASCII", "[\"\\\xC3\xA4\"]", -1);
        row("as deep as allowed", nested(1024), 1);
        row("too deep", nested(1025), 0);
        // The object counts as a level too: 1 + 1023 arrays make 1024, which is still read. The
        // next row reaches 1025 and is refused.
        row("too deep in an object", "{\"a\":" + nested(1023) + "}", 1);
        row("too deep in an object by one", "{\"a\":" + nested(1024) + "}", 0);
    }
    void readsWhatQJsonDocumentReads() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, verdict);
        QJsonParseError error;
        QJsonDocument::fromJson(bytes, &error);
        // The verdict is held against QJsonDocument itself, so a row whose assumption about Qt
        // does not hold fails here. With -1 the answer is left open and just the agreement is
        // checked.
        if (verdict >= 0)
            QCOMPARE(error.error == QJsonParseError::NoError, verdict == 1);
        compareWithQt(bytes);
    }

    // Every cut of a document, and every byte of it replaced by a few others: the reader
    // says what QJsonDocument says.
    void cutAndDamagedDocumentsAsQJsonDocument() {
        // Runs from the empty document up to and including the whole one. Some cuts fall inside an
        // escape or a multi-byte character.
        for (qsizetype n = 0; n <= kSample.size(); ++n) {
            compareWithQt(kSample.left(n));
            // Stops at the first difference; without this the loop would go on and report a
            // failure for every later cut as well.
            if (QTest::currentTestFailed())
                return;
        }
        for (qsizetype i = 0; i < kSample.size(); ++i) {
            // \x80 is a continuation byte, which breaks the UTF-8 almost anywhere. Where the
            // sample already has the chosen byte, the document stays whole and has to be accepted.
            for (const char c : {'"', '\\', ',', '}', ']', '1', ' ', '\x80', 'e', '.'}) {
                QByteArray damaged = kSample;
                // Writing through the index detaches the copy, so kSample keeps its bytes for the
                // next round.
                damaged[i] = c;
                compareWithQt(damaged);
                if (QTest::currentTestFailed())
                    return;
            }
        }
    }

    // The service client's pages as bytes: the same rows as it reads into a QJsonArray, the
    // same answers refused.
    void answersAsTheServiceClientReadsThem_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("blank") << QByteArray(" \n");
        QTest::newRow("no rows") << QByteArray("[]");
        QTest::newRow("rows") << QByteArray("[{\"id\":\"a\"},{\"id\":\"b\",\"x\":[1]}]");
        QTest::newRow("rows with whitespace") << QByteArray(" [ {\"id\":\"a\"} ]\n");
        QTest::newRow("one object") << QByteArray("{\"id\":\"a\"}");
        QTest::newRow("a scalar") << QByteArray("3");
        QTest::newRow("null") << QByteArray("null");
        QTest::newRow("two values") << QByteArray("[{\"id\":\"a\"}],[{\"id\":\"b\"}]");
        QTest::newRow("not JSON") << QByteArray("<html>");
        QTest::newRow("truncated") << QByteArray("[{\"id\":\"a\"},{\"id\"");
        QTest::newRow("garbage after") << QByteArray("[{\"id\":\"a\"}]]");
    }
    void answersAsTheServiceClientReadsThem() {
        QFETCH(QByteArray, body);
        // Without a value, jsonBody() refused the answer. An empty array is something else: an
        // answer that was read and has no rows.
        std::optional<QJsonArray> expected;
        try {
            const QJsonValue value = jsonBody(body);
            // An array gives its elements as rows and a single object counts as one row. Any other
            // value, such as 3 or null, gives no rows.
            expected = value.isArray()    ? value.toArray()
                       : value.isObject() ? QJsonArray{value}
                                          : QJsonArray();
        } catch (const ServiceError&) {
        }
        try {
            // Both ways have to agree on refusing as well: reading an answer while expected is
            // unset fails here, and refusing one while it is set fails in the catch below.
            const auto [rows, count] = answerRows(body);
            QVERIFY2(expected, "an answer that is not JSON was read");
            QCOMPARE(count, expected->size());
            // The rows come back as bytes that must parse as one JSON array, even when the answer
            // was a single object. Without rows the bytes are null.
            if (count > 0)
                QCOMPARE(QJsonDocument::fromJson(rows).array(), *expected);
            else
                QVERIFY(rows.isNull());
        } catch (const ServiceError& error) {
            QVERIFY2(!expected, "an answer that is JSON was refused");
            QCOMPARE(error.code(), QStringLiteral("invalid_json"));
        }
    }

    void keysAreComparedAsBytes() {
        rawjson::Reader reader(QByteArrayLiteral("{\"id\":1,\"i\\u0064\":2,\"idx\":3}"));
        reader.enterObject();
        rawjson::Value key;
        QList<bool> matches;
        while (reader.nextKey(key)) {
            matches << key.equals(QLatin1StringView("id"));
            // The value has to be passed over before the next key can be asked for.
            reader.skip();
        }
        reader.finish();
        QCOMPARE(matches, (QList<bool>{true, true, false}));
    }

    void aMisuseFailsInsteadOfReadingNothing() {
        // An array opened as an object has to throw. So does finish() on an array that was entered
        // but not read to its end, as otherwise a caller stopping early would take part of a
        // document for the whole.
        rawjson::Reader reader(QByteArrayLiteral("[1]"));
        QVERIFY_THROWS_EXCEPTION(rawjson::Malformed, reader.enterObject());
        rawjson::Reader unfinished(QByteArrayLiteral("[1]"));
        unfinished.enterArray();
        QVERIFY_THROWS_EXCEPTION(rawjson::Malformed, unfinished.finish());
    }
};

QTEST_GUILESS_MAIN(TestJsonReader)
#include "tst_json_reader.moc"
