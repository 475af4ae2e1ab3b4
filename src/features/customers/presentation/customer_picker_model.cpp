/*
 * Drives a text field with suggestions from which a customer is chosen or created. The list, the
 * text and the selected id feed `refresh`, which rebuilds the suggestions whenever one of them
 * changes. `choose` either emits the customer of a row or starts `create`, which `createPerson`
 * also uses. The outcome leaves through `chosen`; the selected id changes only through
 * `setSelectedId`.
 */
#include "features/customers/presentation/customer_picker_model.h"

#include "core/data/ids.h"
#include "core/l10n/texts.h"
#include "features/customers/data/customers_sources.h"

#include <QPointer>

namespace ostrelo {

CustomerPickerModel::CustomerPickerModel(QObject* parent)
    : ViewModel(parent) {
    m_suggestions.setEquality(std::equal_to<>());
    // The create entry has no id; it is keyed apart from the customers.
    m_suggestions.setKey(
        [](const CustomerSuggestion& s) { return s.isCreate ? QStringLiteral("+create") : s.id; });
}

void CustomerPickerModel::attach(Registry& registry) {
    m_customers = registry.watch(customers);
    m_controller = ControllerHandle<CustomersController>(registry, customersController);
    m_customers.onChange([this] { refresh(); });
    refresh();
}

void CustomerPickerModel::setSelectedId(const QString& id) {
    if (id == m_selectedId)
        return;
    m_selectedId = id;
    // Before `attach`, `refresh` returns early and emits nothing, so the signal below is what
    // announces the new id.
    refresh();
    emit selectedChanged();
}

void CustomerPickerModel::setText(const QString& text) {
    if (text == m_text)
        return;
    m_text = text;
    emit textChanged();
    refresh();
}

// Searches the list as of the last `refresh`, so an id is unknown until the customers have
// arrived.
std::optional<Customer> CustomerPickerModel::customerWithId(const QString& id) const {
    for (const Customer& customer : m_list)
        if (customer.id == id)
            return customer;
    return std::nullopt;
}

QString CustomerPickerModel::addressText() const {
    const auto selected = customerWithId(m_selectedId);
    return selected ? selected->addressLines().join(QStringLiteral(", ")) : QString();
}

void CustomerPickerModel::refresh() {
    if (!m_customers.isValid())
        return;
    // A list that cannot be read counts as empty, which leaves only the create entry once
    // something is typed.
    try {
        m_list = m_customers.value().valueOrNone().value_or(QList<Customer>{});
    } catch (...) {
        m_list.clear();
    }
    // The first time the selected customer is known, the field shows its name (once).
    if (!m_textTaken && !m_selectedId.isEmpty()) {
        // The flag is set only when the customer is found, so an id whose customer arrives later
        // still fills the field. Afterwards a list update leaves the typed text alone.
        if (const auto selected = customerWithId(m_selectedId)) {
            m_textTaken = true;
            m_text = selected->displayName();
            emit textChanged();
        }
    }
    const QString createTitle =
        Texts::current().text(QT_TRANSLATE_NOOP("Texts", "Create “%1” as a new customer"));
    m_suggestions.setItems(customerSuggestions(m_list, m_text, createTitle));
    emit selectedChanged();
}

void CustomerPickerModel::choose(int row) {
    if (row < 0 || row >= m_suggestions.rowCount())
        return;
    // A copy, so the entry outlasts a rebuild of the suggestions set off by the signals below.
    const CustomerSuggestion suggestion = m_suggestions.at(row);
    if (!suggestion.isCreate) {
        if (const auto customer = customerWithId(suggestion.id)) {
            m_text = customer->displayName();
            emit textChanged();
            emit chosen(QVariant::fromValue(*customer));
        }
        return;
    }
    // The typed text becomes the name of an organisation; a person is created through
    // `createPerson` instead.
    Customer customer;
    customer.id = newId();
    customer.kind = CustomerKind::Organisation;
    customer.companyName = m_text.trimmed();
    create(customer, false);
}

void CustomerPickerModel::clear() {
    m_text.clear();
    emit textChanged();
    refresh();
    // An invalid variant tells the receiver that no customer is chosen.
    emit chosen(QVariant());
}

void CustomerPickerModel::createPerson(const QString& firstName, const QString& lastName,
                                       const QString& email) {
    // One of the two names is enough; with neither, the new person would have an empty display
    // name.
    if (firstName.trimmed().isEmpty() && lastName.trimmed().isEmpty())
        return;
    Customer customer;
    customer.id = newId();
    customer.kind = CustomerKind::Person;
    customer.firstName = firstName.trimmed();
    customer.lastName = lastName.trimmed();
    customer.email = email.trimmed();
    create(customer, true);
}

QCoro::Task<void> CustomerPickerModel::create(Customer customer, bool fromForm) {
    // A second request during a running save is dropped, so a double click creates one customer.
    if (!m_controller || m_busy)
        co_return;
    // The picker may be destroyed while the save is pending, so members are used again only after
    // `self` has been checked.
    QPointer<CustomerPickerModel> self(this);
    auto controller = m_controller.shared();
    m_busy = true;
    emit busyChanged();
    QCoro::Task<std::optional<Customer>> task = controller->save(customer);
    const std::optional<Customer> saved = co_await std::move(task);
    if (!self)
        co_return; // the picker is gone: nothing to show the customer in
    m_busy = false;
    emit busyChanged();
    if (!saved)
        co_return; // the list stays as it is; the picker reports nothing
    // From the form, the field does not yet hold the new name. From the create entry, the name
    // came from the field, so the text is left alone.
    if (fromForm) {
        m_text = saved->displayName();
        emit textChanged();
        emit personCreated();
    }
    emit chosen(QVariant::fromValue(*saved));
}

} // namespace ostrelo
