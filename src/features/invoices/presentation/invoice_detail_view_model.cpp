/*
 * Drives the page of one invoice: refresh picks the invoice named by the route from the watched
 * list, together with its customer and company, and the getters derive what is shown from these.
 * The longer actions check their conditions, then start a coroutine that calls the controller and
 * reports back by signal. Printing, saving and exporting an issued invoice read back a kept
 * document where there is one; otherwise drawing makes the bytes and the controller keeps them.
 * Until attach has run, the actions return without effect.
 */
#include "features/invoices/presentation/invoice_detail_view_model.h"

#include "core/data/file_saver.h"
#include "core/l10n/language.h"
#include "core/l10n/texts.h"
#include "core/print/print_sources.h"
#include "core/utils/formatting.h"
#include "features/company/data/company_sources.h"
#include "features/customers/data/customers_sources.h"
#include "features/documents/data/document_mail.h"
#include "features/invoices/data/factur_x.h"
#include "features/invoices/data/invoices_sources.h"
#include "features/invoices/domain/e_invoice.h"
#include "features/invoices/domain/invoice_document.h"
#include "features/invoices/domain/invoice_issue.h"
#include "features/invoices/presentation/invoice_pdf.h"

#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>
#include <qcorofuture.h>
#include <utility>

namespace ostrelo {

InvoiceDetailViewModel::InvoiceDetailViewModel(QObject* parent)
    : ViewModel(parent) {}

void InvoiceDetailViewModel::attach(Registry& registry) {
    m_registry = &registry;
    m_clock = registry.read(appClock);
    m_controller = ControllerHandle<InvoicesController>(registry, invoicesController);
    if (m_controller)
        connect(m_controller.operator->(), &Controller::stateChanged, this, [this] {
            // canSend depends on busy but is re-read on invoiceChanged, so a change of the
            // controller's state has to emit both signals.
            emit busyChanged();
            emit invoiceChanged();
        });
    m_invoices = registry.watch(allInvoices);
    m_invoices.onChange([this] { refresh(); });
    m_companySource = registry.watch(companyStream);
    m_companySource.onChange([this] { refresh(); });
    m_customers = registry.watch(customers);
    m_customers.onChange([this] { refresh(); });
    refresh();
}

// May run before attach: the parameters are then only stored, and the refresh at the end of attach
// applies them.
void InvoiceDetailViewModel::setRouteParams(const QVariantMap& params) {
    if (params == m_routeParams)
        return;
    m_routeParams = params;
    emit routeParamsChanged();
    refresh();
}

// Rebuilds the state from the sources. A copy waiting to be opened is announced through the event
// loop, after this method has finished; its id is cleared as the call is queued, so a second
// refresh before delivery cannot announce it twice.
void InvoiceDetailViewModel::refresh() {
    if (!m_registry || !m_invoices.isValid())
        return;
    const QString id = m_routeParams.value(QStringLiteral("invoiceId")).toString();
    // Cleared first, so that an id missing from the list, or a list without a value, leaves no
    // invoice and found turns false.
    m_invoice.reset();
    bool copyListed = false;
    for (const Invoice& invoice : m_invoices.value().valueOrNone().value_or(QList<Invoice>{})) {
        if (invoice.id == id)
            m_invoice = invoice;
        copyListed = copyListed || (!m_copyToOpen.isEmpty() && invoice.id == m_copyToOpen);
    }
    // A copy is opened once the invoices list it, so that its editor finds it filled in.
    if (copyListed)
        QMetaObject::invokeMethod(
            this, [this, copy = std::exchange(m_copyToOpen, QString())] { emit duplicated(copy); },
            Qt::QueuedConnection);
    m_company = m_companySource.value().valueOrNone();
    // The customer follows the invoice's customer id.
    const QString customerId = m_invoice ? m_invoice->customerId.value_or(QString()) : QString();
    // The customer is watched anew only when the id differs or nothing is watched yet; a status
    // change on the same invoice keeps the existing watch.
    if (customerId != m_customerId || !m_customerSource.isValid()) {
        m_customerId = customerId;
        m_customerSource = m_registry->watch(customerById(customerId));
        m_customerSource.onChange([this] {
            m_customer = m_customerSource.value();
            emit invoiceChanged();
        });
    }
    m_customer = m_customerSource.value();
    emit invoiceChanged();
}

QString InvoiceDetailViewModel::number() const {
    return m_invoice ? m_invoice->number : QString();
}

QString InvoiceDetailViewModel::customerName() const {
    return m_invoice ? m_invoice->customerName : QString();
}

QString InvoiceDetailViewModel::status() const {
    return m_invoice ? toName(m_invoice->status) : QString();
}

bool InvoiceDetailViewModel::overdue() const {
    return m_invoice && m_clock && m_invoice->isOverdue(m_clock->now());
}

bool InvoiceDetailViewModel::canMarkPaid() const {
    return m_invoice && m_invoice->status != InvoiceStatus::Paid &&
           m_invoice->status != InvoiceStatus::Cancelled &&
           statusMayBecome(*m_invoice, InvoiceStatus::Paid);
}

QString InvoiceDetailViewModel::issuedText() const {
    if (!m_invoice || !m_invoice->issuedAt)
        return {};
    // Converted to local time before the date is taken, so the day is the user's: 23:30 UTC on 31
    // January reads as 1 February at UTC+1.
    return Texts::current()
        .text(QT_TRANSLATE_NOOP("Texts",
                                "Left the company on %1 and is kept as it left: only its status "
                                "changes. A correction is a cancellation and a new invoice."))
        .arg(formatShortDateFor(currentLanguage(), m_invoice->issuedAt->toLocalTime().date()));
}

bool InvoiceDetailViewModel::canCancel() const {
    return m_invoice && m_invoice->isIssued() && !m_invoice->cancels &&
           m_invoice->status != InvoiceStatus::Cancelled;
}

QString InvoiceDetailViewModel::cancelsNumber() const {
    return m_invoice && m_invoice->cancels ? m_invoice->cancels->number : QString();
}

QString InvoiceDetailViewModel::recipient() const {
    return m_customer ? m_customer->email.trimmed() : QString();
}

bool InvoiceDetailViewModel::canSend() const {
    // An invoice without a customer id has nobody to wait for. With one, the customer list must
    // have a value, so that sending is not offered while the address may still be loading.
    const bool customerKnown = !m_invoice || !m_invoice->customerId ||
                               (m_customers.isValid() && m_customers.value().hasValue());
    return m_invoice && m_company && customerKnown && !busy();
}

bool InvoiceDetailViewModel::busy() const {
    return m_controller && m_controller->isBusy();
}

QVariant InvoiceDetailViewModel::document() const {
    if (!m_invoice)
        return {};
    return QVariant::fromValue(invoiceDocument(currentLanguage(), *m_invoice, m_customer));
}

QVariant InvoiceDetailViewModel::company() const {
    // An empty company while the company is not loaded.
    return QVariant::fromValue(m_company.value_or(Company()));
}

QVariant InvoiceDetailViewModel::customer() const {
    return m_customer ? QVariant::fromValue(*m_customer) : QVariant();
}

QVariant InvoiceDetailViewModel::printable() const {
    if (!m_invoice || !m_company)
        return {};
    return QVariant::fromValue(
        invoicePdf(currentLanguage(), *m_invoice, m_customer, *m_company).printable());
}

void InvoiceDetailViewModel::markPaid() {
    setStatus(int(InvoiceStatus::Paid));
}

// QML passes a plain number, so the range is checked before the cast: -1 or 4 returns here.
// m_invoice is not changed directly; the new status shows once the watched list delivers it.
void InvoiceDetailViewModel::setStatus(int status) {
    if (!m_invoice || !m_controller || busy() || status < 0 ||
        status > int(InvoiceStatus::Cancelled))
        return;
    if (!statusMayBecome(*m_invoice, InvoiceStatus(status)))
        return;
    m_controller->updateStatus(*m_invoice, InvoiceStatus(status));
}

void InvoiceDetailViewModel::duplicate() {
    if (!m_invoice || !m_controller || busy() || !m_clock)
        return;
    // The number belongs to the current year, not to that of the original: copying a 2023 invoice
    // in 2024 asks for the next number of 2024.
    const QString next = m_registry->read(nextInvoiceNumber(m_clock->today().year()));
    doDuplicate(*m_invoice, next);
}

// Parameters are taken by value because the coroutine outlives the caller's arguments. The page
// can close during the wait, so self is checked before members are used again, and the shared
// handle keeps the controller alive until the copy is done. The coroutines below follow the same
// pattern.
QCoro::Task<void> InvoiceDetailViewModel::doDuplicate(Invoice invoice, QString number) {
    QPointer<InvoiceDetailViewModel> self(this);
    auto controller = m_controller.shared();
    QCoro::Task<std::optional<Invoice>> task = controller->duplicate(invoice, number);
    const std::optional<Invoice> copy = co_await std::move(task);
    if (self && copy) {
        self->m_copyToOpen = copy->id;
        // The list may have delivered the copy before its id was known here. Refreshing now
        // catches that case; otherwise a later refresh finds it.
        self->refresh();
    }
}

void InvoiceDetailViewModel::send() {
    if (!m_invoice || !m_controller || busy())
        return;
    if (recipient().isEmpty()) {
        emit sendFinished(false, Texts::current().text(QT_TRANSLATE_NOOP(
                                     "Texts", "This customer has no email address.")));
        return;
    }
    doSend(*m_invoice);
}

QCoro::Task<void> InvoiceDetailViewModel::doSend(Invoice invoice) {
    QPointer<InvoiceDetailViewModel> self(this);
    auto controller = m_controller.shared();
    const Texts texts = Texts::current();
    const QString subject =
        texts.text(QT_TRANSLATE_NOOP("Texts", "Invoice %1")).arg(invoice.number);
    const QString message =
        texts
            .text(QT_TRANSLATE_NOOP("Texts", "Hello,\n\nplease find invoice %1 attached. Thank "
                                             "you for your business."))
            .arg(invoice.number);
    // Read before the wait, so the copy address named in the final message is the one in force
    // when sending began.
    const Company company = m_company.value_or(Company());
    const QString copy = company.copyAddress();
    QString refusal;
    // An invoice that keeps its PDF sends it as kept; only a new one is drawn.
    const std::optional<DocumentRenderer> render =
        issuedDocument(invoice, pdfFormat()) ? std::optional<DocumentRenderer>(DocumentRenderer())
                                             : documentOf(invoice, &refusal);
    // For a kept document the optional holds an empty renderer and still counts as present; only a
    // refused e-invoice has no value.
    if (!render) {
        emit sendFinished(false, refusal);
        co_return;
    }
    QCoro::Task<bool> task =
        controller->sendByEmail(invoice, message, *render, subject, pdfFormat());
    const bool ok = co_await std::move(task);
    if (!self)
        co_return;
    QString said;
    if (ok) {
        said = texts.text(QT_TRANSLATE_NOOP("Texts", "Invoice sent"));
        if (!copy.trimmed().isEmpty())
            said += texts.text(QT_TRANSLATE_NOOP("Texts", " · Copy to %1")).arg(copy.trimmed());
    } else {
        said = texts.text(QT_TRANSLATE_NOOP("Texts", "Something went wrong"));
        if (!controller->errorText().isEmpty())
            said += QStringLiteral(" — ") + controller->errorText();
    }
    emit self->sendFinished(ok, said);
}

// Without a loaded company this answers plain PDF. It follows the current setting, so it can
// differ from the format an older invoice was kept in; print and cancelInvoice allow for that.
IssuedFormat InvoiceDetailViewModel::pdfFormat() const {
    return m_company && m_company->sendsEInvoices ? IssuedFormat::Zugferd : IssuedFormat::Pdf;
}

// Returns a function instead of bytes: missing data is found now, so a refusal can be shown at
// once, while the drawing can run later on another thread. A plain PDF is never refused.
std::optional<std::function<QByteArray()>> InvoiceDetailViewModel::drawing(const Invoice& invoice,
                                                                           IssuedFormat format,
                                                                           QString* refusal) const {
    const QString language = currentLanguage();
    const Company company = m_company.value_or(Company());
    const std::optional<Customer> customer = m_customer;
    if (format != IssuedFormat::Pdf) {
        const EInvoiceProfile profile = format == IssuedFormat::XRechnung
                                            ? EInvoiceProfile::XRechnung
                                            : EInvoiceProfile::En16931;
        // The function returned below dereferences the customer for both XML formats, so a missing
        // customer has to be reported as a gap here.
        const QList<EInvoiceGap> gaps = eInvoiceGaps(invoice, customer, company, profile);
        if (!gaps.isEmpty()) {
            *refusal = eInvoiceGapsText(gaps, language);
            return std::nullopt;
        }
    }
    // Captures copies and not this, so it can run on a worker thread and does not need the page to
    // stay open.
    return std::function<QByteArray()>([invoice, customer, company, language, format] {
        const DocumentPdf pdf = invoicePdf(language, invoice, customer, company);
        switch (format) {
        case IssuedFormat::Pdf:
            return pdf.build(a4Format());
        // Factur-X builds on PDF/A, so the base is drawn as an archival PDF and not as the plain
        // one above.
        case IssuedFormat::Zugferd:
            return facturXPdf(
                pdf.build(a4Format(), PdfKind::ArchivalA1b),
                ciiInvoiceXml(invoice, *customer, company, EInvoiceProfile::En16931, language),
                EInvoiceProfile::En16931);
        case IssuedFormat::XRechnung:
            return ciiInvoiceXml(invoice, *customer, company, EInvoiceProfile::XRechnung, language);
        }
        return QByteArray();
    });
}

void InvoiceDetailViewModel::print() {
    if (!m_invoice || !m_company || !m_registry || !m_controller || busy())
        return;
    if (!m_invoice->isIssued()) {
        // A draft prints as a proof, laid out for the chosen printer as vector pages; nothing
        // is kept and the invoice stays a draft.
        const Printable proof =
            invoiceProofPdf(currentLanguage(), *m_invoice, m_customer, *m_company).printable();
        emit printing(m_registry->read(printService)->print(proof.name, proof.compose, this));
        return;
    }
    // Paper carries no XML: a PDF kept of either kind prints as it is.
    IssuedFormat format = pdfFormat();
    // The company's present format is looked up first, then the other. For an invoice kept as
    // plain PDF before the company sent e-invoices, format starts as Zugferd and becomes Pdf.
    if (!issuedDocument(*m_invoice, format)) {
        const IssuedFormat other =
            format == IssuedFormat::Pdf ? IssuedFormat::Zugferd : IssuedFormat::Pdf;
        if (issuedDocument(*m_invoice, other))
            format = other;
    }
    QString refusal;
    std::optional<std::function<QByteArray()>> draw;
    // True only when neither kind of PDF is kept, for example when the invoice left as an
    // XRechnung alone; the PDF is then drawn from the invoice as it stands.
    if (!issuedDocument(*m_invoice, format)) {
        draw = drawing(*m_invoice, format, &refusal);
        // An e-invoice that lacks data does not hold up a print on paper.
        if (!draw && format == IssuedFormat::Zugferd) {
            format = IssuedFormat::Pdf;
            draw = drawing(*m_invoice, format, &refusal);
        }
        if (!draw) {
            emit exportFinished(false, refusal);
            return;
        }
    }
    doPrint(*m_invoice, format, documentFileName(QStringLiteral("rechnung"), m_invoice->number),
            draw.value_or(std::function<QByteArray()>()));
}

void InvoiceDetailViewModel::issueInvoice() {
    // The company must be loaded, since its setting decides the format and its data goes into the
    // document that is kept.
    if (!m_invoice || m_invoice->isIssued() || !m_company || !m_controller || busy())
        return;
    const IssuedFormat format = pdfFormat();
    QString refusal;
    const std::optional<std::function<QByteArray()>> draw = drawing(*m_invoice, format, &refusal);
    if (!draw) {
        emit exportFinished(false, refusal);
        return;
    }
    doIssue(*m_invoice, format, *draw);
}

QCoro::Task<void> InvoiceDetailViewModel::doIssue(Invoice invoice, IssuedFormat format,
                                                  std::function<QByteArray()> draw) {
    QPointer<InvoiceDetailViewModel> self(this);
    auto controller = m_controller.shared();
    // Drawn off the user interface's thread, then kept.
    QFuture<QByteArray> drawing = QtConcurrent::run(draw);
    const QByteArray pdf = co_await drawing;
    // Closing the page while the PDF is drawn ends here, before anything is kept, so the invoice
    // stays a draft. Once issue has been called, closing the page only drops the message.
    if (!self)
        co_return;
    // The bytes are ready, so the function handed over only returns them and does no drawing of
    // its own.
    QCoro::Task<std::optional<QByteArray>> issuing =
        controller->issue(invoice, format, [pdf] { return pdf; });
    const std::optional<QByteArray> kept = co_await std::move(issuing);
    if (!self)
        co_return;
    if (!kept) {
        self->failed(controller->errorText());
        co_return;
    }
    emit self->sendFinished(
        true,
        Texts::current().text(QT_TRANSLATE_NOOP("Texts", "Invoice %1 issued")).arg(invoice.number));
}

QCoro::Task<void> InvoiceDetailViewModel::doPrint(Invoice invoice, IssuedFormat format,
                                                  QString name, std::function<QByteArray()> draw) {
    QPointer<InvoiceDetailViewModel> self(this);
    auto controller = m_controller.shared();
    const std::shared_ptr<PrintService> printer = m_registry->read(printService);
    QByteArray pdf;
    if (const std::optional<IssuedDocument> kept = issuedDocument(invoice, format)) {
        // An empty function is passed because the kept document is only read back; a result
        // without a value means that this failed.
        QCoro::Task<std::optional<QByteArray>> reading = controller->issue(invoice, format, {});
        const std::optional<QByteArray> bytes = co_await std::move(reading);
        if (!self)
            co_return;
        if (!bytes) {
            self->failed(controller->errorText());
            co_return;
        }
        pdf = *bytes;
    } else {
        // Drawn off the user interface's thread, as every print is.
        QFuture<QByteArray> drawing = QtConcurrent::run(draw);
        pdf = co_await drawing;
        if (!self)
            co_return;
    }
    // The job belongs to this model, so that the screen's reference stays valid.
    RenderJob* job = printer->printPdf(name, pdf, self);
    emit self->printing(job);
    // Without a job nothing is kept and the invoice stays as it was. A document that was read back
    // is already kept, so it is not issued again.
    if (!job || issuedDocument(invoice, format))
        co_return;
    // Printed as final: the invoice has left as these bytes.
    QCoro::Task<std::optional<QByteArray>> issuing =
        controller->issue(invoice, format, [pdf] { return pdf; });
    const std::optional<QByteArray> kept = co_await std::move(issuing);
    if (self && !kept)
        self->failed(controller->errorText());
}

// Failures of issuing, printing and cancelling meet here and go out through sendFinished. Without
// a detail the general sentence stands alone.
void InvoiceDetailViewModel::failed(const QString& detail) {
    QString said = Texts::current().text(QT_TRANSLATE_NOOP("Texts", "Something went wrong"));
    if (!detail.isEmpty())
        said += QStringLiteral(" — ") + detail;
    emit sendFinished(false, said);
}

void InvoiceDetailViewModel::cancelInvoice() {
    if (!canCancel() || !m_controller || busy() || !m_clock || !m_company)
        return;
    // The cancellation is numbered in today's year, whatever year its invoice belongs to.
    const QString next = m_registry->read(nextInvoiceNumber(m_clock->today().year()));
    const Invoice cancellation =
        cancellationOf(*m_invoice, next, m_clock->today(), currentLanguage());
    // The cancellation leaves as its invoice first did.
    const IssuedFormat format = m_invoice->issuedDocuments.isEmpty()
                                    ? pdfFormat()
                                    : m_invoice->issuedDocuments.first().format;
    // The first kept document sets the format: an invoice that first left as an XRechnung gets an
    // XRechnung cancellation, whatever the company's PDFs look like now.
    doCancel(*m_invoice, cancellation, format);
}

QCoro::Task<void> InvoiceDetailViewModel::doCancel(Invoice original, Invoice cancellation,
                                                   IssuedFormat format) {
    QPointer<InvoiceDetailViewModel> self(this);
    auto controller = m_controller.shared();
    const std::optional<Customer> customer = m_customer;
    const Company company = m_company.value_or(Company());
    const QString language = currentLanguage();
    // Handed to the controller, which supplies the invoice to draw. The return type has no room
    // for a refusal, so missing data is thrown with its text. Drawing reads this page's customer
    // and company, so a closed page has to throw too.
    auto render = [self, format](const Invoice& made) -> QByteArray {
        if (!self)
            throw Failure(QStringLiteral("The invoice page was closed."));
        QString refusal;
        const auto draw = self->drawing(made, format, &refusal);
        if (!draw)
            throw Failure(refusal);
        return (*draw)();
    };
    QCoro::Task<std::optional<Invoice>> task = controller->cancel(original, cancellation, render);
    const std::optional<Invoice> made = co_await std::move(task);
    if (!self)
        co_return;
    if (!made) {
        self->failed(controller->errorText());
        co_return;
    }
    emit self->cancelledWith(made->id, made->number);
}

// Counterpart of drawing for sending: the page layout comes from whoever calls the renderer,
// whereas drawing fixes A4.
std::optional<DocumentRenderer> InvoiceDetailViewModel::documentOf(const Invoice& invoice,
                                                                   QString* refusal) const {
    const Company company = m_company.value_or(Company());
    const DocumentPdf pdf = invoicePdf(currentLanguage(), invoice, m_customer, company);
    if (!company.sendsEInvoices)
        return DocumentRenderer([pdf](const QPageLayout& format) { return pdf.build(format); });
    // The company sends e-invoices: the PDF carries the invoice's XML, or there is none.
    const QList<EInvoiceGap> gaps =
        eInvoiceGaps(invoice, m_customer, company, EInvoiceProfile::En16931);
    if (!gaps.isEmpty()) {
        *refusal = eInvoiceGapsText(gaps, currentLanguage());
        return std::nullopt;
    }
    // The XML is built now and captured; only the PDF is drawn when the renderer runs. The
    // customer is dereferenced here, so this must stay after the gap check.
    const QByteArray xml =
        ciiInvoiceXml(invoice, *m_customer, company, EInvoiceProfile::En16931, currentLanguage());
    return DocumentRenderer([pdf, xml](const QPageLayout& format) {
        return facturXPdf(pdf.build(format, PdfKind::ArchivalA1b), xml, EInvoiceProfile::En16931);
    });
}

void InvoiceDetailViewModel::savePdf() {
    if (!m_invoice || !m_registry || !m_controller || busy())
        return;
    const IssuedFormat format = pdfFormat();
    std::optional<std::function<QByteArray()>> draw;
    // Unlike in print, only the exact format counts as kept: an invoice kept as plain PDF is drawn
    // anew as ZUGFeRD once the company sends e-invoices.
    if (!issuedDocument(*m_invoice, format)) {
        QString refusal;
        draw = drawing(*m_invoice, format, &refusal);
        if (!draw) {
            emit exportFinished(false, refusal);
            return;
        }
    }
    doExport(*m_invoice, format, fileSafeNumber(m_invoice->number) + QStringLiteral(".pdf"),
             draw.value_or(std::function<QByteArray()>()));
}

// Does not ask for the company's PDF format: a company that sends plain PDFs can still export the
// XML, provided no data is missing.
void InvoiceDetailViewModel::exportXRechnung() {
    if (!m_invoice || !m_registry || !m_controller || busy())
        return;
    std::optional<std::function<QByteArray()>> draw;
    if (!issuedDocument(*m_invoice, IssuedFormat::XRechnung)) {
        QString refusal;
        draw = drawing(*m_invoice, IssuedFormat::XRechnung, &refusal);
        if (!draw) {
            emit exportFinished(false, refusal);
            return;
        }
    }
    doExport(*m_invoice, IssuedFormat::XRechnung,
             fileSafeNumber(m_invoice->number) + QStringLiteral(".xml"),
             draw.value_or(std::function<QByteArray()>()));
}

QCoro::Task<void> InvoiceDetailViewModel::doExport(Invoice invoice, IssuedFormat format,
                                                   QString name, std::function<QByteArray()> draw) {
    QPointer<InvoiceDetailViewModel> self(this);
    auto controller = m_controller.shared();
    const std::shared_ptr<FileSaver> saver = m_registry->read(fileSaver);
    // Decides two steps: where the bytes come from, and whether they still have to be kept after
    // saving.
    const bool kept = issuedDocument(invoice, format).has_value();
    QByteArray bytes;
    if (kept) {
        QCoro::Task<std::optional<QByteArray>> reading = controller->issue(invoice, format, {});
        const std::optional<QByteArray> read = co_await std::move(reading);
        if (!self)
            co_return;
        if (!read) {
            emit self->exportFinished(false, controller->errorText());
            co_return;
        }
        bytes = *read;
    } else {
        QFuture<QByteArray> drawing = QtConcurrent::run(draw);
        bytes = co_await drawing;
        if (!self)
            co_return;
    }
    std::optional<QString> path;
    QString error;
    // The exception is turned into text inside the handler, where it is still the current one, and
    // reported after the page check.
    try {
        QCoro::Task<std::optional<QString>> saving = saver->save(name, bytes);
        path = co_await std::move(saving);
    } catch (...) {
        error = ErrorInfo::fromCurrent().text;
    }
    if (!self)
        co_return;
    if (!error.isEmpty()) {
        emit self->exportFinished(false, error);
        co_return;
    }
    // Neither a path nor an error means that nothing was saved; this ends without a message and
    // before the invoice is issued.
    if (!path)
        co_return;
    // Issuing comes after saving, so that a failed or abandoned save does not turn a draft into an
    // issued invoice.
    if (!kept) {
        // Saved for handing out: the invoice has left as these bytes.
        QCoro::Task<std::optional<QByteArray>> issuing =
            controller->issue(invoice, format, [bytes] { return bytes; });
        const std::optional<QByteArray> issued = co_await std::move(issuing);
        if (!self)
            co_return;
        if (!issued) {
            emit self->exportFinished(false, controller->errorText());
            co_return;
        }
    }
    emit self->exportFinished(
        true, Texts::current().text(QT_TRANSLATE_NOOP("Texts", "Saved as %1")).arg(*path));
}

} // namespace ostrelo
