/*
 * Keeps one company in a watched value and, if a store is given, in that store too. The
 * constructor loads the stored company or starts with the initial one. Every save builds a
 * complete new Company, mostly from the current value, and passes it to put, which writes and then
 * publishes it. The saves never suspend; a failure in put reaches the caller through the returned
 * task.
 */
#include "features/company/data/local_company_repository.h"

#include "features/company/data/company_rows.h"

namespace ostrelo {

// Fields not set here, such as the website and the tax number, keep the defaults of Company.
Company LocalCompanyRepository::demoCompany() {
    Company company;
    company.name = QStringLiteral("Keller Bau GmbH");
    company.street = QStringLiteral("Werkstraße 7");
    company.postalCode = QStringLiteral("71634");
    company.city = QStringLiteral("Ludwigsburg");
    company.country = QStringLiteral("Deutschland");
    company.phone = QStringLiteral("+49 7141 123450");
    company.email = QStringLiteral("buero@kellerbau.example");
    company.vatId = QStringLiteral("DE123456789");
    company.iban = QStringLiteral("DE82 6045 0050 0000 0123 45");
    company.bic = QStringLiteral("SOLADES1LBG");
    company.bankName = QStringLiteral("Kreissparkasse Ludwigsburg");
    company.setupDone = true;
    company.notificationsEnabled = true;
    company.notificationEmail = QStringLiteral("buero@kellerbau.example");
    return company;
}

namespace {
// Without a store the initial company is used as it is. Otherwise the first loaded record counts,
// and the initial company also stands in if the list comes back empty.
Company loadedOrSeeded(Company initial, LocalStore* store) {
    if (!store)
        return initial;
    return loadOrSeed<Company>(*store, companyRecords(), {initial}).value(0, initial);
}
} // namespace

// The store pointer is read from m_store because the parameter has been moved from by then. This
// relies on m_store being declared before m_company, as members are initialized in the order of
// declaration.
LocalCompanyRepository::LocalCompanyRepository(Company initial, std::shared_ptr<LocalStore> store)
    : m_store(std::move(store))
    , m_company(loadedOrSeeded(std::move(initial), m_store.get())) {}

LocalCompanyRepository::LocalCompanyRepository(const LocalData& data)
    : LocalCompanyRepository(data.demo ? demoCompany() : Company::empty(), data.store) {}

// The disposed check comes first so that a late save does not reach the store. If the store's
// write throws, the watched value stays unchanged and watchers never see a company that was not
// stored.
void LocalCompanyRepository::put(Company company) {
    if (m_company.isDisposed())
        throw Failure(QStringLiteral("write after dispose"));
    if (m_store)
        m_store->write(companyRecords().kind, {companyRecords().encode(company)});
    m_company.set(std::move(company));
}

Stream<Company> LocalCompanyRepository::watchCompany() {
    return m_company.watch();
}

QCoro::Task<void> LocalCompanyRepository::saveProfile(Company company) {
    put(std::move(company));
    co_return;
}

QCoro::Task<void> LocalCompanyRepository::saveName(QString name) {
    // Work on a copy, so that the fields this action does not touch go back into put unchanged.
    Company company = m_company.value();
    company.name = name.trimmed();
    put(std::move(company));
    co_return;
}

QCoro::Task<void> LocalCompanyRepository::saveNotifications(QString email, bool enabled) {
    Company company = m_company.value();
    company.notificationEmail = email.trimmed();
    company.notificationsEnabled = enabled;
    put(std::move(company));
    co_return;
}

QCoro::Task<void> LocalCompanyRepository::saveLogo(std::optional<QByteArray> bytes) {
    // A reference is enough here: withLogo and withoutLogo return a finished copy before put
    // replaces the watched value.
    const Company& current = m_company.value();
    put(bytes ? current.withLogo(*bytes) : current.withoutLogo());
    co_return;
}

QCoro::Task<void> LocalCompanyRepository::saveOnboarding(QString industry, QString name,
                                                         QString teamSize) {
    Company company = m_company.value();
    // A name of only spaces counts as blank and keeps the current one.
    if (!name.trimmed().isEmpty())
        company.name = name.trimmed();
    company.industry = industry;
    company.teamSize = teamSize;
    company.setupDone = true;
    put(std::move(company));
    co_return;
}

void LocalCompanyRepository::dispose() {
    m_company.dispose();
}

} // namespace ostrelo
