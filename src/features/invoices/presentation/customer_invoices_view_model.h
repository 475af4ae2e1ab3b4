/*
 * Gives QML a customer id to write and, in return, a row model and a load status. Both pointers
 * stay the same for the object's life, so QML binds once and follows the models' own signals. The
 * id may be set before or after attach.
 */
#pragma once

#include "core/reactive/async_value.h"
#include "core/utils/clock.h"
#include "core/widgets/async_status.h"
#include "core/widgets/value_list_model.h"
#include "core/widgets/view_model.h"
#include "features/invoices/presentation/invoice_list_items.h"

#include <QtQml/qqmlregistration.h>
#include <memory>

namespace ostrelo {

// The invoices of one customer, newest first, for the customer's page.
class CustomerInvoicesViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString customerId READ customerId WRITE setCustomerId NOTIFY customerIdChanged)
    Q_PROPERTY(QAbstractItemModel* rows READ rows CONSTANT)
    Q_PROPERTY(AsyncStatus* status READ status CONSTANT)
public:
    explicit CustomerInvoicesViewModel(QObject* parent = nullptr);
    void attach(Registry& registry) override;

    QString customerId() const { return m_customerId; }
    void setCustomerId(const QString& id);
    ValueListModel* rows() { return &m_rows; }
    AsyncStatus* status() { return &m_status; }

signals:
    void customerIdChanged();

private:
    // Replaces all rows from the watched list; has no effect until attach has run.
    void refresh();

    QString m_customerId;
    SourceHandle<AsyncValue<QList<Invoice>>> m_invoices;
    std::shared_ptr<const Clock> m_clock;
    ValueList<InvoiceRow> m_rows;
    AsyncStatus m_status;
};

} // namespace ostrelo
