#pragma once

#include "core/data/service/service_client.h"

#include <QByteArray>
#include <QJsonObject>
#include <QPageLayout>
#include <QString>
#include <functional>
#include <memory>
#include <qcoro/qcorotask.h>

namespace ostrelo {

// Draws a document as PDF on pages of the given layout (the document composers' `build`).
using DocumentRenderer = std::function<QByteArray(const QPageLayout&)>;

// What goes out with a document: the recipient, the subject and message, and the name of
// the attached PDF.
struct DocumentMail {
    QString to;
    QString subject;
    QString message;
    QString fileName;
};

// The PDF's file name of a document: "<stem>-<number>.pdf" ("rechnung-RE-2026-001.pdf"), the
// number trimmed and every character that a file name may not hold replaced by "-".
QString documentFileName(const QString& stem, const QString& number);
// The number made safe as (part of) a file name: characters that no file system takes, or
// that name folders, become "-".
QString fileSafeNumber(const QString& number);

// The page of mailed documents: A4 portrait with 2 cm margins on every side.
QPageLayout mailedDocumentPage();

// The body of the service's `send-invoice` function: to, subject, message, file_name and the
// PDF as standard Base64 in pdf_base64.
QJsonObject documentMailBody(const DocumentMail& mail, const QByteArray& pdf);

// Renders the document on mailedDocumentPage() and sends it through `send-invoice`. Fails
// with "send failed" when the service answers 400 or more, and clearly when there is no
// service (the local backend sends no mail) or the PDF comes out empty.
QCoro::Task<void> sendDocument(std::shared_ptr<ServiceClient> client, DocumentMail mail,
                               DocumentRenderer render);

} // namespace ostrelo
