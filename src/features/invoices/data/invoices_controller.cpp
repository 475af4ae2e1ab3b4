#include "features/invoices/data/invoices_controller.h"

#include "core/data/ids.h"

namespace ostrelo {

InvoicesController::InvoicesController(std::shared_ptr<InvoicesRepository> repository,
                                       std::shared_ptr<const Clock> clock,
                                       std::shared_ptr<ServiceClient> mail, Context context)
    : m_repository(std::move(repository))
    , m_clock(std::move(clock))
    , m_mail(std::move(mail))
    , m_context(std::move(context)) {}

QCoro::Task<std::optional<Invoice>> InvoicesController::save(Invoice invoice) {
    if (invoice.createdByName.isEmpty() && m_context.authorName) {
        const QString author = m_context.authorName().trimmed();
        if (!author.isEmpty())
            invoice.createdByName = author;
    }
    setSuggestedNumber(QString());
    auto saved = std::make_shared<std::optional<Invoice>>();
    auto suggestion = std::make_shared<QString>();
    QCoro::Task<bool> task =
        run([repository = m_repository, invoice, saved, suggestion]() -> QCoro::Task<void> {
            try {
                QCoro::Task<Invoice> write = repository->save(invoice);
                *saved = co_await std::move(write);
            } catch (const InvoiceNumberTaken& taken) {
                *suggestion = taken.suggestion();
                throw;
            }
            for (const InvoicePosition& position : invoice.positions) {
                QCoro::Task<void> remembering = repository->rememberMaterial(
                    position.description, position.unit, position.unitPrice);
                co_await std::move(remembering);
            }
        });
    const bool ok = co_await std::move(task);
    if (!isDisposed())
        setSuggestedNumber(*suggestion);
    co_return ok ? *saved : std::nullopt;
}

QCoro::Task<bool> InvoicesController::updateStatus(Invoice invoice, InvoiceStatus status) {
    const std::optional<QDate> paidAt =
        status == InvoiceStatus::Paid ? std::optional<QDate>(m_clock->today()) : std::nullopt;
    const Invoice changed = invoice.withStatus(status).withPaidAt(paidAt);
    QCoro::Task<std::optional<Invoice>> saving = save(changed);
    const std::optional<Invoice> saved = co_await std::move(saving);
    co_return saved.has_value();
}

Invoice InvoicesController::duplicateOf(const Invoice& invoice, const QString& number,
                                        QDate today) {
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
    for (InvoicePosition position : invoice.positions) {
        position.id = newId();
        copy.positions.append(position);
    }
    return copy;
}

QCoro::Task<std::optional<Invoice>> InvoicesController::duplicate(Invoice invoice, QString number) {
    const Invoice copy = duplicateOf(invoice, number, m_clock->today());
    QCoro::Task<std::optional<Invoice>> saving = save(copy);
    const std::optional<Invoice> saved = co_await std::move(saving);
    co_return saved;
}

QCoro::Task<bool> InvoicesController::sendByEmail(Invoice invoice, QString message,
                                                  DocumentRenderer document, QString subject) {
    const std::optional<QString> email = invoice.customerId && m_context.customerEmail
                                             ? m_context.customerEmail(*invoice.customerId)
                                             : std::nullopt;
    const QString to = email.value_or(QString()).trimmed();
    if (to.isEmpty() || !m_context.companyLoaded || !m_context.companyLoaded())
        co_return false;
    DocumentMail mail{to, subject, message,
                      documentFileName(QStringLiteral("rechnung"), invoice.number)};
    QCoro::Task<bool> task = run([repository = m_repository, client = m_mail, mail, document,
                                  invoice]() -> QCoro::Task<void> {
        QCoro::Task<void> sending = sendDocument(client, mail, document);
        co_await std::move(sending);
        if (invoice.status == InvoiceStatus::Draft) {
            const Invoice sent = invoice.withStatus(InvoiceStatus::Sent);
            QCoro::Task<Invoice> saving = repository->save(sent);
            co_await std::move(saving);
        }
    });
    const bool ok = co_await std::move(task);
    co_return ok;
}

void InvoicesController::setSuggestedNumber(const QString& number) {
    if (m_suggestedNumber == number)
        return;
    m_suggestedNumber = number;
    emit suggestedNumberChanged();
}

} // namespace ostrelo
