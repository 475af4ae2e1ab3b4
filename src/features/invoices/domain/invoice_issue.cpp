/*
 * Guards the life of an invoice once it has left the company. issuedWith records an outgoing
 * document and thereby issues the invoice; from then on statusMayBecome limits the status chosen
 * by hand, and changesIssuedInvoice tells whether a save would alter fixed content. cancellationOf
 * builds the reversing invoice, and creditNoteContent turns its quantities back for the e-invoice.
 * The functions only compute answers or return copies, so storing the result and acting on a
 * refusal is up to the caller.
 */
#include "features/invoices/domain/invoice_issue.h"

#include "core/data/ids.h"
#include "core/utils/formatting.h"
#include "features/documents/domain/printed_texts.h"

#include <QCryptographicHash>

namespace ostrelo {

QString toName(IssuedFormat format) {
    switch (format) {
    case IssuedFormat::Pdf:
        return QStringLiteral("pdf");
    case IssuedFormat::Zugferd:
        return QStringLiteral("zugferd");
    case IssuedFormat::XRechnung:
        return QStringLiteral("xrechnung");
    }
    return QStringLiteral("pdf");
}

std::optional<IssuedFormat> issuedFormatFromName(const QString& name) {
    // Comparing against toName keeps both directions on one set of names.
    for (IssuedFormat format : {IssuedFormat::Pdf, IssuedFormat::Zugferd, IssuedFormat::XRechnung})
        if (name == toName(format))
            return format;
    return std::nullopt;
}

std::optional<IssuedDocument> issuedDocument(const Invoice& invoice, IssuedFormat format) {
    for (const IssuedDocument& document : invoice.issuedDocuments)
        if (document.format == format)
            return document;
    return std::nullopt;
}

QString issuedDocumentPath(const QString& invoiceId, IssuedFormat format, const QByteArray& bytes) {
    // The 16 hex digits are the first 8 bytes of the hash. The same bytes under the same invoice
    // and format give the same path again.
    const QString hash = QString::fromLatin1(
        QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(16));
    const QString suffix =
        format == IssuedFormat::XRechnung ? QStringLiteral(".xml") : QStringLiteral(".pdf");
    return invoiceId + QLatin1Char('/') + toName(format) + QLatin1Char('-') + hash + suffix;
}

Invoice issuedWith(const Invoice& invoice, const IssuedDocument& document) {
    // The first document of a format wins: a second PDF leaves the invoice untouched, its time and
    // status included.
    if (issuedDocument(invoice, document.format))
        return invoice;
    Invoice issued = invoice;
    // A draft printed as PDF at 10:00 and exported as XRechnung at 11:00 keeps 10:00 as its issue
    // time and holds both documents.
    if (!issued.issuedAt)
        issued.issuedAt = document.issuedAt;
    issued.issuedDocuments.append(document);
    // Only a draft moves on to sent; a paid or cancelled invoice keeps its status when a further
    // format is issued.
    if (issued.status == InvoiceStatus::Draft)
        issued.status = InvoiceStatus::Sent;
    return issued;
}

bool statusMayBecome(const Invoice& invoice, InvoiceStatus status) {
    if (status == InvoiceStatus::Paid && invoice.cancels)
        return false;
    // Until it is issued, an invoice may take any status, back to draft included, apart from the
    // paid cancellation refused above.
    if (!invoice.isIssued())
        return true;
    if (invoice.status == InvoiceStatus::Cancelled)
        return status == InvoiceStatus::Cancelled;
    // What remains for an issued invoice is sent or paid, in either direction, so a payment
    // entered by mistake can be taken back.
    return status != InvoiceStatus::Draft && status != InvoiceStatus::Cancelled;
}

bool changesIssuedInvoice(const Invoice& stored, const Invoice& next) {
    if (!stored.isIssued())
        return false;
    // Moving from sent or paid to cancelled passes here although statusMayBecome refuses it by
    // hand: the cancellation invoice has to be able to set it.
    if (next.status != stored.status && ((stored.status == InvoiceStatus::Cancelled) ||
                                         (next.status == InvoiceStatus::Paid && stored.cancels)))
        return true;
    // Each kept document stays, in its place; new formats come after them.
    if (next.issuedDocuments.size() < stored.issuedDocuments.size())
        return true;
    // The size check above keeps at(i) within the next list.
    for (qsizetype i = 0; i < stored.issuedDocuments.size(); ++i)
        if (!(next.issuedDocuments.at(i) == stored.issuedDocuments.at(i)))
            return true;
    // The customer name, note, author and payment date are not compared, so they may still change.
    // Positions compare with their ids and order, so a line recreated with a new id counts as a
    // change.
    return next.issuedAt != stored.issuedAt || next.status == InvoiceStatus::Draft ||
           next.number != stored.number || next.customerId != stored.customerId ||
           next.date != stored.date || next.dueDate != stored.dueDate ||
           next.isSmallBusiness != stored.isSmallBusiness || next.headerText != stored.headerText ||
           next.footerText != stored.footerText || next.positions != stored.positions ||
           next.reference != stored.reference || next.serviceFrom != stored.serviceFrom ||
           next.serviceTo != stored.serviceTo || next.paymentDays != stored.paymentDays ||
           next.discountPercent != stored.discountPercent || !(next.design == stored.design) ||
           next.cancels != stored.cancels;
}

// The issue time and kept documents stay empty, so the result is an ordinary unissued draft until
// issuedWith is applied to it. The note, author and payment date are not taken over either.
Invoice cancellationOf(const Invoice& original, const QString& number, QDate today,
                       const QString& language) {
    Invoice cancellation;
    cancellation.id = newId();
    cancellation.number = number;
    cancellation.customerId = original.customerId;
    cancellation.customerName = original.customerName;
    cancellation.status = InvoiceStatus::Draft;
    cancellation.date = today;
    cancellation.dueDate = today;
    cancellation.paymentDays = 0;
    cancellation.isSmallBusiness = original.isSmallBusiness;
    cancellation.headerText =
        printedText(PrintedText::CancellationNote, language)
            .replace(QStringLiteral("{number}"), original.number.trimmed())
            .replace(QStringLiteral("{date}"), formatShortDateFor(language, original.date));
    cancellation.footerText = original.footerText;
    cancellation.reference = original.reference;
    cancellation.serviceFrom = original.serviceFrom;
    cancellation.serviceTo = original.serviceTo;
    cancellation.discountPercent = original.discountPercent;
    cancellation.design = original.design;
    cancellation.cancels = CancelledInvoice{original.id, original.number.trimmed(), original.date};
    // Each position is a copy, so the original keeps its ids and signs. A line of 3 at 10.00
    // becomes −3 at 10.00, which is −30.00; price, VAT rate and discount percentage stay as they
    // are.
    for (InvoicePosition position : original.positions) {
        position.id = newId();
        // Rounding is the same both ways (halves away from zero), so every amount negates
        // exactly.
        position.quantity = -position.quantity;
        cancellation.positions.append(position);
    }
    return cancellation;
}

// Only the quantities turn, −3 back to 3; the number, dates and the link to the cancelled invoice
// remain those of the cancellation.
Invoice creditNoteContent(const Invoice& cancellation) {
    Invoice content = cancellation;
    for (InvoicePosition& position : content.positions)
        position.quantity = -position.quantity;
    return content;
}

} // namespace ostrelo
