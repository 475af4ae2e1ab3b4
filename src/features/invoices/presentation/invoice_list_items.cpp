#include "features/invoices/presentation/invoice_list_items.h"

#include "core/utils/formatting.h"
#include "features/invoices/domain/invoice_totals.h"

#include <algorithm>

namespace ostrelo {

QList<Invoice> shownInvoices(const QList<Invoice>& invoices, const InvoiceFilter& filter,
                             const QDateTime& now) {
    const QString needle = filter.search.trimmed().toLower();
    QList<Invoice> shown;
    for (const Invoice& invoice : invoices) {
        if (!periodContains(filter.period, invoice.date, now.date()))
            continue;
        if (filter.status && invoice.status != *filter.status)
            continue;
        if (!needle.isEmpty()) {
            const QString haystack =
                QStringList{invoice.number, invoice.customerName, invoice.reference}
                    .join(QLatin1Char(' '))
                    .toLower();
            if (!haystack.contains(needle))
                continue;
        }
        shown.append(invoice);
    }
    std::stable_sort(shown.begin(), shown.end(),
                     [](const Invoice& a, const Invoice& b) { return a.date > b.date; });
    return shown;
}

InvoiceSums invoiceSums(const QList<Invoice>& invoices) {
    InvoiceSums sums;
    for (const Invoice& invoice : invoices) {
        const double gross = invoiceTotals(invoice).gross;
        if (invoice.status == InvoiceStatus::Sent)
            sums.open += gross;
        if (invoice.status == InvoiceStatus::Paid)
            sums.paid += gross;
        if (invoice.status != InvoiceStatus::Cancelled)
            sums.total += gross;
    }
    return sums;
}

InvoiceRow invoiceRow(const Invoice& invoice, const QDateTime& now) {
    return InvoiceRow{invoice.id,
                      invoice.number,
                      invoice.customerName,
                      formatShortDate(invoice.date),
                      toName(invoice.status),
                      invoice.isOverdue(now),
                      formatPrice(invoiceTotals(invoice).gross)};
}

} // namespace ostrelo
