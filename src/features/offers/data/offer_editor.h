#pragma once

#include "core/domain/attachment.h"
#include "core/reactive/controller.h"
#include "core/reactive/registry.h"
#include "features/offers/data/offers_repository.h"
#include "features/offers/domain/offer.h"

#include <memory>
#include <optional>

namespace ostrelo {

// What an offer editor is opened on: the month folder of a new offer (or of the stored one),
// and optionally the id of the offer to edit.
struct OfferEditorKey {
    int year = 0;
    int month = 1;
    std::optional<QString> offerId;

    friend bool operator==(const OfferEditorKey&, const OfferEditorKey&) = default;
};
QString sourceKey(const OfferEditorKey& key);

// The working copy of one offer and the operations of the quote editor. Every edit replaces
// the copy and emits offerChanged; nothing is stored until save(). The copy is taken once,
// when the editor is made, and does not follow later changes of the stored offers.
class OfferEditor : public Controller {
    Q_OBJECT
public:
    OfferEditor(Offer initial, bool isNew, std::shared_ptr<OffersRepository> repository);

    const Offer& offer() const { return m_offer; }
    // Opened on no stored offer.
    bool isNew() const { return m_isNew; }
    // The copy differs from the one it was opened with, or last saved as.
    bool isDirty() const { return !(m_offer == m_baseline); }

    void setTitle(const QString& title);
    // The calendar day of `date`; the month folder (`year`, `month`) stays.
    void setDate(QDate date);
    // With an id: that customer and its name; without one: no customer.
    void setCustomer(const std::optional<QString>& id, const QString& name);
    // Appends an empty position (quantity 1, "Stk", price 0); gives its id.
    QString addPosition();
    // Replaces the position with the same id (nothing when there is none).
    void updatePosition(const OfferPosition& position);
    void removePosition(const QString& id);
    void addPhotos(const QList<Attachment>& photos);
    void removePhoto(const QString& id);
    // A new offer takes the title, positions and photos of a draft made elsewhere (a quote
    // from a measure sheet); an offer opened from the stored ones keeps its own.
    void takeDraft(const Offer& draft);

    // Drops the positions without a title, trims the others, stores the offer and takes the
    // stored one (with its stored photos) as the working copy. Gives the stored offer, or
    // nothing when storing failed (the state holds the failure; the copy is kept).
    QCoro::Task<std::optional<Offer>> save();

signals:
    void offerChanged();

private:
    void replace(Offer next);

    Offer m_offer;
    Offer m_baseline;
    bool m_isNew;
    std::shared_ptr<OffersRepository> m_repository;
};

// The editor of a key; disposed when no screen watches it any more, so an unsaved working
// copy is discarded and the next opening starts from the stored offers. A key with an id
// opens the offer of that id as `allOffers` has it when the editor is made (the screen waits
// for that list); a key without one, or with an id not found, a new offer.
extern const SourceFamily<std::shared_ptr<OfferEditor>, OfferEditorKey> offerEditor;

} // namespace ostrelo
