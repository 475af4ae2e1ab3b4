/*
 * Turns a document into a mail request: sendDocument() renders the PDF, packs it with the mail's
 * fields into JSON and awaits the service call. What can be checked beforehand fails before
 * anything is sent. mail.fileName goes out as it stands, so the caller builds it first with
 * documentFileName().
 */
#include "features/documents/data/document_mail.h"

#include "core/data/service/service_error.h"

#include <QMarginsF>
#include <QPageSize>
#include <QRegularExpression>

namespace ostrelo {

QString fileSafeNumber(const QString& number) {
    static const QRegularExpression unsafe(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f]"));
    // Trimmed first, so a line break at the end vanishes instead of becoming "-"; "RE/2026:1"
    // gives "RE-2026-1".
    QString safe = number.trimmed();
    safe.replace(unsafe, QStringLiteral("-"));
    return safe;
}

QString documentFileName(const QString& stem, const QString& number) {
    // One arg() call fills both places, so a "%2" inside the stem stays plain text. The stem
    // itself is not cleaned.
    return QStringLiteral("%1-%2.pdf").arg(stem, fileSafeNumber(number));
}

QPageLayout mailedDocumentPage() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 20, 20, 20),
                       QPageLayout::Millimeter);
}

QJsonObject documentMailBody(const DocumentMail& mail, const QByteArray& pdf) {
    return QJsonObject{
        {QStringLiteral("to"), mail.to},
        {QStringLiteral("subject"), mail.subject},
        {QStringLiteral("message"), mail.message},
        {QStringLiteral("file_name"), mail.fileName},
        {QStringLiteral("pdf_base64"), QString::fromLatin1(pdf.toBase64())},
    };
}

// Parameters are taken by value because references could dangle while the coroutine is suspended.
QCoro::Task<void> sendDocument(std::shared_ptr<ServiceClient> client, DocumentMail mail,
                               DocumentRenderer render) {
    if (!client)
        throw Failure(QStringLiteral(
            "E-mails are sent by the hosted service; this installation works without it and "
            "cannot send the document."));
    if (!render)
        throw Failure(QStringLiteral("There is no document to send."));
    const QByteArray pdf = render(mailedDocumentPage());
    if (pdf.isEmpty())
        throw Failure(QStringLiteral("The PDF of the document could not be made."));
    const QJsonObject body = documentMailBody(mail, pdf);
    try {
        QCoro::Task<QJsonValue> sending = client->invoke(QStringLiteral("send-invoice"), body);
        co_await sending;
    } catch (const ServiceError& error) {
        // Errors with a status below 400 go on unchanged, so callers meet ServiceError as well as
        // Failure.
        if (error.status() >= 400)
            throw Failure(QStringLiteral("send failed"));
        throw;
    }
}

} // namespace ostrelo
