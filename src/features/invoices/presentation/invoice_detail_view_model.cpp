#include "features/invoices/presentation/invoice_detail_view_model.h"

#include "core/data/file_saver.h"
#include "core/l10n/language.h"
#include "core/l10n/texts.h"
#include "core/print/print_sources.h"
#include "features/company/data/company_sources.h"
#include "features/customers/data/customers_sources.h"
#include "features/documents/data/document_mail.h"
#include "features/invoices/data/factur_x.h"
#include "features/invoices/data/invoices_sources.h"
#include "features/invoices/domain/e_invoice.h"
#include "features/invoices/domain/invoice_document.h"
#include "features/invoices/presentation/invoice_pdf.h"

#include <QPointer>

namespace ostrelo {

InvoiceDetailViewModel::InvoiceDetailViewModel(QObject* parent)
    : ViewModel(parent) {}

void InvoiceDetailViewModel::attach(Registry& registry) {
    m_registry = &registry;
    m_clock = registry.read(appClock);
    m_controller = ControllerHandle<InvoicesController>(registry, invoicesController);
    if (m_controller)
        connect(m_controller.operator->(), &Controller::stateChanged, this, [this] {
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

void InvoiceDetailViewModel::setRouteParams(const QVariantMap& params) {
    if (params == m_routeParams)
        return;
    m_routeParams = params;
    emit routeParamsChanged();
    refresh();
}

void InvoiceDetailViewModel::refresh() {
    if (!m_registry || !m_invoices.isValid())
        return;
    const QString id = m_routeParams.value(QStringLiteral("invoiceId")).toString();
    m_invoice.reset();
    for (const Invoice& invoice : m_invoices.value().valueOrNone().value_or(QList<Invoice>{}))
        if (invoice.id == id)
            m_invoice = invoice;
    m_company = m_companySource.value().valueOrNone();
    // The customer follows the invoice's customer id.
    const QString customerId = m_invoice ? m_invoice->customerId.value_or(QString()) : QString();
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
    return m_invoice && m_invoice->status != InvoiceStatus::Paid;
}

QString InvoiceDetailViewModel::recipient() const {
    return m_customer ? m_customer->email.trimmed() : QString();
}

bool InvoiceDetailViewModel::canSend() const {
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

void InvoiceDetailViewModel::setStatus(int status) {
    if (!m_invoice || !m_controller || busy() || status < 0 ||
        status > int(InvoiceStatus::Cancelled))
        return;
    m_controller->updateStatus(*m_invoice, InvoiceStatus(status));
}

void InvoiceDetailViewModel::duplicate() {
    if (!m_invoice || !m_controller || busy() || !m_clock)
        return;
    const QString next = m_registry->read(nextInvoiceNumber(m_clock->today().year()));
    doDuplicate(*m_invoice, next);
}

QCoro::Task<void> InvoiceDetailViewModel::doDuplicate(Invoice invoice, QString number) {
    QPointer<InvoiceDetailViewModel> self(this);
    auto controller = m_controller.shared();
    QCoro::Task<std::optional<Invoice>> task = controller->duplicate(invoice, number);
    const std::optional<Invoice> copy = co_await std::move(task);
    if (self && copy)
        emit self->duplicated(copy->id);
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
    const Company company = m_company.value_or(Company());
    const QString copy = company.copyAddress();
    QString refusal;
    const std::optional<DocumentRenderer> render = documentOf(invoice, &refusal);
    if (!render) {
        emit sendFinished(false, refusal);
        co_return;
    }
    QCoro::Task<bool> task = controller->sendByEmail(invoice, message, *render, subject);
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

RenderJob* InvoiceDetailViewModel::print() {
    if (!m_invoice || !m_company || !m_registry)
        return nullptr;
    const DocumentPdf pdf = invoicePdf(currentLanguage(), *m_invoice, m_customer, *m_company);
    // The job belongs to this model, so that the screen's reference stays valid.
    return m_registry->read(printService)
        ->print(
            pdf.fileName, [pdf](const QPageLayout& format) { return pdf.pages(format); }, this);
}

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
    const QByteArray xml =
        ciiInvoiceXml(invoice, *m_customer, company, EInvoiceProfile::En16931, currentLanguage());
    return DocumentRenderer([pdf, xml](const QPageLayout& format) {
        return facturXPdf(pdf.build(format, PdfKind::ArchivalA1b), xml, EInvoiceProfile::En16931);
    });
}

void InvoiceDetailViewModel::savePdf() {
    if (!m_invoice || !m_registry)
        return;
    QString refusal;
    const std::optional<DocumentRenderer> render = documentOf(*m_invoice, &refusal);
    if (!render) {
        emit exportFinished(false, refusal);
        return;
    }
    doExport(fileSafeNumber(m_invoice->number) + QStringLiteral(".pdf"), (*render)(a4Format()));
}

void InvoiceDetailViewModel::exportXRechnung() {
    if (!m_invoice || !m_registry)
        return;
    const QString language = currentLanguage();
    const Company company = m_company.value_or(Company());
    const QList<EInvoiceGap> gaps =
        eInvoiceGaps(*m_invoice, m_customer, company, EInvoiceProfile::XRechnung);
    if (!gaps.isEmpty()) {
        emit exportFinished(false, eInvoiceGapsText(gaps, language));
        return;
    }
    doExport(fileSafeNumber(m_invoice->number) + QStringLiteral(".xml"),
             ciiInvoiceXml(*m_invoice, *m_customer, company, EInvoiceProfile::XRechnung, language));
}

QCoro::Task<void> InvoiceDetailViewModel::doExport(QString name, QByteArray xml) {
    QPointer<InvoiceDetailViewModel> self(this);
    const std::shared_ptr<FileSaver> saver = m_registry->read(fileSaver);
    std::optional<QString> path;
    QString error;
    try {
        QCoro::Task<std::optional<QString>> saving = saver->save(name, xml);
        path = co_await std::move(saving);
    } catch (...) {
        error = ErrorInfo::fromCurrent().text;
    }
    if (!self)
        co_return;
    if (!error.isEmpty())
        emit self->exportFinished(false, error);
    else if (path)
        emit self->exportFinished(
            true, Texts::current().text(QT_TRANSLATE_NOOP("Texts", "Saved as %1")).arg(*path));
}

} // namespace ostrelo
