#pragma once

#include "core/domain/attachment.h"
#include "core/reactive/controller.h"
#include "core/reactive/registry.h"
#include "features/employees/data/employees_repository.h"
#include "features/entries/data/entries_repository.h"
#include "features/entries/domain/entry_draft.h"
#include "features/sites/data/sites_repository.h"
#include "features/sites/domain/site.h"

#include <functional>
#include <memory>
#include <optional>

namespace ostrelo {

// What an entry editor is opened on: the month, and optionally a site and an entry of it.
struct EntryEditorKey {
    int year = 0;
    int month = 0;
    std::optional<QString> siteId;
    std::optional<QString> entryId;

    friend bool operator==(const EntryEditorKey&, const EntryEditorKey&) = default;
};
QString sourceKey(const EntryEditorKey& key);

// The working copy of one entry and the operations of the entry editor. Every edit replaces
// the draft and emits draftChanged; nothing is stored until save(). The draft is taken once,
// when the editor is made, and is not rebuilt when the site or its entries change later.
class EntryEditor : public Controller {
    Q_OBJECT
public:
    // What saving needs besides the draft.
    struct Services {
        std::shared_ptr<EntriesRepository> entries;
        std::shared_ptr<SitesRepository> sites;
        std::shared_ptr<EmployeesRepository> employees;
        // The current value of the site the editor was opened on, read when saving (nothing
        // when it was opened without a site, or the site no longer exists).
        std::function<std::optional<Site>()> openedSite;
    };

    EntryEditor(EntryEditorKey key, EntryDraft initial, bool canManage, Services services);

    const EntryEditorKey& key() const { return m_key; }
    const EntryDraft& draft() const { return m_draft; }
    // Opened without an entry id.
    bool isNew() const { return !m_key.entryId.has_value(); }
    // Administrators and foremen (canManageTeam when the editor was made).
    bool canManage() const { return m_canManage; }
    // The draft differs from the one it was opened with, or last saved as.
    bool isDirty() const { return m_draft != m_baseline; }

    void setSiteName(const QString& text);
    void setDate(QDate date);
    void setDescription(const QString& text);
    void setCustomValue(const QString& columnId, const QString& text);
    // Appends a shift with a new id and no worker, 08:00–17:00 with a 30-minute break; gives
    // its id.
    QString addShift();
    // Replaces the shift with the same id (nothing when there is none).
    void updateShift(const WorkerShift& shift);
    void removeShift(const QString& shiftId);
    void addPhotos(const QList<Attachment>& attachments);
    void removePhoto(const QString& attachmentId);

    // Finds or creates the site for the typed name, stores the entry with its named shifts
    // (trimmed; unnamed ones dropped), notifies when new, makes sure managers' worker names
    // are employees, and takes the stored entry as the draft. Gives the site, or nothing when
    // saving failed (the state holds the failure; the draft is kept).
    QCoro::Task<std::optional<Site>> save();

signals:
    void draftChanged();

private:
    void replace(EntryDraft draft);
    void replaceEntry(WorkEntry entry);

    EntryEditorKey m_key;
    EntryDraft m_draft;
    EntryDraft m_baseline;
    bool m_canManage;
    Services m_services;
};

// The editor of a key; disposed when no screen watches it any more, so every opening starts
// from fresh data.
extern const SourceFamily<std::shared_ptr<EntryEditor>, EntryEditorKey> entryEditor;

} // namespace ostrelo
