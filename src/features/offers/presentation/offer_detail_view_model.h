#pragma once

#include "core/print/render_job.h"
#include "core/reactive/async_value.h"
#include "core/reactive/controller.h"
#include "core/widgets/view_model.h"
#include "features/company/domain/company.h"
#include "features/customers/domain/customer.h"
#include "features/offers/data/offers_controller.h"
#include "features/offers/domain/offer.h"

#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace ostrelo {

// One quote as its printable sheet, with print and send by e-mail. Sending goes through the
// offers controller and leaves the quote as it is.
class OfferDetailViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        QVariantMap routeParams READ routeParams WRITE setRouteParams NOTIFY routeParamsChanged)
    // The quotes are known (until then the screen shows a progress indicator).
    Q_PROPERTY(bool loaded READ loaded NOTIFY offerChanged)
    Q_PROPERTY(bool found READ found NOTIFY offerChanged)
    Q_PROPERTY(QString offerId READ offerId NOTIFY offerChanged)
    Q_PROPERTY(QString number READ number NOTIFY offerChanged)
    Q_PROPERTY(QString customerName READ customerName NOTIFY offerChanged)
    // The customer's trimmed e-mail address; empty when there is none.
    Q_PROPERTY(QString recipient READ recipient NOTIFY offerChanged)
    Q_PROPERTY(bool companyLoaded READ companyLoaded NOTIFY offerChanged)
    // Sending can start: the company (and the quote's customer) are known, nothing runs.
    Q_PROPERTY(bool canSend READ canSend NOTIFY offerChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    // For the sheet: the business document, the company and the customer (or nothing).
    Q_PROPERTY(QVariant document READ document NOTIFY offerChanged)
    Q_PROPERTY(QVariant company READ company NOTIFY offerChanged)
    Q_PROPERTY(QVariant customer READ customer NOTIFY offerChanged)
    Q_PROPERTY(QString language READ language NOTIFY offerChanged)
public:
    explicit OfferDetailViewModel(QObject* parent = nullptr);
    void attach(Registry& registry) override;

    QVariantMap routeParams() const { return m_routeParams; }
    void setRouteParams(const QVariantMap& params);
    bool loaded() const { return m_loaded; }
    bool found() const { return m_offer.has_value(); }
    QString offerId() const { return m_offer ? m_offer->id : QString(); }
    QString number() const { return m_offer ? m_offer->number : QString(); }
    QString customerName() const { return m_offer ? m_offer->customerName : QString(); }
    QString recipient() const;
    bool companyLoaded() const { return m_company.has_value(); }
    bool canSend() const;
    bool busy() const { return m_controller && m_controller->isBusy(); }
    QVariant document() const;
    QVariant company() const;
    QVariant customer() const;
    QString language() const;

    // Sends the quote's PDF to the customer's address; `sendFinished` says how it went.
    Q_INVOKABLE void send();
    // Prints through the platform's printing; the job shows progress and can be cancelled
    // (null when nothing is printed).
    Q_INVOKABLE ostrelo::RenderJob* print();

signals:
    void routeParamsChanged();
    void offerChanged();
    void busyChanged();
    // The snack bar's text after sending.
    void sendFinished(bool ok, const QString& message);

private:
    void refresh();
    QCoro::Task<void> doSend(Offer offer, QString to);

    Registry* m_registry = nullptr;
    QVariantMap m_routeParams;
    SourceHandle<AsyncValue<QList<Offer>>> m_offers;
    SourceHandle<AsyncValue<Company>> m_companySource;
    SourceHandle<std::optional<Customer>> m_customerSource;
    // Kept watched while the page is open: sending reads the customer's address from it.
    SourceHandle<AsyncValue<QList<Customer>>> m_customers;
    ControllerHandle<OffersController> m_controller;
    std::optional<Offer> m_offer;
    std::optional<Company> m_company;
    std::optional<Customer> m_customer;
    QString m_customerId;
    bool m_loaded = false;
};

} // namespace ostrelo
