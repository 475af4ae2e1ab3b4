#pragma once

#include "core/l10n/texts.h"
#include "core/print/page_blocks.h"
#include "features/company/domain/company.h"

#include <QDate>
#include <QPageLayout>

namespace ostrelo {

// What the header of a printed report names: the report's word under the company's name on
// the left, a title over a subtitle on the right.
struct ReportHeading {
    QString reportWord;
    QString title;
    QString subtitle;
};

// A report's pages: `format`'s page turned to `orientation` with `margin` on all sides, the
// header (the company's logo when it has one, its name and the heading) and the footer
// ("Printed on {date}" and "{page} / {pages}") on every page. The body is left to the caller.
PageDocument reportPages(const Company& company, const ReportHeading& heading,
                         const QPageLayout& format, QPageLayout::Orientation orientation,
                         double margin, const Texts& texts, const QString& language,
                         QDate printedOn);

// A grid table in the reports' style: bold 9-point headings, a border around every cell.
TableSpec reportTable();

// "08:00–17:00 · Break 30min · 8h 30min" in the language of `texts`.
QString reportShiftText(int startMinutes, int endMinutes, int breakMinutes, int workedMinutes,
                        const Texts& texts);

// The closing line of a report, right-aligned in bold 11 points, `spaceAbove` under the table
// and on the same page as the table's last row.
Block reportTotalLine(const QString& text, double spaceAbove);

} // namespace ostrelo
