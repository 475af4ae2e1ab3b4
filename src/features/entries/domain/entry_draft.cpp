/*
 * Builds the draft an entry editor starts from and judges whether a draft can be saved. An
 * existing entry is taken over as it is, while a new one gets a fresh id, a default day and one
 * shift. The same filter that picks the shifts to save also decides whether anybody is named, so
 * the check and the saved result agree.
 */
#include "features/entries/domain/entry_draft.h"

#include "core/data/ids.h"

namespace ostrelo {

namespace {
// Minutes after midnight: 480 to 1020 is a span of 540, which the break of 30 reduces to 510, or
// 8:30 hours.
constexpr int defaultStart = 8 * 60; // 08:00
constexpr int defaultEnd = 17 * 60;  // 17:00
constexpr int defaultBreak = 30;
} // namespace

WorkerShift newEditorShift(const QString& workerName) {
    return WorkerShift{newId(),    workerName,   std::nullopt, defaultStart,
                       defaultEnd, defaultBreak, QString()};
}

// With today at 14 May 2024, May 2024 gives the 14th and June 2024 gives 1 June.
QDate defaultEntryDate(int year, int month, QDate today) {
    if (today.year() == year && today.month() == month)
        return today;
    return QDate(year, month, 1);
}

QString entryAuthorName(const QString& identityName, const std::optional<QString>& userFullName) {
    const QString identity = identityName.trimmed();
    if (!identity.isEmpty())
        return identity;
    return userFullName.value_or(QString());
}

EntryDraft initialEntryDraft(const EntryDraftOrigin& origin) {
    const QString siteName = origin.site ? origin.site->name : QString();
    // An id that is not among the entries falls through to a new entry, which gets its own id and
    // not the one asked for.
    if (origin.entryId) {
        for (const WorkEntry& existing : origin.siteEntries)
            if (existing.id == *origin.entryId)
                return EntryDraft{siteName, existing};
    }
    WorkEntry entry;
    entry.id = newId();
    entry.siteId = origin.siteId.value_or(QString());
    entry.date = defaultEntryDate(origin.year, origin.month, origin.today);
    // With an empty author name this shift is blank, and draftProblem reports NobodyNamed until a
    // name is typed.
    entry.shifts = {newEditorShift(origin.authorName)};
    entry.createdByName = origin.authorName;
    return EntryDraft{siteName, entry};
}

QList<WorkerShift> namedShifts(const QList<WorkerShift>& shifts) {
    QList<WorkerShift> named;
    for (const WorkerShift& shift : shifts) {
        const QString name = shift.workerName.trimmed();
        if (name.isEmpty())
            continue;
        // Only the name is set, so the id, times, note and employee link stay.
        WorkerShiftChanges changes;
        changes.workerName = name;
        named << shift.copyWith(changes);
    }
    return named;
}

DraftProblem draftProblem(const EntryDraft& draft) {
    if (draft.siteName.trimmed().isEmpty())
        return DraftProblem::SiteNameMissing;
    if (namedShifts(draft.entry.shifts).isEmpty())
        return DraftProblem::NobodyNamed;
    return DraftProblem::None;
}

} // namespace ostrelo
