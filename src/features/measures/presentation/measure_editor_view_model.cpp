/*
 * Drives the sheet editor screen from route to stored sheet. Route parameters and the watched
 * sheet list both lead to `open`, which binds one editor controller as soon as the sheet's month
 * can be known. Edits go down to that controller, and its signals lead back to `refresh`, which
 * rebuilds the surface cards and photo entries from the working copy. Saving, picking and
 * exporting a photo run as coroutines that may outlive the view model, so each checks a guarded
 * pointer after waiting. Saving and picking share the busy state and block each other; the photo
 * export stands apart from it.
 */
#include "features/measures/presentation/measure_editor_view_model.h"

#include "core/data/file_saver.h"
#include "core/data/photo_service.h"
#include "core/data/photo_sources.h"
#include "core/l10n/texts.h"
#include "core/reactive/error_info.h"
#include "core/utils/clock.h"
#include "features/measures/data/measures_sources.h"
#include "features/measures/domain/annotated_photo.h"
#include "features/measures/presentation/sheet_quote_draft_model.h"

#include <QLocale>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QQmlEngine>
#include <QtConcurrent/QtConcurrentRun>
#include <qcorofuture.h>

namespace ostrelo {

namespace {
QString text(const char* source) {
    return Texts::current().text(source);
}
// Gives an empty field for 0, negative, infinite and NaN values (NaN fails the `> 0` test), so an
// unset side shows no "0" that the user would have to delete first.
QString sideField(double value) {
    return value > 0 && std::isfinite(value) ? shortDecimal(value) : QString();
}
} // namespace

QString sideProblemText(SideInput::Problem problem) {
    switch (problem) {
    case SideInput::Problem::NotANumber:
        return text(QT_TRANSLATE_NOOP("Texts", "Not a number, e.g. 3.5 or 3,5"));
    case SideInput::Problem::Negative:
        return text(QT_TRANSLATE_NOOP("Texts", "A side cannot be negative"));
    case SideInput::Problem::TooLarge:
        return text(QT_TRANSLATE_NOOP("Texts", "At most 10000 m"));
    case SideInput::Problem::None:
        break;
    }
    return QString();
}

MeasureEditorViewModel::MeasureEditorViewModel(QObject* parent)
    : ViewModel(parent) {
    // Compares whole cards through their defaulted `==`, so a card whose area text alone changed
    // counts as different.
    m_items.setEquality(std::equal_to<>());
}

MeasureEditorViewModel::~MeasureEditorViewModel() = default;

// Equal parameters are ignored, which keeps the working copy and its edits. Before `attach` the
// parameters are only stored, and `attach` opens the editor later.
void MeasureEditorViewModel::setRouteParams(const QVariantMap& params) {
    if (params == m_routeParams)
        return;
    m_routeParams = params;
    emit routeParamsChanged();
    if (!m_registry)
        return;
    // A running `runSave` shares ownership of the old editor, so that editor can live on after the
    // handle is emptied. Without this disconnect its signals would still refresh the screen of the
    // new sheet.
    if (m_editor)
        disconnect(m_editor.get(), nullptr, this, nullptr);
    // Has to be emptied before `open`, which returns at once while an editor is bound.
    m_editor = {};
    m_message.clear();
    // Not ready until the other sheet's copy is open: its form starts anew.
    emit changed();
    open();
}

void MeasureEditorViewModel::attach(Registry& registry) {
    m_registry = &registry;
    m_photoService = registry.read(photoService);
    m_sheets = registry.watch(allSheets);
    // The list may arrive after this call or be known already, hence both this callback and the
    // direct `open` below.
    m_sheets.onChange([this] { open(); });
    open();
}

// Runs on attach, on a new route and on each change of the sheet list. Once an editor is bound,
// further list changes end at the first check, so they cannot replace a working copy under edit.
void MeasureEditorViewModel::open() {
    if (!m_registry || m_editor)
        return;
    const QString id = m_routeParams.value(QStringLiteral("sheetId")).toString();
    const AsyncValue<QList<MeasureSheet>> sheets = m_sheets.value();
    // A sheet is taken from the stored ones: wait until they are known (a failed list counts
    // as known, and a new sheet is made).
    if (!id.isEmpty() && !sheets.hasValue() && !sheets.hasError())
        return;
    const QDate today = m_registry->read(appClock)->today();
    // A new sheet is keyed by the current month and no id. A stored one takes its own month: a
    // sheet of March 2024 opened in June gets year 2024, month 3 and its id. An id that is not in
    // the list keeps the current month.
    MeasureEditorKey key{today.year(), today.month(), std::nullopt};
    if (!id.isEmpty()) {
        key.sheetId = id;
        for (const MeasureSheet& sheet : sheets.valueOrNone().value_or(QList<MeasureSheet>{}))
            if (sheet.id == id) {
                key.year = sheet.year;
                key.month = sheet.month;
            }
    }
    m_editor = ControllerHandle<MeasureEditor>(*m_registry, measureEditor(key));
    connect(m_editor.get(), &MeasureEditor::sheetChanged, this, &MeasureEditorViewModel::refresh);
    // State changes touch no surface or photo, so they only announce the properties and skip
    // rebuilding the cards.
    connect(m_editor.get(), &Controller::stateChanged, this, &MeasureEditorViewModel::changed);
    // The signals connected above report later changes only; this call shows the sheet as it was
    // opened.
    refresh();
}

// Each side is written twice: a side of 0 leaves the input field empty, while the table value
// always gets a number. Surfaces are numbered from 1 in list order, so removing the first of three
// renumbers the others to 1 and 2.
void MeasureEditorViewModel::refresh() {
    if (!m_editor) {
        emit changed();
        return;
    }
    const MeasureSheet& sheet = m_editor->sheet();
    QList<MeasureItemCard> cards;
    int number = 0;
    for (const MeasureItem& item : sheet.items)
        cards << MeasureItemCard{item.id,
                                 ++number,
                                 item.label,
                                 sideField(item.lengthM),
                                 sideField(item.heightM),
                                 int(item.firstDimension),
                                 int(item.secondDimension),
                                 shortDecimal(usableSide(item.lengthM)),
                                 shortDecimal(usableSide(item.heightM)),
                                 shortDecimal(item.areaM2()) + QStringLiteral(" m²")};
    m_items.setItems(cards);
    // Photos are rebuilt only when they differ from those last shown, so typing a name or a side
    // does not emit `photosChanged`.
    if (sheet.photos != m_shownPhotos) {
        m_shownPhotos = sheet.photos;
        m_photos.clear();
        for (const MeasurePhoto& photo : m_shownPhotos)
            m_photos.append(
                QVariantMap{{QStringLiteral("photoId"), photo.id()},
                            {QStringLiteral("attachment"), QVariant::fromValue(photo.attachment)},
                            {QStringLiteral("lineCount"), int(photo.lines.size())}});
        emit photosChanged();
    }
    emit changed();
}

// Goes by the route alone. Storing a new sheet does not change the answer until the route carries
// an id.
bool MeasureEditorViewModel::isNew() const {
    return m_routeParams.value(QStringLiteral("sheetId")).toString().isEmpty();
}

QString MeasureEditorViewModel::sheetId() const {
    return m_editor ? m_editor->sheet().id : QString();
}

QString MeasureEditorViewModel::name() const {
    return m_editor ? m_editor->sheet().name : QString();
}

QString MeasureEditorViewModel::description() const {
    return m_editor ? m_editor->sheet().description : QString();
}

QString MeasureEditorViewModel::totalText() const {
    return shortDecimal(m_editor ? m_editor->sheet().totalArea() : 0) + QStringLiteral(" m²");
}

QString MeasureEditorViewModel::badgeText() const {
    return text(QT_TRANSLATE_NOOP("Texts", "Total: %1 m²"))
        .arg(shortDecimal(m_editor ? m_editor->sheet().totalArea() : 0));
}

bool MeasureEditorViewModel::hasCamera() const {
    return m_photoService && m_photoService->hasCamera();
}

QStringList MeasureEditorViewModel::dimensionLabels() const {
    return {text(QT_TRANSLATE_NOOP("Texts", "Length (m)")),
            text(QT_TRANSLATE_NOOP("Texts", "Width (m)")),
            text(QT_TRANSLATE_NOOP("Texts", "Height (m)"))};
}

std::optional<MeasureSheet> MeasureEditorViewModel::workingCopy() const {
    return m_editor ? std::optional(m_editor->sheet()) : std::nullopt;
}

void MeasureEditorViewModel::setName(const QString& value) {
    if (m_editor)
        m_editor->setName(value);
}

void MeasureEditorViewModel::setDescription(const QString& value) {
    if (m_editor)
        m_editor->setDescription(value);
}

QString MeasureEditorViewModel::addItem() {
    return m_editor ? m_editor->addItem() : QString();
}

// The last surface stays: with two surfaces one can go, with one the call does nothing.
void MeasureEditorViewModel::removeItem(const QString& itemId) {
    if (m_editor && m_editor->sheet().items.size() > 1)
        m_editor->removeItem(itemId);
}

// Changes a copy of the surface and hands it to the controller, which owns the sheet. An unknown
// id changes nothing.
void MeasureEditorViewModel::setItemLabel(const QString& itemId, const QString& value) {
    if (!m_editor)
        return;
    for (MeasureItem item : m_editor->sheet().items)
        if (item.id == itemId) {
            item.label = value;
            m_editor->updateItem(item);
        }
}

// The text is parsed even without an editor, so the problem is always reported. The parsed number
// is stored whatever the problem, which keeps the area in step with the field. Any `which` other
// than 0 means the second side.
QString MeasureEditorViewModel::setSide(const QString& itemId, int which, const QString& value) {
    const SideInput input = parseSide(value);
    if (m_editor)
        for (MeasureItem item : m_editor->sheet().items)
            if (item.id == itemId) {
                (which == 0 ? item.lengthM : item.heightM) = input.metres;
                m_editor->updateItem(item);
            }
    return sideProblemText(input.problem);
}

void MeasureEditorViewModel::setDimension(const QString& itemId, int which, int dimension) {
    // The range is checked before the cast, as a number such as 3 would otherwise become a
    // dimension that has no label.
    if (!m_editor || dimension < 0 || dimension > 2)
        return;
    for (MeasureItem item : m_editor->sheet().items)
        if (item.id == itemId) {
            (which == 0 ? item.firstDimension : item.secondDimension) = MeasureDimension(dimension);
            m_editor->updateItem(item);
        }
}

void MeasureEditorViewModel::removePhoto(const QString& photoId) {
    if (m_editor)
        m_editor->removePhoto(photoId);
}

QVariant MeasureEditorViewModel::photo(const QString& photoId) const {
    if (m_editor)
        for (const MeasurePhoto& p : m_editor->sheet().photos)
            if (p.id() == photoId)
                return QVariant::fromValue(p);
    return QVariant();
}

void MeasureEditorViewModel::updatePhoto(const QVariant& value) {
    // Without this check a value of another type would convert to a default-made photo and be
    // passed on as an edit.
    if (m_editor && value.canConvert<MeasurePhoto>())
        m_editor->updatePhoto(value.value<MeasurePhoto>());
}

void MeasureEditorViewModel::savePhotoWithLines(const QVariant& photo) {
    if (m_registry && photo.canConvert<MeasurePhoto>())
        runSavePhoto(photo.value<MeasurePhoto>());
}

// Takes the photo by value because the coroutine goes on after the caller has returned; a
// reference could dangle by then.
QCoro::Task<void> MeasureEditorViewModel::runSavePhoto(MeasurePhoto photo) {
    QPointer<MeasureEditorViewModel> self(this);
    QQmlEngine* engine = qmlEngine(this);
    QPointer<QNetworkAccessManager> network = engine ? engine->networkAccessManager() : nullptr;
    // Read before the first wait, so the registry is not reached through `this` once the view
    // model may be gone.
    const std::shared_ptr<FileSaver> saver = m_registry->read(fileSaver);
    QCoro::Task<QByteArray> fetching = photoBytes(photo.attachment, network.data());
    const QByteArray bytes = co_await std::move(fetching);
    const QList<MeasureLine> lines = photo.lines;
    // Drawing runs on a worker thread with its own copies of the bytes and lines, so the interface
    // stays responsive and no view model state crosses threads.
    QFuture<QByteArray> drawing =
        QtConcurrent::run([bytes, lines] { return annotatedJpeg(bytes, lines); });
    const QByteArray jpeg = co_await drawing;
    if (!self)
        co_return;
    // An empty picture counts as failure and is reported before the saver is called, so no empty
    // file gets written.
    if (jpeg.isEmpty()) {
        emit photoSaved(false, text(QT_TRANSLATE_NOOP("Texts", "Something went wrong")));
        co_return;
    }
    std::optional<QString> path;
    QString error;
    try {
        // The name takes the first eight characters of the photo's id: "a1b2c3d4-e5f6" gives
        // "measure-a1b2c3d4.jpg".
        QCoro::Task<std::optional<QString>> saving =
            saver->save(QStringLiteral("measure-%1.jpg").arg(photo.id().left(8)), jpeg);
        path = co_await std::move(saving);
    } catch (...) {
        // The caller drops the task, so an exception from saving has to become text here to reach
        // the screen.
        error = ErrorInfo::fromCurrent().text;
    }
    if (!self)
        co_return;
    // When the saver gives neither a path nor an error, nothing is emitted.
    if (!error.isEmpty())
        emit photoSaved(false, error);
    else if (path)
        emit photoSaved(true, text(QT_TRANSLATE_NOOP("Texts", "Saved as %1")).arg(*path));
}

void MeasureEditorViewModel::save() {
    if (!m_editor || busy())
        return;
    runSave();
}

QCoro::Task<void> MeasureEditorViewModel::runSave() {
    QPointer<MeasureEditorViewModel> self(this);
    // Shared ownership keeps the editor alive until its save has finished, even if a route change
    // empties `m_editor` meanwhile.
    auto editor = m_editor.shared();
    // Set before the first wait, so `busy` already blocks a second save when `save` returns.
    m_saving = true;
    m_message.clear();
    emit changed();
    QCoro::Task<std::optional<MeasureSheet>> saving = editor->save();
    const std::optional<MeasureSheet> stored = co_await std::move(saving);
    if (!self)
        co_return;
    // Cleared and announced before `saved`, so a listener that acts on `saved` finds the view
    // model no longer busy.
    m_saving = false;
    if (!stored)
        m_message = text(QT_TRANSLATE_NOOP("Texts", "Something went wrong"));
    emit changed();
    if (stored)
        emit saved(stored->id);
}

void MeasureEditorViewModel::addPhotos(int source) {
    if (!m_editor || !m_photoService || busy())
        return;
    runPick(source);
}

QCoro::Task<void> MeasureEditorViewModel::runPick(int source) {
    QPointer<MeasureEditorViewModel> self(this);
    m_picking = true;
    emit changed();
    QCoro::Task<PickedPhotos> picking = pickPhotosFor(m_photoService, source);
    const PickedPhotos picked = co_await std::move(picking);
    if (!self)
        co_return;
    m_picking = false;
    // A route change during the pick may have left no editor bound, so it is checked again.
    if (m_editor)
        m_editor->addPhotos(picked.attachments);
    // Replaces the earlier message, so an empty one clears it.
    m_message = picked.message;
    emit changed();
}

} // namespace ostrelo
