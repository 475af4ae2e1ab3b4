/*
 * Edits a company profile on two copies: m_stored follows the company stream, while m_draft holds
 * what is being typed. Until attach has connected the sources and a first company has arrived
 * there is no draft, and the actions return without doing anything. save checks the draft, lays
 * its texts and switches over the stored copy and hands the result to the controller in a
 * coroutine. Logo changes bypass the draft and go straight to the controller. The coroutines watch
 * this object through a QPointer, since it may be destroyed while they wait.
 */
#include "features/company/presentation/company_profile_view_model.h"

#include "core/data/photo_sources.h"
#include "core/l10n/texts.h"
#include "core/utils/validators.h"
#include "core/widgets/photo_image_provider.h"
#include "features/auth/data/auth_sources.h"
#include "features/auth/domain/permission.h"
#include "features/company/data/company_sources.h"
#include "features/company/domain/company_checks.h"
#include "features/company/presentation/logo_upload.h"

#include <QPointer>

namespace ostrelo {

namespace {

// The profile's text fields by the names the screen uses.
const QHash<QString, QString Company::*>& textFields() {
    // field, setField and save all go through this map, so a text field added here can be read,
    // typed and saved without further code. Only a rule for its content has to be added in
    // check().
    static const QHash<QString, QString Company::*> fields{
        {QStringLiteral("name"), &Company::name},
        {QStringLiteral("email"), &Company::email},
        {QStringLiteral("phone"), &Company::phone},
        {QStringLiteral("street"), &Company::street},
        {QStringLiteral("postalCode"), &Company::postalCode},
        {QStringLiteral("city"), &Company::city},
        {QStringLiteral("country"), &Company::country},
        {QStringLiteral("vatId"), &Company::vatId},
        {QStringLiteral("taxNumber"), &Company::taxNumber},
        {QStringLiteral("iban"), &Company::iban},
        {QStringLiteral("bic"), &Company::bic},
        {QStringLiteral("bankName"), &Company::bankName},
        {QStringLiteral("invoicePrefix"), &Company::invoicePrefix},
        {QStringLiteral("invoiceFooter"), &Company::invoiceFooter},
    };
    return fields;
}

} // namespace

CompanyProfileViewModel::CompanyProfileViewModel(QObject* parent)
    : ViewModel(parent)
    , m_status(new AsyncStatus(this)) {}

void CompanyProfileViewModel::attach(Registry& registry) {
    // The retry keeps a bare pointer to the registry, so the registry must outlive this status.
    m_status->setRetry([registry = &registry] { registry->invalidate(companyStream); });
    m_controller = ControllerHandle<CompanyController>(registry, companyController);
    m_photos = registry.read(photoService);
    m_viewer = registry.watch(currentUser);
    // canEdit() depends on the viewer, so a change of the signed-in user has to refresh the screen
    // too.
    m_viewer.onChange([this] { emit changed(); });
    m_company = registry.watch(companyStream);
    m_company.onChange([this] { take(); });
    // Shows the current state right away instead of waiting for the first change.
    take();
}

void CompanyProfileViewModel::take() {
    const AsyncValue<Company> value = asyncValueOf(m_company);
    // The status is given loading and failed states as well; the two copies below change only when
    // there is a value.
    m_status->show(value);
    if (const auto company = value.valueOrNone()) {
        m_stored = *company;
        if (!m_draft)
            m_draft = *company;
    }
    emit changed();
}

QString CompanyProfileViewModel::logo() const {
    // Reads the stored copy, not the draft, so a new logo shows as soon as the stream delivers it.
    // hasLogo() has already made sure that m_stored is set.
    return hasLogo() ? imageDataUrl(*m_stored->logo) : QString();
}

bool CompanyProfileViewModel::hasCamera() const {
    return m_photos && m_photos->hasCamera();
}

bool CompanyProfileViewModel::canEdit() const {
    // The handle is not valid before attach, so it is asked first; without a viewer nothing can be
    // edited.
    const auto viewer = m_viewer.isValid() ? m_viewer.value() : std::nullopt;
    return viewer && holds(*viewer, Permission::ManageRoles);
}

void CompanyProfileViewModel::setSmallBusiness(bool on) {
    // Signalling only a real change keeps a two-way binding from calling back and forth.
    if (m_draft && m_draft->isSmallBusiness != on) {
        m_draft->isSmallBusiness = on;
        emit changed();
    }
}

void CompanyProfileViewModel::setSendsEInvoices(bool on) {
    if (m_draft && m_draft->sendsEInvoices != on) {
        m_draft->sendsEInvoices = on;
        emit changed();
    }
}

QString CompanyProfileViewModel::field(const QString& name) const {
    // An unknown name finds a null member pointer and reads as an empty text, as does any field
    // before the draft exists.
    const auto member = textFields().value(name, nullptr);
    return m_draft && member ? (*m_draft).*member : QString();
}

void CompanyProfileViewModel::setField(const QString& name, const QString& value) {
    const auto member = textFields().value(name, nullptr);
    if (!m_draft || !member)
        return;
    (*m_draft).*member = value;
    // A field marked wrong is checked again as it is corrected.
    if (m_errors.contains(name)) {
        // check() covers the whole draft, so correcting one field can also bring up or clear the
        // message of another one edited since. Typing in an unmarked field emits nothing.
        m_errors = check();
        emit changed();
    }
}

QVariantMap CompanyProfileViewModel::check() const {
    QVariantMap errors;
    if (!m_draft)
        return errors;
    const Texts texts = Texts::current();
    const Validators validators(texts);
    if (const auto problem = validators.required(m_draft->name))
        errors.insert(QStringLiteral("name"), *problem);
    // The e-mail may be left empty; the address check applies only once something other than
    // blanks is typed.
    if (!m_draft->email.trimmed().isEmpty())
        if (const auto problem = validators.email(m_draft->email))
            errors.insert(QStringLiteral("email"), *problem);
    // The two problems get different messages: a text that is too short has a wrong form, while
    // swapping two different neighbouring digits keeps the form and fails the sum. An empty IBAN
    // passes.
    switch (ibanProblem(m_draft->iban)) {
    case IbanProblem::None:
        break;
    case IbanProblem::Form:
        errors.insert(QStringLiteral("iban"),
                      texts.text(QT_TRANSLATE_NOOP("Texts", "This is not an IBAN")));
        break;
    case IbanProblem::Checksum:
        errors.insert(QStringLiteral("iban"),
                      texts.text(QT_TRANSLATE_NOOP(
                          "Texts", "The IBAN's check digits do not match — is there a typo?")));
        break;
    }
    if (!isValidBic(m_draft->bic))
        errors.insert(QStringLiteral("bic"),
                      texts.text(QT_TRANSLATE_NOOP("Texts", "A BIC has 8 or 11 characters")));
    if (!isValidVatId(m_draft->vatId))
        errors.insert(QStringLiteral("vatId"),
                      texts.text(QT_TRANSLATE_NOOP(
                          "Texts", "Country letters and number, for example DE123456789")));
    return errors;
}

void CompanyProfileViewModel::save() {
    // The right to edit is asked again here, because QML can call this whatever the screen shows.
    if (!m_draft || !m_stored || m_busy || !canEdit())
        return;
    // The result is kept and signalled even when it is empty, so that messages of an earlier
    // attempt disappear.
    m_errors = check();
    emit changed();
    if (!m_errors.isEmpty()) {
        emit message(Texts::current().text(QT_TRANSLATE_NOOP("Texts", "Check the marked fields")));
        return;
    }
    // The stored profile with the typed texts: what the screen does not show (website,
    // onboarding answers, colour, logo, notifications) stays as stored.
    Company company = *m_stored;
    // Only the copy is trimmed: a typed " Graz " is stored as "Graz", while the draft keeps its
    // blanks.
    for (auto it = textFields().cbegin(); it != textFields().cend(); ++it)
        company.*(it.value()) = ((*m_draft).*(it.value())).trimmed();
    company.isSmallBusiness = m_draft->isSmallBusiness;
    company.sendsEInvoices = m_draft->sendsEInvoices;
    company.setupDone = true;
    doSave(std::move(company));
}

void CompanyProfileViewModel::setBusy(bool busy) {
    if (m_busy != busy) {
        m_busy = busy;
        emit changed();
    }
}

// The company is taken by value so that the coroutine owns it while it waits; save() does not keep
// the returned task.
QCoro::Task<void> CompanyProfileViewModel::doSave(Company company) {
    QPointer<CompanyProfileViewModel> self(this);
    // Holding the controller here keeps it alive during the wait, even if this view model goes
    // away.
    auto controller = m_controller.shared();
    // Set before the wait, so a second save or an upload is refused until this one has ended.
    setBusy(true);
    QCoro::Task<bool> saving = controller->saveProfile(company);
    const bool saved = co_await std::move(saving);
    // After the wait no member may be touched before this test, as the screen may have been closed
    // meanwhile.
    if (!self)
        co_return;
    setBusy(false);
    emit message(saved ? Texts::current().text(QT_TRANSLATE_NOOP("Texts", "Saved"))
                       : somethingWentWrong(controller->errorText()));
}

void CompanyProfileViewModel::uploadLogo(int source) {
    // The draft is not changed by an upload; here it only shows that a company has been loaded.
    if (m_draft && m_photos && !m_busy && canEdit())
        doUpload(source);
}

QCoro::Task<void> CompanyProfileViewModel::doUpload(int source) {
    QPointer<CompanyProfileViewModel> self(this);
    setBusy(true);
    QCoro::Task<QString> uploading = pickAndStoreLogo(m_photos, m_controller.shared(), source);
    const QString outcome = co_await std::move(uploading);
    if (!self)
        co_return;
    setBusy(false);
    if (!outcome.isEmpty())
        emit message(outcome);
}

void CompanyProfileViewModel::removeLogo() {
    if (m_draft && !m_busy && canEdit())
        doRemoveLogo();
}

// Success stays silent and changes nothing here: the logo leaves the screen when the stream
// delivers the changed company. Only a failure is told.
QCoro::Task<void> CompanyProfileViewModel::doRemoveLogo() {
    QPointer<CompanyProfileViewModel> self(this);
    auto controller = m_controller.shared();
    QCoro::Task<bool> removing = controller->setLogo(std::nullopt);
    const bool removed = co_await std::move(removing);
    if (self && !removed)
        emit message(somethingWentWrong(controller->errorText()));
}

} // namespace ostrelo
