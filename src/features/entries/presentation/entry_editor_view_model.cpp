/*
 * Connects the entry editor's screen to the controller that holds the draft. Attaching fixes the
 * key from the parameters and watches the user, the columns and, with a site, the site and its
 * entries; the editor is made once these have settled. Input goes to the controller, whose
 * draftChanged signal leads back to refresh, which rebuilds the cards and fields on show. Saving
 * and picking photos run as coroutines that may outlive this object, so they check for it after
 * waiting.
 */
#include "features/entries/presentation/entry_editor_view_model.h"

#include "core/data/photo_sources.h"
#include "core/l10n/texts.h"
#include "core/utils/clock.h"
#include "core/utils/formatting.h"
#include "features/auth/data/auth_sources.h"
#include "features/columns/data/columns_sources.h"
#include "features/entries/data/entries_sources.h"
#include "features/sites/data/sites_sources.h"

#include <QPointer>

namespace ostrelo {

namespace {

QString text(const char* source) {
    return Texts::current().text(source);
}

// An integer parameter: the value when it is a whole number, else `fallback`.
int intParam(const QVariantMap& params, const QString& name, int fallback) {
    // A missing parameter becomes empty text, for which toInt reports failure, so it takes the
    // fallback just as unreadable text does.
    bool ok = false;
    const int value = params.value(name).toString().trimmed().toInt(&ok);
    return ok ? value : fallback;
}

// Treats an empty id like a missing one, so a key never holds an empty id.
std::optional<QString> idParam(const QVariantMap& params, const QString& name) {
    const QString id = params.value(name).toString();
    return id.isEmpty() ? std::nullopt : std::optional(id);
}

// Whether a watched value has settled: data or an error, not loading without anything.
template <typename T> bool settled(const SourceHandle<AsyncValue<T>>& handle) {
    try {
        const auto value = handle.value();
        return value.hasValue() || value.hasError();
    } catch (...) {
        return true; // the source itself failed: opening shows that
    }
}

} // namespace

// Year and month are replaced together when either is out of range: month 13 of 2020 gives today's
// year and month, not today's month in 2020. An entry id counts only along with a site id, because
// the entry is looked up among the site's entries.
EntryEditorKey entryEditorKeyFor(const QVariantMap& params, QDate today) {
    EntryEditorKey key;
    key.year = intParam(params, QStringLiteral("year"), today.year());
    key.month = intParam(params, QStringLiteral("month"), today.month());
    if (key.month < 1 || key.month > 12 || key.year < 1 || key.year > 9999) {
        key.year = today.year();
        key.month = today.month();
    }
    key.siteId = idParam(params, QStringLiteral("siteId"));
    key.entryId = key.siteId ? idParam(params, QStringLiteral("entryId")) : std::nullopt;
    return key;
}

// The watched sources. The site and entries handles are filled only when the key has a site, so
// they must not be read without checking that first.
struct EntryEditorViewModel::Handles {
    SourceHandle<AsyncValue<std::optional<AppUser>>> user;
    SourceHandle<AsyncValue<std::optional<Site>>> site;
    SourceHandle<AsyncValue<QList<WorkEntry>>> entries;
    SourceHandle<AsyncValue<QList<CustomColumn>>> columns;
};

EntryEditorViewModel::EntryEditorViewModel(QObject* parent)
    : ViewModel(parent)
    , m_handles(std::make_unique<Handles>()) {
    m_shifts.setEquality(std::equal_to<>());
    m_fields.setEquality(std::equal_to<>());
}

// Defined here, where Handles is a complete type, as its owning pointer needs for deletion.
EntryEditorViewModel::~EntryEditorViewModel() = default;

// Parameters count only until attach has run, since the key is computed from them once and the
// watched sources depend on it.
void EntryEditorViewModel::setParams(const QVariantMap& params) {
    if (m_registry || params == m_params)
        return; // taken once
    m_params = params;
    emit paramsChanged();
}

// The key comes first, as it decides which sources are watched. The handles are stored before
// their callbacks are set, because open and refresh read them. The last call to open covers values
// that are already there and may bring no further change.
void EntryEditorViewModel::attach(Registry& registry) {
    m_registry = &registry;
    m_key = entryEditorKeyFor(m_params, registry.read(appClock)->today());
    m_photoService = registry.read(photoService);
    m_handles->user = registry.watch(authStateChanges);
    m_handles->columns = registry.watch(customColumnsStream);
    m_handles->user.onChange([this] { open(); });
    m_handles->columns.onChange([this] { refresh(); });
    if (m_key.siteId) {
        m_handles->site = registry.watch(siteStream(*m_key.siteId));
        m_handles->entries = registry.watch(siteEntriesStream(*m_key.siteId));
        m_handles->site.onChange([this] { open(); });
        m_handles->entries.onChange([this] { open(); });
    }
    open();
}

// Runs on each change of the user, site or entries. The check for an existing editor lets only the
// first successful run make one, so later changes from the service do not replace a draft being
// edited.
void EntryEditorViewModel::open() {
    if (!m_registry || m_editor)
        return;
    // The editor takes the site and its entries as they are when it is made: wait until they
    // (and the signed-in user) are known, so an entry opened directly is found.
    if (!settled(m_handles->user))
        return;
    if (m_key.siteId && (!settled(m_handles->site) || !settled(m_handles->entries)))
        return;
    try {
        m_editor = ControllerHandle<EntryEditor>(*m_registry, entryEditor(m_key));
        m_errorText.clear();
    } catch (...) {
        // m_editor is still empty here, so retry or the next change of a source can try again.
        m_errorText = ErrorInfo::fromCurrent().text;
        emit changed();
        return;
    }
    // The signals are connected only now, so the first draft is shown by calling refresh directly.
    connect(m_editor.get(), &EntryEditor::draftChanged, this, &EntryEditorViewModel::refresh);
    connect(m_editor.get(), &Controller::stateChanged, this, &EntryEditorViewModel::changed);
    refresh();
}

// Has an effect only while there is no editor, so it cannot discard a draft. The editor for this
// key is invalidated before open asks for it again.
void EntryEditorViewModel::retry() {
    if (!m_registry || m_editor)
        return;
    m_registry->invalidate(entryEditor(m_key));
    open();
}

// Rebuilds both lists in full from the current draft. It also runs when the columns change, which
// can be before the editor exists; then there is nothing to build and only changed is emitted.
void EntryEditorViewModel::refresh() {
    if (!m_editor) {
        emit changed();
        return;
    }
    const EntryDraft& draft = m_editor->draft();
    const Texts texts = Texts::current();
    QList<ShiftCard> cards;
    // Raised before use, so the cards count from 1 in the order of the draft.
    int number = 0;
    for (const WorkerShift& shift : draft.entry.shifts)
        cards << ShiftCard{shift.id,
                           ++number,
                           shift.workerName,
                           shift.startMinutes,
                           shift.endMinutes,
                           shift.breakMinutes,
                           asClockTime(shift.startMinutes),
                           asClockTime(shift.endMinutes),
                           shift.note,
                           formatHoursMinutes(shift.minutes(), texts)};
    m_shifts.setItems(cards);

    QList<CustomField> fields;
    // Columns that are still loading or have failed without a value count as none, so the rest of
    // the editor can be used meanwhile.
    const auto columns =
        m_handles->columns.isValid()
            ? m_handles->columns.value().valueOrNone().value_or(QList<CustomColumn>{})
            : QList<CustomColumn>{};
    // A column for which the entry has no key gets an empty value.
    for (const CustomColumn& column : columns)
        fields << CustomField{column.id, column.label, column.type == CustomColumnType::Number,
                              draft.entry.customValues.value(column.id)};
    m_fields.setItems(fields);

    // Photos have their own signal, so typing in a text field does not announce them as changed.
    // The list is stored before the signal because photos() reads from it.
    if (draft.entry.photos != m_shownPhotos) {
        m_shownPhotos = draft.entry.photos;
        emit photosChanged();
    }
    emit changed();
}

QString EntryEditorViewModel::siteName() const {
    return m_editor ? m_editor->draft().siteName : QString();
}

QString EntryEditorViewModel::dateText() const {
    return m_editor ? formatShortDate(m_editor->draft().entry.date) : QString();
}

QString EntryEditorViewModel::weekdayText() const {
    return m_editor ? weekdayName(m_editor->draft().entry.date) : QString();
}

QString EntryEditorViewModel::dateIso() const {
    return m_editor ? m_editor->draft().entry.date.toString(Qt::ISODate) : QString();
}

// The range is set by the year the editor was opened with, not by the draft's date, so it stays
// put while the date is edited. Opened in 2024, it runs from 2022-01-01 to 2026-12-31.
QString EntryEditorViewModel::firstDateIso() const {
    return QDate(m_key.year - 2, 1, 1).toString(Qt::ISODate);
}

QString EntryEditorViewModel::lastDateIso() const {
    return QDate(m_key.year + 2, 12, 31).toString(Qt::ISODate);
}

QString EntryEditorViewModel::totalText() const {
    return formatHoursMinutes(m_editor ? m_editor->draft().entry.totalMinutes() : 0,
                              Texts::current());
}

QString EntryEditorViewModel::description() const {
    return m_editor ? m_editor->draft().entry.description : QString();
}

QVariantList EntryEditorViewModel::photos() const {
    return toVariantList(m_shownPhotos);
}

// False until attach has fetched the photo service.
bool EntryEditorViewModel::hasCamera() const {
    return m_photoService && m_photoService->hasCamera();
}

// Must fit backParams: the site route goes with a siteId, the other route with no parameters.
QString EntryEditorViewModel::backRoute() const {
    return m_key.siteId ? QStringLiteral("site") : QStringLiteral("planMonths");
}

QVariantMap EntryEditorViewModel::backParams() const {
    if (!m_key.siteId)
        return {};
    return {{QStringLiteral("siteId"), *m_key.siteId}};
}

void EntryEditorViewModel::setMessage(const QString& message) {
    if (message == m_message)
        return;
    m_message = message;
    emit changed();
}

void EntryEditorViewModel::setSiteName(const QString& name) {
    if (m_editor)
        m_editor->setSiteName(name);
}

void EntryEditorViewModel::setDateIso(const QString& date) {
    // Text that is no ISO date reaches the editor as an invalid QDate.
    if (m_editor)
        m_editor->setDate(QDate::fromString(date, Qt::ISODate));
}

void EntryEditorViewModel::setDescription(const QString& description) {
    if (m_editor)
        m_editor->setDescription(description);
}

void EntryEditorViewModel::setCustomValue(const QString& columnId, const QString& value) {
    if (m_editor)
        m_editor->setCustomValue(columnId, value);
}

// Returns the editor's result for the added shift, or an empty string while there is no editor.
QString EntryEditorViewModel::addShift() {
    return m_editor ? m_editor->addShift() : QString();
}

void EntryEditorViewModel::removeShift(const QString& shiftId) {
    if (m_editor)
        m_editor->removeShift(shiftId);
}

// Returns a copy, so changing it does nothing to the draft until it is passed to updateShift.
std::optional<WorkerShift> EntryEditorViewModel::shiftWithId(const QString& id) const {
    if (!m_editor)
        return std::nullopt;
    for (const WorkerShift& shift : m_editor->draft().entry.shifts)
        if (shift.id == id)
            return shift;
    return std::nullopt;
}

// The common path of the shift setters: copy the shift, let the caller change it, hand it back
// whole. An unknown id is ignored, for instance when a card's shift has been removed meanwhile. A
// shift that was found also proves that m_editor is set.
void EntryEditorViewModel::changeShift(const QString& id,
                                       const std::function<void(WorkerShift&)>& change) {
    auto shift = shiftWithId(id);
    if (!shift)
        return;
    change(*shift);
    m_editor->updateShift(*shift);
}

void EntryEditorViewModel::setWorkerName(const QString& shiftId, const QString& name) {
    changeShift(shiftId, [&](WorkerShift& s) { s.workerName = name; });
}

void EntryEditorViewModel::setStart(const QString& shiftId, int hour, int minute) {
    // Times are kept as minutes after midnight: 7:45 becomes 465.
    changeShift(shiftId, [&](WorkerShift& s) { s.startMinutes = hour * 60 + minute; });
}

void EntryEditorViewModel::setEnd(const QString& shiftId, int hour, int minute) {
    changeShift(shiftId, [&](WorkerShift& s) { s.endMinutes = hour * 60 + minute; });
}

// Typed text never fails here: " 45 " gives 45, while empty text, "abc" and "-5" give 0.
void EntryEditorViewModel::setBreakText(const QString& shiftId, const QString& typed) {
    bool ok = false;
    const int minutes = typed.trimmed().toInt(&ok);
    changeShift(shiftId, [&](WorkerShift& s) { s.breakMinutes = ok && minutes > 0 ? minutes : 0; });
}

void EntryEditorViewModel::setNote(const QString& shiftId, const QString& note) {
    changeShift(shiftId, [&](WorkerShift& s) { s.note = note; });
}

void EntryEditorViewModel::removePhoto(const QString& attachmentId) {
    if (m_editor)
        m_editor->removePhoto(attachmentId);
}

// Does nothing while busy, so a second press cannot start a second save. A draft with a problem
// only sets the message and never reaches the controller.
void EntryEditorViewModel::save() {
    if (!m_editor || busy())
        return;
    switch (draftProblem(m_editor->draft())) {
    case DraftProblem::SiteNameMissing:
        setMessage(text(QT_TRANSLATE_NOOP("Texts", "Required")));
        return;
    case DraftProblem::NobodyNamed:
        setMessage(text(QT_TRANSLATE_NOOP("Texts", "Add at least one person")));
        return;
    case DraftProblem::None:
        break;
    }
    runSave();
}

// Holds a shared handle to the editor, so the controller lives until its save is done even if this
// object goes first. The QPointer tells after the wait whether members may still be touched.
QCoro::Task<void> EntryEditorViewModel::runSave() {
    QPointer<EntryEditorViewModel> self(this);
    auto editor = m_editor.shared();
    m_saving = true;
    // Clears the message of an earlier attempt, so it does not stand beside the running save.
    m_message.clear();
    emit changed();
    QCoro::Task<std::optional<Site>> saving = editor->save();
    const std::optional<Site> site = co_await std::move(saving);
    if (!self)
        co_return;
    // The saving state ends before any signal, so listeners no longer see it as running. An empty
    // site means the save failed; the draft stays open with a message. The saved signal comes
    // last, with nothing after it that needs this object.
    m_saving = false;
    if (!site)
        m_message = text(QT_TRANSLATE_NOOP("Texts", "Something went wrong"));
    emit changed();
    if (site)
        emit saved(site->id);
}

void EntryEditorViewModel::addPhotos(int source) {
    if (!m_editor || !m_photoService || busy())
        return;
    runPick(source);
}

// Works like runSave: the flag is set and announced before the wait, and nothing of this object is
// used afterwards until the QPointer has been checked.
QCoro::Task<void> EntryEditorViewModel::runPick(int source) {
    QPointer<EntryEditorViewModel> self(this);
    m_picking = true;
    emit changed();
    QCoro::Task<PickedPhotos> picking = pickPhotosFor(m_photoService, source);
    const PickedPhotos picked = co_await std::move(picking);
    if (!self)
        co_return;
    m_picking = false;
    if (m_editor)
        m_editor->addPhotos(picked.attachments);
    // Replaces the earlier message even when the new one is empty, so an old error disappears
    // after a successful pick.
    m_message = picked.message;
    emit changed();
}

} // namespace ostrelo
