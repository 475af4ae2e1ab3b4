/*
 * Keeps the invoice list's rows, sums and empty state in step with the watched invoices and the
 * chosen filter. A changed source or filter ends in refresh(), which rebuilds everything from the
 * full list. Before attach() has supplied the clock and the watch, refresh() returns at once, but
 * the setters already store the filter for the first real run.
 */
#include "features/invoices/presentation/invoices_view_model.h"

#include "core/l10n/texts.h"
#include "core/utils/formatting.h"
#include "core/widgets/assign_notify.h"
#include "features/invoices/data/invoices_sources.h"

namespace ostrelo {

InvoicesViewModel::InvoicesViewModel(QObject* parent)
    : ViewModel(parent) {
    m_rows.setEquality(std::equal_to<>());
}

void InvoicesViewModel::attach(Registry& registry) {
    m_clock = registry.read(appClock);
    // The retry holds a bare pointer, so the registry must still exist when it runs.
    m_status.setRetry([registry = &registry] { registry->invalidate(allInvoices); });
    m_invoices = registry.watch(allInvoices);
    m_invoices.onChange([this] { refresh(); });
    refresh();
}

void InvoicesViewModel::setPeriod(int period) {
    // Out-of-range values are clamped: -1 becomes 0, and anything above Period::All becomes All.
    const Period wanted = Period(qBound(0, period, int(Period::All)));
    if (wanted == m_filter.period)
        return;
    m_filter.period = wanted;
    emit periodChanged();
    refresh();
}

void InvoicesViewModel::setStatusFilter(int status) {
    // Unlike the period, an out-of-range status is not clamped but drops the filter: -1 and 4 both
    // show every status.
    const std::optional<InvoiceStatus> wanted =
        status < 0 || status > int(InvoiceStatus::Cancelled)
            ? std::nullopt
            : std::optional<InvoiceStatus>(InvoiceStatus(status));
    if (wanted == m_filter.status)
        return;
    m_filter.status = wanted;
    emit statusFilterChanged();
    refresh();
}

void InvoicesViewModel::setSearch(const QString& search) {
    if (assignNotify(this, m_filter.search, search, &InvoicesViewModel::searchChanged))
        refresh();
}

QString InvoicesViewModel::openText() const {
    return formatPrice(m_sums.open);
}

QString InvoicesViewModel::paidText() const {
    return formatPrice(m_sums.paid);
}

QString InvoicesViewModel::totalText() const {
    return formatPrice(m_sums.total);
}

QString InvoicesViewModel::emptyText() const {
    const Texts texts = Texts::current();
    return m_hasInvoices
               ? texts.text(QT_TRANSLATE_NOOP("Texts", "Nothing found. Adjust the filters."))
               : texts.text(QT_TRANSLATE_NOOP("Texts", "No invoice this month yet."));
}

void InvoicesViewModel::refresh() {
    if (!m_invoices.isValid() || !m_clock)
        return;
    // A list that failed to load says so (the status, with "Retry"); it is not "empty".
    const auto value = asyncValueOf(m_invoices);
    m_status.show(value);
    // Without a value the rest runs on an empty list, giving no rows and zero sums; only m_status
    // then tells loading or failure from a truly empty list.
    const QList<Invoice> all = value.valueOrNone().value_or(QList<Invoice>{});
    const QDateTime now = m_clock->now();
    const QList<Invoice> shown = shownInvoices(all, m_filter, now);
    QList<InvoiceRow> rows;
    rows.reserve(shown.size());
    for (const Invoice& invoice : shown)
        rows.append(invoiceRow(invoice, now));
    m_rows.setItems(rows);
    const InvoiceSums sums = invoiceSums(shown);
    if (sums != m_sums) {
        m_sums = sums;
        emit sumsChanged();
    }
    assignNotify(this, m_isEmpty, rows.isEmpty(), &InvoicesViewModel::isEmptyChanged);
    // Looks at the unfiltered list: with five invoices and none shown, isEmpty is true and
    // emptyText() still advises adjusting the filters.
    assignNotify(this, m_hasInvoices, !all.isEmpty(), &InvoicesViewModel::emptyTextChanged);
}

} // namespace ostrelo
