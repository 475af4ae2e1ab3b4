#pragma once

#include "core/preferences/preference_controllers.h"
#include "core/reactive/coalesced_call.h"
#include "core/widgets/view_model.h"
#include "features/company/domain/company.h"
#include "features/customers/domain/customer.h"
#include "features/employees/domain/employee.h"
#include "features/entries/domain/work_entry.h"
#include "features/invoices/domain/invoice.h"
#include "features/sites/domain/site.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace ostrelo {

// The getting-started checklist of a new company: six steps, each done once the company has
// what it asks for (lists still loading count as empty). Shown until every step is done or
// the owner hides it; `hide()` remembers that across restarts.
class GuideViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    // One map per step: key (profile, workers, site, hours, customer, invoice), title, line,
    // icon, done, current (the first open step).
    Q_PROPERTY(QVariantList steps READ steps NOTIFY changed)
    Q_PROPERTY(int doneCount READ doneCount NOTIFY changed)
    Q_PROPERTY(int total READ total CONSTANT)
public:
    explicit GuideViewModel(QObject* parent = nullptr);
    ~GuideViewModel() override;
    void attach(Registry& registry) override;

    bool shown() const { return m_shown; }
    QVariantList steps() const { return m_steps; }
    int doneCount() const { return m_doneCount; }
    int total() const { return 6; }

    Q_INVOKABLE void hide();

signals:
    void changed();

private:
    void refresh();

    std::shared_ptr<GuideDismissed> m_dismissed;
    std::shared_ptr<LocaleController> m_locale;
    SourceHandle<AsyncValue<Company>> m_company;
    SourceHandle<AsyncValue<QList<Employee>>> m_employees;
    SourceHandle<AsyncValue<QList<Site>>> m_sites;
    SourceHandle<AsyncValue<QList<WorkEntry>>> m_entries;
    SourceHandle<AsyncValue<QList<Customer>>> m_customers;
    SourceHandle<AsyncValue<QList<Invoice>>> m_invoices;
    CoalescedCall m_refreshSoon{this, [this] { refresh(); }};

    bool m_shown = false;
    QVariantList m_steps;
    int m_doneCount = 0;
};

} // namespace ostrelo
