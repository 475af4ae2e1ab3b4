/*
 * Combines the site, its entries, the company and the custom columns into one SiteReportInput,
 * from which both the preview and the print job are made. A change in a watched source leads to
 * refresh, which rebuilds the input from scratch and emits `changed`. The site id and the registry
 * may arrive in either order, as both paths end in watch.
 */
#include "features/reports/presentation/site_report_preview_model.h"

#include "core/print/print_sources.h"
#include "core/utils/clock.h"
#include "features/columns/data/columns_sources.h"
#include "features/company/data/company_sources.h"
#include "features/entries/data/entries_sources.h"
#include "features/reports/data/report_sources.h"
#include "features/sites/data/sites_sources.h"

namespace ostrelo {

SiteReportPreviewModel::SiteReportPreviewModel(QObject* parent)
    : ViewModel(parent) {}

void SiteReportPreviewModel::attach(Registry& registry) {
    m_registry = &registry;
    m_columns = registry.watch(customColumnsStream);
    m_company = registry.watch(companyStream);
    m_columns.onChange([this] { refresh(); });
    m_company.onChange([this] { refresh(); });
    watch();
}

void SiteReportPreviewModel::setSiteId(const QString& id) {
    if (id == m_siteId)
        return;
    m_siteId = id;
    emit siteIdChanged();
    watch();
}

// Without a registry this does nothing; attach calls it again, so an id set earlier is picked up
// then.
void SiteReportPreviewModel::watch() {
    if (!m_registry)
        return;
    if (m_siteId.isEmpty()) {
        m_site.release();
        m_entries.release();
    } else {
        m_site = m_registry->watch(siteStream(m_siteId));
        m_entries = m_registry->watch(siteEntriesStream(m_siteId));
        m_site.onChange([this] { refresh(); });
        m_entries.onChange([this] { refresh(); });
    }
    refresh();
}

// The old input is dropped first, so a source that is missing or has no value leaves the model not
// loaded instead of showing an outdated report.
void SiteReportPreviewModel::refresh() {
    m_input.reset();
    if (m_registry && m_site.isValid() && m_entries.isValid() && m_company.isValid()) {
        // The stream's value is itself optional; flattening it treats a site not yet known and a
        // site that does not exist alike.
        const std::optional<Site> site = asyncValueOf(m_site).valueOrNone().value_or(std::nullopt);
        const std::optional<Company> company = asyncValueOf(m_company).valueOrNone();
        const std::optional<QList<WorkEntry>> entries = asyncValueOf(m_entries).valueOrNone();
        if (site && company && entries) {
            SiteReportInput input;
            // Columns are not waited for: the report starts with an empty list, and their change
            // handler rebuilds it.
            input.columns = asyncValueOf(m_columns).valueOrNone().value_or(QList<CustomColumn>{});
            input.company = *company;
            input.entries = *entries;
            input.texts = Texts::current();
            input.language = input.texts.language();
            input.site = *site;
            input.printedOn = m_registry->read(appClock)->today();
            m_input = std::move(input);
        }
    }
    emit changed();
}

QString SiteReportPreviewModel::siteName() const {
    if (m_input)
        return m_input->site.name;
    // The name can be shown before the company and the entries are known, as it needs only the
    // site.
    if (!m_site.isValid())
        return {};
    const std::optional<Site> site = asyncValueOf(m_site).valueOrNone().value_or(std::nullopt);
    return site ? site->name : QString();
}

QVariant SiteReportPreviewModel::printable() const {
    if (!m_input || !m_registry)
        return {};
    return QVariant::fromValue(m_registry->read(siteReportPrinter)->printable(*m_input));
}

// Returns null while the input is incomplete, so the caller has to check before using the job.
RenderJob* SiteReportPreviewModel::print() {
    if (!m_input || !m_registry)
        return nullptr;
    return m_registry->read(siteReportPrinter)
        ->printSiteReport(*m_registry->read(printService), *m_input, this);
}

} // namespace ostrelo
