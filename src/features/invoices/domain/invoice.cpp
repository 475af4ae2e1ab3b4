/*
 * Maps invoice statuses to and from their stored names, works out due dates, and builds new or
 * altered invoices and their proposed numbers. An invoice is handled as a value: emptyInvoice
 * makes one, and the with… methods return an altered copy through one shared helper, leaving the
 * object they are called on as it was. None of them checks whether the invoice is already issued;
 * changesIssuedInvoice makes that comparison between a stored invoice and its next state.
 */
#include "features/invoices/domain/invoice.h"

#include "core/data/ids.h"
#include "core/utils/document_number.h"

#include <QJsonArray>
#include <algorithm>
#include <cmath>

namespace ostrelo {

QString toName(InvoiceStatus status) {
    switch (status) {
    case InvoiceStatus::Draft:
        return QStringLiteral("draft");
    case InvoiceStatus::Sent:
        return QStringLiteral("sent");
    case InvoiceStatus::Paid:
        return QStringLiteral("paid");
    case InvoiceStatus::Cancelled:
        return QStringLiteral("cancelled");
    }
    // Reached only by a value outside the four enumerators, which gets the same name that
    // invoiceStatusFromName falls back to.
    return QStringLiteral("draft");
}

// The match is exact and case-sensitive, so "Sent" or an empty text reads as a draft.
InvoiceStatus invoiceStatusFromName(const QString& name) {
    if (name == QLatin1String("sent"))
        return InvoiceStatus::Sent;
    if (name == QLatin1String("paid"))
        return InvoiceStatus::Paid;
    if (name == QLatin1String("cancelled"))
        return InvoiceStatus::Cancelled;
    return InvoiceStatus::Draft;
}

InvoicePosition InvoicePosition::empty() {
    InvoicePosition position;
    position.id = newId();
    return position;
}

// An explicit due date wins over the payment term, so a change of date or paymentDays moves the
// result only while dueDate is unset.
QDate Invoice::effectiveDueDate() const {
    if (dueDate)
        return *dueDate;
    // Calendar days: "date + n × 24 hours" from local midnight would land on the evening
    // before across the end of summer time.
    return date.addDays(paymentDays);
}

bool Invoice::isOverdue(const QDateTime& now) const {
    // A cancellation invoice asks for no payment.
    if (status != InvoiceStatus::Sent || cancels)
        return false;
    // The comparison is strict and counts from the start of the due day: an invoice due on 10 May
    // is not overdue at 00:00 local time but is one second later. Without a valid due date it is
    // never overdue.
    const QDate due = effectiveDueDate();
    return due.isValid() && QDateTime(due, QTime(0, 0)) < now;
}

namespace {
// The change runs on the copy before this returns, which is why the callers' lambdas may capture
// their parameters by reference and move out of them.
template <typename F> Invoice changed(const Invoice& invoice, F change) {
    Invoice copy = invoice;
    change(copy);
    return copy;
}
} // namespace

Invoice Invoice::withNumber(QString value) const {
    return changed(*this, [&](Invoice& i) { i.number = std::move(value); });
}
// Id and name are replaced in one step, so a call cannot leave the former customer's name beside a
// new id.
Invoice Invoice::withCustomer(std::optional<QString> id, QString name) const {
    return changed(*this, [&](Invoice& i) {
        i.customerId = std::move(id);
        i.customerName = std::move(name);
    });
}
Invoice Invoice::withoutCustomer() const {
    return withCustomer(std::nullopt, QString());
}
Invoice Invoice::withStatus(InvoiceStatus value) const {
    return changed(*this, [&](Invoice& i) { i.status = value; });
}
Invoice Invoice::withDate(QDate value) const {
    return changed(*this, [&](Invoice& i) { i.date = value; });
}
// Passing nullopt hands the due date back to date plus paymentDays.
Invoice Invoice::withDueDate(std::optional<QDate> value) const {
    return changed(*this, [&](Invoice& i) { i.dueDate = value; });
}
Invoice Invoice::withSmallBusiness(bool value) const {
    return changed(*this, [&](Invoice& i) { i.isSmallBusiness = value; });
}
Invoice Invoice::withHeaderText(QString value) const {
    return changed(*this, [&](Invoice& i) { i.headerText = std::move(value); });
}
Invoice Invoice::withFooterText(QString value) const {
    return changed(*this, [&](Invoice& i) { i.footerText = std::move(value); });
}
Invoice Invoice::withPositions(QList<InvoicePosition> value) const {
    return changed(*this, [&](Invoice& i) { i.positions = std::move(value); });
}
Invoice Invoice::withReference(QString value) const {
    return changed(*this, [&](Invoice& i) { i.reference = std::move(value); });
}
Invoice Invoice::withServicePeriod(std::optional<QDate> from, std::optional<QDate> to) const {
    return changed(*this, [&](Invoice& i) {
        i.serviceFrom = from;
        i.serviceTo = to;
    });
}
Invoice Invoice::withPaymentDays(int value) const {
    return changed(*this, [&](Invoice& i) { i.paymentDays = value; });
}
Invoice Invoice::withDiscountPercent(double value) const {
    return changed(*this, [&](Invoice& i) { i.discountPercent = value; });
}
Invoice Invoice::withPaidAt(std::optional<QDate> value) const {
    return changed(*this, [&](Invoice& i) { i.paidAt = value; });
}
Invoice Invoice::withDesign(DocumentDesign value) const {
    return changed(*this, [&](Invoice& i) { i.design = std::move(value); });
}

Invoice emptyInvoice(const QString& footerText, bool isSmallBusiness, int month,
                     const QString& number, int year, QDate today) {
    Invoice invoice;
    invoice.id = newId();
    // With today at 2026-05-17, month 5 of 2026 gives 2026-05-17, due 2026-05-31; month 3 gives
    // 2026-03-01, due 2026-03-15. The date has to be set before the due date, which is counted
    // from it.
    const bool currentMonth = today.year() == year && today.month() == month;
    invoice.date = currentMonth ? today : QDate(year, month, 1);
    invoice.dueDate = invoice.date.addDays(14);
    invoice.number = number;
    invoice.footerText = footerText;
    invoice.isSmallBusiness = isSmallBusiness;
    invoice.status = InvoiceStatus::Draft;
    invoice.paymentDays = 14;
    invoice.discountPercent = 0;
    invoice.design = DocumentDesign::standard();
    invoice.positions = {InvoicePosition::empty()};
    return invoice;
}

QString invoiceNumberPrefix(const QString& companyPrefix) {
    // A prefix of blanks alone counts as none and gives "RE-".
    const QString trimmed = companyPrefix.trimmed();
    return trimmed.isEmpty() ? QStringLiteral("RE-") : trimmed;
}

QString proposedInvoiceNumber(const QList<Invoice>& invoices, const QString& companyPrefix,
                              int year) {
    // No status is filtered out, so the number of a cancelled invoice still counts as used.
    QStringList numbers;
    for (const Invoice& invoice : invoices)
        numbers << invoice.number;
    return nextDocumentNumber(numbers, invoiceNumberPrefix(companyPrefix), year);
}

} // namespace ostrelo
