/*
 * Holds the draft of one work entry while it is edited and stores it together with its site. Every
 * setter builds a changed copy and passes it to replace, the one place that signals a changed
 * draft during editing. save works on a snapshot: it resolves the site, stores the entry under
 * that site's id and, for those who may manage, makes sure the workers' names exist as employees.
 * The entryEditor source at the end builds the first draft and ties the editor's life to the
 * registry.
 */
#include "features/entries/data/entry_editor.h"

#include "core/utils/clock.h"
#include "features/auth/data/auth_sources.h"
#include "features/employees/data/employees_sources.h"
#include "features/entries/data/entries_sources.h"
#include "features/sites/data/entry_site.h"
#include "features/sites/data/sites_sources.h"

#include <QPointer>
#include <QStringList>
#include <algorithm>

namespace ostrelo {

// Year 2025, month 3 and site "a" without an entry give "2025-3", "s:a" and an empty third line.
// The prefixes keep an absent id apart from an empty one.
QString sourceKey(const EntryEditorKey& key) {
    // Ids never contain a line break, so the parts cannot run into each other.
    return QStringLiteral("%1-%2\n%3%4\n%5%6")
        .arg(key.year)
        .arg(key.month)
        .arg(key.siteId ? QStringLiteral("s:") : QString(), key.siteId.value_or(QString()),
             key.entryId ? QStringLiteral("e:") : QString(), key.entryId.value_or(QString()));
}

// Draft and baseline start out equal. initial is copied into the draft before it is moved into the
// baseline, which relies on m_draft being declared ahead of m_baseline.
EntryEditor::EntryEditor(EntryEditorKey key, EntryDraft initial, bool canManage, Services services)
    : m_key(std::move(key))
    , m_draft(initial)
    , m_baseline(std::move(initial))
    , m_canManage(canManage)
    , m_services(std::move(services)) {}

namespace {

// Copies with one field replaced (named members, so that no initializer is left out).
template <typename Set> WorkEntry entryWith(const WorkEntry& entry, Set set) {
    WorkEntryChanges changes;
    set(changes);
    return entry.copyWith(changes);
}

} // namespace

// An equal draft ends here without a signal, so a field that writes back its unchanged value does
// not set off another round of updates.
void EntryEditor::replace(EntryDraft draft) {
    if (draft == m_draft)
        return;
    m_draft = std::move(draft);
    emit draftChanged();
}

void EntryEditor::replaceEntry(WorkEntry entry) {
    // The nullopt stands for the site name and leaves it unchanged.
    replace(m_draft.copyWith(std::nullopt, std::move(entry)));
}

void EntryEditor::setSiteName(const QString& text) {
    replace(m_draft.copyWith(text));
}

void EntryEditor::setDate(QDate date) {
    // An invalid date is ignored and the draft keeps the one it had.
    if (date.isValid())
        replaceEntry(entryWith(m_draft.entry, [&](auto& c) { c.date = date; }));
}

void EntryEditor::setDescription(const QString& text) {
    replaceEntry(entryWith(m_draft.entry, [&](auto& c) { c.description = text; }));
}

void EntryEditor::setCustomValue(const QString& columnId, const QString& text) {
    // The values are changed in a copy, as in the other setters: editing m_draft directly would
    // leave replace with nothing to compare, and no signal would follow.
    auto values = m_draft.entry.customValues;
    values.insert(columnId, text); // an empty text stays stored as empty
    replaceEntry(entryWith(m_draft.entry, [&](auto& c) { c.customValues = values; }));
}

QString EntryEditor::addShift() {
    const WorkerShift shift = newEditorShift();
    auto shifts = m_draft.entry.shifts;
    shifts << shift;
    replaceEntry(entryWith(m_draft.entry, [&](auto& c) { c.shifts = shifts; }));
    // The id lets the caller address the new shift in updateShift and removeShift.
    return shift.id;
}

void EntryEditor::updateShift(const WorkerShift& shift) {
    auto shifts = m_draft.entry.shifts;
    const auto it = std::find_if(shifts.begin(), shifts.end(),
                                 [&](const WorkerShift& s) { return s.id == shift.id; });
    // A shift that has been removed meanwhile is not added back.
    if (it == shifts.end())
        return;
    // The employee link is not the editor's to change.
    WorkerShift updated = shift;
    // Whatever link the caller passes is overwritten with the one already in the draft.
    updated.employeeId = it->employeeId;
    *it = updated;
    replaceEntry(entryWith(m_draft.entry, [&](auto& c) { c.shifts = shifts; }));
}

void EntryEditor::removeShift(const QString& shiftId) {
    auto shifts = m_draft.entry.shifts;
    // An unknown id removes nothing; the draft then compares equal and no signal is sent.
    shifts.removeIf([&](const WorkerShift& s) { return s.id == shiftId; });
    replaceEntry(entryWith(m_draft.entry, [&](auto& c) { c.shifts = shifts; }));
}

void EntryEditor::addPhotos(const QList<Attachment>& attachments) {
    if (attachments.isEmpty())
        return;
    auto photos = m_draft.entry.photos;
    photos << attachments;
    replaceEntry(entryWith(m_draft.entry, [&](auto& c) { c.photos = photos; }));
}

void EntryEditor::removePhoto(const QString& attachmentId) {
    auto photos = m_draft.entry.photos;
    photos.removeIf([&](const Attachment& a) { return a.id == attachmentId; });
    replaceEntry(entryWith(m_draft.entry, [&](auto& c) { c.photos = photos; }));
}

QCoro::Task<std::optional<Site>> EntryEditor::save() {
    struct Stored {
        Site site;
        WorkEntry entry;
    };
    // run reports only success or failure, so the stored site and entry travel through this shared
    // slot, which the action and this coroutine both keep alive.
    auto stored = std::make_shared<std::optional<Stored>>();
    // Everything is captured by value: the action never touches the editor, and edits made while
    // it runs do not alter what is being stored.
    std::function<QCoro::Task<void>()> action = [services = m_services, key = m_key,
                                                 draft = m_draft, canManage = m_canManage,
                                                 notify = isNew(), stored]() -> QCoro::Task<void> {
        EntrySiteRequest request;
        request.typedName = draft.siteName;
        request.year = key.year;
        request.month = key.month;
        // Asked for when the action runs, so it gives the site as it is at saving time and not as
        // it was when the editor opened.
        if (key.siteId && services.openedSite)
            request.openedSite = services.openedSite();
        request.canManageSites = canManage;
        QCoro::Task<Site> resolving = resolveEntrySite(services.sites, request);
        const Site site = co_await std::move(resolving);

        // The site has to be resolved before this point because the entry takes its id from it.
        const WorkEntry entry = entryWith(draft.entry, [&](auto& c) {
            c.siteId = site.id;
            c.shifts = namedShifts(draft.entry.shifts);
        });
        QCoro::Task<WorkEntry> saving = services.entries->save(entry, notify);
        const WorkEntry saved = co_await std::move(saving);

        if (canManage) {
            // The names come from the entry as the repository returned it, not from the draft.
            QStringList names;
            for (const WorkerShift& shift : saved.shifts)
                names << shift.workerName;
            QCoro::Task<void> ensuring = services.employees->ensureNames(names);
            co_await std::move(ensuring);
        }
        *stored = Stored{site, saved};
    };
    QPointer<EntryEditor> self(this);
    // Awaited through named tasks (see EntriesController::duplicate); only locals are used
    // once it has finished, unless the editor is still there.
    QCoro::Task<bool> running = run(std::move(action));
    const bool succeeded = co_await std::move(running);
    if (!succeeded || !*stored)
        co_return std::nullopt;
    const Stored result = **stored;
    // The editor may have been destroyed or disposed of during the wait; the saved site is still
    // returned to the caller.
    if (self && !self->isDisposed()) {
        // The baseline is set before the draft, so that a listener to draftChanged already finds
        // the two equal.
        self->m_baseline = EntryDraft{result.site.name, result.entry};
        self->replace(self->m_baseline);
    }
    co_return result.site;
}

namespace {

// There are two levels here: the outer one is empty while the stream has no value, the inner one
// when there is no such site. Both become nullopt.
std::optional<Site> siteOf(const AsyncValue<std::optional<Site>>& value) {
    const auto& known = value.valueOrNone();
    return known ? *known : std::nullopt;
}

} // namespace

const SourceFamily<std::shared_ptr<EntryEditor>, EntryEditorKey>
    entryEditor(QStringLiteral("entryEditor"), [](Ref& ref, const EntryEditorKey& key) {
        // The repositories are watched, so replacing one builds a new editor. The last member,
        // openedSite, stays empty unless the key names a site.
        EntryEditor::Services services{ref.watch(entriesRepository),
                                       ref.watch(sitesRepository),
                                       ref.watch(employeesRepository),
                                       {}};
        EntryDraftOrigin origin;
        origin.year = key.year;
        origin.month = key.month;
        origin.siteId = key.siteId;
        origin.entryId = key.entryId;
        if (key.siteId) {
            // The site and its entries as they are now: the draft is not rebuilt when they
            // change. The site is kept watched, so that saving sees its current value.
            using SiteHandle = SourceHandle<AsyncValue<std::optional<Site>>>;
            auto site = std::make_shared<SiteHandle>(ref.registry().watch(siteStream(*key.siteId)));
            // The handle was taken from the registry directly and not through ref, so it has to be
            // released by hand.
            ref.onDispose([site] { site->release(); });
            origin.site = siteOf(site->value());
            origin.siteEntries =
                ref.read(siteEntriesStream(*key.siteId)).valueOrNone().value_or(QList<WorkEntry>{});
            // The weak pointer leaves the dispose callback as the owner of the handle. Once the
            // handle is gone or released, the function gives nullopt instead of an outdated site.
            services.openedSite = [weak =
                                       std::weak_ptr<SiteHandle>(site)]() -> std::optional<Site> {
                const auto handle = weak.lock();
                if (!handle || !handle->isValid())
                    return std::nullopt;
                return siteOf(handle->value());
            };
        }
        // From here on values are read and not watched: a later change of user, identity, day or
        // permission must not rebuild the editor and discard what was typed.
        const auto user = ref.read(currentUser);
        origin.authorName = entryAuthorName(ref.read(myIdentity).name,
                                            user ? std::optional(user->fullName) : std::nullopt);
        origin.today = ref.read(appClock)->today();
        auto editor = makeController<EntryEditor>(key, initialEntryDraft(origin),
                                                  ref.read(canManageTeam), std::move(services));
        // Others may still hold the shared pointer, for instance during a save, so the editor is
        // marked as disposed explicitly; save checks this before it touches the draft.
        ref.onDispose([editor] { editor->dispose(); });
        return editor;
    });

} // namespace ostrelo
