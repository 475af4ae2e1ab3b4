#pragma once

#include "core/utils/period.h"
#include "features/invoices/domain/invoice.h"

#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QString>
#include <optional>

namespace ostrelo {

// One invoice in the list: number, customer over date, status and gross total.
struct InvoiceRow {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString invoiceId MEMBER id CONSTANT) // QML cannot name a property "id"
    Q_PROPERTY(QString number MEMBER number CONSTANT)
    Q_PROPERTY(QString customerName MEMBER customerName CONSTANT)
    Q_PROPERTY(QString dateText MEMBER dateText CONSTANT)
    Q_PROPERTY(QString status MEMBER status CONSTANT)
    Q_PROPERTY(bool overdue MEMBER overdue CONSTANT)
    Q_PROPERTY(QString grossText MEMBER grossText CONSTANT)
public:
    QString id;
    QString number;
    QString customerName; // empty when the invoice has none
    QString dateText;     // formatShortDate
    QString status;       // the stored name: "draft", "sent", "paid", "cancelled"
    bool overdue = false;
    QString grossText; // formatPrice of the gross total
    friend bool operator==(const InvoiceRow&, const InvoiceRow&) = default;
};

// The list's filter: the period, one status or all, and the search text.
struct InvoiceFilter {
    Period period = Period::ThisMonth;
    std::optional<InvoiceStatus> status;
    QString search;
};

// The invoices the filter lets through, newest first: the period holds the date, the status
// matches, and the trimmed search text is found (ignoring case) in the number, customer name
// and reference joined by blanks.
QList<Invoice> shownInvoices(const QList<Invoice>& invoices, const InvoiceFilter& filter,
                             const QDateTime& now);

// The sums over shown invoices: open (sent), paid, and the total of all but cancelled ones.
struct InvoiceSums {
    double open = 0;
    double paid = 0;
    double total = 0;
    friend bool operator==(const InvoiceSums&, const InvoiceSums&) = default;
};
InvoiceSums invoiceSums(const QList<Invoice>& invoices);

InvoiceRow invoiceRow(const Invoice& invoice, const QDateTime& now);

} // namespace ostrelo

Q_DECLARE_METATYPE(ostrelo::InvoiceRow)
