#pragma once

#include "features/documents/domain/document_design.h"

#include <QDate>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QString>
#include <optional>

namespace ostrelo {

enum class InvoiceStatus { Draft, Sent, Paid, Cancelled };

// The stored names "draft", "sent", "paid", "cancelled"; any other text reads as a draft.
QString toName(InvoiceStatus status);
InvoiceStatus invoiceStatusFromName(const QString& name);

// One line of an invoice. Amounts are euros, percentages numbers of percent (20 = 20 %).
struct InvoicePosition {
    QString id;
    QString description;
    double quantity = 1;
    QString unit = QStringLiteral("Stk");
    double unitPrice = 0;
    double vatRate = 20;
    double discountPercent = 0;

    // A new empty line with a fresh id: one "Stk" at 0, 20 % VAT, no discount.
    static InvoicePosition empty();

    friend bool operator==(const InvoicePosition&, const InvoicePosition&) = default;
};

// The forms in which an invoice leaves the company: the printed PDF, the PDF with its
// e-invoice inside (Factur-X / ZUGFeRD) and the XRechnung XML alone.
enum class IssuedFormat { Pdf, Zugferd, XRechnung };

// A document as the invoice left the company, kept with the invoice unchanged. `path` is
// "<invoice id>/<file name>" and names the bytes wherever they are kept; `bytes` holds them
// while they are at hand (null once only the path is known).
struct IssuedDocument {
    IssuedFormat format = IssuedFormat::Pdf;
    QString path;
    QDateTime issuedAt;
    QByteArray bytes;

    // The same document: format, path and time (the path changes with the bytes).
    friend bool operator==(const IssuedDocument& a, const IssuedDocument& b) {
        return a.format == b.format && a.path == b.path && a.issuedAt == b.issuedAt;
    }
};

// The invoice a cancellation invoice reverses: its id, number and date.
struct CancelledInvoice {
    QString id;
    QString number;
    QDate date;

    friend bool operator==(const CancelledInvoice&, const CancelledInvoice&) = default;
};

struct Invoice {
    QString id;
    QString number;
    std::optional<QString> customerId;
    QString customerName; // the customer's display name, for lists; never written back
    InvoiceStatus status = InvoiceStatus::Draft;
    QDate date;
    std::optional<QDate> dueDate;
    bool isSmallBusiness = false; // no VAT is charged
    QString headerText;
    QString footerText;
    QString note;
    QList<InvoicePosition> positions;
    QString createdByName;
    QString reference;
    std::optional<QDate> serviceFrom;
    std::optional<QDate> serviceTo;
    int paymentDays = 14;
    double discountPercent = 0; // on the whole invoice
    std::optional<QDate> paidAt;
    DocumentDesign design;
    // When the invoice first left the company (sent, printed, saved as PDF or exported);
    // from then on only its status, payment date and note change.
    std::optional<QDateTime> issuedAt;
    // Each format's first document as it left; later copies are these bytes.
    QList<IssuedDocument> issuedDocuments;
    // Set on a cancellation invoice: the invoice it reverses.
    std::optional<CancelledInvoice> cancels;

    bool isIssued() const { return issuedAt.has_value(); }

    // The due date: the explicit one, else the invoice date plus the payment term in
    // calendar days.
    QDate effectiveDueDate() const;
    // Sent and due before `now` (a due date counts from its local midnight); never a
    // cancellation invoice.
    bool isOverdue(const QDateTime& now) const;

    // Copies with one field changed (id, note and author always stay).
    Invoice withNumber(QString value) const;
    Invoice withCustomer(std::optional<QString> id, QString name) const;
    Invoice withoutCustomer() const; // no customer id, empty customer name
    Invoice withStatus(InvoiceStatus value) const;
    Invoice withDate(QDate value) const;
    Invoice withDueDate(std::optional<QDate> value) const;
    Invoice withSmallBusiness(bool value) const;
    Invoice withHeaderText(QString value) const;
    Invoice withFooterText(QString value) const;
    Invoice withPositions(QList<InvoicePosition> value) const;
    Invoice withReference(QString value) const;
    Invoice withServicePeriod(std::optional<QDate> from, std::optional<QDate> to) const;
    Invoice withPaymentDays(int value) const;
    Invoice withDiscountPercent(double value) const;
    Invoice withPaidAt(std::optional<QDate> value) const;
    Invoice withDesign(DocumentDesign value) const;

    friend bool operator==(const Invoice&, const Invoice&) = default;
};

// A new invoice as the editor sets it up: a fresh id, dated today when (`year`, `month`) is
// the current month of `today`, else the first of that month; due 14 days later; a draft with
// the given number, footer and small-business flag, the standard design and one empty line.
Invoice emptyInvoice(const QString& footerText, bool isSmallBusiness, int month,
                     const QString& number, int year, QDate today);

// The prefix of proposed invoice numbers: the company's prefix trimmed, else "RE-".
QString invoiceNumberPrefix(const QString& companyPrefix);
// The recipe of the next invoice number: every invoice's number (any status) under the
// company's prefix.
QString proposedInvoiceNumber(const QList<Invoice>& invoices, const QString& companyPrefix,
                              int year);

} // namespace ostrelo

Q_DECLARE_METATYPE(ostrelo::InvoicePosition)
Q_DECLARE_METATYPE(ostrelo::Invoice)
