#pragma once

#include "features/invoices/domain/invoice.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

namespace ostrelo {

// An invoice that has left the company stays as it left: once it is sent, printed, saved as
// PDF or exported it is issued, its content is fixed, and the document that went out is kept
// with it. A mistake is corrected by a cancellation invoice, which reverses it, and a new one.

// The stored names "pdf", "zugferd", "xrechnung"; nothing for any other text.
QString toName(IssuedFormat format);
std::optional<IssuedFormat> issuedFormatFromName(const QString& name);

// The kept document of that format, or nothing.
std::optional<IssuedDocument> issuedDocument(const Invoice& invoice, IssuedFormat format);

// Where the bytes of a kept document lie: "<invoice id>/<format>-<first 16 hex digits of the
// bytes' SHA-256>.pdf" (".xml" for XRechnung). Other bytes, another name.
QString issuedDocumentPath(const QString& invoiceId, IssuedFormat format, const QByteArray& bytes);

// The invoice after `document` left the company: issued at the document's time unless it
// already was, the document kept as the first of its format, a draft now sent. An invoice that
// already keeps a document of that format stays as it is (each format's first issue is kept).
Invoice issuedWith(const Invoice& invoice, const IssuedDocument& document);

// Whether `invoice` may be given `status` by hand: an issued invoice never goes back to a
// draft and is cancelled only by its cancellation invoice; a cancelled issued invoice stays
// cancelled; a cancellation invoice asks for no payment and is never paid.
bool statusMayBecome(const Invoice& invoice, InvoiceStatus status);

// Whether saving `next` over the stored `stored` changes what an issued invoice may no
// longer change: everything but its status (never back to a draft, never out of
// "cancelled", never "paid" for a cancellation invoice), payment date, note and author;
// documents of further formats may be added, none removed.
bool changesIssuedInvoice(const Invoice& stored, const Invoice& next);

// The cancellation invoice of an issued invoice: a new draft under `number`, dated `today`,
// for the same customer with the same texts, terms and discount, every position negated (its
// quantity), the header saying which invoice it cancels (number and date, in `language`) and
// the link to it. Its totals are the original's negated to the cent.
Invoice cancellationOf(const Invoice& original, const QString& number, QDate today,
                       const QString& language);

// What a cancellation invoice states as an e-invoice credit note: the same invoice with its
// quantities turned back to the original's signs (the type of document says they reverse).
Invoice creditNoteContent(const Invoice& cancellation);

} // namespace ostrelo
