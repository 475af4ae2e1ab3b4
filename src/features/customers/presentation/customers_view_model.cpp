#include "features/customers/presentation/customers_view_model.h"

#include "core/l10n/texts.h"
#include "features/customers/data/customers_sources.h"

namespace ostrelo {

CustomersViewModel::CustomersViewModel(QObject* parent)
    : ViewModel(parent) {
    m_rows.setEquality(std::equal_to<>());
}

void CustomersViewModel::attach(Registry& registry) {
    m_customers = registry.watch(customers);
    m_controller = ControllerHandle<CustomersController>(registry, customersController);
    m_customers.onChange([this] { refresh(); });
    refresh();
}

void CustomersViewModel::setSearch(const QString& search) {
    if (search == m_search)
        return;
    m_search = search;
    refresh();
}

QString CustomersViewModel::emptyText() const {
    const Texts texts = Texts::current();
    return m_hasCustomers
               ? texts.text(QT_TRANSLATE_NOOP("Texts", "Nothing found. Adjust the filters."))
               : texts.text(QT_TRANSLATE_NOOP("Texts", "No customers yet."));
}

void CustomersViewModel::refresh() {
    if (!m_customers.isValid())
        return;
    QList<Customer> list;
    try {
        // A failing list shows as no rows (the screen reads only the value).
        list = m_customers.value().valueOrNone().value_or(QList<Customer>{});
    } catch (...) {
    }
    m_hasCustomers = !list.isEmpty();
    m_rows.setItems(customerRows(list, m_search));
    emit changed();
}

void CustomersViewModel::remove(const QString& id) {
    if (m_controller)
        m_controller->remove(id);
}

} // namespace ostrelo
