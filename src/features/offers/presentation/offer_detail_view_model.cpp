/*
 * Shows one stored quote and prints or mails it as a PDF. The quote, the company and the customer
 * come from watched sources; `refresh()` copies their current values into members, and the getters
 * read those copies. The route parameters choose the quote, and the quote in turn chooses which
 * customer is watched. Mailing runs as a coroutine that can outlive the page and reports through
 * `sendFinished`.
 */
#include "features/offers/presentation/offer_detail_view_model.h"

#include "core/l10n/language.h"
#include "core/l10n/texts.h"
#include "core/print/print_sources.h"
#include "features/company/data/company_sources.h"
#include "features/customers/data/customers_sources.h"
#include "features/offers/data/offers_sources.h"
#include "features/offers/domain/offer_document.h"
#include "features/offers/presentation/offer_pdf.h"

#include <QPointer>

namespace ostrelo {

OfferDetailViewModel::OfferDetailViewModel(QObject* parent)
    : ViewModel(parent) {}

void OfferDetailViewModel::attach(Registry& registry) {
    m_registry = &registry;
    m_controller = ControllerHandle<OffersController>(registry, offersController);
    if (m_controller)
        connect(m_controller.get(), &Controller::stateChanged, this, [this] {
            // Both signals are needed: `canSend` depends on the busy state but notifies through
            // `offerChanged`.
            emit busyChanged();
            emit offerChanged();
        });
    m_offers = registry.watch(allOffers);
    m_offers.onChange([this] { refresh(); });
    m_companySource = registry.watch(companyStream);
    m_companySource.onChange([this] { refresh(); });
    m_customers = registry.watch(customers);
    m_customers.onChange([this] { refresh(); });
    // The sources may already hold values, for which no change would be reported.
    refresh();
}

void OfferDetailViewModel::setRouteParams(const QVariantMap& params) {
    if (params == m_routeParams)
        return;
    m_routeParams = params;
    emit routeParamsChanged();
    refresh();
}

void OfferDetailViewModel::refresh() {
    // Route parameters may arrive before `attach()`, when there is no registry or list to read
    // from.
    if (!m_registry || !m_offers.isValid())
        return;
    const QString id = m_routeParams.value(QStringLiteral("offerId")).toString();
    const AsyncValue<QList<Offer>> offers = m_offers.value();
    // A failed load counts as loaded too, so that the progress indicator ends; `found` is then
    // false unless the failed value still carries the quote.
    m_loaded = offers.hasValue() || offers.hasError();
    // Cleared first, so a quote that has left the list is not shown any longer.
    m_offer.reset();
    for (const Offer& offer : offers.valueOrNone().value_or(QList<Offer>{}))
        if (offer.id == id)
            m_offer = offer;
    m_company = m_companySource.value().valueOrNone();
    // The customer follows the quote's customer id.
    const QString customerId = m_offer ? m_offer->customerId.value_or(QString()) : QString();
    // The source is replaced only when the customer changes. The validity check covers the first
    // call, where a quote without a customer has an empty id just like the initial `m_customerId`.
    if (customerId != m_customerId || !m_customerSource.isValid()) {
        m_customerId = customerId;
        m_customerSource = m_registry->watch(customerById(customerId));
        m_customerSource.onChange([this] {
            m_customer = m_customerSource.value();
            emit offerChanged();
        });
    }
    // Read here as well, because the callback above runs only on later changes.
    m_customer = m_customerSource.value();
    emit offerChanged();
}

QString OfferDetailViewModel::recipient() const {
    return m_customer ? m_customer->email.trimmed() : QString();
}

bool OfferDetailViewModel::canSend() const {
    // A quote without a customer has nothing to wait for. With one, the customer list must have
    // arrived, so that a missing address is not reported just because it is still loading.
    const bool customerKnown = !m_offer || !m_offer->customerId ||
                               (m_customers.isValid() && m_customers.value().hasValue());
    return m_offer && m_company && customerKnown && !busy();
}

QVariant OfferDetailViewModel::document() const {
    if (!m_offer)
        return {};
    // Until the company is known, the sheet has no footer text and is worked out as for a business
    // that charges VAT.
    return QVariant::fromValue(offerDocument(language(), *m_offer, m_customer,
                                             m_company ? m_company->invoiceFooter : QString(),
                                             m_company && m_company->isSmallBusiness));
}

QVariant OfferDetailViewModel::company() const {
    return m_company ? QVariant::fromValue(*m_company) : QVariant();
}

QVariant OfferDetailViewModel::customer() const {
    return m_customer ? QVariant::fromValue(*m_customer) : QVariant();
}

QString OfferDetailViewModel::language() const {
    return currentLanguage();
}

void OfferDetailViewModel::send() {
    if (!m_offer || !m_controller || busy() || !m_company)
        return;
    const QString to = recipient();
    // `canSend` does not look at the address, so this case is reachable and is answered with a
    // message.
    if (to.isEmpty()) {
        emit sendFinished(false, Texts::current().text(QT_TRANSLATE_NOOP(
                                     "Texts", "This customer has no email address.")));
        return;
    }
    // The task is not awaited: the coroutine goes on by itself and works on its own copies of the
    // quote and the address.
    doSend(*m_offer, to);
}

QCoro::Task<void> OfferDetailViewModel::doSend(Offer offer, QString to) {
    // The page may be closed while the mail is being sent; the pointer is then null after the wait
    // and no member may be touched.
    QPointer<OfferDetailViewModel> self(this);
    // Held locally, because `errorText()` is read after the wait.
    auto controller = m_controller.shared();
    const Texts texts = Texts::current();
    const QString subject = texts.text(QT_TRANSLATE_NOOP("Texts", "Quote %1")).arg(offer.number);
    const QString message =
        texts
            .text(QT_TRANSLATE_NOOP("Texts", "Hello,\n\nplease find our quote %1 attached. We "
                                             "are happy to answer any questions."))
            .arg(offer.number);
    // Put together before the wait, from the customer and company known when sending starts. The
    // lambda below takes the PDF by value, so it does not depend on this frame.
    const DocumentPdf pdf =
        offerPdf(currentLanguage(), offer, m_customer, m_company.value_or(Company()));
    const QString copy = m_company ? m_company->copyAddress().trimmed() : QString();
    QCoro::Task<bool> task = controller->sendByMail(
        message, offer, [pdf](const QPageLayout& format) { return pdf.build(format); }, subject,
        to);
    const bool ok = co_await std::move(task);
    if (!self)
        co_return;
    QString said;
    if (ok) {
        said = texts.text(QT_TRANSLATE_NOOP("Texts", "Quote sent"));
        if (!copy.isEmpty())
            said += texts.text(QT_TRANSLATE_NOOP("Texts", " · Copy to %1")).arg(copy);
    } else {
        said = texts.text(QT_TRANSLATE_NOOP("Texts", "Something went wrong"));
        if (!controller->errorText().isEmpty())
            said += QStringLiteral(" — ") + controller->errorText();
    }
    // A failure reads "Something went wrong — " followed by the controller's error text, or just
    // the first part when there is none.
    emit self->sendFinished(ok, said);
}

RenderJob* OfferDetailViewModel::print() {
    // The company is required, but not the customer: a quote can be printed without one.
    if (!m_offer || !m_company || !m_registry)
        return nullptr;
    const std::shared_ptr<PrintService> service = m_registry->read(printService);
    if (!service)
        return nullptr;
    const DocumentPdf pdf = offerPdf(currentLanguage(), *m_offer, m_customer, *m_company);
    // The job belongs to this model, so that the screen's reference stays valid.
    return service->print(
        pdf.fileName, [pdf](const QPageLayout& format) { return pdf.pages(format); }, this);
}

} // namespace ostrelo
