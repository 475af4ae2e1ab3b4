#pragma once

#include "core/reactive/async_value.h"
#include "core/reactive/controller.h"
#include "core/widgets/view_model.h"
#include "features/receipts/data/receipts_controller.h"

#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>

namespace ostrelo {

class PhotoService;

// The receipt editor: takes its working copy once — the receipt of the route's `receiptId`
// once the stored receipts are known, a new expense of today without an id, when the list
// failed or the id is unknown — and keeps the fields as typed until "Save".
class ReceiptEditorViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        QVariantMap routeParams READ routeParams WRITE setRouteParams NOTIFY routeParamsChanged)
    Q_PROPERTY(bool ready READ ready NOTIFY changed)
    Q_PROPERTY(bool isNew READ isNew NOTIFY changed)
    // 0 expense, 1 income.
    Q_PROPERTY(int kind READ kind NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString supplier READ supplier NOTIFY changed)
    // Empty for 0, else with two decimals.
    Q_PROPERTY(QString grossText READ grossText NOTIFY changed)
    // "20 %", "13 %", "10 %", "0 %" and, for a stored rate that is none of these, that rate.
    Q_PROPERTY(QStringList vatOptions READ vatOptions NOTIFY changed)
    Q_PROPERTY(int vatIndex READ vatIndex NOTIFY changed)
    // The VAT in the typed gross amount and the net amount: "VAT 30,82 € · net 154,08 €".
    Q_PROPERTY(QString vatPartText READ vatPartText NOTIFY changed)
    Q_PROPERTY(QString note READ note NOTIFY changed)
    Q_PROPERTY(QString dateText READ dateText NOTIFY changed)
    Q_PROPERTY(QString dateIso READ dateIso NOTIFY changed)
    // The date picker's range: January 1 three years before to December 31 two years after
    // the current year.
    Q_PROPERTY(QString firstDateIso READ firstDateIso NOTIFY changed)
    Q_PROPERTY(QString lastDateIso READ lastDateIso NOTIFY changed)
    Q_PROPERTY(QVariantList photos READ photos NOTIFY photosChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY changed)
    // Saving or picking photos.
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(bool picking READ picking NOTIFY changed)
    Q_PROPERTY(bool dirty READ dirty NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(bool hasCamera READ hasCamera NOTIFY changed)
public:
    explicit ReceiptEditorViewModel(QObject* parent = nullptr);
    ~ReceiptEditorViewModel() override;
    void attach(Registry& registry) override;

    QVariantMap routeParams() const { return m_routeParams; }
    void setRouteParams(const QVariantMap& params);
    bool ready() const { return m_receipt.has_value(); }
    bool isNew() const { return m_isNew; }
    int kind() const;
    QString title() const { return m_title; }
    QString supplier() const { return m_supplier; }
    QString grossText() const { return m_grossText; }
    QStringList vatOptions() const;
    int vatIndex() const;
    QString vatPartText() const;
    QString note() const { return m_note; }
    QString dateText() const;
    QString dateIso() const;
    QString firstDateIso() const;
    QString lastDateIso() const;
    QVariantList photos() const { return m_photos; }
    bool saving() const { return m_saving; }
    bool busy() const { return m_saving || m_picking; }
    bool picking() const { return m_picking; }
    bool dirty() const;
    QString message() const { return m_message; }
    bool hasCamera() const;

    // The receipt as it would be saved now (once ready).
    std::optional<Receipt> edited() const;

    Q_INVOKABLE void setKind(int kind);
    Q_INVOKABLE void setTitle(const QString& text);
    Q_INVOKABLE void setSupplier(const QString& text);
    Q_INVOKABLE void setGrossText(const QString& text);
    Q_INVOKABLE void setVatIndex(int index);
    Q_INVOKABLE void setNote(const QString& text);
    Q_INVOKABLE void setDateIso(const QString& iso);
    Q_INVOKABLE void removePhoto(const QString& photoId);
    // Picks photos from the camera (0) or the gallery (1) and appends them.
    Q_INVOKABLE void addPhotos(int source);
    // Saves; `saved` follows on success, else the message says "Something went wrong".
    Q_INVOKABLE void save();

signals:
    void routeParamsChanged();
    void changed();
    void photosChanged();
    void saved(const QString& receiptId);

private:
    void open();
    void showPhotos();
    QCoro::Task<void> runSave(Receipt receipt);
    QCoro::Task<void> runPick(int source);

    Registry* m_registry = nullptr;
    QVariantMap m_routeParams;
    SourceHandle<AsyncValue<QList<Receipt>>> m_receipts;
    ControllerHandle<ReceiptsController> m_controller;
    std::shared_ptr<PhotoService> m_photoService;
    std::optional<Receipt> m_receipt;  // kind, date, VAT rate and photos as chosen
    std::optional<Receipt> m_baseline; // as opened, or last saved
    bool m_isNew = true;
    QString m_title;
    QString m_supplier;
    QString m_grossText;
    QString m_note;
    QVariantList m_photos;
    QString m_message;
    bool m_saving = false;
    bool m_picking = false;
    QDate m_today;
};

// A gross amount as its field starts: empty for 0, else two decimals with a point.
QString grossField(double gross);

} // namespace ostrelo
