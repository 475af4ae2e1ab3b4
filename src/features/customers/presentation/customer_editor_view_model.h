#pragma once

#include "core/reactive/async_value.h"
#include "core/widgets/view_model.h"
#include "features/customers/data/customers_controller.h"

#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace ostrelo {

// The customer editor (`routeParams.customerId` edits that customer, none makes a new one).
// It waits for the customer list before it offers the form, so that an existing customer is
// never taken for a new one; then it keeps one working copy, initialised once, that the
// fields change through `setField`.
class CustomerEditorViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap routeParams READ routeParams WRITE setRouteParams NOTIFY changed)
    Q_PROPERTY(bool ready READ ready NOTIFY changed)
    Q_PROPERTY(bool isNew READ isNew NOTIFY changed)
    Q_PROPERTY(bool isPerson READ isPerson NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
public:
    explicit CustomerEditorViewModel(QObject* parent = nullptr)
        : ViewModel(parent) {}
    void attach(Registry& registry) override;

    QVariantMap routeParams() const { return m_routeParams; }
    void setRouteParams(const QVariantMap& params);
    bool ready() const { return m_draft.has_value(); }
    bool isNew() const { return m_isNew; }
    bool isPerson() const { return m_draft && m_draft->kind == CustomerKind::Person; }
    bool busy() const { return m_busy; }

    // The working copy's text of a field, by its property name ("firstName", "city", …).
    Q_INVOKABLE QString field(const QString& name) const;
    Q_INVOKABLE void setField(const QString& name, const QString& value);
    Q_INVOKABLE void setPerson(bool person);
    // Saves the working copy as typed; `saved` or `failed(message)` follows.
    Q_INVOKABLE void save();

    std::optional<Customer> draft() const { return m_draft; }

signals:
    void changed();
    void busyChanged();
    void saved();
    void failed(const QString& message);

private:
    void watch();
    void take(const AsyncValue<QList<Customer>>& list);
    QCoro::Task<void> doSave(Customer customer);

    Registry* m_registry = nullptr;
    QVariantMap m_routeParams;
    SourceHandle<AsyncValue<QList<Customer>>> m_customers;
    ControllerHandle<CustomersController> m_controller;
    std::optional<Customer> m_draft;
    bool m_isNew = true;
    bool m_busy = false;
};

} // namespace ostrelo
