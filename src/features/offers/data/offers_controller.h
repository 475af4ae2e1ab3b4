#pragma once

#include "core/reactive/controller.h"
#include "features/documents/data/document_mail.h"
#include "features/offers/data/offers_repository.h"

#include <memory>

namespace ostrelo {

// The offer writes of the screens: deleting and sending by e-mail. Failures end in the
// controller's state and a false result; nothing is thrown to a screen.
class OffersController : public Controller {
    Q_OBJECT
public:
    // `mail` is the hosted service's client; null with the local backend, which sends no mail.
    OffersController(std::shared_ptr<OffersRepository> repository,
                     std::shared_ptr<ServiceClient> mail);

    // True when the offer, its photos and their files are gone.
    QCoro::Task<bool> remove(QString id);
    // Sends the offer's PDF (drawn by `document`) to `to` as "angebot-<number>.pdf". The
    // offer is not changed. False, without any change of state, when `to` is blank.
    QCoro::Task<bool> sendByMail(QString message, Offer offer, DocumentRenderer document,
                                 QString subject, QString to);

private:
    std::shared_ptr<OffersRepository> m_repository;
    std::shared_ptr<ServiceClient> m_mail;
};

} // namespace ostrelo
