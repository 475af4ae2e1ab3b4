#pragma once

#include "core/reactive/async_value.h"
#include "core/reactive/controller.h"
#include "core/widgets/value_list_model.h"
#include "core/widgets/view_model.h"
#include "features/measures/data/measure_editor.h"

#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace ostrelo {

class PhotoService;

// One surface of the sheet editor, keyed by its id. The fields take their texts once; the
// area follows every edit.
struct MeasureItemCard {
    Q_GADGET
    Q_PROPERTY(QString itemId MEMBER id CONSTANT)
    Q_PROPERTY(int number MEMBER number CONSTANT)
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(QString firstText MEMBER firstText CONSTANT)
    Q_PROPERTY(QString secondText MEMBER secondText CONSTANT)
    Q_PROPERTY(int firstDimension MEMBER firstDimension CONSTANT)
    Q_PROPERTY(int secondDimension MEMBER secondDimension CONSTANT)
    Q_PROPERTY(QString firstValue MEMBER firstValue CONSTANT)
    Q_PROPERTY(QString secondValue MEMBER secondValue CONSTANT)
    Q_PROPERTY(QString areaText MEMBER areaText CONSTANT)
public:
    QString id;
    int number = 0;
    QString label;
    QString firstText; // the field's start: empty for 0, else the shortest decimal form
    QString secondText;
    int firstDimension = 0; // MeasureDimension
    int secondDimension = 2;
    QString firstValue; // the table's number, always written
    QString secondValue;
    QString areaText; // "100.0 m²"
    friend bool operator==(const MeasureItemCard&, const MeasureItemCard&) = default;
};

// The sheet editor screen: opens the `measureEditor` of its route once the stored sheets are
// known, shows the working copy, forwards every edit, picks photos, takes the annotator's
// photo back and saves.
class MeasureEditorViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        QVariantMap routeParams READ routeParams WRITE setRouteParams NOTIFY routeParamsChanged)
    Q_PROPERTY(bool ready READ ready NOTIFY changed)
    Q_PROPERTY(bool isNew READ isNew NOTIFY changed)
    Q_PROPERTY(QString sheetId READ sheetId NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(QString description READ description NOTIFY changed)
    Q_PROPERTY(QAbstractItemModel* items READ items CONSTANT)
    Q_PROPERTY(int itemCount READ itemCount NOTIFY changed)
    Q_PROPERTY(QString totalText READ totalText NOTIFY changed)
    // Per photo: {photoId, attachment, lineCount}.
    Q_PROPERTY(QVariantList photos READ photos NOTIFY photosChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(bool dirty READ dirty NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(bool hasCamera READ hasCamera NOTIFY changed)
    // The three dimension labels, "Length (m)", "Width (m)", "Height (m)".
    Q_PROPERTY(QStringList dimensionLabels READ dimensionLabels CONSTANT)
public:
    explicit MeasureEditorViewModel(QObject* parent = nullptr);
    ~MeasureEditorViewModel() override;
    void attach(Registry& registry) override;

    QVariantMap routeParams() const { return m_routeParams; }
    void setRouteParams(const QVariantMap& params);
    bool ready() const { return bool(m_editor); }
    bool isNew() const;
    QString sheetId() const;
    QString name() const;
    QString description() const;
    ValueListModel* items() { return &m_items; }
    int itemCount() const { return m_items.rowCount(); }
    QString totalText() const;
    QVariantList photos() const { return m_photos; }
    bool saving() const { return m_saving; }
    bool busy() const { return m_saving || m_picking; }
    bool dirty() const { return m_editor && m_editor->isDirty(); }
    QString message() const { return m_message; }
    bool hasCamera() const;
    QStringList dimensionLabels() const;

    std::optional<MeasureSheet> workingCopy() const;

    Q_INVOKABLE void setName(const QString& text);
    Q_INVOKABLE void setDescription(const QString& text);
    Q_INVOKABLE QString addItem();
    Q_INVOKABLE void removeItem(const QString& itemId);
    Q_INVOKABLE void setItemLabel(const QString& itemId, const QString& text);
    // A side as typed (`which` 0 first, 1 second): stores the number, or 0 when the text is
    // none; gives the problem to show under the field ("" when there is none).
    Q_INVOKABLE QString setSide(const QString& itemId, int which, const QString& text);
    Q_INVOKABLE void setDimension(const QString& itemId, int which, int dimension);
    Q_INVOKABLE void removePhoto(const QString& photoId);
    // Picks photos from the camera (0) or the gallery (1) and adds them.
    Q_INVOKABLE void addPhotos(int source);
    // The photo for the annotator (a MeasurePhoto), invalid when there is none.
    Q_INVOKABLE QVariant photo(const QString& photoId) const;
    // The annotator's result.
    Q_INVOKABLE void updatePhoto(const QVariant& photo);
    // Saves the photo (a MeasurePhoto) with its lines and labels drawn in as a JPEG file where
    // the user chooses; `photoSaved` tells how it went.
    Q_INVOKABLE void savePhotoWithLines(const QVariant& photo);
    // "Total: 172.0 m²".
    Q_INVOKABLE QString badgeText() const;
    Q_INVOKABLE void save();

signals:
    void routeParamsChanged();
    void changed();
    void photosChanged();
    void saved(const QString& sheetId);
    void photoSaved(bool ok, const QString& message);

private:
    void open();
    void refresh();
    QCoro::Task<void> runSave();
    QCoro::Task<void> runPick(int source);
    QCoro::Task<void> runSavePhoto(MeasurePhoto photo);

    Registry* m_registry = nullptr;
    QVariantMap m_routeParams;
    SourceHandle<AsyncValue<QList<MeasureSheet>>> m_sheets;
    ControllerHandle<MeasureEditor> m_editor;
    std::shared_ptr<PhotoService> m_photoService;
    ValueList<MeasureItemCard> m_items;
    QList<MeasurePhoto> m_shownPhotos;
    QVariantList m_photos;
    QString m_message;
    bool m_saving = false;
    bool m_picking = false;
};

// The problem of a typed side in the interface language ("" when there is none).
QString sideProblemText(SideInput::Problem problem);

} // namespace ostrelo

Q_DECLARE_METATYPE(ostrelo::MeasureItemCard)
