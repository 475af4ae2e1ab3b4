/*
 * Leads through the setup steps, gathering the answers in m_draft and the name apart from it in
 * m_name. The first company from the stream fills both; later ones refresh only m_stored, which
 * supplies the logo. finish puts draft, name and stored logo together and saves them in a
 * coroutine, and finished() is emitted only if that succeeds. While a coroutine runs, m_busy
 * blocks changing steps, another upload and a second finish.
 */
#include "features/company/presentation/company_setup_view_model.h"

#include "core/data/photo_sources.h"
#include "core/l10n/texts.h"
#include "core/widgets/async_status.h"
#include "core/widgets/photo_image_provider.h"
#include "features/company/data/company_sources.h"
#include "features/company/domain/onboarding_choices.h"
#include "features/company/presentation/logo_upload.h"

#include <QPointer>

namespace ostrelo {

void CompanySetupViewModel::attach(Registry& registry) {
    m_controller = ControllerHandle<CompanyController>(registry, companyController);
    m_photos = registry.read(photoService);
    m_company = registry.watch(companyStream);
    m_company.onChange([this] { take(); });
    take();
}

void CompanySetupViewModel::take() {
    const auto company = asyncValueOf(m_company).valueOrNone();
    // Without a value, as during the first load, everything stays as it was.
    if (!company)
        return;
    m_stored = *company;
    if (!m_draft) {
        m_draft = *company;
        // The name has its own field, so finish can drop what was typed and still keep the other
        // answers.
        m_name = company->name;
    }
    emit changed();
}

void CompanySetupViewModel::setName(const QString& name) {
    if (m_name != name) {
        m_name = name;
        emit changed();
    }
}

QString CompanySetupViewModel::logo() const {
    return m_stored && m_stored->hasLogo() ? imageDataUrl(*m_stored->logo) : QString();
}

QString CompanySetupViewModel::summaryName() const {
    // Blanks alone count as nothing typed, so the summary then falls back to the stored name.
    const QString typed = m_name.trimmed();
    return typed.isEmpty() && m_stored ? m_stored->name : typed;
}

QString CompanySetupViewModel::summaryLine() const {
    QStringList parts;
    // Empty parts are left out so that no separator stands alone: "Painting" and "2–5" give
    // "Painting · 2–5", a trade alone gives just "Painting".
    for (const QString& part : {industry(), teamSize()})
        if (!part.trimmed().isEmpty())
            parts << part;
    return parts.join(QStringLiteral(" · "));
}

QVariantList CompanySetupViewModel::trades() const {
    return choicesForQml(tradeChoices(Texts::current()));
}

QVariantList CompanySetupViewModel::teamSizes() const {
    return choicesForQml(teamSizeChoices(Texts::current()));
}

QStringList CompanySetupViewModel::accentColors() const {
    // The namespace is needed: without it the name would find this method itself and call it
    // endlessly.
    return ostrelo::accentColors();
}

void CompanySetupViewModel::next() {
    // With four steps m_step runs from 0 to 3, so a call on step 3 does nothing.
    if (m_step < steps() - 1 && !m_busy) {
        ++m_step;
        emit changed();
    }
}

void CompanySetupViewModel::back() {
    if (m_step > 0 && !m_busy) {
        --m_step;
        emit changed();
    }
}

void CompanySetupViewModel::chooseIndustry(const QString& label) {
    if (m_draft) {
        m_draft->industry = label;
        emit changed();
    }
}

void CompanySetupViewModel::chooseTeamSize(const QString& label) {
    if (m_draft) {
        m_draft->teamSize = label;
        emit changed();
    }
}

void CompanySetupViewModel::chooseAccent(const QString& color) {
    if (m_draft) {
        m_draft->accentColor = color;
        emit changed();
    }
}

void CompanySetupViewModel::setBusy(bool busy) {
    if (m_busy != busy) {
        m_busy = busy;
        emit changed();
    }
}

void CompanySetupViewModel::finish(bool later) {
    if (!m_draft || !m_stored || m_busy)
        return;
    Company company = *m_draft;
    // The logo is the stored one: it may have been changed since the draft was taken.
    company.logo = m_stored->logo;
    // Path and logo are taken from the same copy, so that they keep belonging together.
    company.logoPath = m_stored->logoPath;
    const QString typed = m_name.trimmed();
    // The || is evaluated before the ?:, so either "later" or an empty name keeps the stored one.
    // Trade, team size and colour chosen so far are saved in both cases.
    company.name = later || typed.isEmpty() ? m_stored->name : typed;
    company.setupDone = true;
    doFinish(std::move(company));
}

QCoro::Task<void> CompanySetupViewModel::doFinish(Company company) {
    QPointer<CompanySetupViewModel> self(this);
    auto controller = m_controller.shared();
    setBusy(true);
    QCoro::Task<bool> saving = controller->saveProfile(company);
    const bool saved = co_await std::move(saving);
    // This object may be gone after the wait; neither its members nor its signals may be used
    // before this test.
    if (!self)
        co_return;
    setBusy(false);
    if (saved) {
        emit finished();
        co_return;
    }
    // The wizard stays, and says why.
    emit message(somethingWentWrong(controller->errorText()));
}

void CompanySetupViewModel::uploadLogo(int source) {
    if (m_draft && m_photos && !m_busy)
        doUpload(source);
}

// The new logo is not set here; it reaches the screen through the stream and take().
QCoro::Task<void> CompanySetupViewModel::doUpload(int source) {
    QPointer<CompanySetupViewModel> self(this);
    setBusy(true);
    QCoro::Task<QString> uploading = pickAndStoreLogo(m_photos, m_controller.shared(), source);
    const QString outcome = co_await std::move(uploading);
    if (!self)
        co_return;
    setBusy(false);
    if (!outcome.isEmpty())
        emit message(outcome);
}

} // namespace ostrelo
