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
    return QStringLiteral("draft");
}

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

QDate Invoice::effectiveDueDate() const {
    if (dueDate)
        return *dueDate;
    // Calendar days: "date + n × 24 hours" from local midnight would land on the evening
    // before across the end of summer time.
    return date.addDays(paymentDays);
}

bool Invoice::isOverdue(const QDateTime& now) const {
    if (status != InvoiceStatus::Sent)
        return false;
    const QDate due = effectiveDueDate();
    return due.isValid() && QDateTime(due, QTime(0, 0)) < now;
}

namespace {
template <typename F> Invoice changed(const Invoice& invoice, F change) {
    Invoice copy = invoice;
    change(copy);
    return copy;
}
} // namespace

Invoice Invoice::withNumber(QString value) const {
    return changed(*this, [&](Invoice& i) { i.number = std::move(value); });
}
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
    const QString trimmed = companyPrefix.trimmed();
    return trimmed.isEmpty() ? QStringLiteral("RE-") : trimmed;
}

QString proposedInvoiceNumber(const QList<Invoice>& invoices, const QString& companyPrefix,
                              int year) {
    QStringList numbers;
    for (const Invoice& invoice : invoices)
        numbers << invoice.number;
    return nextDocumentNumber(numbers, invoiceNumberPrefix(companyPrefix), year);
}

// Wire form.

namespace {

QString textOf(const QJsonObject& row, const char* key) {
    const QJsonValue value = row.value(QLatin1String(key));
    return value.isString() ? value.toString() : QString();
}

// A JSON number, or a text that reads as a decimal number; else the default.
double numberOf(const QJsonObject& row, const char* key, double fallback) {
    const QJsonValue value = row.value(QLatin1String(key));
    if (value.isDouble())
        return value.toDouble();
    if (value.isString()) {
        bool ok = false;
        const double parsed = value.toString().trimmed().toDouble(&ok);
        if (ok)
            return parsed;
    }
    return fallback;
}

QJsonValue optionalDate(const std::optional<QDate>& date) {
    return date && date->isValid() ? QJsonValue(dateToWire(*date)) : QJsonValue(QJsonValue::Null);
}

} // namespace

QString dateToWire(QDate date) {
    return QStringLiteral("%1-%2-%3")
        .arg(date.year(), 4, 10, QLatin1Char('0'))
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day(), 2, 10, QLatin1Char('0'));
}

std::optional<QDate> dateFromWire(const QJsonValue& value) {
    if (!value.isString())
        return std::nullopt;
    const QString text = value.toString().trimmed();
    QDate date = QDate::fromString(text.left(10), Qt::ISODate);
    if (!date.isValid())
        date = QDateTime::fromString(text, Qt::ISODate).date();
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}

InvoicePosition invoicePositionFromRow(const QJsonObject& row) {
    InvoicePosition position;
    const QJsonValue id = row.value(QLatin1String("id"));
    position.id = id.isString()   ? id.toString()
                  : id.isDouble() ? QString::number(id.toInteger())
                                  : QString();
    position.description = textOf(row, "description");
    position.quantity = numberOf(row, "quantity", 1);
    const QJsonValue unit = row.value(QLatin1String("unit"));
    position.unit = unit.isString() ? unit.toString() : QStringLiteral("Stk");
    position.unitPrice = numberOf(row, "unit_price", 0);
    position.vatRate = numberOf(row, "vat_rate", 20);
    position.discountPercent = numberOf(row, "discount_percent", 0);
    return position;
}

QJsonObject invoicePositionToRow(const InvoicePosition& position, const QString& invoiceId,
                                 int index) {
    return QJsonObject{
        {QStringLiteral("id"), position.id},
        {QStringLiteral("invoice_id"), invoiceId},
        {QStringLiteral("position"), index},
        {QStringLiteral("description"), position.description},
        {QStringLiteral("quantity"), position.quantity},
        {QStringLiteral("unit"), position.unit},
        {QStringLiteral("unit_price"), position.unitPrice},
        {QStringLiteral("vat_rate"), position.vatRate},
        {QStringLiteral("discount_percent"), position.discountPercent},
    };
}

Invoice invoiceFromRow(const QJsonObject& row) {
    Invoice invoice;
    const QJsonValue id = row.value(QLatin1String("id"));
    invoice.id = id.isString() ? id.toString() : QString::number(id.toInteger());
    invoice.number = textOf(row, "number");
    const QJsonValue customerId = row.value(QLatin1String("customer_id"));
    if (customerId.isString())
        invoice.customerId = customerId.toString();
    invoice.customerName = row.value(QLatin1String("customers"))
                               .toObject()
                               .value(QLatin1String("display_name"))
                               .toString();
    invoice.status = invoiceStatusFromName(textOf(row, "status"));
    invoice.date = dateFromWire(row.value(QLatin1String("invoice_date"))).value_or(QDate());
    invoice.dueDate = dateFromWire(row.value(QLatin1String("due_date")));
    invoice.isSmallBusiness = row.value(QLatin1String("is_small_business")).toBool(false);
    invoice.headerText = textOf(row, "header_text");
    invoice.footerText = textOf(row, "footer_text");
    invoice.note = textOf(row, "note");
    invoice.createdByName = textOf(row, "created_by_name");
    invoice.reference = textOf(row, "reference");
    invoice.serviceFrom = dateFromWire(row.value(QLatin1String("service_from")));
    invoice.serviceTo = dateFromWire(row.value(QLatin1String("service_to")));
    const double days = numberOf(row, "payment_days", 14);
    invoice.paymentDays = std::isfinite(days) && std::abs(days) < 1e6 ? int(days) : 14;
    invoice.discountPercent = numberOf(row, "discount_percent", 0);
    invoice.paidAt = dateFromWire(row.value(QLatin1String("paid_at")));
    invoice.design = DocumentDesign::fromJson(row.value(QLatin1String("design")));

    QList<std::pair<double, InvoicePosition>> positions;
    for (const QJsonValue& value : row.value(QLatin1String("invoice_positions")).toArray()) {
        const QJsonObject positionRow = value.toObject();
        positions.append(
            {numberOf(positionRow, "position", 0), invoicePositionFromRow(positionRow)});
    }
    std::stable_sort(positions.begin(), positions.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [index, position] : positions)
        invoice.positions.append(position);
    return invoice;
}

QJsonObject invoiceToRow(const Invoice& invoice) {
    return QJsonObject{
        {QStringLiteral("id"), invoice.id},
        {QStringLiteral("number"), invoice.number.trimmed()},
        {QStringLiteral("customer_id"),
         invoice.customerId ? QJsonValue(*invoice.customerId) : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("status"), toName(invoice.status)},
        {QStringLiteral("invoice_date"), dateToWire(invoice.date)},
        {QStringLiteral("due_date"), optionalDate(invoice.dueDate)},
        {QStringLiteral("is_small_business"), invoice.isSmallBusiness},
        {QStringLiteral("header_text"), invoice.headerText},
        {QStringLiteral("footer_text"), invoice.footerText},
        {QStringLiteral("note"), invoice.note},
        {QStringLiteral("created_by_name"), invoice.createdByName},
        {QStringLiteral("reference"), invoice.reference.trimmed()},
        {QStringLiteral("service_from"), optionalDate(invoice.serviceFrom)},
        {QStringLiteral("service_to"), optionalDate(invoice.serviceTo)},
        {QStringLiteral("payment_days"), invoice.paymentDays},
        {QStringLiteral("design"), invoice.design.toJson()},
        {QStringLiteral("discount_percent"), invoice.discountPercent},
        {QStringLiteral("paid_at"), optionalDate(invoice.paidAt)},
    };
}

} // namespace ostrelo
