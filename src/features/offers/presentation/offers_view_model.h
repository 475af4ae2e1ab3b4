#pragma once

#include "core/reactive/async_value.h"
#include "core/reactive/controller.h"
#include "core/utils/clock.h"
#include "core/widgets/async_status.h"
#include "core/widgets/value_list_model.h"
#include "core/widgets/view_model.h"
#include "features/offers/data/offers_controller.h"
#include "features/offers/presentation/offer_list_items.h"

#include <QtQml/qqmlregistration.h>
#include <memory>

namespace ostrelo {

// The quotes of a period: the cards that pass the period and the search, their count and sum,
// whether the list is loading or failed (`status`, with "Retry"), and deleting one.
class OffersViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QAbstractItemModel* rows READ rows CONSTANT)
    Q_PROPERTY(AsyncStatus* status READ status CONSTANT)
    // Index into the period picker's order (this month first).
    Q_PROPERTY(int period READ period WRITE setPeriod NOTIFY periodChanged)
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY searchChanged)
    // "1 quote" / "{n} quotes".
    Q_PROPERTY(QString countText READ countText NOTIFY shownChanged)
    // The sum of the shown totals, shown only when above 0.
    Q_PROPERTY(bool hasSum READ hasSum NOTIFY shownChanged)
    Q_PROPERTY(QString sumText READ sumText NOTIFY shownChanged)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY shownChanged)
    // "No quote for this month yet." without any quote, else "Nothing found. …".
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY shownChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
public:
    explicit OffersViewModel(QObject* parent = nullptr);
    void attach(Registry& registry) override;

    ValueListModel* rows() { return &m_rows; }
    AsyncStatus* status() { return &m_status; }
    int period() const { return int(m_period); }
    void setPeriod(int period);
    QString search() const { return m_search; }
    void setSearch(const QString& search);
    QString countText() const;
    bool hasSum() const { return m_sum > 0; }
    QString sumText() const;
    bool isEmpty() const { return m_count == 0; }
    QString emptyText() const;
    bool busy() const { return m_controller && m_controller->isBusy(); }

    // Deletes the quote (its photos and their files with it).
    Q_INVOKABLE void remove(const QString& offerId);

signals:
    void periodChanged();
    void searchChanged();
    void shownChanged();
    void busyChanged();

private:
    void refresh();

    SourceHandle<AsyncValue<QList<Offer>>> m_offers;
    ControllerHandle<OffersController> m_controller;
    std::shared_ptr<const Clock> m_clock;
    ValueList<OfferCard> m_rows;
    AsyncStatus m_status;
    Period m_period = Period::ThisMonth;
    QString m_search;
    int m_count = 0;
    double m_sum = 0;
    bool m_hasOffers = false;
};

} // namespace ostrelo
