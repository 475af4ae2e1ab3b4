/*
 * Turns the shared invoice list into the rows of one customer, rebuilding them whenever the list
 * or the customer id changes.
 */
#include "features/invoices/presentation/customer_invoices_view_model.h"

#include "features/invoices/data/invoices_sources.h"

#include <algorithm>

namespace ostrelo {

CustomerInvoicesViewModel::CustomerInvoicesViewModel(QObject* parent)
    : ViewModel(parent) {
    m_rows.setEquality(std::equal_to<>());
}

void CustomerInvoicesViewModel::attach(Registry& registry) {
    m_clock = registry.read(appClock);
    m_status.setRetry([registry = &registry] { registry->invalidate(allInvoices); });
    m_invoices = registry.watch(allInvoices);
    m_invoices.onChange([this] { refresh(); });
    refresh();
}

void CustomerInvoicesViewModel::setCustomerId(const QString& id) {
    if (id == m_customerId)
        return;
    m_customerId = id;
    emit customerIdChanged();
    refresh();
}

void CustomerInvoicesViewModel::refresh() {
    // An id set before attach stops here; attach refreshes once the list and clock are there.
    if (!m_invoices.isValid() || !m_clock)
        return;
    const auto value = asyncValueOf(m_invoices);
    m_status.show(value);
    QList<Invoice> theirs;
    // A list without a value gives no rows, and an empty id matches no invoice.
    for (const Invoice& invoice : value.valueOrNone().value_or(QList<Invoice>{}))
        if (!m_customerId.isEmpty() && invoice.customerId == m_customerId)
            theirs.append(invoice);
    // The stable sort keeps invoices of the same date in the order of the source list.
    std::stable_sort(theirs.begin(), theirs.end(),
                     [](const Invoice& a, const Invoice& b) { return a.date > b.date; });
    QList<InvoiceRow> rows;
    for (const Invoice& invoice : theirs)
        rows.append(invoiceRow(invoice, m_clock->now()));
    m_rows.setItems(rows);
}

} // namespace ostrelo
