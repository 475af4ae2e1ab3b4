#pragma once

#include "core/reactive/controller.h"
#include "core/utils/clock.h"
#include "features/documents/data/document_mail.h"
#include "features/invoices/data/invoices_repository.h"

#include <functional>
#include <memory>
#include <optional>

namespace ostrelo {

// The invoice writes of the screens: saving (with the author's name and the positions
// remembered as materials), status changes, duplicates and sending by e-mail. Failures end
// in the controller's state and a null or false result; nothing is thrown to a screen.
class InvoicesController : public Controller {
    Q_OBJECT
    // After a save that met a number another invoice has: the next free number, to offer in
    // its place; empty otherwise (cleared by the next action).
    Q_PROPERTY(QString suggestedNumber READ suggestedNumber NOTIFY suggestedNumberChanged)
public:
    // What the actions read of the rest of the application, at the time they run.
    struct Context {
        // The name records are authored under (myIdentity).
        std::function<QString()> authorName;
        // The e-mail address of a customer; nothing when unknown or not loaded.
        std::function<std::optional<QString>(const QString& customerId)> customerEmail;
        // Whether the company profile is loaded.
        std::function<bool()> companyLoaded;
        // Every invoice as last read (to find a cancellation made before); empty when unknown.
        std::function<QList<Invoice>()> invoices;
    };

    // `mail` is the hosted service's client; null with the local backend, which sends no mail.
    InvoicesController(std::shared_ptr<InvoicesRepository> repository,
                       std::shared_ptr<const Clock> clock, std::shared_ptr<ServiceClient> mail,
                       Context context);

    // Saves the invoice (an invoice without author gets the current one's name), then
    // remembers each position's text as a material. The saved invoice, or nothing.
    QCoro::Task<std::optional<Invoice>> save(Invoice invoice);
    // Saves the invoice with the new status; paid today when the status is `paid`, else
    // without payment date. True when saved.
    QCoro::Task<bool> updateStatus(Invoice invoice, InvoiceStatus status);
    // Saves a new draft copied from the invoice under `number`, dated today, without due
    // date, service period, payment date, note or author, in the standard design, with copies
    // of the positions under new ids. The new invoice, or nothing.
    QCoro::Task<std::optional<Invoice>> duplicate(Invoice invoice, QString number);
    // Sends the invoice's PDF to its customer's e-mail address: the PDF kept in `format` when
    // the invoice keeps one, else the one `document` draws, which is then kept and the invoice
    // issued (a draft becomes `sent`). False, without any change of state, when the customer
    // has no address or the company is not loaded. When the mail went out but keeping it
    // failed, the next send of that invoice keeps the mailed document without mailing again.
    QCoro::Task<bool> sendByEmail(Invoice invoice, QString message, DocumentRenderer document,
                                  QString subject, IssuedFormat format = IssuedFormat::Pdf);
    // The invoice's document in `format` as it leaves the company now: the kept one when the
    // invoice keeps one (byte for byte), else the bytes `render` makes, kept with the invoice,
    // which is issued. Nothing when that failed (see the state), and an invoice without a
    // number is not issued.
    QCoro::Task<std::optional<QByteArray>> issue(Invoice invoice, IssuedFormat format,
                                                 std::function<QByteArray()> render);
    // Cancels an issued invoice: saves its cancellation invoice (cancellationOf) under
    // `number` as it leaves the company (kept in the format of the original's first document,
    // drawn by `render`), then marks the original cancelled. A cancellation saved earlier for
    // the invoice is taken again rather than made twice. The cancellation invoice, or nothing.
    QCoro::Task<std::optional<Invoice>> cancel(Invoice original, Invoice cancellation,
                                               std::function<QByteArray(const Invoice&)> render);

    QString suggestedNumber() const { return m_suggestedNumber; }

    // A made invoice's copy as duplicate() saves it (before the author is set).
    static Invoice duplicateOf(const Invoice& invoice, const QString& number, QDate today);

signals:
    void suggestedNumberChanged();

private:
    void setSuggestedNumber(const QString& number);

    std::shared_ptr<InvoicesRepository> m_repository;
    std::shared_ptr<const Clock> m_clock;
    std::shared_ptr<ServiceClient> m_mail;
    Context m_context;
    QString m_suggestedNumber;
    // Documents mailed whose invoice could not be issued yet, with the invoice as it was
    // mailed, by invoice id.
    using Mailed = std::pair<Invoice, IssuedDocument>;
    std::shared_ptr<QHash<QString, Mailed>> m_mailedNotKept =
        std::make_shared<QHash<QString, Mailed>>();
};

} // namespace ostrelo
