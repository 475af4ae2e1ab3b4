#pragma once

#include "core/widgets/view_model.h"
#include "features/customers/domain/customer.h"

#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace ostrelo {

// The detail page of one customer (`routeParams.customerId`): its name and kind, and the
// contact card's lines.
class CustomerDetailViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap routeParams READ routeParams WRITE setRouteParams NOTIFY changed)
    Q_PROPERTY(QString customerId READ customerId NOTIFY changed)
    Q_PROPERTY(bool found READ found NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString kindLabel READ kindLabel NOTIFY changed)
    // [{label, value}], labels in upper case
    Q_PROPERTY(QVariantList contactLines READ contactLines NOTIFY changed)
    // The note, shown only beside at least one contact line.
    Q_PROPERTY(QString note READ note NOTIFY changed)
public:
    explicit CustomerDetailViewModel(QObject* parent = nullptr)
        : ViewModel(parent) {}
    void attach(Registry& registry) override;

    QVariantMap routeParams() const { return m_routeParams; }
    void setRouteParams(const QVariantMap& params);
    QString customerId() const {
        return m_routeParams.value(QStringLiteral("customerId")).toString();
    }
    bool found() const { return m_customer.has_value(); }
    QString title() const;
    QString kindLabel() const;
    QVariantList contactLines() const;
    QString note() const;

signals:
    void changed();

private:
    void watch();
    void refresh();

    Registry* m_registry = nullptr;
    QVariantMap m_routeParams;
    SourceHandle<std::optional<Customer>> m_source;
    std::optional<Customer> m_customer;
};

} // namespace ostrelo
