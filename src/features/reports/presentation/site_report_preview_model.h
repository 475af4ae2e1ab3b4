#pragma once

#include "core/print/render_job.h"
#include "core/reactive/async_value.h"
#include "core/widgets/async_status.h"
#include "core/widgets/view_model.h"
#include "features/columns/domain/custom_column.h"
#include "features/company/domain/company.h"
#include "features/entries/domain/work_entry.h"
#include "features/reports/domain/site_report.h"
#include "features/sites/domain/site.h"

#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace ostrelo {

// The site report preview of one site (`siteId`): reads the site, the company, the site's
// entries and the custom columns; `loaded` once the company and the entries are known, then
// `printable` is the report of all the site's entries ("{site name}.pdf").
class SiteReportPreviewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString siteId READ siteId WRITE setSiteId NOTIFY siteIdChanged)
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed)
    Q_PROPERTY(QString siteName READ siteName NOTIFY changed)
    Q_PROPERTY(QVariant printable READ printable NOTIFY changed)
public:
    explicit SiteReportPreviewModel(QObject* parent = nullptr);
    void attach(Registry& registry) override;

    QString siteId() const { return m_siteId; }
    void setSiteId(const QString& id);
    bool loaded() const { return m_input.has_value(); }
    QString siteName() const;
    QVariant printable() const;

    // Prints the report; the job (owned by this model) shows progress and can be cancelled.
    Q_INVOKABLE ostrelo::RenderJob* print();

signals:
    void siteIdChanged();
    void changed();

private:
    void watch();
    void refresh();

    Registry* m_registry = nullptr;
    QString m_siteId;
    SourceHandle<AsyncValue<std::optional<Site>>> m_site;
    SourceHandle<AsyncValue<QList<WorkEntry>>> m_entries;
    SourceHandle<AsyncValue<QList<CustomColumn>>> m_columns;
    SourceHandle<AsyncValue<Company>> m_company;
    std::optional<SiteReportInput> m_input;
};

} // namespace ostrelo
