/*
 * Connects the quote form in QML to an `OfferEditor`, which holds the working copy. `open()`
 * creates that editor once the stored quotes are known. Edits from the form go to the editor,
 * whose `offerChanged` signal leads to `refresh()`, and that rebuilds the position cards and the
 * photo list. Saving and picking photos are coroutines that set a flag, wait, and check that this
 * object still exists before they go on.
 */
#include "features/offers/presentation/offer_editor_view_model.h"

#include "core/data/photo_service.h"
#include "core/data/photo_sources.h"
#include "core/l10n/texts.h"
#include "core/utils/clock.h"
#include "core/utils/formatting.h"
#include "features/customers/domain/customer.h"
#include "features/offers/data/offers_sources.h"

#include <QLocale>
#include <QPointer>
#include <cmath>

namespace ostrelo {

namespace {

// Callers wrap the literal in `QT_TRANSLATE_NOOP`, since Qt's text extraction would not find it
// through this helper.
QString text(const char* source) {
    return Texts::current().text(source);
}

} // namespace

// Text for the quantity field: 3.0 gives "3" and 2.5 gives "2.5", with a point in every language.
// The limit of 1e15 keeps the conversion to `qint64` in range and exact; larger values take the
// general format. Infinity and NaN become "1", the default quantity.
QString plainQuantity(double value) {
    if (!std::isfinite(value))
        return QStringLiteral("1");
    if (value == std::trunc(value) && std::abs(value) < 1e15)
        return QString::number(qint64(value));
    return QLocale::c().toString(value, 'g', QLocale::FloatingPointShortest);
}

// Text for the price field: 12.5 gives "12.50", while 0 gives an empty field, so that the user
// need not delete a zero before typing.
QString unitPriceField(double value) {
    if (!std::isfinite(value) || value == 0)
        return QString();
    return QString::number(value, 'f', 2);
}

OfferEditorViewModel::OfferEditorViewModel(QObject* parent)
    : ViewModel(parent) {
    m_positions.setEquality(std::equal_to<>());
}

OfferEditorViewModel::~OfferEditorViewModel() = default;

void OfferEditorViewModel::setRouteParams(const QVariantMap& params) {
    if (params == m_routeParams)
        return;
    m_routeParams = params;
    emit routeParamsChanged();
    // Before `attach()` the parameters are only kept; `attach()` calls `open()` itself.
    if (!m_registry)
        return;
    // Another quote: start over from the stored ones.
    if (m_editor)
        disconnect(m_editor.get(), nullptr, this, nullptr);
    // `open()` does nothing while an editor is set, so the handle has to be emptied first. The
    // signals were cut before that, because a running save can keep the old editor alive.
    m_editor = {};
    m_message.clear();
    open();
}

void OfferEditorViewModel::attach(Registry& registry) {
    m_registry = &registry;
    m_photoService = registry.read(photoService);
    // Kept watched while the editor is open: the editor takes its quote from this list.
    m_offers = registry.watch(allOffers);
    m_offers.onChange([this] { open(); });
    open();
}

void OfferEditorViewModel::open() {
    // Runs on each change of the list, but an existing editor stays, so a later update does not
    // overwrite what the user has typed.
    if (!m_registry || m_editor)
        return;
    // The quote (and the next number of a new one) is taken from the stored quotes: wait
    // until they are known. A list that failed counts as known: a new quote is made.
    const AsyncValue<QList<Offer>> offers = m_offers.value();
    if (!offers.hasValue() && !offers.hasError())
        return;
    const QDate today = m_registry->read(appClock)->today();
    const QString id = m_routeParams.value(QStringLiteral("offerId")).toString();
    // A new quote is filed under the current month. A stored one gets its own year and month
    // below; an id that is not in the list keeps today's.
    m_key = OfferEditorKey{today.year(), today.month(), std::nullopt};
    if (!id.isEmpty()) {
        m_key.offerId = id;
        for (const Offer& offer : offers.valueOrNone().value_or(QList<Offer>{}))
            if (offer.id == id) {
                m_key.year = offer.year;
                m_key.month = offer.month;
            }
    }
    // The key has to be complete here, since it decides which editor is fetched.
    m_editor = ControllerHandle<OfferEditor>(*m_registry, offerEditor(m_key));
    connect(m_editor.get(), &OfferEditor::offerChanged, this, &OfferEditorViewModel::refresh);
    connect(m_editor.get(), &Controller::stateChanged, this, &OfferEditorViewModel::changed);
    refresh();
}

void OfferEditorViewModel::refresh() {
    // Still announced, so that the getters are read again and return their empty values.
    if (!m_editor) {
        emit changed();
        return;
    }
    const Offer& offer = m_editor->offer();
    QList<QuotePositionCard> cards;
    // Raised before use, so the first card is number 1.
    int number = 0;
    for (const OfferPosition& p : offer.positions)
        cards << QuotePositionCard{p.id,
                                   ++number,
                                   p.title,
                                   p.description,
                                   plainQuantity(p.quantity),
                                   p.unit,
                                   unitPriceField(p.unitPrice),
                                   formatPrice(p.amount())};
    m_positions.setItems(cards);
    // Each edit of a text also ends here; the comparison keeps the photo list from being rebuilt
    // when no photo has changed.
    if (offer.photos != m_shownPhotos) {
        m_shownPhotos = offer.photos;
        m_photos = toVariantList(m_shownPhotos);
        emit photosChanged();
    }
    emit changed();
}

// Decided by the route alone, so it stays true after a new quote has been saved, until the route
// changes.
bool OfferEditorViewModel::isNew() const {
    return !m_routeParams.contains(QStringLiteral("offerId")) ||
           m_routeParams.value(QStringLiteral("offerId")).toString().isEmpty();
}

QString OfferEditorViewModel::title() const {
    return m_editor ? m_editor->offer().title : QString();
}

QString OfferEditorViewModel::customerId() const {
    return m_editor ? m_editor->offer().customerId.value_or(QString()) : QString();
}

QString OfferEditorViewModel::dateText() const {
    return m_editor ? formatShortDate(m_editor->offer().date) : QString();
}

QString OfferEditorViewModel::weekdayText() const {
    return m_editor ? weekdayName(m_editor->offer().date) : QString();
}

QString OfferEditorViewModel::dateIso() const {
    return m_editor ? m_editor->offer().date.toString(Qt::ISODate) : QString();
}

// The range follows the filing year, not the quote's date: 2025 allows 1 January 2023 to 31
// December 2027.
QString OfferEditorViewModel::firstDateIso() const {
    return QDate(m_key.year - 2, 1, 1).toString(Qt::ISODate);
}

QString OfferEditorViewModel::lastDateIso() const {
    return QDate(m_key.year + 2, 12, 31).toString(Qt::ISODate);
}

QString OfferEditorViewModel::totalText() const {
    return formatPrice(m_editor ? m_editor->offer().total() : 0);
}

bool OfferEditorViewModel::hasCamera() const {
    return m_photoService && m_photoService->hasCamera();
}

// A copy, so later edits in the editor do not reach the caller.
std::optional<Offer> OfferEditorViewModel::workingCopy() const {
    return m_editor ? std::optional(m_editor->offer()) : std::nullopt;
}

void OfferEditorViewModel::setTitle(const QString& text) {
    if (m_editor)
        m_editor->setTitle(text);
}

void OfferEditorViewModel::setDateIso(const QString& iso) {
    if (m_editor)
        m_editor->setDate(QDate::fromString(iso, Qt::ISODate));
}

void OfferEditorViewModel::chooseCustomer(const QVariant& customer) {
    if (!m_editor)
        return;
    // Anything that is not a customer, including an empty value from QML, removes the customer
    // from the quote.
    if (!customer.isValid() || customer.isNull() || !customer.canConvert<Customer>()) {
        m_editor->setCustomer(std::nullopt, QString());
        return;
    }
    const Customer chosen = customer.value<Customer>();
    m_editor->setCustomer(chosen.id, chosen.displayName());
}

QString OfferEditorViewModel::addPosition() {
    return m_editor ? m_editor->addPosition() : QString();
}

// The last line cannot be removed, so the form keeps at least one position to fill in.
void OfferEditorViewModel::removePosition(const QString& lineId) {
    if (m_editor && m_editor->offer().positions.size() > 1)
        m_editor->removePosition(lineId);
}

// Changes a copy of the line and hands it back through `updatePosition`, so the editor learns of
// every edit. It returns right after that, because the update may alter the list being looped
// over. An unknown id changes nothing.
void OfferEditorViewModel::changePosition(const QString& lineId,
                                          const std::function<void(OfferPosition&)>& change) {
    if (!m_editor)
        return;
    for (OfferPosition position : m_editor->offer().positions)
        if (position.id == lineId) {
            change(position);
            m_editor->updatePosition(position);
            return;
        }
}

void OfferEditorViewModel::setPositionTitle(const QString& lineId, const QString& text) {
    changePosition(lineId, [&](OfferPosition& p) { p.title = text; });
}

void OfferEditorViewModel::setPositionDescription(const QString& lineId, const QString& text) {
    changePosition(lineId, [&](OfferPosition& p) { p.description = text; });
}

void OfferEditorViewModel::setPositionUnit(const QString& lineId, const QString& text) {
    changePosition(lineId, [&](OfferPosition& p) { p.unit = text; });
}

// The field's text becomes a number at once; the card then shows that number as `plainQuantity`
// writes it.
void OfferEditorViewModel::setPositionQuantity(const QString& lineId, const QString& text) {
    changePosition(lineId, [&](OfferPosition& p) { p.quantity = parsePrice(text); });
}

void OfferEditorViewModel::setPositionUnitPrice(const QString& lineId, const QString& text) {
    changePosition(lineId, [&](OfferPosition& p) { p.unitPrice = parsePrice(text); });
}

void OfferEditorViewModel::removePhoto(const QString& photoId) {
    if (m_editor)
        m_editor->removePhoto(photoId);
}

// The counterpart of `takeDraft()`: the whole working copy in a variant, or an invalid variant
// without an editor.
QVariant OfferEditorViewModel::draftBase() const {
    return m_editor ? QVariant::fromValue(m_editor->offer()) : QVariant();
}

// A variant that holds something other than an offer is ignored and the working copy stays.
void OfferEditorViewModel::takeDraft(const QVariant& draft) {
    if (m_editor && draft.canConvert<Offer>())
        m_editor->takeDraft(draft.value<Offer>());
}

void OfferEditorViewModel::save() {
    if (!m_editor || busy())
        return;
    // Checked before saving, because `offerToSave` would drop every line of such a quote. The
    // message reaches the form through `changed()`.
    if (!hasTitledPosition(m_editor->offer())) {
        m_message = text(QT_TRANSLATE_NOOP("Texts", "Give at least one position a title."));
        emit changed();
        return;
    }
    runSave();
}

// Sets the saving flag and clears the old message before the wait, so the form shows the running
// save at once. The local reference keeps the editor alive if the page closes or the route changes
// meanwhile. A result without an offer means failure: the working copy is left for another try.
QCoro::Task<void> OfferEditorViewModel::runSave() {
    QPointer<OfferEditorViewModel> self(this);
    auto editor = m_editor.shared();
    m_saving = true;
    m_message.clear();
    emit changed();
    QCoro::Task<std::optional<Offer>> saving = editor->save();
    const std::optional<Offer> stored = co_await std::move(saving);
    // Null when the page was closed during the save; the members are gone then.
    if (!self)
        co_return;
    m_saving = false;
    if (!stored)
        m_message = text(QT_TRANSLATE_NOOP("Texts", "Something went wrong"));
    emit changed();
    // Comes last, because a handler may leave the page; the state has been announced by then.
    if (stored)
        emit saved(stored->id);
}

void OfferEditorViewModel::addPhotos(int source) {
    if (!m_editor || !m_photoService || busy())
        return;
    runPick(source);
}

// Waits for the user's choice of photos and adds them to the working copy; they are not saved
// here.
QCoro::Task<void> OfferEditorViewModel::runPick(int source) {
    QPointer<OfferEditorViewModel> self(this);
    m_picking = true;
    emit changed();
    QCoro::Task<PickedPhotos> picking = pickPhotosFor(m_photoService, source);
    const PickedPhotos picked = co_await std::move(picking);
    if (!self)
        co_return;
    m_picking = false;
    // Checked again after the wait, since a new route may have emptied the handle in the meantime.
    if (m_editor)
        m_editor->addPhotos(picked.attachments);
    // Replaces an older message even when the new one is empty.
    m_message = picked.message;
    emit changed();
}

} // namespace ostrelo
