#pragma once

#include "core/reactive/async_value.h"
#include "core/widgets/async_status.h"
#include "core/widgets/value_list_model.h"
#include "core/widgets/view_model.h"
#include "features/customers/data/customers_controller.h"
#include "features/customers/presentation/customer_list_items.h"

#include <QtQml/qqmlregistration.h>

namespace ostrelo {

// The customers list: the rows matching the search, whether the list is loading or failed
// (`status`, with "Retry"), which empty message to show, and the row menu's delete.
class CustomersViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QAbstractItemModel* rows READ rows CONSTANT)
    Q_PROPERTY(AsyncStatus* status READ status CONSTANT)
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY searchChanged)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY isEmptyChanged)
    // "No customers yet." or, when the search hides every customer, "Nothing found. …".
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY emptyTextChanged)
public:
    explicit CustomersViewModel(QObject* parent = nullptr);
    void attach(Registry& registry) override;

    ValueListModel* rows() { return &m_rows; }
    AsyncStatus* status() { return &m_status; }
    QString search() const { return m_search; }
    void setSearch(const QString& search);
    bool isEmpty() const { return m_isEmpty; }
    QString emptyText() const;

    // Deletes at once, without asking; a failure leaves the list as it is.
    Q_INVOKABLE void remove(const QString& id);

signals:
    void searchChanged();
    void isEmptyChanged();
    void emptyTextChanged();

private:
    void refresh();

    SourceHandle<AsyncValue<QList<Customer>>> m_customers;
    ControllerHandle<CustomersController> m_controller;
    ValueList<CustomerRow> m_rows;
    AsyncStatus m_status;
    QString m_search;
    bool m_isEmpty = true;
    bool m_hasCustomers = false;
};

} // namespace ostrelo
