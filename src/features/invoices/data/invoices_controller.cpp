/*
 * Carries out the user's actions on invoices: saving, duplicating, mailing, issuing and
 * cancelling. The repository work runs as a coroutine inside run(), whose bool result is turned
 * into an empty optional or false on failure. Mailing and issuing share m_mailedNotKept, which
 * remembers a document that was sent but could not yet be stored. Both look first for a kept
 * document, then for a remembered one, and render only when there is neither, so a customer's copy
 * and the stored one stay the same. Cancelling can be repeated after stopping half-way.
 */
#include "features/invoices/data/invoices_controller.h"

#include "core/data/ids.h"
#include "core/l10n/texts.h"
#include "features/invoices/domain/invoice_issue.h"
#include "features/invoices/domain/invoice_numbering.h"

namespace ostrelo {

namespace {
// An invoice leaves the company only under a number (one that is more than blanks and
// invisible characters).
void requireNumber(const Invoice& invoice) {
    if (invoiceNumberKey(invoice.number).isEmpty())
        throw Failure(Texts::current().text(
            QT_TRANSLATE_NOOP("Texts", "An invoice without a number cannot be issued.")));
}
} // namespace

InvoicesController::InvoicesController(std::shared_ptr<InvoicesRepository> repository,
                                       std::shared_ptr<const Clock> clock,
                                       std::shared_ptr<ServiceClient> mail, Context context)
    : m_repository(std::move(repository))
    , m_clock(std::move(clock))
    , m_mail(std::move(mail))
    , m_context(std::move(context)) {}

// The invoice is taken by value, as a reference could dangle once the coroutine is suspended.
QCoro::Task<std::optional<Invoice>> InvoicesController::save(Invoice invoice) {
    // Only an empty author is filled in, so saving someone else's invoice does not change its
    // author. The callback is optional.
    if (invoice.createdByName.isEmpty() && m_context.authorName) {
        const QString author = m_context.authorName().trimmed();
        if (!author.isEmpty())
            invoice.createdByName = author;
    }
    // Clears the proposal of an earlier attempt, so it is not shown while this one runs.
    setSuggestedNumber(QString());
    // The lambda's captures are const and its results are needed after it has ended, so they go
    // through shared pointers.
    auto saved = std::make_shared<std::optional<Invoice>>();
    auto suggestion = std::make_shared<QString>();
    QCoro::Task<bool> task =
        run([repository = m_repository, invoice, saved, suggestion]() -> QCoro::Task<void> {
            try {
                QCoro::Task<Invoice> write = repository->save(invoice);
                *saved = co_await std::move(write);
            } catch (const InvoiceNumberTaken& taken) {
                *suggestion = taken.suggestion();
                // The suggestion is noted first, then the error goes on, so that run() still
                // counts the save as failed.
                throw;
            }
            // Reached only after a successful save, so an invoice refused for its number leaves no
            // materials behind.
            for (const InvoicePosition& position : invoice.positions) {
                QCoro::Task<void> remembering = repository->rememberMaterial(
                    position.description, position.unit, position.unitPrice);
                co_await std::move(remembering);
            }
        });
    const bool ok = co_await std::move(task);
    // The controller may have been disposed during the wait, and then it must not emit. The
    // suggestion is empty unless the number was taken.
    if (!isDisposed())
        setSuggestedNumber(*suggestion);
    co_return ok ? *saved : std::nullopt;
}

QCoro::Task<bool> InvoicesController::updateStatus(Invoice invoice, InvoiceStatus status) {
    // Any status other than Paid clears the payment date, so setting a paid invoice back to Sent
    // leaves no old date.
    const std::optional<QDate> paidAt =
        status == InvoiceStatus::Paid ? std::optional<QDate>(m_clock->today()) : std::nullopt;
    const Invoice changed = invoice.withStatus(status).withPaidAt(paidAt);
    QCoro::Task<std::optional<Invoice>> saving = save(changed);
    const std::optional<Invoice> saved = co_await std::move(saving);
    co_return saved.has_value();
}

Invoice InvoicesController::duplicateOf(const Invoice& invoice, const QString& number,
                                        QDate today) {
    // Starts from an empty invoice and copies field by field, so what belongs to the original's
    // own course stays behind: due date, service period, note, author, payment, issued documents
    // and cancellation link. A new field on Invoice is not duplicated until it is added here.
    Invoice copy;
    copy.id = newId();
    copy.number = number;
    copy.customerId = invoice.customerId;
    copy.customerName = invoice.customerName;
    copy.status = InvoiceStatus::Draft;
    copy.date = today;
    copy.isSmallBusiness = invoice.isSmallBusiness;
    copy.headerText = invoice.headerText;
    copy.footerText = invoice.footerText;
    copy.reference = invoice.reference;
    copy.paymentDays = invoice.paymentDays;
    copy.discountPercent = invoice.discountPercent;
    copy.design = DocumentDesign::standard();
    // Taken by value so that each position can get its own id; with the old ids, two invoices
    // would share position rows.
    for (InvoicePosition position : invoice.positions) {
        position.id = newId();
        copy.positions.append(position);
    }
    return copy;
}

QCoro::Task<std::optional<Invoice>> InvoicesController::duplicate(Invoice invoice, QString number) {
    const Invoice copy = duplicateOf(invoice, number, m_clock->today());
    // The copy has no author, so save() enters the current one.
    QCoro::Task<std::optional<Invoice>> saving = save(copy);
    const std::optional<Invoice> saved = co_await std::move(saving);
    co_return saved;
}

QCoro::Task<bool> InvoicesController::sendByEmail(Invoice invoice, QString message,
                                                  DocumentRenderer document, QString subject,
                                                  IssuedFormat format) {
    const std::optional<QString> email = invoice.customerId && m_context.customerEmail
                                             ? m_context.customerEmail(*invoice.customerId)
                                             : std::nullopt;
    const QString to = email.value_or(QString()).trimmed();
    // Without an address or loaded company data it returns false before run() is started, so
    // nothing is sent or stored.
    if (to.isEmpty() || !m_context.companyLoaded || !m_context.companyLoaded())
        co_return false;
    DocumentMail mail{to, subject, message,
                      documentFileName(QStringLiteral("rechnung"), invoice.number)};
    QCoro::Task<bool> task = run([repository = m_repository, client = m_mail, mail, document,
                                  invoice, format, clock = m_clock,
                                  pending = m_mailedNotKept]() -> QCoro::Task<void> {
        // An invoice that left before goes out again exactly as it left.
        const std::optional<IssuedDocument> kept = issuedDocument(invoice, format);
        if (!kept)
            requireNumber(invoice);
        // A mail that went out before its invoice could be kept is not sent twice: this
        // attempt only keeps what was mailed (an invoice changed since is mailed anew).
        if (const auto mailed = pending->constFind(invoice.id);
            !kept && mailed != pending->cend() && mailed->first == invoice &&
            mailed->second.format == format) {
            // Copied out of the map, because the entry may change while the coroutine is
            // suspended.
            const IssuedDocument sent = mailed->second;
            QCoro::Task<Invoice> issuing =
                repository->issue(invoice, format, sent.bytes, sent.issuedAt);
            co_await std::move(issuing);
            // Removed only after issue() has succeeded. If it throws, the entry stays for the next
            // attempt.
            pending->remove(invoice.id);
            co_return;
        }
        QByteArray pdf;
        if (kept) {
            QCoro::Task<QByteArray> reading = repository->keptDocument(invoice, *kept);
            pdf = co_await std::move(reading);
        } else {
            pdf = document(mailedDocumentPage());
        }
        // Ignores the page layout and returns the finished bytes, so the mail carries exactly the
        // document that is stored afterwards.
        DocumentRenderer same = [pdf](const QPageLayout&) { return pdf; };
        QCoro::Task<void> sending = sendDocument(client, mail, same);
        co_await std::move(sending);
        if (!kept) {
            const QDateTime sentAt = clock->now();
            // Noted after sending and before storing. If sending fails, nothing is noted and a
            // retry mails again. If storing fails, the entry remains, and a retry with the same
            // invoice and format only stores it, with the original time of sending.
            pending->insert(invoice.id, {invoice, IssuedDocument{format, QString(), sentAt, pdf}});
            QCoro::Task<Invoice> issuing = repository->issue(invoice, format, pdf, sentAt);
            co_await std::move(issuing);
            pending->remove(invoice.id);
        }
    });
    const bool ok = co_await std::move(task);
    co_return ok;
}

QCoro::Task<std::optional<QByteArray>>
InvoicesController::issue(Invoice invoice, IssuedFormat format,
                          std::function<QByteArray()> render) {
    auto bytes = std::make_shared<QByteArray>();
    QCoro::Task<bool> task = run([repository = m_repository, invoice, format, render, bytes,
                                  clock = m_clock,
                                  pending = m_mailedNotKept]() -> QCoro::Task<void> {
        // A document already kept in this format is returned as stored. It is not rendered again,
        // and its number is not checked.
        if (const std::optional<IssuedDocument> kept = issuedDocument(invoice, format)) {
            QCoro::Task<QByteArray> reading = repository->keptDocument(invoice, *kept);
            *bytes = co_await std::move(reading);
            co_return;
        }
        requireNumber(invoice);
        // The PDF a customer was mailed while keeping it failed is the one kept.
        if (const auto mailed = pending->constFind(invoice.id); mailed != pending->cend() &&
                                                                mailed->first == invoice &&
                                                                mailed->second.format == format) {
            *bytes = mailed->second.bytes;
            QCoro::Task<Invoice> issuing =
                repository->issue(invoice, format, *bytes, mailed->second.issuedAt);
            co_await std::move(issuing);
            pending->remove(invoice.id);
            co_return;
        }
        *bytes = render();
        // Checked before storing, because a kept document is handed out again on every later call.
        if (bytes->isEmpty())
            throw Failure(
                QStringLiteral("The document of invoice %1 came out empty.").arg(invoice.number));
        QCoro::Task<Invoice> issuing = repository->issue(invoice, format, *bytes, clock->now());
        co_await std::move(issuing);
    });
    const bool ok = co_await std::move(task);
    co_return ok ? std::optional<QByteArray>(*bytes) : std::nullopt;
}

QCoro::Task<std::optional<Invoice>>
InvoicesController::cancel(Invoice original, Invoice cancellation,
                           std::function<QByteArray(const Invoice&)> render) {
    // Worked out here but thrown inside run(), so a refusal is reported in the same way as other
    // failures.
    const QString refusal =
        original.isIssued() && !original.cancels
            ? QString()
            : Texts::current().text(QT_TRANSLATE_NOOP(
                  "Texts", "Only an invoice that has left the company is cancelled, and a "
                           "cancellation invoice is not cancelled again."));
    if (cancellation.createdByName.isEmpty() && m_context.authorName)
        cancellation.createdByName = m_context.authorName().trimmed();
    // A cancellation saved by an earlier attempt that stopped half-way is taken again.
    if (m_context.invoices)
        for (const Invoice& made : m_context.invoices())
            if (made.cancels && made.cancels->id == original.id)
                cancellation = made;
    // The cancellation is issued in the format of the original's first kept document, or as a PDF
    // if there is none.
    const IssuedFormat format = original.issuedDocuments.isEmpty()
                                    ? IssuedFormat::Pdf
                                    : original.issuedDocuments.first().format;
    auto result = std::make_shared<std::optional<Invoice>>();
    QCoro::Task<bool> task = run([repository = m_repository, original, cancellation, render, format,
                                  result, refusal, clock = m_clock]() -> QCoro::Task<void> {
        if (!refusal.isEmpty())
            throw Failure(refusal);
        Invoice made = cancellation;
        // If an earlier attempt stopped after saving, the cancellation is saved again under its id
        // and then issued. If it stopped after issuing, this block is skipped and only the
        // original is left to mark.
        if (!made.isIssued()) {
            QCoro::Task<Invoice> saving = repository->save(made);
            made = co_await std::move(saving);
            // Renders the invoice that the repository returned, not the one passed in, so the
            // document shows what was stored.
            const QByteArray bytes = render(made);
            if (bytes.isEmpty())
                throw Failure(QStringLiteral("The cancellation invoice came out empty."));
            QCoro::Task<Invoice> issuing = repository->issue(made, format, bytes, clock->now());
            made = co_await std::move(issuing);
        }
        // Comes last, so the original is marked as cancelled only once its cancellation has been
        // issued. The payment date is cleared with it.
        if (original.status != InvoiceStatus::Cancelled) {
            const Invoice cancelled =
                original.withStatus(InvoiceStatus::Cancelled).withPaidAt(std::nullopt);
            QCoro::Task<Invoice> marking = repository->save(cancelled);
            co_await std::move(marking);
        }
        *result = made;
    });
    const bool ok = co_await std::move(task);
    co_return ok ? *result : std::nullopt;
}

void InvoicesController::setSuggestedNumber(const QString& number) {
    // Without a change no signal is sent, so clearing an already empty suggestion on each save
    // stays silent.
    if (m_suggestedNumber == number)
        return;
    m_suggestedNumber = number;
    emit suggestedNumberChanged();
}

} // namespace ostrelo
