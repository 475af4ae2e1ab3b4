#pragma once

#include "core/print/render_job.h"
#include "core/reactive/async_value.h"
#include "core/utils/clock.h"
#include "core/widgets/view_model.h"
#include "features/company/domain/company.h"
#include "features/customers/domain/customer.h"
#include "features/invoices/data/invoices_controller.h"
#include "features/invoices/domain/invoice.h"

#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>

namespace ostrelo {

// One invoice with its printable sheet and the actions on it: send by e-mail, print, mark as
// paid, duplicate and change the status. Every write goes through the invoices controller;
// a failure leaves the invoice as it was.
class InvoiceDetailViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        QVariantMap routeParams READ routeParams WRITE setRouteParams NOTIFY routeParamsChanged)
    Q_PROPERTY(bool found READ found NOTIFY invoiceChanged)
    Q_PROPERTY(QString number READ number NOTIFY invoiceChanged)
    Q_PROPERTY(QString customerName READ customerName NOTIFY invoiceChanged)
    Q_PROPERTY(QString status READ status NOTIFY invoiceChanged)
    Q_PROPERTY(bool overdue READ overdue NOTIFY invoiceChanged)
    Q_PROPERTY(bool canMarkPaid READ canMarkPaid NOTIFY invoiceChanged)
    // The invoice has left the company: its content is fixed, its documents are kept.
    Q_PROPERTY(bool issued READ issued NOTIFY invoiceChanged)
    // "Left the company on …"; empty while it has not.
    Q_PROPERTY(QString issuedText READ issuedText NOTIFY invoiceChanged)
    // Only an invoice that has not left, and no cancellation invoice, is edited.
    Q_PROPERTY(bool canEdit READ canEdit NOTIFY invoiceChanged)
    // An issued invoice that is not cancelled (and no cancellation itself) can be cancelled.
    Q_PROPERTY(bool canCancel READ canCancel NOTIFY invoiceChanged)
    // The number of the invoice this one cancels; empty for an ordinary invoice.
    Q_PROPERTY(QString cancelsNumber READ cancelsNumber NOTIFY invoiceChanged)
    // The customer's trimmed e-mail address; empty when there is none.
    Q_PROPERTY(QString recipient READ recipient NOTIFY invoiceChanged)
    Q_PROPERTY(bool companyLoaded READ companyLoaded NOTIFY invoiceChanged)
    // Whether sending can start: the company and the invoice's customer are loaded.
    Q_PROPERTY(bool canSend READ canSend NOTIFY invoiceChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    // For the sheet: the business document, the company and the customer (or nothing).
    Q_PROPERTY(QVariant document READ document NOTIFY invoiceChanged)
    Q_PROPERTY(QVariant company READ company NOTIFY invoiceChanged)
    Q_PROPERTY(QVariant customer READ customer NOTIFY invoiceChanged)
    // For printing and the PDF preview: the invoice's pages (a Printable).
    Q_PROPERTY(QVariant printable READ printable NOTIFY invoiceChanged)
public:
    explicit InvoiceDetailViewModel(QObject* parent = nullptr);
    void attach(Registry& registry) override;

    QVariantMap routeParams() const { return m_routeParams; }
    void setRouteParams(const QVariantMap& params);
    bool found() const { return m_invoice.has_value(); }
    QString number() const;
    QString customerName() const;
    QString status() const;
    bool overdue() const;
    bool canMarkPaid() const;
    bool issued() const { return m_invoice && m_invoice->isIssued(); }
    QString issuedText() const;
    bool canEdit() const { return m_invoice && !m_invoice->isIssued() && !m_invoice->cancels; }
    bool canCancel() const;
    QString cancelsNumber() const;
    QString recipient() const;
    bool companyLoaded() const { return m_company.has_value(); }
    bool busy() const;
    bool canSend() const;
    QVariant document() const;
    QVariant company() const;
    QVariant customer() const;
    QVariant printable() const;

    Q_INVOKABLE void markPaid();
    // 0…3: draft, sent, paid, cancelled.
    Q_INVOKABLE void setStatus(int status);
    // Saves a copy under the next free number; `duplicated` names it.
    Q_INVOKABLE void duplicate();
    // Sends the invoice to the customer's address; `sendFinished` says how it went.
    Q_INVOKABLE void send();
    // Prints through the platform's print dialog: an issued invoice as the PDF it left as
    // (kept the first time, printed as kept afterwards), a draft as a proof marked as no
    // invoice, which changes nothing. `printing` hands over the job, which shows progress and
    // can be cancelled.
    Q_INVOKABLE void print();
    // Issues the draft: its PDF (with the e-invoice inside for a company that sends them) is
    // kept as it leaves and the invoice is sent and locked. `sendFinished` says how it went;
    // an e-invoice that lacks data comes as `exportFinished(false, …)`.
    Q_INVOKABLE void issueInvoice();
    // Cancels the issued invoice with a cancellation invoice under the next number;
    // `cancelledWith` names it, a failure comes as `sendFinished(false, …)`.
    Q_INVOKABLE void cancelInvoice();
    // Saves the invoice as an XRechnung (the e-invoice XML) where the user chooses;
    // `exportFinished` says where, or exactly what is missing for it and where to fill it in.
    Q_INVOKABLE void exportXRechnung();
    // "Save as PDF": the invoice's PDF through a file dialog; a company that sends e-invoices
    // saves the ZUGFeRD PDF (or is told what it lacks), like the one it sends.
    Q_INVOKABLE void savePdf();

signals:
    void exportFinished(bool ok, const QString& message);
    void printing(ostrelo::RenderJob* job);
    void cancelledWith(const QString& invoiceId, const QString& number);
    void routeParamsChanged();
    void invoiceChanged();
    void busyChanged();
    void duplicated(const QString& invoiceId);
    // The snack bar's text after sending.
    void sendFinished(bool ok, const QString& message);

private:
    // The PDF the invoice leaves the company as: plain, or with its XML for a company that
    // sends e-invoices; nothing (and `refusal` says what is missing) when that XML lacks data.
    std::optional<DocumentRenderer> documentOf(const Invoice& invoice, QString* refusal) const;
    // The format the company's PDFs leave in: with the XML inside once it sends e-invoices.
    IssuedFormat pdfFormat() const;
    // What draws the invoice in `format` as it would leave now; nothing (and `refusal` says
    // what is missing) when the e-invoice lacks data.
    std::optional<std::function<QByteArray()>> drawing(const Invoice& invoice, IssuedFormat format,
                                                       QString* refusal) const;
    // Hands out the invoice in `format`: the kept bytes, or new ones that are kept once saved.
    QCoro::Task<void> doExport(Invoice invoice, IssuedFormat format, QString name,
                               std::function<QByteArray()> draw);
    QCoro::Task<void> doPrint(Invoice invoice, IssuedFormat format, QString name,
                              std::function<QByteArray()> draw);
    QCoro::Task<void> doIssue(Invoice invoice, IssuedFormat format,
                              std::function<QByteArray()> draw);
    QCoro::Task<void> doCancel(Invoice original, Invoice cancellation, IssuedFormat format);
    void failed(const QString& detail);
    void watch();
    void refresh();
    QCoro::Task<void> doDuplicate(Invoice invoice, QString number);
    QCoro::Task<void> doSend(Invoice invoice);

    Registry* m_registry = nullptr;
    QVariantMap m_routeParams;
    // The id of a copy just saved, opened as soon as the invoices list it.
    QString m_copyToOpen;
    SourceHandle<AsyncValue<QList<Invoice>>> m_invoices;
    SourceHandle<AsyncValue<Company>> m_companySource;
    SourceHandle<std::optional<Customer>> m_customerSource;
    // Kept watched while the page is open: sending reads the customer's address from it.
    SourceHandle<AsyncValue<QList<Customer>>> m_customers;
    ControllerHandle<InvoicesController> m_controller;
    std::shared_ptr<const Clock> m_clock;
    std::optional<Invoice> m_invoice;
    std::optional<Company> m_company;
    std::optional<Customer> m_customer;
    QString m_customerId;
};

} // namespace ostrelo
