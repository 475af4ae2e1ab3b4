#pragma once

#include "core/reactive/error_info.h"

#include <QByteArray>
#include <QString>

namespace ostrelo {

// A failed call to the service: the HTTP status (0 when no answer came) and, for the tables,
// the service's code, message, details and hint; for server functions the raw body.
class ServiceError : public Failure {
public:
    ServiceError(int status, QString code, const QString& message, QString details = {},
                 QString hint = {}, QByteArray body = {});

    int status() const { return m_status; }
    const QString& code() const { return m_code; }
    const QString& details() const { return m_details; }
    const QString& hint() const { return m_hint; }
    const QByteArray& body() const { return m_body; }

    // Reads the error body of a table, procedure, storage or auth call (whichever shape it
    // has); a body that is not JSON becomes the message.
    static ServiceError fromResponse(int status, const QByteArray& body,
                                     const QString& networkError = {});

private:
    int m_status;
    QString m_code;
    QString m_details;
    QString m_hint;
    QByteArray m_body;
};

} // namespace ostrelo
