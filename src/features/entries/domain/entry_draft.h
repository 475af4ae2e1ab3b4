#pragma once

#include "features/entries/domain/work_entry.h"
#include "features/sites/domain/site.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace ostrelo {

// What the entry editor works on: the site name as typed and the entry being edited.
struct EntryDraft {
    QString siteName; // as typed, not trimmed
    WorkEntry entry;

    EntryDraft copyWith(std::optional<QString> newSiteName,
                        std::optional<WorkEntry> newEntry = std::nullopt) const {
        return EntryDraft{newSiteName.value_or(siteName), newEntry.value_or(entry)};
    }

    friend bool operator==(const EntryDraft&, const EntryDraft&) = default;
};

// A shift as the editor adds it: a new id, the worker, 08:00 to 17:00 with a 30-minute break,
// no note.
WorkerShift newEditorShift(const QString& workerName = QString());

// The day a new entry starts on: today in the current month, else the first of the month.
QDate defaultEntryDate(int year, int month, QDate today);

// What an editor is opened with and on.
struct EntryDraftOrigin {
    int year = 0;
    int month = 0;
    std::optional<QString> siteId;
    std::optional<QString> entryId;
    std::optional<Site> site;     // the site's value when the editor opened (if known)
    QList<WorkEntry> siteEntries; // the site's entries when the editor opened
    QString authorName;           // see entryAuthorName
    QDate today;
};

// The draft an editor starts from: the entry with the given id among the site's entries
// (with the site's name), or else a new entry on the site (or none) dated on the default day,
// with one shift for the author.
EntryDraft initialEntryDraft(const EntryDraftOrigin& origin);

// The author of new records: the trimmed identity name when it is not empty, else the
// signed-in user's full name, else nobody.
QString entryAuthorName(const QString& identityName, const std::optional<QString>& userFullName);

// The shifts that are saved: those whose worker name is not blank, in order, each with its
// name trimmed.
QList<WorkerShift> namedShifts(const QList<WorkerShift>& shifts);

// What keeps a draft from being saved, checked in this order: no site name (after
// trimming), then no shift with a worker name that is not blank.
enum class DraftProblem { None, SiteNameMissing, NobodyNamed };
DraftProblem draftProblem(const EntryDraft& draft);

} // namespace ostrelo
