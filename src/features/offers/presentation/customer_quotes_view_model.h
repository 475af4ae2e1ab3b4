/*
 * Offers QML the quotes of one customer as a list model with a load status beside it. The page
 * sets the customer id, `attach()` supplies the watched list of quotes, and either may come first.
 * The model object stays the same while its rows are replaced.
 */
#pragma once

#include "core/reactive/async_value.h"
#include "core/widgets/async_status.h"
#include "core/widgets/value_list_model.h"
#include "core/widgets/view_model.h"
#include "features/offers/domain/offer.h"

#include <QMetaType>
#include <QtQml/qqmlregistration.h>

namespace ostrelo {

// One quote on a customer's page: its title (or number), date and total.
struct CustomerQuoteRow {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString offerId MEMBER id CONSTANT) // QML cannot name a property "id"
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString number MEMBER number CONSTANT)
    Q_PROPERTY(QString dateText MEMBER dateText CONSTANT)
    Q_PROPERTY(QString totalText MEMBER totalText CONSTANT)
public:
    QString id;
    QString title;
    QString number;
    // Already formatted, so two rows are equal when they show the same texts, whatever else
    // changed in the quote.
    QString dateText;
    QString totalText;
    // `m_rows` compares rows with this, so a new field has to take part in it.
    friend bool operator==(const CustomerQuoteRow&, const CustomerQuoteRow&) = default;
};

// The quotes of one customer, newest first, for the customer's page.
class CustomerQuotesViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString customerId READ customerId WRITE setCustomerId NOTIFY customerIdChanged)
    Q_PROPERTY(QAbstractItemModel* rows READ rows CONSTANT)
    Q_PROPERTY(AsyncStatus* status READ status CONSTANT)
public:
    explicit CustomerQuotesViewModel(QObject* parent = nullptr);
    void attach(Registry& registry) override;

    QString customerId() const { return m_customerId; }
    void setCustomerId(const QString& id);
    ValueListModel* rows() { return &m_rows; }
    AsyncStatus* status() { return &m_status; }

signals:
    void customerIdChanged();

private:
    void refresh();

    // Empty until the page sets it; the list has no rows until then.
    QString m_customerId;
    // Invalid until `attach()`, which `refresh()` checks for.
    SourceHandle<AsyncValue<QList<Offer>>> m_offers;
    ValueList<CustomerQuoteRow> m_rows;
    AsyncStatus m_status;
};

} // namespace ostrelo

// Has to stand outside the namespace, because the macro specialises a global Qt template.
Q_DECLARE_METATYPE(ostrelo::CustomerQuoteRow)
