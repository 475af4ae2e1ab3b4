#pragma once

#include "core/reactive/async_value.h"
#include "core/widgets/value_list_model.h"
#include "core/widgets/view_model.h"
#include "features/customers/data/customers_controller.h"
#include "features/customers/presentation/customer_list_items.h"

#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace ostrelo {

// What the customer picker of the offer and invoice editors offers and does: suggestions for
// the typed text, choosing one, creating a customer from the text or from the inline form.
// A chosen or created customer is reported through `chosen` (a Customer value; an empty
// QVariant when the choice is cleared). Typing alone never changes the selection.
class CustomerPickerModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString selectedId READ selectedId WRITE setSelectedId NOTIFY selectedChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QAbstractItemModel* suggestions READ suggestions CONSTANT)
    Q_PROPERTY(QString addressText READ addressText NOTIFY selectedChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
public:
    explicit CustomerPickerModel(QObject* parent = nullptr);
    void attach(Registry& registry) override;

    QString selectedId() const { return m_selectedId; }
    void setSelectedId(const QString& id);
    QString text() const { return m_text; }
    void setText(const QString& text);
    ValueListModel* suggestions() { return &m_suggestions; }
    QString addressText() const;
    bool busy() const { return m_busy; }

    // The suggestion in that row: a customer is chosen, the create entry creates one.
    Q_INVOKABLE void choose(int row);
    // Empties the text and clears the choice.
    Q_INVOKABLE void clear();
    // The inline form: a person with these names and e-mail (trimmed); nothing happens when
    // both names are blank. `personCreated` tells the form to close and empty itself.
    Q_INVOKABLE void createPerson(const QString& firstName, const QString& lastName,
                                  const QString& email);

signals:
    void selectedChanged();
    void textChanged();
    void busyChanged();
    void chosen(const QVariant& customer);
    void personCreated();

private:
    void refresh();
    std::optional<Customer> customerWithId(const QString& id) const;
    QCoro::Task<void> create(Customer customer, bool fromForm);

    SourceHandle<AsyncValue<QList<Customer>>> m_customers;
    ControllerHandle<CustomersController> m_controller;
    ValueList<CustomerSuggestion> m_suggestions;
    QList<Customer> m_list;
    QString m_selectedId;
    QString m_text;
    bool m_textTaken = false; // the selected customer's name was put into the field once
    bool m_busy = false;
};

} // namespace ostrelo
