/*
 * Turns a failed call's status and body into one exception type, whichever JSON shape the body
 * has. fromResponse looks each part up under several field names through textOf, where an empty
 * string means "try the next name".
 */
#include "core/data/service/service_error.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace ostrelo {

namespace {

QString textOf(const QJsonValue& value) {
    if (value.isString())
        return value.toString();
    // Some bodies carry the code as a number: 400 becomes "400".
    if (value.isDouble())
        return QString::number(value.toInteger());
    return {};
}

} // namespace

ServiceError::ServiceError(int status, QString code, const QString& message, QString details,
                           QString hint, QByteArray body)
    : Failure(message)
    , m_status(status)
    , m_code(std::move(code))
    , m_details(std::move(details))
    , m_hint(std::move(hint))
    , m_body(std::move(body)) {}

ServiceError ServiceError::fromResponse(int status, const QByteArray& body,
                                        const QString& networkError) {
    // Without an answer there is no body to read, so this comes before the parsing.
    if (status == 0)
        return ServiceError(0, QStringLiteral("network"),
                            networkError.isEmpty()
                                ? QStringLiteral("The service cannot be reached.")
                                : networkError);
    // A body that is not a JSON object gives an empty object here: every lookup below then comes
    // back empty and the raw text becomes the message.
    const QJsonObject object = QJsonDocument::fromJson(body).object();
    // Tables: {code, message, details, hint}; auth: {code, msg | message, error_code};
    // storage: {statusCode, error, message}; functions: {error}.
    QString code = textOf(object.value(QLatin1String("error_code")));
    // error_code goes first: a body with both fields keeps it, and code is only the stand-by.
    if (code.isEmpty())
        code = textOf(object.value(QLatin1String("code")));
    if (code.isEmpty())
        code = textOf(object.value(QLatin1String("statusCode")));
    QString message;
    for (const char* key : {"message", "msg", "error_description", "error"}) {
        message = textOf(object.value(QLatin1String(key)));
        if (!message.isEmpty())
            break;
    }
    // Only the first 500 bytes go into the message; body() still has them all.
    if (message.isEmpty())
        message = body.isEmpty()
                      ? QStringLiteral("The service answered with status %1.").arg(status)
                      : QString::fromUtf8(body.left(500));
    // Storage answers every client error with 400 and names the real status in the body.
    if (const int named = textOf(object.value(QLatin1String("statusCode"))).toInt(); named >= 400)
        status = named;
    // Status 400 with a statusCode of "404" arrives here as 404; text that is no number reads as 0
    // and leaves the HTTP status alone.
    return ServiceError(status, code, message, textOf(object.value(QLatin1String("details"))),
                        textOf(object.value(QLatin1String("hint"))), body);
}

} // namespace ostrelo
