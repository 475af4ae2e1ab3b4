/*
 * Wraps the removal and the mailing of an offer in controller actions that end in true or false.
 */
#include "features/offers/data/offers_controller.h"

namespace ostrelo {

OffersController::OffersController(std::shared_ptr<OffersRepository> repository,
                                   std::shared_ptr<ServiceClient> mail)
    : m_repository(std::move(repository))
    , m_mail(std::move(mail)) {}

QCoro::Task<bool> OffersController::remove(QString id) {
    return runOn(m_repository, &OffersRepository::remove, id);
}

QCoro::Task<bool> OffersController::sendByMail(QString message, Offer offer,
                                               DocumentRenderer document, QString subject,
                                               QString to) {
    // A blank recipient returns before run() is reached, which is why the controller's state stays
    // as it was.
    const QString recipient = to.trimmed();
    if (recipient.isEmpty())
        co_return false;
    DocumentMail mail{recipient, subject, message,
                      documentFileName(QStringLiteral("angebot"), offer.number)};
    // The action captures its own copies of client, mail and renderer, so it does not refer to
    // this function's locals.
    QCoro::Task<bool> task = run([client = m_mail, mail, document]() -> QCoro::Task<void> {
        QCoro::Task<void> sending = sendDocument(client, mail, document);
        co_await std::move(sending);
    });
    const bool ok = co_await std::move(task);
    co_return ok;
}

} // namespace ostrelo
