/*
 * Lays out one site's entries as a printable table and turns the result into a PDF or a print job.
 * pages() does the composing; build() lays its document out and writes it at once, while
 * printable() wraps the same call in a function that runs later with the page format it is given.
 * printSiteReport() passes that wrapped form to the print service. The month in the heading comes
 * from the site, and the entries are printed as given, without a check against that month.
 */
#include "features/reports/domain/site_report.h"

#include "core/print/page_layout.h"
#include "core/print/page_painter.h"
#include "core/print/print_fonts.h"
#include "core/utils/formatting.h"
#include "features/reports/domain/report_page.h"

#include <QRegularExpression>

namespace ostrelo {

namespace {

// One entry's people: per shift the name, its shift text and its note; shifts apart by an
// empty line.
QString peopleCell(const WorkEntry& entry, const Texts& texts) {
    QStringList shifts;
    for (const WorkerShift& shift : entry.shifts) {
        QString text = shift.workerName + QLatin1Char('\n') +
                       reportShiftText(shift.startMinutes, shift.endMinutes, shift.breakMinutes,
                                       shift.minutes(), texts);
        // A note of blanks adds no line, but a note with text is printed untrimmed.
        if (!shift.note.trimmed().isEmpty())
            text += QLatin1Char('\n') + shift.note;
        shifts << text;
    }
    return shifts.join(QStringLiteral("\n\n"));
}

} // namespace

PageDocument SiteReportPrinter::pages(const SiteReportInput& input,
                                      const QPageLayout& format) const {
    const Texts& texts = input.texts;
    const ReportHeading heading{
        texts.text(QT_TRANSLATE_NOOP("Texts", "Work log")), input.site.name,
        monthYearLabelFor(input.language, input.site.year, input.site.month)};
    PageDocument page = reportPages(input.company, heading, format, QPageLayout::Landscape, 24,
                                    texts, input.language, input.printedOn);

    TableSpec table = reportTable();
    const auto fixed = [](double width) {
        TableSpec::Column column;
        column.width = width;
        return column;
    };
    const auto parts = [](double value) {
        TableSpec::Column column;
        column.parts = value;
        return column;
    };
    // Date, day and total have fixed widths; the others share the rest by parts. Two custom
    // columns make the shares 3, 2, 1 and 1, so the people column gets 3/7 of it.
    table.columns = {fixed(34), fixed(62), parts(3), fixed(52), parts(2)};
    table.header = {texts.text(QT_TRANSLATE_NOOP("Texts", "Date")),
                    texts.text(QT_TRANSLATE_NOOP("Texts", "Day")),
                    texts.text(QT_TRANSLATE_NOOP("Texts", "People & working hours")),
                    texts.text(QT_TRANSLATE_NOOP("Texts", "Total")),
                    texts.text(QT_TRANSLATE_NOOP("Texts", "Description of the work"))};
    // Columns and headings grow together here, and the cells of each row below follow the same
    // order; a change to one needs the same change in the others.
    for (const CustomColumn& column : input.columns) {
        table.columns << parts(1);
        table.header << column.label;
    }
    // Has to run after the custom columns are added, or they would miss the 9-point style.
    for (auto& column : table.columns)
        column.style = TextStyle().withSize(9);

    int total = 0;
    table.rows.reserve(input.entries.size());
    for (const WorkEntry& entry : input.entries) {
        const int minutes = entry.totalMinutes();
        // Adds up plain minutes, not the formatted texts, so the closing total matches the entries
        // exactly.
        total += minutes;
        QStringList row{QString::number(entry.date.day()),
                        weekdayNameFor(input.language, entry.date), peopleCell(entry, texts),
                        formatHoursMinutes(minutes, texts), entry.description};
        // An entry without a value for a column still gets an empty cell, which keeps the later
        // cells under their own headings.
        for (const CustomColumn& column : input.columns)
            row << entry.customValues.value(column.id);
        table.rows << row;
    }
    // The table is moved from here and must not be used afterwards. The total line has to follow
    // it directly, since it is kept with the block before it.
    page.body << tableBlock(std::move(table))
              << reportTotalLine(texts.text(QT_TRANSLATE_NOOP("Texts", "Total: %1"))
                                     .arg(formatHoursMinutes(total, texts)),
                                 10);
    return page;
}

QByteArray SiteReportPrinter::build(const SiteReportInput& input, const QPageLayout& format) const {
    printFonts();
    // An empty array means that the PDF could not be written.
    return writePdf(layOut(pages(input, format))).value_or(QByteArray());
}

Printable SiteReportPrinter::printable(const SiteReportInput& input, QString fileName) const {
    // The function holds copies of the printer and the input, so it can still compose pages after
    // the caller's objects are gone, and again for another page format.
    const SiteReportPrinter printer = *this;
    return Printable{
        fileName.isEmpty() ? reportFileName(input.site.name) : fileName,
        [printer, input](const QPageLayout& format) { return printer.pages(input, format); }};
}

RenderJob* SiteReportPrinter::printSiteReport(PrintService& service, const SiteReportInput& input,
                                              QObject* parent, QString fileName) const {
    Printable job = printable(input, std::move(fileName));
    return service.print(job.name, std::move(job.compose), parent);
}

QString reportFileName(const QString& name) {
    // Matches slashes, the other reserved characters and control characters; each one becomes a
    // single "-". " Haus 3/4: Nord " is trimmed first and ends as "Haus 3-4- Nord.pdf".
    static const QRegularExpression unsafe(QStringLiteral("[/\\\\:*?\"<>|\\x00-\\x1f]"));
    QString safe = name.trimmed();
    safe.replace(unsafe, QStringLiteral("-"));
    // A blank name would otherwise leave nothing before the extension.
    if (safe.isEmpty() || safe == QLatin1String(".") || safe == QLatin1String(".."))
        safe = QStringLiteral("report");
    return safe + QStringLiteral(".pdf");
}

} // namespace ostrelo
