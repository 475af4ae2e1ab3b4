/*
 * Edits a private copy of a customer and saves it on request. `attach` and `setRouteParams` both
 * start `watch`, which offers the list to `take` now and at each change until a draft exists. From
 * then on the draft alone is the form's state, so later list updates do not overwrite what was
 * typed. `save` passes a copy of it to `doSave`, which waits for the controller and reports by
 * signal.
 */
#include "features/customers/presentation/customer_editor_view_model.h"

#include "core/data/ids.h"
#include "core/l10n/texts.h"
#include "features/customers/data/customers_sources.h"

#include <QMetaProperty>
#include <QPointer>

namespace ostrelo {

void CustomerEditorViewModel::attach(Registry& registry) {
    m_registry = &registry;
    m_controller = ControllerHandle<CustomersController>(registry, customersController);
    watch();
}

void CustomerEditorViewModel::setRouteParams(const QVariantMap& params) {
    if (params == m_routeParams)
        return;
    m_routeParams = params;
    // Dropping the draft is what lets `take` run again for the new route; with it in place, the
    // old customer would stay in the form.
    m_draft.reset();
    watch();
}

void CustomerEditorViewModel::watch() {
    if (!m_registry)
        return;
    m_customers = m_registry->watch(customers);
    m_customers.onChange([this] { take(m_customers.value()); });
    take(m_customers.value());
}

// The working copy is taken once: from the customer with the route's id as soon as the list
// is known, or new when there is no id or nobody has it. A failing list counts as known.
void CustomerEditorViewModel::take(const AsyncValue<QList<Customer>>& list) {
    if (m_draft)
        return;
    const QString id = m_routeParams.value(QStringLiteral("customerId")).toString();
    // Only an edit has to wait. Without an id the form opens at once, and a list that is reloading
    // but still has a value is good enough.
    if (!id.isEmpty() && list.isLoading() && !list.hasValue())
        return;
    std::optional<Customer> found;
    for (const Customer& customer : list.valueOrNone().value_or(QList<Customer>{}))
        if (!id.isEmpty() && customer.id == id)
            found = customer;
    m_isNew = !found;
    if (found) {
        m_draft = *found;
    } else {
        Customer fresh;
        // The id is given with the draft and not at saving, so a second attempt after a failure
        // sends the same id.
        fresh.id = newId();
        fresh.kind = CustomerKind::Organisation;
        m_draft = fresh;
    }
    emit changed();
}

QString CustomerEditorViewModel::field(const QString& name) const {
    if (!m_draft)
        return QString();
    // Reading goes through the meta-object, so derived properties work too: "kind" gives
    // "organisation" or "person", and an unknown name gives an empty text.
    const QMetaObject& meta = Customer::staticMetaObject;
    const int index = meta.indexOfProperty(name.toLatin1().constData());
    return index < 0 ? QString() : meta.property(index).readOnGadget(&*m_draft).toString();
}

void CustomerEditorViewModel::setField(const QString& name, const QString& value) {
    // The id must stay the one the draft was taken with, and the kind is an enum that changes
    // through `setPerson`.
    if (!m_draft || name == QLatin1String("id") || name == QLatin1String("kind"))
        return;
    // The properties are read-only for QML; the fields are written through the members.
    static const QHash<QString, QString Customer::*> members{
        {QStringLiteral("customerNumber"), &Customer::customerNumber},
        {QStringLiteral("contactPerson"), &Customer::contactPerson},
        {QStringLiteral("salutation"), &Customer::salutation},
        {QStringLiteral("firstName"), &Customer::firstName},
        {QStringLiteral("lastName"), &Customer::lastName},
        {QStringLiteral("companyName"), &Customer::companyName},
        {QStringLiteral("email"), &Customer::email},
        {QStringLiteral("phone"), &Customer::phone},
        {QStringLiteral("street"), &Customer::street},
        {QStringLiteral("postalCode"), &Customer::postalCode},
        {QStringLiteral("city"), &Customer::city},
        {QStringLiteral("country"), &Customer::country},
        {QStringLiteral("vatId"), &Customer::vatId},
        {QStringLiteral("note"), &Customer::note},
    };
    // A name outside the table, such as the derived "displayName", yields null and the write is
    // dropped. No `changed` is emitted for a write.
    const auto member = members.value(name, nullptr);
    if (member)
        (*m_draft).*member = value;
}

void CustomerEditorViewModel::setPerson(bool person) {
    if (!m_draft || isPerson() == person)
        return;
    // What was typed for an organisation stays and is saved too.
    m_draft = m_draft->withKind(person ? CustomerKind::Person : CustomerKind::Organisation);
    emit changed();
}

void CustomerEditorViewModel::save() {
    // While one save is running, further calls are ignored and not queued.
    if (!m_draft || !m_controller || m_busy)
        return;
    doSave(*m_draft);
}

QCoro::Task<void> CustomerEditorViewModel::doSave(Customer customer) {
    // The view model may be destroyed during the wait. The guarded pointer reveals that, and the
    // local `controller` handle remains usable without any member.
    QPointer<CustomerEditorViewModel> self(this);
    auto controller = m_controller.shared();
    m_busy = true;
    emit busyChanged();
    QCoro::Task<std::optional<Customer>> task = controller->save(customer);
    const std::optional<Customer> saved = co_await std::move(task);
    // No member may be touched before this check.
    if (!self)
        co_return;
    m_busy = false;
    emit busyChanged();
    if (saved) {
        // `this->` is needed because the local variable `saved` hides the signal.
        emit this->saved();
        co_return;
    }
    const Texts texts = Texts::current();
    const QString base = texts.text(QT_TRANSLATE_NOOP("Texts", "Something went wrong"));
    const QString detail = controller->errorText();
    emit failed(detail.isEmpty() ? base : base + QStringLiteral(" — ") + detail);
}

} // namespace ostrelo
