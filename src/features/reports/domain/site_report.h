#pragma once

#include "core/l10n/texts.h"
#include "core/print/page_blocks.h"
#include "core/print/print_service.h"
#include "features/columns/domain/custom_column.h"
#include "features/company/domain/company.h"
#include "features/entries/domain/work_entry.h"
#include "features/sites/domain/site.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QPageLayout>

class QObject;

namespace ostrelo {

class RenderJob;

// What the site report prints: the company's custom columns, the company, the entries in the
// order given, the texts of the user's language, the language code of the dates and the site.
struct SiteReportInput {
    QList<CustomColumn> columns;
    Company company;
    QList<WorkEntry> entries;
    Texts texts = Texts::forLanguage(QStringLiteral("de"));
    QString language;
    Site site;
    QDate printedOn = QDate::currentDate();
};

// The site report ("Work log"): the entries of one site as a table on landscape pages, with
// the company's custom columns, the report header and footer on every page and the total of
// all printed shifts at the end. Stateless.
class SiteReportPrinter {
public:
    // The pages in `format`'s page size turned to landscape, 24-point margins.
    PageDocument pages(const SiteReportInput& input, const QPageLayout& format) const;
    // The PDF (its title is the site's name).
    QByteArray build(const SiteReportInput& input, const QPageLayout& format) const;
    // The report under `fileName` ("{site name}.pdf" when empty) for the print service and the
    // PDF preview.
    Printable printable(const SiteReportInput& input, QString fileName = {}) const;
    // Hands the report to the print service; the job (owned by `parent`) shows progress and can
    // be cancelled, nullptr when the user declined.
    RenderJob* printSiteReport(PrintService& service, const SiteReportInput& input,
                               QObject* parent = nullptr, QString fileName = {}) const;
};

// "{site name}.pdf", with characters that cannot be in a file name replaced.
QString reportFileName(const QString& name);

} // namespace ostrelo
