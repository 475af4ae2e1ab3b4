/*
 * Works out a setup checklist from the company's live data. `attach` watches one source per step,
 * and a change to one of them schedules a refresh that derives the done flags anew, so no progress
 * is stored. The step texts and the flags are two arrays matched by index. `hide` writes only the
 * preference, whose change signal brings the refresh that takes the list off the screen.
 */
#include "features/home/presentation/guide_view_model.h"

#include "core/l10n/texts.h"
#include "core/preferences/preferences_sources.h"
#include "core/widgets/async_status.h"
#include "features/company/data/company_sources.h"
#include "features/customers/data/customers_sources.h"
#include "features/employees/data/employees_sources.h"
#include "features/entries/data/entries_sources.h"
#include "features/invoices/data/invoices_sources.h"
#include "features/sites/data/sites_sources.h"

namespace ostrelo {

namespace {

// An empty list and a source without a value both give false, so a step stays open until there is
// a row to prove it.
template <typename T> bool hasAny(const SourceHandle<AsyncValue<QList<T>>>& handle) {
    const auto rows = asyncValueOf(handle).valueOrNone();
    return rows && !rows->isEmpty();
}

// Plain pointers to literals, so the table can be constexpr. `title` and `line` hold the source
// texts; `refresh` translates them.
struct Step {
    const char* key;
    const char* title;
    const char* line;
    const char* icon;
};

// The order is the order on screen and must match `done` in `refresh`. A new step needs an entry
// here, a flag there and a higher `total()`, which bounds the loop over both. The macro only marks
// the texts for translation.
constexpr Step guideSteps[] = {
    {"profile", QT_TRANSLATE_NOOP("Texts", "Company profile and logo"),
     QT_TRANSLATE_NOOP("Texts", "Address, VAT ID and logo appear on every invoice."), "business"},
    {"workers", QT_TRANSLATE_NOOP("Texts", "Approve workers"),
     QT_TRANSLATE_NOOP("Texts", "You add your people — they never sign up themselves."),
     "group_add"},
    {"site", QT_TRANSLATE_NOOP("Texts", "Open a site"),
     QT_TRANSLATE_NOOP("Texts", "Every site collects hours, photos and areas."), "construction"},
    {"hours", QT_TRANSLATE_NOOP("Texts", "Record hours"),
     QT_TRANSLATE_NOOP("Texts", "Who was where today, and for how long?"), "schedule"},
    {"customer", QT_TRANSLATE_NOOP("Texts", "Add your first customer"),
     QT_TRANSLATE_NOOP("Texts", "Customers tie quotes, invoices and sites together."), "people"},
    {"invoice", QT_TRANSLATE_NOOP("Texts", "Write your first invoice"),
     QT_TRANSLATE_NOOP("Texts", "Recorded hours turn into a finished invoice."), "receipt_long"},
};

} // namespace

GuideViewModel::GuideViewModel(QObject* parent)
    : ViewModel(parent) {}

GuideViewModel::~GuideViewModel() = default;

void GuideViewModel::attach(Registry& registry) {
    m_dismissed = registry.read(guideDismissed);
    m_locale = registry.read(localeController);
    const auto later = [this] { m_refreshSoon.schedule(); };
    m_company = registry.watch(companyStream);
    m_employees = registry.watch(employeesStream);
    m_sites = registry.watch(allSites);
    m_entries = registry.watch(allEntries);
    m_customers = registry.watch(customers);
    m_invoices = registry.watch(allInvoices);
    m_company.onChange(later);
    m_employees.onChange(later);
    m_sites.onChange(later);
    m_entries.onChange(later);
    m_customers.onChange(later);
    m_invoices.onChange(later);
    // Dismissal and language are not watched sources, so their own signals trigger the refresh.
    connect(m_dismissed.get(), &GuideDismissed::dismissedChanged, this, &GuideViewModel::refresh);
    connect(m_locale.get(), &LocaleController::languageChanged, this, &GuideViewModel::refresh);
    refresh();
}

// Before `attach` there is no preference to write, and the call does nothing.
void GuideViewModel::hide() {
    if (m_dismissed)
        m_dismissed->setDismissed(true);
}

void GuideViewModel::refresh() {
    m_refreshSoon.cancel();
    // Set first in `attach`, so null means there are no sources to read yet.
    if (!m_dismissed)
        return;
    const Texts texts = Texts::current();
    const auto company = asyncValueOf(m_company).valueOrNone();
    // In the order of `guideSteps`. The profile step looks at the logo alone; the others ask for
    // at least one row.
    const bool done[] = {
        company && company->hasLogo(), hasAny(m_employees), hasAny(m_sites), hasAny(m_entries),
        hasAny(m_customers),           hasAny(m_invoices),
    };
    m_steps.clear();
    m_doneCount = 0;
    bool currentTaken = false;
    for (int i = 0; i < total(); ++i) {
        // Only the first open step becomes current. With steps 1 and 3 done, step 2 is current,
        // steps 4 to 6 are open but not current, and the done count is 2.
        const bool current = !done[i] && !currentTaken;
        currentTaken = currentTaken || current;
        m_doneCount += done[i] ? 1 : 0;
        m_steps.append(QVariantMap{
            {QStringLiteral("key"), QString::fromLatin1(guideSteps[i].key)},
            {QStringLiteral("title"), texts.text(guideSteps[i].title)},
            {QStringLiteral("line"), texts.text(guideSteps[i].line)},
            {QStringLiteral("icon"), QString::fromLatin1(guideSteps[i].icon)},
            {QStringLiteral("done"), done[i]},
            {QStringLiteral("current"), current},
        });
    }
    // Completing the last step hides the list without marking it dismissed, so it returns if a
    // step opens again, for instance when the only customer is removed.
    m_shown = !m_dismissed->dismissed() && m_doneCount < total();
    emit changed();
}

} // namespace ostrelo
