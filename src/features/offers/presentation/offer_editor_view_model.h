#pragma once

#include "core/reactive/async_value.h"
#include "core/reactive/controller.h"
#include "core/widgets/value_list_model.h"
#include "core/widgets/view_model.h"
#include "features/offers/data/offer_editor.h"

#include <QDate>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>

namespace ostrelo {

class PhotoService;

// One position card of the quote editor, keyed by the line's id. The fields take their texts
// once; the amount follows every edit.
struct QuotePositionCard {
    Q_GADGET
    Q_PROPERTY(QString lineId MEMBER id CONSTANT)
    Q_PROPERTY(int number MEMBER number CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString description MEMBER description CONSTANT)
    Q_PROPERTY(QString quantityText MEMBER quantityText CONSTANT)
    Q_PROPERTY(QString unit MEMBER unit CONSTANT)
    Q_PROPERTY(QString unitPriceText MEMBER unitPriceText CONSTANT)
    Q_PROPERTY(QString amountText MEMBER amountText CONSTANT)
public:
    QString id;
    int number = 0; // from 1
    QString title;
    QString description;
    QString quantityText; // plain: whole numbers without decimals
    QString unit;
    QString unitPriceText; // two decimals, empty for 0
    QString amountText;    // formatPrice of the line amount
    friend bool operator==(const QuotePositionCard&, const QuotePositionCard&) = default;
};

// The quote editor screen: opens the `offerEditor` of its route once the stored quotes are
// known (the month folder of the stored quote with the route's `offerId`, else the current
// month), shows the working copy ready to read, forwards every edit, picks photos and saves.
class OfferEditorViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        QVariantMap routeParams READ routeParams WRITE setRouteParams NOTIFY routeParamsChanged)
    Q_PROPERTY(bool ready READ ready NOTIFY changed)
    // Opened without an id (the title says "New quote").
    Q_PROPERTY(bool isNew READ isNew NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString customerId READ customerId NOTIFY changed)
    Q_PROPERTY(QString dateText READ dateText NOTIFY changed)
    Q_PROPERTY(QString weekdayText READ weekdayText NOTIFY changed)
    Q_PROPERTY(QString dateIso READ dateIso NOTIFY changed)
    // The date picker's range: January 1 two years before to December 31 two years after
    // the editor's year.
    Q_PROPERTY(QString firstDateIso READ firstDateIso NOTIFY changed)
    Q_PROPERTY(QString lastDateIso READ lastDateIso NOTIFY changed)
    Q_PROPERTY(QAbstractItemModel* positions READ positions CONSTANT)
    Q_PROPERTY(int positionCount READ positionCount NOTIFY changed)
    Q_PROPERTY(QString totalText READ totalText NOTIFY changed)
    Q_PROPERTY(QVariantList photos READ photos NOTIFY photosChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY changed)
    // Saving or picking photos.
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(bool dirty READ dirty NOTIFY changed)
    // The error line under the photos.
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(bool hasCamera READ hasCamera NOTIFY changed)
public:
    explicit OfferEditorViewModel(QObject* parent = nullptr);
    ~OfferEditorViewModel() override;
    void attach(Registry& registry) override;

    QVariantMap routeParams() const { return m_routeParams; }
    void setRouteParams(const QVariantMap& params);
    bool ready() const { return bool(m_editor); }
    bool isNew() const;
    QString title() const;
    QString customerId() const;
    QString dateText() const;
    QString weekdayText() const;
    QString dateIso() const;
    QString firstDateIso() const;
    QString lastDateIso() const;
    ValueListModel* positions() { return &m_positions; }
    int positionCount() const { return m_positions.rowCount(); }
    QString totalText() const;
    QVariantList photos() const { return m_photos; }
    bool saving() const { return m_saving; }
    bool busy() const { return m_saving || m_picking; }
    bool dirty() const { return m_editor && m_editor->isDirty(); }
    QString message() const { return m_message; }
    bool hasCamera() const;

    // The working copy (once ready).
    std::optional<Offer> workingCopy() const;

    Q_INVOKABLE void setTitle(const QString& text);
    Q_INVOKABLE void setDateIso(const QString& iso);
    // A Customer chosen or created in the picker; null or undefined clears the customer.
    Q_INVOKABLE void chooseCustomer(const QVariant& customer);
    // Gives the new position's id.
    Q_INVOKABLE QString addPosition();
    Q_INVOKABLE void removePosition(const QString& lineId);
    Q_INVOKABLE void setPositionTitle(const QString& lineId, const QString& text);
    Q_INVOKABLE void setPositionDescription(const QString& lineId, const QString& text);
    Q_INVOKABLE void setPositionUnit(const QString& lineId, const QString& text);
    // Number fields as typed, read with parsePrice (0 when they are no number).
    Q_INVOKABLE void setPositionQuantity(const QString& lineId, const QString& text);
    Q_INVOKABLE void setPositionUnitPrice(const QString& lineId, const QString& text);
    Q_INVOKABLE void removePhoto(const QString& photoId);
    // Picks photos from the camera (0) or the gallery (1) and adds them.
    Q_INVOKABLE void addPhotos(int source);
    // The working copy (an Offer), for a part that drafts the quote; invalid before ready.
    Q_INVOKABLE QVariant draftBase() const;
    // A new quote takes the title, positions and photos of `draft` (an Offer).
    Q_INVOKABLE void takeDraft(const QVariant& draft);
    // Refuses a quote without any titled position; else saves; `saved` follows on success.
    Q_INVOKABLE void save();

signals:
    void routeParamsChanged();
    void changed();
    void photosChanged();
    void saved(const QString& offerId);

private:
    void open();
    void refresh();
    void changePosition(const QString& lineId, const std::function<void(OfferPosition&)>& change);
    QCoro::Task<void> runSave();
    QCoro::Task<void> runPick(int source);

    Registry* m_registry = nullptr;
    QVariantMap m_routeParams;
    SourceHandle<AsyncValue<QList<Offer>>> m_offers;
    ControllerHandle<OfferEditor> m_editor;
    OfferEditorKey m_key;
    std::shared_ptr<PhotoService> m_photoService;
    ValueList<QuotePositionCard> m_positions;
    QList<Attachment> m_shownPhotos;
    QVariantList m_photos;
    QString m_message;
    bool m_saving = false;
    bool m_picking = false;
};

// A quantity in the plain form its field starts with: whole numbers without decimals,
// otherwise the shortest decimal form with a point.
QString plainQuantity(double value);
// A unit price as its field starts with: two decimals with a point, empty for 0.
QString unitPriceField(double value);

} // namespace ostrelo

Q_DECLARE_METATYPE(ostrelo::QuotePositionCard)
