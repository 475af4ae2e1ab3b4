/*
 * Turns a list of invoices into what an invoice list shows: the filtered and sorted invoices,
 * their sums and a display row for a single invoice. The functions keep no state and take the
 * current time as `now`, so a caller can filter by period and mark overdue rows by the same
 * instant. invoiceSums() covers just the list it is given, so its sums follow the filter when it
 * gets the result of shownInvoices().
 */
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
        // A blank search skips this test. The joined text lets a search span fields: "12 mei"
        // finds number "R-12" with customer "Meier".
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
    // Stable, so invoices of the same date keep their incoming order.
    std::stable_sort(shown.begin(), shown.end(),
                     [](const Invoice& a, const Invoice& b) { return a.date > b.date; });
    return shown;
}

InvoiceSums invoiceSums(const QList<Invoice>& invoices) {
    // Summed in whole cents. A cancelled invoice and the cancellation invoice that reverses it
    // net to zero, so neither counts; nothing is owed on a cancellation.
    Cents open = 0, paid = 0, total = 0;
    for (const Invoice& invoice : invoices) {
        if (invoice.cancels || invoice.status == InvoiceStatus::Cancelled)
            continue;
        const Cents gross = toCents(invoiceTotals(invoice).gross);
        if (invoice.status == InvoiceStatus::Sent)
            open += gross;
        if (invoice.status == InvoiceStatus::Paid)
            paid += gross;
        // Drafts count here alone: a draft of 100, a sent 50 and a paid 30 give open 50, paid 30,
        // total 180.
        total += gross;
    }
    return InvoiceSums{fromCents(open), fromCents(paid), fromCents(total)};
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
