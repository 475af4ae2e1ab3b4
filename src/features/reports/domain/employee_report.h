#pragma once

#include "core/l10n/texts.h"
#include "core/print/page_blocks.h"
#include "core/print/print_service.h"
#include "features/company/domain/company.h"
#include "features/reports/domain/worked_days.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QPageLayout>

class QObject;

namespace ostrelo {

class RenderJob;

// What the hours report prints: the company, the employee's shifts in the order given, his
// full name, the texts of the user's language, the locale (for dates, e.g. "de_DE"), the
// period's label and the total worked minutes.
struct EmployeeReportInput {
    Company company;
    QList<WorkedDay> rows;
    QString fullName;
    Texts texts = Texts::forLanguage(QStringLiteral("de"));
    QString locale;
    QString periodLabel;
    int totalMinutes = 0;
    QDate printedOn = QDate::currentDate();
};

// The hours report of one employee: his shifts as a table on portrait pages with the report
// header and footer on every page, and the total with the number of shifts at the end.
class EmployeeReportPrinter {
public:
    PageDocument pages(const EmployeeReportInput& input, const QPageLayout& format) const;
    QByteArray build(const EmployeeReportInput& input, const QPageLayout& format) const;
    // The report under "{full name}.pdf".
    Printable printable(const EmployeeReportInput& input) const;
    RenderJob* printReport(PrintService& service, const EmployeeReportInput& input,
                           QObject* parent = nullptr) const;
};

} // namespace ostrelo
