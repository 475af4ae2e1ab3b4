/*
 * Converts between the raw bytes of HTTP requests and answers and Qt's JSON and string types, and
 * supplies clock values and random tokens. The functions are stateless and can be called in any
 * order; valueText builds on toJson for objects and arrays.
 */
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QPair>
#include <QRandomGenerator>
#include <QString>
#include <QUrl>

namespace ostrelo::fake {

inline QByteArray toJson(const QJsonValue& value) {
    // QJsonDocument holds only an object or an array at its top, hence the separate path for
    // scalars below.
    if (value.isObject())
        return QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
    if (value.isArray())
        return QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact);
    // A bare scalar: wrap it and cut the brackets off again.
    const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return wrapped.mid(1, wrapped.size() - 2);
}

// A blank body gives Null, as does a literal null, while malformed JSON gives Undefined, so
// callers can tell the two cases apart.
inline QJsonValue parseJson(const QByteArray& body) {
    if (body.trimmed().isEmpty())
        return QJsonValue();
    // The added brackets let a bare scalar such as 5 parse as a document. They would also make 1,2
    // valid, which the size check then rejects.
    const QJsonDocument doc = QJsonDocument::fromJson("[" + body + "]");
    if (!doc.isArray() || doc.array().size() != 1)
        return QJsonValue(QJsonValue::Undefined);
    return doc.array().first();
}

// Query pairs as PostgREST reads them: `+` is a blank, then percent-decoding.
inline QList<QPair<QString, QString>> decodeQuery(const QByteArray& raw) {
    QList<QPair<QString, QString>> pairs;
    for (QByteArray part : raw.split('&')) {
        if (part.isEmpty())
            continue;
        // Must come before the percent-decoding, or a literal plus sent as %2B would turn into a
        // blank too.
        part.replace('+', ' ');
        // Splits at the first equals sign only, so a=b=c gives key a and value b=c.
        const qsizetype eq = part.indexOf('=');
        const QByteArray key = eq < 0 ? part : part.left(eq);
        const QByteArray value = eq < 0 ? QByteArray() : part.mid(eq + 1);
        pairs.append({QUrl::fromPercentEncoding(key), QUrl::fromPercentEncoding(value)});
    }
    return pairs;
}

inline qint64 nowSeconds() {
    return QDateTime::currentSecsSinceEpoch();
}

inline QString nowIso() {
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
}

// A value as PostgREST compares it with a filter's text.
inline QString valueText(const QJsonValue& value) {
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double: {
        const double d = value.toDouble();
        // Whole numbers are printed as integers, so 1000000 does not become 1e+06 and still
        // matches the text of a filter.
        if (d == double(qint64(d)))
            return QString::number(qint64(d));
        return QString::number(d, 'g', 17);
    }
    case QJsonValue::Object:
    case QJsonValue::Array:
        return QString::fromUtf8(toJson(value));
    default:
        return {};
    }
}

inline QString randomToken(int bytes = 24) {
    QByteArray data(bytes, Qt::Uninitialized);
    // The generator fills 32-bit words: the default 24 bytes are 6 words and give 48 hex
    // characters.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(data.data()), bytes / 4);
    return QString::fromLatin1(data.toHex());
}

} // namespace ostrelo::fake
