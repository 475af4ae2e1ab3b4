/*
 * Holds a working copy of a sheet next to the baseline it is compared with, and builds editors for
 * a month or a stored sheet. The edit methods make a changed copy and hand it to replace, the one
 * place that assigns the working copy and emits the signal. Saving writes a cleaned snapshot
 * through the repository and then makes the stored result both baseline and working copy. The
 * factory at the end decides between a stored sheet and a new one.
 */
#include "features/measures/data/measure_editor.h"

#include "features/auth/data/auth_sources.h"
#include "features/measures/data/measures_sources.h"

#include <QPointer>
#include <algorithm>

namespace ostrelo {

// Month 3 of 2024 without an id gives "2024-3", a line break and nothing more; with the id "ab"
// the second line is "s:ab". The prefix keeps an empty id apart from no id. The id is filled in
// last, so a "%1" inside it stays as it is.
QString sourceKey(const MeasureEditorKey& key) {
    return QStringLiteral("%1-%2\n%3")
        .arg(key.year)
        .arg(key.month)
        .arg(key.sheetId ? QStringLiteral("s:") + *key.sheetId : QString());
}

MeasureEditor::MeasureEditor(MeasureSheet initial, bool isNew,
                             std::shared_ptr<MeasuresRepository> repository)
    : m_sheet(initial)
    , m_baseline(std::move(initial))
    , m_isNew(isNew)
    , m_repository(std::move(repository)) {}

// An edit that leaves the sheet equal ends here without a signal, so setting the same name twice
// notifies once at most.
void MeasureEditor::replace(MeasureSheet next) {
    if (next == m_sheet)
        return;
    m_sheet = std::move(next);
    emit sheetChanged();
}

void MeasureEditor::setName(const QString& text) {
    replace(m_sheet.withName(text));
}

void MeasureEditor::setDescription(const QString& text) {
    replace(m_sheet.withDescription(text));
}

QString MeasureEditor::addItem() {
    const MeasureItem item = MeasureItem::empty();
    replace(m_sheet.withItems(m_sheet.items + QList<MeasureItem>{item}));
    return item.id;
}

void MeasureEditor::removeItem(const QString& id) {
    QList<MeasureItem> items = m_sheet.items;
    items.removeIf([&](const MeasureItem& i) { return i.id == id; });
    replace(m_sheet.withItems(items));
}

// The position in the list stays, as the found entry is overwritten in place.
void MeasureEditor::updateItem(const MeasureItem& item) {
    QList<MeasureItem> items = m_sheet.items;
    const auto it = std::find_if(items.begin(), items.end(),
                                 [&](const MeasureItem& i) { return i.id == item.id; });
    if (it == items.end())
        return;
    *it = item;
    replace(m_sheet.withItems(items));
}

void MeasureEditor::addPhotos(const QList<Attachment>& photos) {
    if (photos.isEmpty())
        return;
    QList<MeasurePhoto> all = m_sheet.photos;
    for (const Attachment& a : photos)
        all.append(MeasurePhoto{a, {}});
    replace(m_sheet.withPhotos(all));
}

void MeasureEditor::removePhoto(const QString& id) {
    QList<MeasurePhoto> photos = m_sheet.photos;
    photos.removeIf([&](const MeasurePhoto& p) { return p.id() == id; });
    replace(m_sheet.withPhotos(photos));
}

void MeasureEditor::updatePhoto(const MeasurePhoto& photo) {
    QList<MeasurePhoto> photos = m_sheet.photos;
    const auto it = std::find_if(photos.begin(), photos.end(),
                                 [&](const MeasurePhoto& p) { return p.id() == photo.id(); });
    if (it == photos.end())
        return;
    // The lines are clipped before the comparison in replace, so the working copy holds the
    // clipped ones and not those passed in.
    QList<MeasureLine> lines;
    for (const MeasureLine& line : photo.lines)
        lines.append(line.clipped());
    *it = photo.withLines(lines);
    replace(m_sheet.withPhotos(photos));
}

QCoro::Task<std::optional<MeasureSheet>> MeasureEditor::save() {
    // Carries the result out of the action, which itself returns nothing; shared, so that it lives
    // as long as either side needs it.
    auto stored = std::make_shared<std::optional<MeasureSheet>>();
    // The sheet is captured by value, so edits made while the write is running do not change what
    // is written.
    std::function<QCoro::Task<void>()> action =
        [repository = m_repository, sheet = sheetToSave(m_sheet), stored]() -> QCoro::Task<void> {
        QCoro::Task<MeasureSheet> saving = repository->save(sheet);
        *stored = co_await std::move(saving);
    };
    // The editor may be destroyed or disposed during the wait, so its members are touched
    // afterwards only through this pointer. The caller still gets the stored sheet in that case.
    QPointer<MeasureEditor> self(this);
    QCoro::Task<bool> running = run(std::move(action));
    const bool succeeded = co_await std::move(running);
    if (!succeeded || !*stored)
        co_return std::nullopt;
    const MeasureSheet result = **stored;
    if (self && !self->isDisposed()) {
        // Baseline and flag come before replace, so a receiver of sheetChanged already sees the
        // editor as neither dirty nor new.
        self->m_baseline = result;
        self->m_isNew = false;
        self->replace(result);
    }
    co_return result;
}

const SourceFamily<std::shared_ptr<MeasureEditor>, MeasureEditorKey>
    measureEditor(QStringLiteral("measureEditor"), [](Ref& ref, const MeasureEditorKey& key) {
        // Stays empty when the list has no value yet as well as when the id is not in it; both
        // lead to a new sheet.
        std::optional<MeasureSheet> stored;
        if (key.sheetId)
            for (const MeasureSheet& sheet :
                 ref.read(allSheets).valueOrNone().value_or(QList<MeasureSheet>{}))
                if (sheet.id == *key.sheetId)
                    stored = sheet;
        MeasureSheet initial;
        if (stored) {
            initial = *stored;
        } else {
            // The identity's name wins; the user's full name serves only when that is blank, and
            // with neither the author is empty.
            QString author = ref.read(myIdentity).name.trimmed();
            if (author.isEmpty())
                if (const auto user = ref.read(currentUser))
                    author = user->fullName.trimmed();
            initial = newMeasureSheet(key.year, key.month, author);
        }
        auto editor =
            makeController<MeasureEditor>(initial, !stored, ref.watch(measuresRepository));
        ref.onDispose([editor] { editor->dispose(); });
        return editor;
    });

} // namespace ostrelo
