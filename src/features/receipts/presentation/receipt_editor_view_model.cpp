/*
 * Holds the state of the form in which one receipt is created or edited. `open` picks the stored
 * receipt or a new one once the route and the list are known, and keeps a baseline to compare
 * with. Title, supplier, note and amount stay as typed in their own fields, while kind, date, rate
 * and photos are changed in the receipt directly; `edited` joins the two for the VAT line, the
 * check for changes and saving. Picking photos and saving are coroutines that must check whether
 * the editor still exists after each wait.
 */
#include "features/receipts/presentation/receipt_editor_view_model.h"

#include "core/data/photo_service.h"
#include "core/data/photo_sources.h"
#include "core/l10n/texts.h"
#include "core/utils/clock.h"
#include "core/utils/formatting.h"
#include "features/receipts/data/receipts_sources.h"

#include <QLocale>
#include <QPointer>
#include <cmath>

namespace ostrelo {

namespace {

QString text(const char* source) {
    return Texts::current().text(source);
}

QString rateText(double rate) {
    return QLocale::c().toString(rate, 'g', QLocale::FloatingPointShortest) + QStringLiteral(" %");
}

} // namespace

// A gross of 0 leaves the field empty, so a new receipt starts without a figure to delete. The
// text has a decimal point and two decimals, as 12.5 gives "12.50", which `parseGrossAmount` reads
// back.
QString grossField(double gross) {
    if (!std::isfinite(gross) || gross == 0)
        return QString();
    return QString::number(gross, 'f', 2);
}

ReceiptEditorViewModel::ReceiptEditorViewModel(QObject* parent)
    : ViewModel(parent) {}

ReceiptEditorViewModel::~ReceiptEditorViewModel() = default;

void ReceiptEditorViewModel::setRouteParams(const QVariantMap& params) {
    if (params == m_routeParams)
        return;
    m_routeParams = params;
    emit routeParamsChanged();
    // Parameters may arrive before the registry does; they are then only kept, and `attach` opens
    // the receipt.
    if (!m_registry)
        return;
    // Another receipt: start over from the stored ones.
    m_receipt.reset();
    m_baseline.reset();
    m_message.clear();
    open();
}

void ReceiptEditorViewModel::attach(Registry& registry) {
    m_registry = &registry;
    m_today = registry.read(appClock)->today();
    m_photoService = registry.read(photoService);
    m_controller = ControllerHandle<ReceiptsController>(registry, receiptsController);
    m_receipts = registry.watch(allReceipts);
    // The list may still be loading, so each change tries again; once a receipt is open, `open`
    // returns at once and later changes do not overwrite what is being edited.
    m_receipts.onChange([this] { open(); });
    open();
}

void ReceiptEditorViewModel::open() {
    if (!m_registry || m_receipt)
        return;
    const QString id = m_routeParams.value(QStringLiteral("receiptId")).toString();
    std::optional<Receipt> stored;
    if (!id.isEmpty()) {
        // The receipt to edit comes from the stored ones: wait until they are known, so that
        // a receipt is never edited as a blank new one. A list that failed counts as known.
        const AsyncValue<QList<Receipt>> receipts = m_receipts.value();
        if (!receipts.hasValue() && !receipts.hasError())
            return;
        for (const Receipt& receipt : receipts.valueOrNone().value_or(QList<Receipt>{}))
            if (receipt.id == id)
                stored = receipt;
    }
    // Without an id, or when no stored receipt has it, the form starts with a new receipt dated
    // today.
    m_isNew = !stored;
    m_receipt = stored ? *stored : newReceipt(m_today);
    m_baseline = m_receipt;
    m_title = m_receipt->title;
    m_supplier = m_receipt->supplier;
    m_note = m_receipt->note;
    m_grossText = grossField(m_receipt->gross);
    showPhotos();
    emit changed();
}

void ReceiptEditorViewModel::showPhotos() {
    m_photos = m_receipt ? toVariantList(m_receipt->photos) : QVariantList();
    emit photosChanged();
}

int ReceiptEditorViewModel::kind() const {
    return m_receipt && m_receipt->kind == ReceiptKind::Income ? 1 : 0;
}

// A stored rate outside the offered ones is added at the end, so the form can show it: 19 gives
// 20, 13, 10, 0 and 19. It disappears from the choices once another rate is picked.
QStringList ReceiptEditorViewModel::vatOptions() const {
    QStringList options;
    for (double rate : receiptVatRates())
        options << rateText(rate);
    if (m_receipt && !receiptVatRates().contains(m_receipt->vatRate))
        options << rateText(m_receipt->vatRate);
    return options;
}

int ReceiptEditorViewModel::vatIndex() const {
    if (!m_receipt)
        return 0;
    const qsizetype index = receiptVatRates().indexOf(m_receipt->vatRate);
    // The position just past the offered rates is where `vatOptions` puts the extra one: index 4
    // for a stored 19.
    return index >= 0 ? int(index) : int(receiptVatRates().size());
}

QString ReceiptEditorViewModel::vatPartText() const {
    const std::optional<Receipt> receipt = edited();
    if (!receipt)
        return QString();
    return text(QT_TRANSLATE_NOOP("Texts", "VAT %1 · net %2"))
        .arg(formatPrice(receipt->vat()), formatPrice(receipt->net()));
}

QString ReceiptEditorViewModel::dateText() const {
    return m_receipt ? formatShortDate(m_receipt->date) : QString();
}

QString ReceiptEditorViewModel::dateIso() const {
    return m_receipt ? m_receipt->date.toString(Qt::ISODate) : QString();
}

// The first day is 1 January three years back and the last 31 December two years ahead: in 2026
// the range runs from 2023-01-01 to 2028-12-31.
QString ReceiptEditorViewModel::firstDateIso() const {
    return QDate(m_today.year() - 3, 1, 1).toString(Qt::ISODate);
}

QString ReceiptEditorViewModel::lastDateIso() const {
    return QDate(m_today.year() + 2, 12, 31).toString(Qt::ISODate);
}

bool ReceiptEditorViewModel::dirty() const {
    const std::optional<Receipt> now = edited();
    // Amounts are compared after parsing, so typing "12,5" over "12.50" is no change. Undoing an
    // edit by hand makes the form unchanged again.
    return now && m_baseline && !(*now == *m_baseline);
}

bool ReceiptEditorViewModel::hasCamera() const {
    return m_photoService && m_photoService->hasCamera();
}

// The receipt in `m_receipt` does not hold the latest typed texts; whatever needs the current
// state of the form must take it from here.
std::optional<Receipt> ReceiptEditorViewModel::edited() const {
    if (!m_receipt)
        return std::nullopt;
    ReceiptChanges changes;
    changes.title = m_title;
    changes.supplier = m_supplier;
    changes.note = m_note;
    changes.gross = parseGrossAmount(m_grossText);
    return m_receipt->copyWith(changes);
}

// 1 stands for income, as in `kind`; any other number is an expense.
void ReceiptEditorViewModel::setKind(int kind) {
    if (!m_receipt)
        return;
    ReceiptChanges changes;
    changes.kind = kind == 1 ? ReceiptKind::Income : ReceiptKind::Expense;
    m_receipt = m_receipt->copyWith(changes);
    emit changed();
}

void ReceiptEditorViewModel::setTitle(const QString& text) {
    m_title = text;
    emit changed();
}

void ReceiptEditorViewModel::setSupplier(const QString& text) {
    m_supplier = text;
    emit changed();
}

void ReceiptEditorViewModel::setGrossText(const QString& text) {
    m_grossText = text;
    emit changed();
}

void ReceiptEditorViewModel::setVatIndex(int index) {
    if (!m_receipt || index < 0 || index >= receiptVatRates().size())
        return; // the extra choice of a stored rate keeps that rate
    ReceiptChanges changes;
    changes.vatRate = receiptVatRates().at(index);
    m_receipt = m_receipt->copyWith(changes);
    emit changed();
}

void ReceiptEditorViewModel::setNote(const QString& text) {
    m_note = text;
    emit changed();
}

void ReceiptEditorViewModel::setDateIso(const QString& iso) {
    const QDate date = QDate::fromString(iso, Qt::ISODate);
    // Text that is not an ISO date leaves the date as it was.
    if (!m_receipt || !date.isValid())
        return;
    ReceiptChanges changes;
    changes.date = date;
    m_receipt = m_receipt->copyWith(changes);
    emit changed();
}

void ReceiptEditorViewModel::removePhoto(const QString& photoId) {
    if (!m_receipt)
        return;
    QList<Attachment> photos = m_receipt->photos;
    photos.removeIf([&](const Attachment& a) { return a.id == photoId; });
    ReceiptChanges changes;
    changes.photos = photos;
    m_receipt = m_receipt->copyWith(changes);
    showPhotos();
    emit changed();
}

void ReceiptEditorViewModel::addPhotos(int source) {
    if (!m_receipt || !m_photoService || busy())
        return;
    // The returned task is dropped on purpose: a QCoro task starts at once and goes on without its
    // handle, so `m_picking` is already set when this call returns.
    runPick(source);
}

QCoro::Task<void> ReceiptEditorViewModel::runPick(int source) {
    // The editor may be closed while the picker is open. The guarded pointer turns null then, and
    // no member may be touched after the wait before checking it.
    QPointer<ReceiptEditorViewModel> self(this);
    m_picking = true;
    m_message.clear();
    emit changed();
    QCoro::Task<PickedPhotos> picking = pickPhotosFor(m_photoService, source);
    const PickedPhotos picked = co_await std::move(picking);
    if (!self)
        co_return;
    m_picking = false;
    if (m_receipt && !picked.attachments.isEmpty()) {
        ReceiptChanges changes;
        // The photo list is read after the wait, so a photo removed in the meantime stays removed;
        // the picked ones go to the end.
        changes.photos = m_receipt->photos + picked.attachments;
        m_receipt = m_receipt->copyWith(changes);
        showPhotos();
    }
    m_message = picked.message;
    emit changed();
}

void ReceiptEditorViewModel::save() {
    const std::optional<Receipt> receipt = edited();
    if (!receipt || !m_controller || busy())
        return;
    runSave(*receipt);
}

QCoro::Task<void> ReceiptEditorViewModel::runSave(Receipt receipt) {
    QPointer<ReceiptEditorViewModel> self(this);
    // A reference of its own keeps the controller alive until the save is done, even if the editor
    // and its handle are gone by then.
    auto controller = m_controller.shared();
    m_saving = true;
    m_message.clear();
    emit changed();
    QCoro::Task<std::optional<Receipt>> saving = controller->save(receipt);
    const std::optional<Receipt> stored = co_await std::move(saving);
    if (!self)
        co_return;
    m_saving = false;
    if (stored) {
        // The stored receipt replaces the edited one because it carries the author and the photos
        // as the repository kept them.
        m_receipt = *stored;
        m_baseline = edited();
        m_isNew = false;
    } else {
        m_message = text(QT_TRANSLATE_NOOP("Texts", "Something went wrong"));
    }
    emit changed();
    // Emitted last, when the state is complete: a listener may close the editor in response, and
    // no member is used after this.
    if (stored)
        emit saved(stored->id);
}

} // namespace ostrelo
