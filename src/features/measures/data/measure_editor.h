#pragma once

#include "core/domain/attachment.h"
#include "core/reactive/controller.h"
#include "core/reactive/registry.h"
#include "features/measures/data/measures_repository.h"

#include <memory>
#include <optional>

namespace ostrelo {

// What a sheet editor is opened on: the month of a new sheet (or of the stored one) and
// optionally the id of the sheet to edit.
struct MeasureEditorKey {
    int year = 0;
    int month = 1;
    std::optional<QString> sheetId;

    friend bool operator==(const MeasureEditorKey&, const MeasureEditorKey&) = default;
};
QString sourceKey(const MeasureEditorKey& key);

// The working copy of one sheet and the operations of the sheet editor. Every edit replaces
// the copy and emits sheetChanged; nothing is stored until save().
class MeasureEditor : public Controller {
    Q_OBJECT
public:
    MeasureEditor(MeasureSheet initial, bool isNew, std::shared_ptr<MeasuresRepository> repository);

    const MeasureSheet& sheet() const { return m_sheet; }
    bool isNew() const { return m_isNew; }
    bool isDirty() const { return !(m_sheet == m_baseline); }

    void setName(const QString& text);
    void setDescription(const QString& text);
    // Appends an empty surface; gives its id.
    QString addItem();
    void removeItem(const QString& id);
    // Replaces the item with the same id (nothing when there is none).
    void updateItem(const MeasureItem& item);
    // One photo without lines per attachment.
    void addPhotos(const QList<Attachment>& photos);
    void removePhoto(const QString& id);
    // Replaces the photo with the same attachment id; its lines are clipped to the photo.
    void updatePhoto(const MeasurePhoto& photo);

    // Drops the surfaces without sides or label, stores the sheet and takes the stored one as
    // the working copy. Gives it, or nothing when storing failed (the state holds the failure;
    // the copy is kept).
    QCoro::Task<std::optional<MeasureSheet>> save();

signals:
    void sheetChanged();

private:
    void replace(MeasureSheet next);

    MeasureSheet m_sheet;
    MeasureSheet m_baseline;
    bool m_isNew;
    std::shared_ptr<MeasuresRepository> m_repository;
};

// The editor of a key; disposed when no screen watches it any more, so an unsaved working copy
// is discarded. A key with an id opens the sheet of that id as `allSheets` has it when the
// editor is made; a key without one, or with an id not found, a new sheet.
extern const SourceFamily<std::shared_ptr<MeasureEditor>, MeasureEditorKey> measureEditor;

} // namespace ostrelo
