/*
 * Holds one offer as a working copy beside the baseline it is compared with. The edits build a
 * changed offer and pass it to replace(), the one place that swaps the copy and signals. Saving
 * sends a cleaned copy to the repository and makes the result both copy and baseline. The source
 * at the end decides whether an editor starts from a stored offer or a new one.
 */
#include "features/offers/data/offer_editor.h"

#include "core/utils/clock.h"
#include "features/auth/data/auth_sources.h"
#include "features/offers/data/offers_sources.h"

#include <QPointer>
#include <algorithm>

namespace ostrelo {

// Year 2026, month 3 and id "offer-1" give "2026-3\no:offer-1"; without an id the text ends after
// the line break. The "o:" keeps an empty id distinct from no id.
QString sourceKey(const OfferEditorKey& key) {
    return QStringLiteral("%1-%2\n%3")
        .arg(key.year)
        .arg(key.month)
        .arg(key.offerId ? QStringLiteral("o:") + *key.offerId : QString());
}

// Members are initialised in declaration order, so `initial` is copied into m_offer before it is
// moved into m_baseline. Swapping the two declarations would copy from an offer already moved
// from.
OfferEditor::OfferEditor(Offer initial, bool isNew, std::shared_ptr<OffersRepository> repository)
    : m_offer(initial)
    , m_baseline(std::move(initial))
    , m_isNew(isNew)
    , m_repository(std::move(repository)) {}

// An equal offer ends here, so setting a field to the value it already has emits nothing.
void OfferEditor::replace(Offer next) {
    if (next == m_offer)
        return;
    m_offer = std::move(next);
    emit offerChanged();
}

void OfferEditor::setTitle(const QString& title) {
    replace(m_offer.withTitle(title));
}

void OfferEditor::setDate(QDate date) {
    if (date.isValid())
        replace(m_offer.withDate(QDate(date.year(), date.month(), date.day())));
}

// An empty id counts as no customer, and `name` is then ignored.
void OfferEditor::setCustomer(const std::optional<QString>& id, const QString& name) {
    if (id && !id->isEmpty())
        replace(m_offer.withCustomer(id, name));
    else
        replace(m_offer.withoutCustomer());
}

QString OfferEditor::addPosition() {
    const OfferPosition position = OfferPosition::empty();
    QList<OfferPosition> positions = m_offer.positions;
    positions.append(position);
    replace(m_offer.withPositions(positions));
    return position.id;
}

void OfferEditor::updatePosition(const OfferPosition& position) {
    QList<OfferPosition> positions = m_offer.positions;
    const auto it = std::find_if(positions.begin(), positions.end(),
                                 [&](const OfferPosition& p) { return p.id == position.id; });
    if (it == positions.end())
        return;
    *it = position;
    replace(m_offer.withPositions(positions));
}

void OfferEditor::removePosition(const QString& id) {
    QList<OfferPosition> positions = m_offer.positions;
    positions.removeIf([&](const OfferPosition& p) { return p.id == id; });
    replace(m_offer.withPositions(positions));
}

void OfferEditor::addPhotos(const QList<Attachment>& photos) {
    if (photos.isEmpty())
        return;
    replace(m_offer.withPhotos(m_offer.photos + photos));
}

void OfferEditor::removePhoto(const QString& id) {
    QList<Attachment> photos = m_offer.photos;
    photos.removeIf([&](const Attachment& a) { return a.id == id; });
    replace(m_offer.withPhotos(photos));
}

// A successful save() clears m_isNew, so from then on a draft is ignored here too.
void OfferEditor::takeDraft(const Offer& draft) {
    if (!m_isNew)
        return;
    replace(m_offer.withTitle(draft.title).withPositions(draft.positions).withPhotos(draft.photos));
}

QCoro::Task<std::optional<Offer>> OfferEditor::save() {
    // run() reports only success or failure, so the stored offer leaves the action through this
    // shared slot.
    auto stored = std::make_shared<std::optional<Offer>>();
    std::function<QCoro::Task<void>()> action =
        [repository = m_repository, offer = offerToSave(m_offer), stored]() -> QCoro::Task<void> {
        QCoro::Task<Offer> saving = repository->save(offer);
        *stored = co_await std::move(saving);
    };
    // The editor can go away while the store is awaited. It is touched afterwards only if it still
    // exists and is not disposed; the caller gets the stored offer either way.
    QPointer<OfferEditor> self(this);
    QCoro::Task<bool> running = run(std::move(action));
    const bool succeeded = co_await std::move(running);
    if (!succeeded || !*stored)
        co_return std::nullopt;
    const Offer result = **stored;
    if (self && !self->isDisposed()) {
        // Set before replace(), so a listener of offerChanged that asks isDirty() or isNew()
        // already gets the state after saving.
        self->m_baseline = result;
        self->m_isNew = false;
        self->replace(result);
    }
    co_return result;
}

const SourceFamily<std::shared_ptr<OfferEditor>, OfferEditorKey>
    offerEditor(QStringLiteral("offerEditor"), [](Ref& ref, const OfferEditorKey& key) {
        // The list is read, not watched, so later changes of the offers do not rebuild the editor
        // and throw away its edits.
        std::optional<Offer> stored;
        if (key.offerId)
            for (const Offer& offer : ref.read(allOffers).valueOrNone().value_or(QList<Offer>{}))
                if (offer.id == *key.offerId)
                    stored = offer;
        Offer initial;
        if (stored) {
            initial = *stored;
        } else {
            // The author is the identity's name, or the signed-in user's full name when that is
            // blank; with neither it stays empty.
            QString author = ref.read(myIdentity).name.trimmed();
            if (author.isEmpty())
                if (const auto user = ref.read(currentUser))
                    author = user->fullName.trimmed();
            initial = newOffer(key.year, key.month, ref.read(appClock)->today(),
                               ref.read(nextOfferNumber(key.year)), author);
        }
        auto editor = makeController<OfferEditor>(initial, !stored, ref.watch(offersRepository));
        ref.onDispose([editor] { editor->dispose(); });
        return editor;
    });

} // namespace ostrelo
