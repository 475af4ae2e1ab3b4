/*
 * Holds the working copy of one invoice and the values the editor shows for it. attach() and
 * setRouteParams() lead to watch(), which subscribes to the data sources; setUp() then finds or
 * drafts the invoice once enough has loaded. Setters replace m_invoice through edit(), and
 * refresh() derives the shown values, the document and the two part models from it. m_saved keeps
 * the state last loaded or stored, and a difference between the two makes the editor dirty. save()
 * and uploadLogo() start coroutines that can outlive this object.
 */
#include "features/invoices/presentation/invoice_editor_view_model.h"

#include "core/data/photo_service.h"
#include "core/data/photo_sources.h"
#include "core/l10n/texts.h"
#include "core/print/print_sources.h"
#include "core/utils/clock.h"
#include "core/utils/formatting.h"
#include "core/widgets/assign_notify.h"
#include "core/widgets/photo_image_provider.h"
#include "features/auth/data/auth_sources.h"
#include "features/company/data/company_sources.h"
#include "features/customers/data/customers_sources.h"
#include "features/documents/domain/document_pdf.h"
#include "features/invoices/data/invoices_sources.h"
#include "features/invoices/domain/invoice_document.h"
#include "features/invoices/domain/invoice_from_offer.h"
#include "features/invoices/presentation/invoice_pdf.h"
#include "features/offers/data/offers_sources.h"

#include <QPointer>

namespace ostrelo {

// The subscriptions of one watch() run, kept together so that a new run replaces them as a set.
// offers stays unset without a quote id, which setUp() tests with isValid().
struct InvoiceEditorViewModel::Handles {
    SourceHandle<AsyncValue<QList<Invoice>>> invoices;
    SourceHandle<AsyncValue<QList<MaterialItem>>> materials;
    SourceHandle<AsyncValue<Company>> company;
    SourceHandle<AsyncValue<QList<Customer>>> customers;
    SourceHandle<QString> nextNumber;
    SourceHandle<std::shared_ptr<const Clock>> clock;
    SourceHandle<std::optional<AppUser>> viewer;
    // The quote a new invoice is drafted from (`fromQuote`), while there is one.
    SourceHandle<AsyncValue<QList<Offer>>> offers;
};

namespace {
// The id of the quote a new invoice is drafted from: the query item `fromQuote`.
QString sourceQuoteId(const QVariantMap& params) {
    return params.value(QStringLiteral("fromQuote")).toString().trimmed();
}
} // namespace

InvoiceEditorViewModel::InvoiceEditorViewModel(QObject* parent)
    : ViewModel(parent) {
    m_positions.setParent(this);
    m_totals.setParent(this);
    // Line edits join the same path as the setters. Between a route change and the next completed
    // setUp() there is no invoice, and an edit arriving then is dropped.
    m_positions.onEdited([this](const QList<InvoicePosition>& positions) {
        if (m_invoice)
            edit(m_invoice->withPositions(positions));
    });
}

// Defined here since unique_ptr needs the full definition of Handles to delete it, and that stands
// in this file.
InvoiceEditorViewModel::~InvoiceEditorViewModel() = default;

// Keeps the registry's address, so the registry has to outlive its use here. watch() comes last,
// after the controller signals are connected, because it may complete the set-up at once from data
// already loaded.
void InvoiceEditorViewModel::attach(Registry& registry) {
    m_registry = &registry;
    m_controller = ControllerHandle<InvoicesController>(registry, invoicesController);
    m_companyController = ControllerHandle<CompanyController>(registry, companyController);
    m_photoService = registry.read(photoService);
    if (m_controller) {
        connect(m_controller.get(), &Controller::stateChanged, this, [this] {
            assignNotify(this, m_busy, m_controller->isBusy(),
                         &InvoiceEditorViewModel::busyChanged);
        });
        // m_takenNumber notes the working copy's number at the moment another one is proposed, and
        // is set before the signal so that a listener finds both. A cleared suggestion leaves it
        // as it was.
        connect(m_controller.get(), &InvoicesController::suggestedNumberChanged, this, [this] {
            const QString suggested = m_controller->suggestedNumber();
            if (!suggested.isEmpty())
                m_takenNumber = m_invoice ? m_invoice->number : QString();
            assignNotify(this, m_suggestedNumber, suggested,
                         &InvoiceEditorViewModel::suggestedNumberChanged);
        });
        m_busy = m_controller->isBusy();
    }
    watch();
}

// The working copy has to go before watch(), as setUp() does nothing while m_invoice is set.
// readyChanged is sent for the emptied state, and setUp() sends it again once the new invoice
// stands. Before attach() the params are just kept, for watch() to use later.
void InvoiceEditorViewModel::setRouteParams(const QVariantMap& params) {
    if (params == m_routeParams)
        return;
    m_routeParams = params;
    emit routeParamsChanged();
    m_invoice.reset();
    m_saved.reset();
    emit readyChanged();
    watch();
}

void InvoiceEditorViewModel::watch() {
    if (!m_registry)
        return;
    // Built up in a local first: the previous handles are released when the new set moves in, so a
    // source that both use is still held during the change.
    auto handles = std::make_unique<Handles>();
    handles->clock = m_registry->watch(appClock);
    m_today = handles->clock.value()->today();
    handles->invoices = m_registry->watch(allInvoices);
    handles->materials = m_registry->watch(materials);
    handles->company = m_registry->watch(companyStream);
    handles->customers = m_registry->watch(customers);
    handles->nextNumber = m_registry->watch(nextInvoiceNumber(m_today.year()));
    // The callbacks below reach the handles through m_handles, so the set is moved in before they
    // are registered.
    m_handles = std::move(handles);
    m_handles->invoices.onChange([this] { setUp(); });
    m_handles->nextNumber.onChange([this] { setUp(); });
    m_handles->company.onChange([this] {
        setUp();
        refresh();
    });
    m_handles->customers.onChange([this] { refresh(); });
    if (!sourceQuoteId(m_routeParams).isEmpty()) {
        m_handles->offers = m_registry->watch(allOffers);
        m_handles->offers.onChange([this] { setUp(); });
    }
    m_handles->viewer = m_registry->watch(currentUser);
    m_handles->viewer.onChange([this] { refresh(); });
    m_handles->materials.onChange([this] {
        m_positions.setMaterials(
            m_handles->materials.value().valueOrNone().value_or(QList<MaterialItem>{}));
    });
    m_positions.setMaterials(
        m_handles->materials.value().valueOrNone().value_or(QList<MaterialItem>{}));
    // Data that has already arrived is taken up here instead of waiting for a change. refresh()
    // also matters when setUp() gave up early, to show company, viewer and language without an
    // invoice.
    setUp();
    refresh();
}

// Once: the invoice of the route's id from the loaded invoices, else a new one with the
// company's footer and small-business flag and the year's next number. A list that failed
// counts as loaded (a new invoice is made); a new invoice waits for the company and number.
void InvoiceEditorViewModel::setUp() {
    // This guard makes the set-up happen once, so later changes to the lists do not overwrite what
    // the user is editing.
    if (m_invoice || !m_handles)
        return;
    const AsyncValue<QList<Invoice>> invoices = m_handles->invoices.value();
    if (!invoices.hasValue() && !invoices.hasError())
        return;
    const QString id = m_routeParams.value(QStringLiteral("invoiceId")).toString();
    std::optional<Invoice> found;
    for (const Invoice& invoice : invoices.valueOrNone().value_or(QList<Invoice>{}))
        if (!id.isEmpty() && invoice.id == id)
            found = invoice;
    if (!found) {
        const AsyncValue<Company> company = m_handles->company.value();
        if (!company.hasValue() && !company.hasError())
            return;
        const QString number = m_handles->nextNumber.value();
        // An empty number means waiting while the invoices have a value; if they failed, the draft
        // opens with the empty number instead of waiting for good.
        if (number.isEmpty() && invoices.hasValue())
            return;
        // Drafted from a quote: wait for the quotes (a list that failed gives a plain new
        // invoice, as does a quote that is not there).
        const QString quoteId = sourceQuoteId(m_routeParams);
        std::optional<Offer> quote;
        if (!quoteId.isEmpty() && m_handles->offers.isValid()) {
            const AsyncValue<QList<Offer>> offers = m_handles->offers.value();
            if (!offers.hasValue() && !offers.hasError())
                return;
            for (const Offer& offer : offers.valueOrNone().value_or(QList<Offer>{}))
                if (offer.id == quoteId)
                    quote = offer;
        }
        const Company profile = company.valueOrNone().value_or(Company{});
        found = emptyInvoice(profile.invoiceFooter, profile.isSmallBusiness, m_today.month(),
                             number, m_today.year(), m_today);
        if (quote)
            found = invoiceFromOffer(*quote, *found);
    }
    // The comparison also marks as new an invoice whose id differs from the one the route asked
    // for. m_locked below depends on this result.
    assignNotify(this, m_isNew, id.isEmpty() || found->id != id,
                 &InvoiceEditorViewModel::isNewChanged);
    // An invoice that has left the company stays as it left; a cancellation invoice follows
    // the invoice it reverses.
    m_locked = !m_isNew && (found->isIssued() || found->cancels.has_value());
    // The fields keep text rather than values. A discount of 0 gives an empty field, 12.5 gives
    // "12.5".
    m_fields = {found->number, found->reference, found->headerText, found->footerText,
                found->discountPercent != 0 ? plainNumber(found->discountPercent) : QString()};
    // These signals go out while m_invoice is still empty, so a field that answers by calling its
    // setter stores the text but edits nothing.
    emit numberChanged();
    emit referenceChanged();
    emit headerTextChanged();
    emit footerTextChanged();
    emit discountTextChanged();
    m_invoice = found;
    // Equal copies mean that a fresh draft starts as not dirty, even though it has not been
    // stored.
    m_saved = found;
    m_positions.setPositions(found->positions);
    refresh();
    emit readyChanged();
}

// An equal invoice ends here, which spares the refresh and stops a field that echoes its own value
// from going round again.
void InvoiceEditorViewModel::edit(Invoice next) {
    if (!m_invoice || *m_invoice == next)
        return;
    m_invoice = std::move(next);
    refresh();
}

// Recomputes the shown values, and the order matters: language and customer are settled before the
// document is built from them. What needs no invoice comes first, so it stays current while the
// invoice is still loading.
void InvoiceEditorViewModel::refresh() {
    if (m_handles) {
        const AsyncValue<Company> company = m_handles->company.value();
        std::optional<Company> loaded = company.valueOrNone();
        if (loaded != m_company) {
            m_company = loaded;
            emit companyChanged();
        }
    }
    if (m_handles) {
        const std::optional<AppUser> viewer = m_handles->viewer.value();
        assignNotify(this, m_canChangeLogo, viewer && viewer->canManageRoles(),
                     &InvoiceEditorViewModel::canChangeLogoChanged);
    }
    assignNotify(this, m_language, Texts::current().language(),
                 &InvoiceEditorViewModel::languageChanged);
    // Typing a change and then undoing it makes the two copies equal again and clears the flag.
    assignNotify(this, m_dirty, m_invoice && m_saved && !(*m_invoice == *m_saved),
                 &InvoiceEditorViewModel::dirtyChanged);
    if (!m_invoice)
        return;
    const Invoice& invoice = *m_invoice;
    // The customer: the listed one of that id, else the one just made in the picker.
    std::optional<Customer> customer;
    if (invoice.customerId) {
        if (m_handles)
            for (const Customer& c :
                 m_handles->customers.value().valueOrNone().value_or(QList<Customer>{}))
                if (c.id == *invoice.customerId)
                    customer = c;
        // The id check ignores an earlier choice that the invoice no longer refers to. Once the
        // list holds the customer, the listed entry takes over.
        if (!customer && m_chosenCustomer && m_chosenCustomer->id == *invoice.customerId)
            customer = m_chosenCustomer;
    }
    if (customer != m_customer) {
        m_customer = customer;
        emit customerChanged();
    }
    assignNotify(this, m_customerId, invoice.customerId.value_or(QString()),
                 &InvoiceEditorViewModel::customerIdChanged);
    const auto iso = [](QDate d) { return d.toString(Qt::ISODate); };
    const QString none = QStringLiteral("—");
    assignNotify(this, m_dateText, formatShortDate(invoice.date),
                 &InvoiceEditorViewModel::dateTextChanged);
    assignNotify(this, m_dateIso, iso(invoice.date), &InvoiceEditorViewModel::dateIsoChanged);
    assignNotify(this, m_dueText, formatShortDate(invoice.effectiveDueDate()),
                 &InvoiceEditorViewModel::dueTextChanged);
    assignNotify(this, m_dueIso, iso(invoice.dueDate.value_or(invoice.effectiveDueDate())),
                 &InvoiceEditorViewModel::dueIsoChanged);
    // An unset service date shows as a dash, while its iso value falls back to a real date. With a
    // start on the 3rd and no end, the end reads as a dash but its iso value is the 3rd; with
    // neither, both iso values are the invoice date.
    assignNotify(this, m_serviceFromText,
                 invoice.serviceFrom ? formatShortDate(*invoice.serviceFrom) : none,
                 &InvoiceEditorViewModel::serviceFromTextChanged);
    assignNotify(this, m_serviceFromIso, iso(invoice.serviceFrom.value_or(invoice.date)),
                 &InvoiceEditorViewModel::serviceFromIsoChanged);
    assignNotify(this, m_serviceToText,
                 invoice.serviceTo ? formatShortDate(*invoice.serviceTo) : none,
                 &InvoiceEditorViewModel::serviceToTextChanged);
    assignNotify(this, m_serviceToIso,
                 iso(invoice.serviceTo.value_or(invoice.serviceFrom.value_or(invoice.date))),
                 &InvoiceEditorViewModel::serviceToIsoChanged);
    assignNotify(this, m_paymentDays, invoice.paymentDays,
                 &InvoiceEditorViewModel::paymentDaysChanged);
    assignNotify(this, m_smallBusiness, invoice.isSmallBusiness,
                 &InvoiceEditorViewModel::smallBusinessChanged);
    const QVariant design = QVariant::fromValue(invoice.design);
    assignNotify(this, m_design, design, &InvoiceEditorViewModel::designChanged);
    const QVariant document = QVariant::fromValue(invoiceDocument(m_language, invoice, m_customer));
    assignNotify(this, m_document, document, &InvoiceEditorViewModel::documentChanged);
    m_positions.setSmallBusiness(invoice.isSmallBusiness);
    // setPositions() does not call the edited callback, so passing the lines down cannot start
    // another edit. After an edit in the list itself the lines are equal and the call returns
    // early.
    m_positions.setPositions(invoice.positions);
    m_totals.show(invoice);
}

// Counts whole calendar years from m_today: a day in 2030 gives 2027-01-01 here and 2033-12-31 in
// lastDateIso().
QString InvoiceEditorViewModel::firstDateIso() const {
    return QDate(m_today.year() - 3, 1, 1).toString(Qt::ISODate);
}

QString InvoiceEditorViewModel::lastDateIso() const {
    return QDate(m_today.year() + 3, 12, 31).toString(Qt::ISODate);
}

QVariant InvoiceEditorViewModel::company() const {
    return m_company ? QVariant::fromValue(*m_company) : QVariant();
}

QVariant InvoiceEditorViewModel::customer() const {
    return m_customer ? QVariant::fromValue(*m_customer) : QVariant();
}

QString InvoiceEditorViewModel::companyLogo() const {
    return hasLogo() ? imageDataUrl(*m_company->logo) : QString();
}

QString InvoiceEditorViewModel::companyAddress() const {
    return m_company ? m_company->addressLines().join(QStringLiteral(", ")) : QString();
}

// The raw text is kept beside the invoice because save() writes it again from m_fields. No
// numberChanged follows here; setUp() and useSuggestedNumber() send it when they replace the text
// themselves.
void InvoiceEditorViewModel::setNumber(const QString& text) {
    m_fields.number = text;
    if (m_invoice)
        edit(m_invoice->withNumber(text));
}

void InvoiceEditorViewModel::setReference(const QString& text) {
    m_fields.reference = text;
    if (m_invoice)
        edit(m_invoice->withReference(text));
}

void InvoiceEditorViewModel::setHeaderText(const QString& text) {
    m_fields.headerText = text;
    if (m_invoice)
        edit(m_invoice->withHeaderText(text));
}

void InvoiceEditorViewModel::setFooterText(const QString& text) {
    m_fields.footerText = text;
    if (m_invoice)
        edit(m_invoice->withFooterText(text));
}

// The text stays as entered while the invoice gets the parsed value: "12,5" sets 12.5, and "abc"
// or an empty field sets 0.
void InvoiceEditorViewModel::setDiscountText(const QString& text) {
    m_fields.discountText = text;
    if (m_invoice)
        edit(m_invoice->withDiscountPercent(parseTypedNumber(text).value_or(0)));
}

// A text that is no valid date is ignored and the invoice keeps the date it has.
void InvoiceEditorViewModel::setDateIso(const QString& iso) {
    const QDate date = QDate::fromString(iso, Qt::ISODate);
    if (m_invoice && date.isValid())
        edit(m_invoice->withDate(date));
}

void InvoiceEditorViewModel::setDueIso(const QString& iso) {
    const QDate date = QDate::fromString(iso, Qt::ISODate);
    if (m_invoice && date.isValid())
        edit(m_invoice->withDueDate(date));
}

void InvoiceEditorViewModel::setServiceFromIso(const QString& iso) {
    const QDate date = QDate::fromString(iso, Qt::ISODate);
    if (m_invoice && date.isValid())
        edit(m_invoice->withServicePeriod(date, m_invoice->serviceTo));
}

void InvoiceEditorViewModel::setServiceToIso(const QString& iso) {
    const QDate date = QDate::fromString(iso, Qt::ISODate);
    if (m_invoice && date.isValid())
        edit(m_invoice->withServicePeriod(m_invoice->serviceFrom, date));
}

void InvoiceEditorViewModel::setPaymentDays(int days) {
    // Zero is kept as it is; a negative number becomes 14 days.
    if (m_invoice)
        edit(m_invoice->withPaymentDays(days > 0 || days == 0 ? days : 14));
}

void InvoiceEditorViewModel::setSmallBusiness(bool value) {
    if (m_invoice)
        edit(m_invoice->withSmallBusiness(value));
}

void InvoiceEditorViewModel::chooseCustomer(const QVariant& customer) {
    if (!m_invoice)
        return;
    if (!customer.isValid() || customer.isNull() || !customer.canConvert<Customer>()) {
        m_chosenCustomer.reset();
        edit(m_invoice->withoutCustomer());
        return;
    }
    const Customer chosen = customer.value<Customer>();
    // Remembered before edit(), whose refresh() looks here when the list lacks the id.
    m_chosenCustomer = chosen;
    edit(m_invoice->withCustomer(chosen.id, chosen.displayName()));
}

void InvoiceEditorViewModel::setDesign(const QVariant& design) {
    if (m_invoice && design.canConvert<DocumentDesign>())
        edit(m_invoice->withDesign(design.value<DocumentDesign>()));
}

void InvoiceEditorViewModel::useSuggestedNumber() {
    if (!m_invoice || m_suggestedNumber.isEmpty())
        return;
    // save() takes the number from m_fields, so changing the invoice alone would bring the old
    // number back.
    m_fields.number = m_suggestedNumber;
    emit numberChanged();
    edit(m_invoice->withNumber(m_suggestedNumber));
    save();
}

void InvoiceEditorViewModel::save() {
    // m_busy follows the controller's state, m_saving covers a save begun here; either one makes a
    // second call do nothing.
    if (!m_invoice || !m_controller || m_busy || m_saving)
        return;
    if (m_locked) {
        emit failed(InvoiceLocked(m_invoice->number).message());
        return;
    }
    // The texts as typed, the discount as read from its field.
    const Invoice invoice =
        m_invoice->withNumber(m_fields.number)
            .withReference(m_fields.reference)
            .withHeaderText(m_fields.headerText)
            .withFooterText(m_fields.footerText)
            .withDiscountPercent(parseTypedNumber(m_fields.discountText).value_or(0));
    runSave(invoice);
}

QString InvoiceEditorViewModel::failureText(const QString& detail) const {
    const QString base = Texts::current().text(QT_TRANSLATE_NOOP("Texts", "Something went wrong"));
    return detail.isEmpty() ? base : base + QStringLiteral(" — ") + detail;
}

// The invoice is taken by value so that it lives in the coroutine across the wait. The QPointer
// tells afterwards whether this object still exists, and the shared controller stays alive until
// the end. QCoro tasks start at once, so m_saving is set before save() returns.
QCoro::Task<void> InvoiceEditorViewModel::runSave(Invoice invoice) {
    QPointer<InvoiceEditorViewModel> self(this);
    auto controller = m_controller.shared();
    m_saving = true;
    QCoro::Task<std::optional<Invoice>> task = controller->save(invoice);
    const std::optional<Invoice> saved = co_await std::move(task);
    if (!self)
        co_return;
    m_saving = false;
    if (!saved) {
        emit failed(failureText(controller->errorText()));
        co_return;
    }
    // What was saved is no longer unsaved, so leaving for the detail page asks nothing.
    m_invoice = *saved;
    m_saved = *saved;
    m_isNew = false;
    refresh();
    emit this->saved(saved->id);
}

void InvoiceEditorViewModel::print() {
    if (!m_invoice || !m_company || !m_registry)
        return;
    const std::shared_ptr<PrintService> service = m_registry->read(printService);
    if (!service)
        return;
    // The working copy is no invoice that has left: it prints as a marked proof.
    const DocumentPdf pdf = invoiceProofPdf(m_language, *m_invoice, m_customer, *m_company);
    pdf.printIt(*service);
}

void InvoiceEditorViewModel::uploadLogo() {
    if (!m_photoService || !m_companyController || m_uploadingLogo || !m_canChangeLogo)
        return;
    runLogo();
}

// Picks an image and stores it as the logo. The service and controller are held locally and this
// object is checked after the second wait, so an image already picked is still stored if the
// editor closes meanwhile.
QCoro::Task<void> InvoiceEditorViewModel::runLogo() {
    QPointer<InvoiceEditorViewModel> self(this);
    auto service = m_photoService;
    auto controller = m_companyController.shared();
    m_uploadingLogo = true;
    emit uploadingLogoChanged();
    std::optional<QByteArray> bytes;
    QString problem;
    try {
        QCoro::Task<std::optional<QByteArray>> picking = service->pickImageBytes(askPhotoSource());
        bytes = co_await std::move(picking);
    } catch (const std::exception& error) {
        problem = QString::fromUtf8(error.what());
        // problem doubles as the failure flag, so an exception without a text gets a blank;
        // trimming it later leaves the plain base sentence.
        if (problem.isEmpty())
            problem = QStringLiteral(" ");
    }
    bool stored = false;
    if (problem.isEmpty() && bytes) {
        QCoro::Task<bool> saving = controller->setLogo(bytes);
        stored = co_await std::move(saving);
    }
    if (!self)
        co_return;
    m_uploadingLogo = false;
    emit uploadingLogoChanged();
    // A failed pick also leaves bytes empty, so testing for a cancel first would hide the error.
    if (!problem.isEmpty())
        emit failed(failureText(problem.trimmed()));
    else if (!bytes)
        co_return; // cancelled: nothing happens
    else if (stored)
        emit notice(Texts::current().text(QT_TRANSLATE_NOOP("Texts", "Saved")));
    else
        emit failed(failureText(controller->errorText()));
}

} // namespace ostrelo
