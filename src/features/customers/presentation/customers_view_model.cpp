/*
 * Keeps the rows, the status and the empty message in step with the watched customers and the
 * search text. After attach() has connected the sources, a change of either one ends in refresh(),
 * which works everything out again from the current value.
 */
#include "features/customers/presentation/customers_view_model.h"

#include "core/l10n/texts.h"
#include "core/widgets/assign_notify.h"
#include "features/customers/data/customers_sources.h"

namespace ostrelo {

CustomersViewModel::CustomersViewModel(QObject* parent)
    : ViewModel(parent) {
    m_rows.setEquality(std::equal_to<>());
}

void CustomersViewModel::attach(Registry& registry) {
    m_status.setRetry([registry = &registry] { registry->invalidate(customers); });
    m_customers = registry.watch(customers);
    m_controller = ControllerHandle<CustomersController>(registry, customersController);
    m_customers.onChange([this] { refresh(); });
    refresh();
}

void CustomersViewModel::setSearch(const QString& search) {
    if (assignNotify(this, m_search, search, &CustomersViewModel::searchChanged))
        refresh();
}

QString CustomersViewModel::emptyText() const {
    const Texts texts = Texts::current();
    return m_hasCustomers
               ? texts.text(QT_TRANSLATE_NOOP("Texts", "Nothing found. Adjust the filters."))
               : texts.text(QT_TRANSLATE_NOOP("Texts", "No customers yet."));
}

void CustomersViewModel::refresh() {
    // A search set before attach() gets here without a source; its text is already stored, and the
    // refresh at the end of attach() applies it.
    if (!m_customers.isValid())
        return;
    // A list that failed to load says so (the status, with "Retry"); it is not "empty".
    const auto value = asyncValueOf(m_customers);
    m_status.show(value);
    const QList<Customer> list = value.valueOrNone().value_or(QList<Customer>{});
    m_rows.setItems(customerRows(list, m_search));
    assignNotify(this, m_isEmpty, m_rows.rowCount() == 0, &CustomersViewModel::isEmptyChanged);
    // Taken from the unfiltered list: when a search matches none of 3 customers, isEmpty is true
    // but the message is still "Nothing found".
    assignNotify(this, m_hasCustomers, !list.isEmpty(), &CustomersViewModel::emptyTextChanged);
}

void CustomersViewModel::remove(const QString& id) {
    if (m_controller)
        m_controller->remove(id);
}

} // namespace ostrelo
