/*
 * Composes one employee's hours report and delivers it as pages, PDF bytes or a print job. All
 * ways go through pages(), which puts the shift table and the total line into the common report
 * page. build() lays these pages out at once, while printable() defers them until a page format is
 * known, and printReport() hands that to the print service.
 */
#include "features/reports/domain/employee_report.h"

#include "core/print/page_layout.h"
#include "core/print/page_painter.h"
#include "core/print/print_fonts.h"
#include "core/utils/formatting.h"
#include "features/reports/domain/report_page.h"
#include "features/reports/domain/site_report.h"

namespace ostrelo {

PageDocument EmployeeReportPrinter::pages(const EmployeeReportInput& input,
                                          const QPageLayout& format) const {
    const Texts& texts = input.texts;
    // Reduces a locale such as "de_DE" to "de" for the date and weekday formatters.
    const QString language = input.locale.left(2).toLower();
    const ReportHeading heading{texts.text(QT_TRANSLATE_NOOP("Texts", "Hours report")),
                                input.fullName, input.periodLabel};
    PageDocument page = reportPages(input.company, heading, format, QPageLayout::Portrait, 28,
                                    texts, language, input.printedOn);

    TableSpec table = reportTable();
    const auto column = [](double width, double parts) {
        TableSpec::Column c;
        c.width = width;
        c.parts = parts;
        c.style = TextStyle().withSize(9);
        return c;
    };
    // Date and day have set widths; the other three columns have width 0 and parts of 2, 3 and 2.
    // Header and row cells must keep this order of five.
    table.columns = {column(60, 1), column(62, 1), column(0, 2), column(0, 3), column(0, 2)};
    table.header = {texts.text(QT_TRANSLATE_NOOP("Texts", "Date")),
                    texts.text(QT_TRANSLATE_NOOP("Texts", "Day")),
                    texts.text(QT_TRANSLATE_NOOP("Texts", "Site")),
                    texts.text(QT_TRANSLATE_NOOP("Texts", "Hours")),
                    texts.text(QT_TRANSLATE_NOOP("Texts", "Description of the work"))};
    for (const WorkedDay& row : input.rows)
        table.rows << QStringList{formatShortDateFor(language, row.date),
                                  weekdayNameFor(language, row.date), row.siteName,
                                  reportShiftText(row.startMinutes, row.endMinutes,
                                                  row.breakMinutes, row.workedMinutes, texts),
                                  row.note};
    // The minutes come from the input and are not summed here, so the caller must keep them in
    // step with the rows. The second number is the row count, one per shift.
    const QString total = texts.text(QT_TRANSLATE_NOOP("Texts", "Total: %1   ·   %2 Days"))
                              .arg(formatHoursMinutes(input.totalMinutes, texts))
                              .arg(input.rows.size());
    page.body << tableBlock(std::move(table)) << reportTotalLine(total, 12);
    return page;
}

QByteArray EmployeeReportPrinter::build(const EmployeeReportInput& input,
                                        const QPageLayout& format) const {
    printFonts();
    // A failed PDF write yields an empty array, which the caller has to check for.
    return writePdf(layOut(pages(input, format))).value_or(QByteArray());
}

Printable EmployeeReportPrinter::printable(const EmployeeReportInput& input) const {
    // Printer and input are copied into the callback, because it can run after this call has
    // returned and the caller's input is gone.
    const EmployeeReportPrinter printer = *this;
    return Printable{reportFileName(input.fullName), [printer, input](const QPageLayout& format) {
                         return printer.pages(input, format);
                     }};
}

RenderJob* EmployeeReportPrinter::printReport(PrintService& service,
                                              const EmployeeReportInput& input,
                                              QObject* parent) const {
    Printable job = printable(input);
    return service.print(job.name, std::move(job.compose), parent);
}

} // namespace ostrelo
