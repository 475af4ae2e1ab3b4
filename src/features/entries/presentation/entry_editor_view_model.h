#pragma once

#include "core/reactive/controller.h"
#include "core/widgets/value_list_model.h"
#include "core/widgets/view_model.h"
#include "features/auth/domain/app_user.h"
#include "features/columns/domain/custom_column.h"
#include "features/entries/data/entry_editor.h"
#include "features/entries/presentation/editor_rows.h"

#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace ostrelo {

class PhotoService;

// The entry editor screen: opens the editor of its route (year and month from the query with
// the current ones as default, site and entry from the path) once the site, its entries and
// the signed-in user are known, shows the draft ready to read, forwards every edit, and runs
// the save button's checks and the photo pick.
class EntryEditorViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    // The route's parameters; taken once, when the view model is attached.
    Q_PROPERTY(QVariantMap params READ params WRITE setParams NOTIFY paramsChanged)
    Q_PROPERTY(bool ready READ ready NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
    Q_PROPERTY(bool isNew READ isNew NOTIFY changed)
    Q_PROPERTY(bool canManage READ canManage NOTIFY changed)
    Q_PROPERTY(QString siteName READ siteName NOTIFY changed)
    Q_PROPERTY(QString dateText READ dateText NOTIFY changed)
    Q_PROPERTY(QString weekdayText READ weekdayText NOTIFY changed)
    Q_PROPERTY(QString dateIso READ dateIso NOTIFY changed)
    Q_PROPERTY(QString firstDateIso READ firstDateIso NOTIFY changed)
    Q_PROPERTY(QString lastDateIso READ lastDateIso NOTIFY changed)
    Q_PROPERTY(QAbstractItemModel* shifts READ shifts CONSTANT)
    Q_PROPERTY(int shiftCount READ shiftCount NOTIFY changed)
    Q_PROPERTY(QString totalText READ totalText NOTIFY changed)
    Q_PROPERTY(QString description READ description NOTIFY changed)
    Q_PROPERTY(QAbstractItemModel* customFields READ customFields CONSTANT)
    Q_PROPERTY(QVariantList photos READ photos NOTIFY photosChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(bool saving READ saving NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(bool dirty READ dirty NOTIFY changed)
    Q_PROPERTY(bool hasCamera READ hasCamera NOTIFY changed)
    // Where "back" goes: the site log of the site it was opened on, else the months.
    Q_PROPERTY(QString backRoute READ backRoute NOTIFY changed)
    Q_PROPERTY(QVariantMap backParams READ backParams NOTIFY changed)
public:
    explicit EntryEditorViewModel(QObject* parent = nullptr);
    ~EntryEditorViewModel() override;
    void attach(Registry& registry) override;

    QVariantMap params() const { return m_params; }
    void setParams(const QVariantMap& params);
    bool ready() const { return bool(m_editor); }
    QString errorText() const { return m_errorText; }
    bool isNew() const { return m_editor ? m_editor->isNew() : !m_key.entryId.has_value(); }
    bool canManage() const { return m_editor && m_editor->canManage(); }
    QString siteName() const;
    QString dateText() const;
    QString weekdayText() const;
    QString dateIso() const;
    QString firstDateIso() const;
    QString lastDateIso() const;
    ValueListModel* shifts() { return &m_shifts; }
    int shiftCount() const { return m_shifts.rowCount(); }
    QString totalText() const;
    QString description() const;
    ValueListModel* customFields() { return &m_fields; }
    QVariantList photos() const;
    bool busy() const { return m_saving || m_picking; }
    bool saving() const { return m_saving; }
    QString message() const { return m_message; }
    bool dirty() const { return m_editor && m_editor->isDirty(); }
    bool hasCamera() const;
    QString backRoute() const;
    QVariantMap backParams() const;
    const EntryEditorKey& key() const { return m_key; }

    Q_INVOKABLE void setSiteName(const QString& text);
    Q_INVOKABLE void setDateIso(const QString& date);
    Q_INVOKABLE void setDescription(const QString& text);
    Q_INVOKABLE void setCustomValue(const QString& columnId, const QString& text);
    // Gives the new shift's id.
    Q_INVOKABLE QString addShift();
    Q_INVOKABLE void removeShift(const QString& shiftId);
    Q_INVOKABLE void setWorkerName(const QString& shiftId, const QString& name);
    Q_INVOKABLE void setStart(const QString& shiftId, int hour, int minute);
    Q_INVOKABLE void setEnd(const QString& shiftId, int hour, int minute);
    // The break as typed: digits give the minutes, an empty field 0.
    Q_INVOKABLE void setBreakText(const QString& shiftId, const QString& text);
    Q_INVOKABLE void setNote(const QString& shiftId, const QString& note);
    Q_INVOKABLE void removePhoto(const QString& attachmentId);
    // Picks photos from the camera (0) or the gallery (1) and adds them.
    Q_INVOKABLE void addPhotos(int source);
    // The save button: checks, then saves; `saved` tells where to go.
    Q_INVOKABLE void save();
    Q_INVOKABLE void retry();

signals:
    void paramsChanged();
    void changed();
    void photosChanged();
    // Saving succeeded; the screen goes to the site log of `siteId`.
    void saved(const QString& siteId);

private:
    void open();
    void refresh();
    void setMessage(const QString& text);
    std::optional<WorkerShift> shiftWithId(const QString& id) const;
    void changeShift(const QString& id, const std::function<void(WorkerShift&)>& change);
    QCoro::Task<void> runSave();
    QCoro::Task<void> runPick(int source);

    struct Handles;
    std::unique_ptr<Handles> m_handles;
    Registry* m_registry = nullptr;
    QVariantMap m_params;
    EntryEditorKey m_key;
    ControllerHandle<EntryEditor> m_editor;
    std::shared_ptr<PhotoService> m_photoService;
    ValueList<ShiftCard> m_shifts;
    ValueList<CustomField> m_fields;
    QList<Attachment> m_shownPhotos;
    QString m_errorText;
    QString m_message;
    bool m_saving = false;
    bool m_picking = false;
};

// The key an editor route opens: year and month from the query (the current ones when absent
// or not a number), the site and entry ids from the path.
EntryEditorKey entryEditorKeyFor(const QVariantMap& params, QDate today);

} // namespace ostrelo
